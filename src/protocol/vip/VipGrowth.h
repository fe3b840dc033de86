#pragma once
/// The VIP growth ladder and the growth bar: the VIP screen draws the bar and its markers from
/// these, and the local server counts a member's level from the same ladder, so the two never
/// disagree about a level.
#include <cstdint>

namespace pq::vip {

/// The top VIP level; its next growth value is 0.
inline constexpr int32_t kTopLevel = 10;
/// Growth labels above this value use the smaller font.
inline constexpr int32_t kLargeGrowthLabel = 10000;

/// The growth bar of a reply: its fill in percent (0..100) and where the current marker stands,
/// as a fraction of the bar's width (0..1).
struct GrowthBar {
    float percent = 0;
    float marker = 0;
};

/// Growth 0 shows a sliver (1.5 percent, markers at 2 percent); the top level (next 0) and any
/// growth at or past next show a full bar; nothing falls outside the bar.
GrowthBar growthBar(int32_t growth, int32_t next);

/// Whether a reply stands at the top level: level 10 with next 0. Both growth labels read
/// "MAX" there.
bool atTop(int32_t level, int32_t next);

/// The ladder: the growth a level starts at (level 0 at 0), and the level a growth reaches.
int32_t growthOfLevel(int32_t level);
int32_t levelOfGrowth(int32_t growth);
/// The growth value of the level after `level`; 0 at the top.
int32_t nextLevelGrowth(int32_t level);

} // namespace pq::vip
