#pragma once
/// What the rebirth screen checks before it offers a rebirth and the local server checks
/// again before it performs one: the level it needs, the rebirths left, the rebirth stones, and
/// the price of the perfect kind.
#include <cstdint>

namespace pq::rebirth {

/// The level from which a player may be reborn, and the level at which only the normal kind is
/// offered.
inline constexpr int32_t kLevel = 50;
inline constexpr int32_t kPlainLevel = 99;

/// What the rebirth button leads to, in the order the screen checks.
enum class Gate {
    /// The level is below 50.
    Level,
    /// No rebirth is left.
    MaxCount,
    /// Too few rebirth stones: the stone's purchase is offered.
    Stones,
    /// At level 99 a plain confirmation of the normal kind.
    ConfirmNormal,
    /// The choice between the normal and the perfect kind.
    ChooseType,
};
Gate gate(int32_t level, int32_t count, int32_t maxCount, int32_t stonesHeld, int32_t stonesNeeded);

/// Whether the perfect kind is paid: a balance equal to the price is enough.
bool perfectAffordable(int64_t balance, int32_t price);

} // namespace pq::rebirth
