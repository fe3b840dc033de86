#include "protocol/strengthen/StoneMerge.h"

#include <algorithm>
#include <iterator>

namespace pq::stone_merge {

bool isTopLevelStone(int32_t itemId) {
    return std::find(std::begin(kTopLevelStoneIds), std::end(kTopLevelStoneIds), itemId) !=
           std::end(kTopLevelStoneIds);
}

bool isFragment(int32_t kind, int32_t subKind) {
    return kind == kFragmentKind && subKind == kFragmentSubKind;
}

bool isMergeable(int32_t kind, int32_t subKind) {
    const bool stoneKind = kind == 6 || kind == 11 || kind == 12 || kind == 13;
    const bool stoneSubKind = (subKind >= 1 && subKind <= 4) || subKind == kFragmentSubKind;
    return stoneKind && stoneSubKind;
}

int stonesNeeded(bool fragmentFirst) {
    return fragmentFirst ? 4 : 2;
}

int32_t successRate(int32_t baseRate, int filled, bool fragmentFirst, bool adhesive,
                    int32_t vipBonus, int32_t communityBonus) {
    const int needed = stonesNeeded(fragmentFirst);
    if (filled < needed) {
        return 0;
    }
    // The product of four stones' rates stays far inside a float's whole numbers; it is kept in
    // 64 bits so that a hostile base rate cannot wrap before the cap.
    int64_t base = baseRate;
    if (needed == 2) {
        base *= filled;
    }
    if (adhesive) {
        base = static_cast<int64_t>(static_cast<float>(base) * 1.5F);
    }
    const float bonus = (static_cast<float>(vipBonus) * 0.0001F + 1.0F) +
                        static_cast<float>(communityBonus) * 0.0001F;
    const auto c = static_cast<int64_t>(static_cast<float>(base) * bonus);
    if (c > 9999) {
        return 10000;
    }
    return static_cast<int32_t>(static_cast<float>(c) + static_cast<float>(10000 - c) * 0.05F);
}

} // namespace pq::stone_merge
