#pragma once
/// The growth fund's rules: the three tiers' prices and return schedules, which payouts a level
/// has reached, the fund's state, and what the claim button does in each state. The growth-fund
/// screen reads the state and the local server counts it, from these same functions.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pq::growth_fund {

inline constexpr int kTiers = 3;
/// The highest role level at which a fund may still be bought.
inline constexpr int32_t kBuyLevelLimit = 20;

/// The fund's states as the server reports them.
enum State : int32_t { NotBought = 0, Waiting = 1, Claimable = 2, AllClaimed = 3 };

/// One payout of a tier's schedule.
struct Payout {
    int32_t level;
    int32_t diamonds;
};

/// A tier's price in diamonds; 0 for a tier that does not exist.
int32_t price(int tier);
/// A tier's payouts in level order; empty for a tier that does not exist.
std::span<const Payout> schedule(int tier);
/// All a tier returns.
int32_t totalReturn(int tier);

/// The state of a bought tier for a role level and the payouts already claimed (their count:
/// payouts are claimed in order).
State stateOf(int tier, int32_t level, int32_t claimed);
/// The diamonds a claim now pays (every reached payout not yet claimed) and how many payouts
/// are then claimed.
struct Claim {
    int32_t diamonds = 0;
    int32_t claimed = 0;
};
Claim claimNow(int tier, int32_t level, int32_t claimed);

/// What the claim button does.
enum class ClaimAction { TooLate, NotBought, NotYet, Ask, AllClaimed, Nothing };
ClaimAction claimAction(int32_t state, int32_t level, int32_t levelLimit);

/// A tier's (price, return) pair from its reply column: a missing value is 0.
struct TierFigures {
    int32_t price = 0;
    int32_t back = 0;
};
TierFigures tierFigures(const std::vector<int32_t>& column);

} // namespace pq::growth_fund
