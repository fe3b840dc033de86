/*
 * Computes the figures behind the pet screens: bar percentages, the price of ending a training,
 * the outcome of a call and the result of an inheritance. The functions keep no state and depend
 * only on their arguments. Results computed in double precision or 64 bits pass through the two
 * clampToInt overloads before they become an int32.
 */
#include "protocol/pet/PetRules.h"

#include "protocol/system/DiamondOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pq::pet_rules {

namespace {

// A double holds both int32 limits exactly, so a value clamped to them converts back without
// leaving the range.
constexpr double kIntMax = static_cast<double>(std::numeric_limits<int32_t>::max());
constexpr double kIntMin = static_cast<double>(std::numeric_limits<int32_t>::min());

int32_t clampToInt(double value) {
    // Only NaN differs from itself. The clamp would let it through, and converting it to an
    // integer is undefined, so it becomes 0.
    if (!(value == value)) return 0;
    return static_cast<int32_t>(std::clamp(value, kIntMin, kIntMax));
}

int32_t clampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

double barPercent(int64_t value, int64_t start, int64_t end, bool floorAtStart) {
    // Each end is converted before subtracting, so extreme 64-bit values cannot overflow. For
    // example, value 150 on a bar from 100 to 300 gives 50 x 100 / 200 = 25.
    const double span = static_cast<double>(end) - static_cast<double>(start);
    if (!(span > 0)) return 0;
    double done = static_cast<double>(value) - static_cast<double>(start);
    if (floorAtStart) done = std::max(done, 0.0);
    return done * 100.0 / span;
}

double shownPercent(double percent, double lowest) {
    if (percent < lowest) return lowest;
    if (percent >= 85 && percent <= 95) return 85;
    return percent;
}

// For 7200 seconds and a full price of 480, minutes is 120, a is 120 x 480 / 240 = 240, and 240 x
// 0.999^120 is about 212.8, so the price is 213. At 240 minutes the factor is 1 and the full price
// results; beyond that the factor exceeds 1. Should the power grow to infinity, the clamp brings
// it down to the int32 maximum.
int32_t finishNowPrice(int64_t secondsLeft, int64_t full) {
    if (secondsLeft <= 0 || full <= 0) return 0;
    const int64_t minutes = secondsLeft / 60;
    // Both factors fit an int32 after the clamp, so the product fits 64 bits.
    const int64_t a = clampToInt(minutes) * static_cast<int64_t>(clampToInt(full)) / 240;
    const double price = std::ceil(static_cast<double>(a) *
                                   std::pow(0.999, static_cast<double>(240 - clampToInt(minutes))));
    return std::max(0, clampToInt(price));
}

CallDecision decideCall(const CallCase& c) {
    if (c.owned) return {CallStep::AlreadyOwned, 0};
    // A count equal to the capacity is already full, while a level equal to the required one
    // passes the next test.
    if (c.count >= c.capacity) return {CallStep::BagFull, 0};
    if (c.level < c.requiredLevel) return {CallStep::LevelTooLow, 0};
    if (c.currency == kPayGold) {
        if (c.gold >= c.price) return {CallStep::PayGold, 0};
        // An empty result, or too few diamonds for the offer, ends in NotEnoughDiamonds although
        // the pet is priced in gold.
        const std::optional<int32_t> m = diamond_offer::ceilingPrice(c.price, c.rate);
        // The screens hold the offer in single precision before they compare it.
        if (m && c.diamonds >= static_cast<int64_t>(static_cast<float>(*m)))
            return {CallStep::OfferDiamonds, static_cast<int32_t>(static_cast<float>(*m))};
        return {CallStep::NotEnoughDiamonds, 0};
    }
    if (c.currency == kPayDiamonds) {
        if (c.diamonds >= c.price) return {CallStep::PayDiamonds, clampToInt(c.price)};
        return {CallStep::NotEnoughDiamonds, 0};
    }
    return {CallStep::Nothing, 0};
}

int32_t inheritedLevel(int64_t giverLevel, int64_t receiverLevel) {
    // A giver at level 33 yields 26.4, floored to 26: a receiver at 20 rises to 26, one at 30
    // stays at 30.
    const double candidate = std::floor(static_cast<double>(giverLevel) * 4.0 * 100.0 / 500.0);
    const int32_t level = clampToInt(candidate);
    return level > receiverLevel ? level : clampToInt(receiverLevel);
}

InheritedValue inheritedValue(int64_t newLevel, int64_t receiverGrowth, int64_t receiverBase,
                              int64_t receiverCulture, int64_t receiverCurrent,
                              int64_t giverCulture) {
    // With newLevel 26, growth 25000, base 100, cultures 30 (receiver) and 50 (giver) and current
    // 120, growth is 2, culture is 40 and gain is 25 x 2 + 100 + 40 - 120 = 70, so value is 190.
    const double growth = std::floor(static_cast<double>(receiverGrowth) / 10000.0);
    const double fromGiver = std::floor(static_cast<double>(giverCulture) * 0.8);
    const double culture =
        fromGiver > static_cast<double>(receiverCulture) ? fromGiver : double(receiverCulture);
    const double gain = static_cast<double>(newLevel - 1) * growth +
                        static_cast<double>(receiverBase) + culture -
                        static_cast<double>(receiverCurrent);
    InheritedValue out;
    out.value = clampToInt(receiverCurrent);
    // A zero or negative gain leaves the current value in place, so an inheritance never lowers an
    // attribute.
    if (gain > 0) {
        out.gain = clampToInt(gain);
        out.value = clampToInt(static_cast<double>(receiverCurrent) + gain);
    }
    return out;
}

bool inheritanceAllowed(int64_t giverId, bool giverHasGiven, int64_t receiverId,
                        bool receiverHasReceived) {
    // The flags are one-sided: a pet that has received may still give, and one that has given may
    // still receive.
    return giverId != receiverId && !giverHasGiven && !receiverHasReceived;
}

} // namespace pq::pet_rules
