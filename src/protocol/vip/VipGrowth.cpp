/*
 * Converts growth to a level and back through one ascending table, and growth to a bar's fill and
 * marker. The functions keep no state, so they can be called in any order.
 */
#include "protocol/vip/VipGrowth.h"

#include <algorithm>
#include <array>

namespace pq::vip {

namespace {
constexpr float kEmptyPercent = 1.5f;
constexpr float kEmptyMarker = 0.02f;
/// The growth each level starts at, levels 0 to 10.
constexpr std::array<int32_t, kTopLevel + 1> kLadder{0,    100,  300,   600,   1000, 2000,
                                                     4000, 7000, 12000, 20000, 35000};
} // namespace

GrowthBar growthBar(int32_t growth, int32_t next) {
    // Tested before next, so zero growth shows the sliver even when next is 0.
    if (growth <= 0) return {kEmptyPercent, kEmptyMarker};
    if (next <= 0 || growth >= next) return {100.0f, 1.0f};
    const float fraction = static_cast<float>(growth) / static_cast<float>(next);
    return {std::clamp(fraction * 100.0f, 0.0f, 100.0f), std::clamp(fraction, 0.0f, 1.0f)};
}

bool atTop(int32_t level, int32_t next) {
    return level >= kTopLevel && next == 0;
}

int32_t growthOfLevel(int32_t level) {
    return kLadder[static_cast<size_t>(std::clamp(level, 0, kTopLevel))];
}

int32_t levelOfGrowth(int32_t growth) {
    int32_t level = 0;
    // The level bound comes first and keeps level + 1 inside the table; growth 300 passes 100 and
    // 300, then stops at level 2.
    while (level < kTopLevel && growth >= kLadder[static_cast<size_t>(level) + 1])
        ++level;
    return level;
}

int32_t nextLevelGrowth(int32_t level) {
    return level >= kTopLevel ? 0 : growthOfLevel(std::max(level, 0) + 1);
}

} // namespace pq::vip
