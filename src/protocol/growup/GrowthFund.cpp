/*
 * Works from constant tables indexed by tier and keeps no player record: the caller passes in the
 * level and the number of payouts claimed. An unknown tier becomes an empty schedule, which
 * totalReturn, claimNow and stateOf rely on instead of checking the tier. stateOf asks claimNow
 * whether anything is due, so the two agree.
 */
#include "protocol/growup/GrowthFund.h"

#include <algorithm>

namespace pq::growth_fund {

namespace {
constexpr std::array<int32_t, kTiers> kPrices{100, 300, 600};
// Each pair is level, then diamonds. Levels must ascend, because claimNow stops at the first one
// not reached.
constexpr Payout kPrimary[] = {{5, 20}, {10, 30}, {15, 40}, {20, 50}, {25, 60}};
constexpr Payout kIntermediate[] = {{5, 60}, {10, 90}, {15, 120}, {20, 150}, {25, 180}};
constexpr Payout kAdvanced[] = {{5, 120}, {10, 180}, {15, 240}, {20, 300}, {25, 360}};
const std::array<std::span<const Payout>, kTiers> kSchedules{kPrimary, kIntermediate, kAdvanced};

bool isTier(int tier) {
    return tier >= 0 && tier < kTiers;
}
} // namespace

int32_t price(int tier) {
    return isTier(tier) ? kPrices[static_cast<size_t>(tier)] : 0;
}

std::span<const Payout> schedule(int tier) {
    return isTier(tier) ? kSchedules[static_cast<size_t>(tier)] : std::span<const Payout>();
}

int32_t totalReturn(int tier) {
    int32_t total = 0;
    for (const Payout& p : schedule(tier))
        total += p.diamonds;
    return total;
}

Claim claimNow(int tier, int32_t level, int32_t claimed) {
    Claim claim;
    const std::span<const Payout> payouts = schedule(tier);
    claim.claimed = std::clamp(claimed, 0, static_cast<int32_t>(payouts.size()));
    // Primary at level 12 with 1 claimed: level 10 is reached and pays 30, level 15 is not, giving
    // 30 diamonds and 2 claimed.
    while (static_cast<size_t>(claim.claimed) < payouts.size() &&
           payouts[static_cast<size_t>(claim.claimed)].level <= level) {
        claim.diamonds += payouts[static_cast<size_t>(claim.claimed)].diamonds;
        ++claim.claimed;
    }
    return claim;
}

State stateOf(int tier, int32_t level, int32_t claimed) {
    const std::span<const Payout> payouts = schedule(tier);
    // Only an unknown tier ends here; a valid one is taken as already bought.
    if (payouts.empty()) return NotBought;
    if (claimed >= static_cast<int32_t>(payouts.size())) return AllClaimed;
    return claimNow(tier, level, claimed).diamonds > 0 ? Claimable : Waiting;
}

ClaimAction claimAction(int32_t state, int32_t level, int32_t levelLimit) {
    switch (state) {
    case NotBought: return level > levelLimit ? ClaimAction::TooLate : ClaimAction::NotBought;
    case Waiting: return ClaimAction::NotYet;
    case Claimable: return ClaimAction::Ask;
    case AllClaimed: return ClaimAction::AllClaimed;
    default: return ClaimAction::Nothing;
    }
}

TierFigures tierFigures(const std::vector<int32_t>& column) {
    return {column.size() > 0 ? column[0] : 0, column.size() > 1 ? column[1] : 0};
}

} // namespace pq::growth_fund
