/*
 * Decides from plain numbers which step a rebirth request reaches; the first failing check wins.
 */
#include "protocol/rebirth/RebirthRules.h"

namespace pq::rebirth {

Gate gate(int32_t level, int32_t count, int32_t maxCount, int32_t stonesHeld,
          int32_t stonesNeeded) {
    if (level < kLevel) return Gate::Level;
    if (count >= maxCount) return Gate::MaxCount;
    if (stonesHeld < stonesNeeded) return Gate::Stones;
    // Matches 99 alone; levels 50 to 98 and above 99 get the choice.
    if (level == kPlainLevel) return Gate::ConfirmNormal;
    return Gate::ChooseType;
}

bool perfectAffordable(int64_t balance, int32_t price) {
    return balance >= price;
}

} // namespace pq::rebirth
