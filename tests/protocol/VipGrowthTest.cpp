// The VIP ladder and growth bar that the VIP screen draws and the local server counts with.
#include "protocol/vip/VipGrowth.h"

#include <gtest/gtest.h>

namespace {

namespace vip = pq::vip;

// A growth of zero or less gives the smallest bar, 1.5 percent with the marker at 0.02, and this
// is decided before the next step is looked at: 0 of 0 is small, 1 of 0 is full. A next step of 0
// thus never divides. Being at the top takes both level 10 and no next step.
TEST(VipGrowth, TheBarAndItsMarkerStayWithinTheBar) {
    struct Case {
        int32_t growth, next;
        float percent, marker;
    };
    const Case cases[] = {
        {0, 100, 1.5f, 0.02f}, {-3, 100, 1.5f, 0.02f}, {450, 600, 75.0f, 0.75f},
        {600, 600, 100, 1},    {900, 600, 100, 1},     {35000, 0, 100, 1},
        {1, 0, 100, 1},        {0, 0, 1.5f, 0.02f},
    };
    for (const Case& c : cases) {
        const vip::GrowthBar bar = vip::growthBar(c.growth, c.next);
        EXPECT_FLOAT_EQ(bar.percent, c.percent) << c.growth << " of " << c.next;
        EXPECT_FLOAT_EQ(bar.marker, c.marker) << c.growth << " of " << c.next;
    }
    EXPECT_TRUE(vip::atTop(10, 0));
    EXPECT_FALSE(vip::atTop(10, 5));
    EXPECT_FALSE(vip::atTop(9, 0));
}

// A level starts exactly at its threshold: 99 is level 0, 100 is level 1. The next step is the
// total growth needed, not the rest: 450 gives 600. At level 10 it is 0, which the bar draws as
// full.
TEST(VipGrowth, TheLadderGivesEachGrowthItsLevelAndTheNextStep) {
    struct Case {
        int32_t growth, level, next;
    };
    const Case cases[] = {
        {0, 0, 100},       {99, 0, 100},   {100, 1, 300},      {450, 2, 600},
        {34999, 9, 35000}, {35000, 10, 0}, {2'000'000, 10, 0}, {-5, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vip::levelOfGrowth(c.growth), c.level) << c.growth;
        EXPECT_EQ(vip::nextLevelGrowth(vip::levelOfGrowth(c.growth)), c.next) << c.growth;
    }
    // Levels outside the ladder are held to its ends.
    EXPECT_EQ(vip::growthOfLevel(-1), 0);
    EXPECT_EQ(vip::growthOfLevel(99), 35000);
}

} // namespace
