/*
 * Holds the star draw's arithmetic, from button gates and prices to layout. A Spin is built from a
 * start and an end star, and repeated tick calls turn elapsed time into moves of one star, with
 * spinDistance, lastStep and stepDelay setting its length and pace. The remaining functions keep
 * no state; clampWon bounds the held stars for both drawCost and drawGain.
 */
#include "protocol/draw/StarDraw.h"

#include <algorithm>
#include <cmath>

namespace pq::stardraw {
namespace {
/// Steps of the fast middle of a spin past the distance, and of the slow end.
constexpr int kSlowStart = 9, kFastSteps = 50, kTurnsSteps = 56;
constexpr float kStartStepDelay = 0.18f, kFastDelay = 0.04f, kEndDelay = 0.24f;
} // namespace

int32_t clampWon(int32_t won) {
    return std::clamp(won, 0, kStars);
}

bool canStart(int32_t won) {
    return won >= 0 && won < kStars;
}

bool canRefresh(int32_t won) {
    return won == 0;
}

bool refreshAffordable(int32_t price, int64_t diamonds) {
    return int64_t{price} < diamonds;
}

size_t prizeRows(size_t icons, size_t names, size_t counts) {
    return std::min({icons, names, counts, static_cast<size_t>(kStars)});
}

int spinDistance(int start, int end) {
    // The remainder of a negative number is negative in C++, hence the added turn: from 6 to 2, -4
    // becomes 4.
    return ((end - start) % kStars + kStars) % kStars;
}

int lastStep(int distance) {
    // The added steps must stay a multiple of kStars to land on the end star: from 6 to 2 the last
    // counter is 60, and (6 + 60) % 8 is 2.
    return distance + kTurnsSteps;
}

float stepDelay(int counter, int distance) {
    if (counter <= kSlowStart) return kStartStepDelay;
    // Counters 0 to 9 are slow, those up to distance + 50 fast, and the last six slowest.
    if (counter <= distance + kFastSteps) return kFastDelay;
    return kEndDelay;
}

Spin::Spin(int start, int end)
    : start_(((start % kStars) + kStars) % kStars), end_(((end % kStars) + kStars) % kStars),
      distance_(spinDistance(start_, end_)) {}

Spin::Tick Spin::tick(float dt) {
    if (stopped_) return {std::nullopt, true};
    elapsed_ += dt;
    // Whole hundredths, as the ring's tick counts them.
    if (std::floor(elapsed_ * 100) <= delay_ * 100) return {};
    // Checked only once the delay has run out, so the final star stays lit for its full delay
    // before the stop is reported.
    if (counter_ > lastStep(distance_)) {
        stopped_ = true;
        return {std::nullopt, true};
    }
    delay_ = stepDelay(counter_, distance_);
    const int star = (start_ + counter_) % kStars;
    // Time beyond the delay is dropped, so a long frame moves the highlight one star, not several.
    elapsed_ = 0;
    ++counter_;
    return {star, false};
}

std::pair<float, float> starOffset(int k, float radius) {
    const float d = radius / std::sqrt(2.0f);
    switch (((k % kStars) + kStars) % kStars) {
    case 0: return {0, radius};
    case 1: return {-d, d};
    case 2: return {-radius, 0};
    case 3: return {-d, -d};
    case 4: return {0, -radius};
    case 5: return {d, -d};
    case 6: return {radius, 0};
    default: return {d, d};
    }
}

std::pair<float, float> rungOffset(int k, float windowWidth, float rungWidth, float rungHeight) {
    const float a = windowWidth / 2 - 5 - rungWidth / 2;
    const float b = (rungHeight + 20) / 2;
    // Rows lie 2 * b apart, the rung height plus a gap of 20: height 40 gives 90, 30, -30 and -90.
    const float rows[4] = {3 * b, b, -b, -3 * b};
    const int row = ((k % 4) + 4) % 4;
    return {k < 4 ? -a : a, rows[row]};
}

std::pair<float, float> typeButtonOffset(int i, int n) {
    // Integer division pairs the buttons into rows: five of them give rows at 140, 0 and -140, the
    // last holding one button.
    if (n > 3) return {float(i % 2) * 200 - 100, float((n - 1) / 2) * 70 - float(i / 2) * 140};
    return {0, float(n - 1) * 70 - float(i) * 140};
}

const char* notEnoughKey(int32_t type) {
    switch (type) {
    case kGoldType: return "E_TIP_GOLD_NOT_ENOUGH";
    case kDiamondType: return "E_TIP_DIAMOND_NOT_ENOUGH";
    case kMedalType: return nullptr;
    default: return "E_TIP_BALANCE_NOT_ENOUGH";
    }
}

int32_t drawCost(int32_t base, int32_t step, int32_t won) {
    return std::max(base, 0) + std::max(step, 0) * clampWon(won);
}

int32_t drawGain(const std::vector<int32_t>& weights, int32_t won, int64_t roll) {
    int32_t gain = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int64_t weight = std::max(weights[i], 0);
        // Walks the weights by subtraction: with {5, 3, 2}, a roll of 6 passes the 5, leaves 1,
        // and 1 < 3 gives gain 1. A roll at or past the sum leaves the gain at 0.
        if (roll < weight) {
            gain = static_cast<int32_t>(i);
            break;
        }
        roll -= weight;
    }
    return std::min(gain, kStars - clampWon(won));
}

} // namespace pq::stardraw
