#pragma once
/// The pets' arithmetic that the pet screens show and the local server checks again from its
/// own state: the bars' percentages and the clamps they are drawn with, the price of finishing a
/// training at once, the rules that decide a call, and the preview of an inheritance. Every value
/// that comes from the server may be out of range, so each function counts in 64 bits, treats a
/// zero divisor as an empty bar and clamps before it narrows.
#include <cstdint>

namespace pq::pet_rules {

/// The percentage of a bar that runs from `start` to `end` at `value`: (value - start) x 100 /
/// (end - start) in double precision; 0 when the span is empty or negative. With `floorAtStart`
/// a value below the start counts as the start (the training panel's bars).
double barPercent(int64_t value, int64_t start, int64_t end, bool floorAtStart = false);

/// The percentage a bar is drawn at: below `lowest` it is raised to `lowest` (5 on most panels,
/// 8 on the training panel), from 85 to 95 inclusive it is lowered to 85, anything else is
/// drawn as it is (above 95, and beyond 100).
inline constexpr double kBarLowest = 5;
inline constexpr double kTrainingBarLowest = 8;
double shownPercent(double percent, double lowest = kBarLowest);

/// Whether a level sign can show a level's digits: only 0 to 99 have them.
inline bool levelHasDigits(int64_t level) {
    return level >= 0 && level <= 99;
}

/// The diamonds that finish a training now with `secondsLeft` to go and the full price `full`
/// of the time-left reply: m = whole minutes left, A = m x full / 240 (integers),
/// ceil(A x 0.999^(240 - m)). Counted in 64 bits and double precision and clamped to the int
/// range, so that large server values neither overflow nor give an undefined cast; 0 for no
/// time or a price at or below 0.
int32_t finishNowPrice(int64_t secondsLeft, int64_t full);

/// What the call button does with the selected card, the first rule that matches.
enum class CallStep {
    AlreadyOwned,      ///< "E_PET_AREAD_CALL"
    BagFull,           ///< "E_PET_BAG_FULL"
    LevelTooLow,       ///< "E_PET_LV_LOW"
    PayGold,           ///< send the call with payment mode 0
    OfferDiamonds,     ///< the box offering `diamonds` for the missing gold, then mode 1
    PayDiamonds,       ///< send the call with payment mode 1
    NotEnoughDiamonds, ///< the not-enough-diamonds box; nothing is sent
    Nothing,           ///< an unknown currency
};
struct CallCase {
    bool owned = false;
    int64_t count = 0;
    int64_t capacity = 0;
    int64_t level = 0;
    int64_t requiredLevel = 0;
    /// 0 gold, 1 diamonds.
    int64_t currency = 0;
    int64_t price = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;
    /// Gold one diamond is worth (0: the price table lacked it).
    int32_t rate = 0;
};
struct CallDecision {
    CallStep step = CallStep::Nothing;
    /// The diamonds of the offer (OfferDiamonds), or what the call costs in diamonds.
    int32_t diamonds = 0;
};
/// The call rules: owned, full, level, then the price in the pet's currency, a gold shortfall
/// offered in diamonds by the ceiling form (none without a rate).
CallDecision decideCall(const CallCase& c);

/// The payment modes of the call and training requests.
inline constexpr int32_t kPayGold = 0;
inline constexpr int32_t kPayDiamonds = 1;

/// The level a receiving pet reaches: 80 % of the giver's level rounded down when that is
/// above the receiver's, else the receiver's own.
int32_t inheritedLevel(int64_t giverLevel, int64_t receiverLevel);

/// One attribute of the receiver after the inheritance.
struct InheritedValue {
    /// Below 1 shown as "+ 0".
    int32_t gain = 0;
    int32_t value = 0;
};
/// growth is in ten-thousandths a level and counts whole points only; the culture value taken is
/// 80 % of the giver's (rounded down) when that is above the receiver's; gain = (level - 1) x
/// growth + base + culture - current, never below 0. Clamped to the int range.
InheritedValue inheritedValue(int64_t newLevel, int64_t receiverGrowth, int64_t receiverBase,
                              int64_t receiverCulture, int64_t receiverCurrent,
                              int64_t giverCulture);

/// Whether two pets may be paired: the receiver has not received and the giver has not given,
/// and they are two different pets.
bool inheritanceAllowed(int64_t giverId, bool giverHasGiven, int64_t receiverId,
                        bool receiverHasReceived);

} // namespace pq::pet_rules
