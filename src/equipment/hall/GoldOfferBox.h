#pragma once
/// The box a hall screen shows when the player's gold is short of a price: with diamonds enough
/// for the whole price at the price table's rate, the offer to pay with them (OK accepts);
/// otherwise the box that says diamonds are missing, whose button opens the recharge screen.
/// Both go to the running scene; neither sends anything.
#include "base/Lifeline.h"

#include <cstdint>
#include <functional>

namespace pq::hall {

/// Shows the right box; `accept` runs after OK on the offer while `owner` lives. Returns the
/// diamonds the offer showed (0 when it could not be made: no rate, or too few diamonds). The
/// offer goes to the running scene at `offerZOrder`.
int32_t offerDiamondsForGold(int64_t price, int32_t rate, int64_t diamonds, WeakLifeline owner,
                             std::function<void()> accept, int offerZOrder = 0);

} // namespace pq::hall
