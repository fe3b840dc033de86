#include "protocol/strengthen/StoneMerge.h"

#include <gtest/gtest.h>

namespace {

using pq::stone_merge::successRate;

TEST(StoneMerge, RateCountsEachStepInSinglePrecision) {
    struct Case {
        int32_t base;
        int filled;
        bool fragment;
        bool adhesive;
        int32_t vip;
        int32_t community;
        int32_t rate;
    };
    const Case cases[] = {
        {3000, 2, false, false, 0, 0, 6200},     // 6000 + 4000 x 5 %
        {3000, 2, false, true, 500, 0, 9477},    // 9000 x 1.05 = 9450, + 550 x 5 %
        {4000, 3, false, false, 0, 0, 10000},    // 12000 is capped
        {2500, 4, true, false, 0, 0, 2875},      // fragments are not multiplied by their count
        {2500, 3, true, false, 0, 0, 0},         // three fragments are not enough
        {3000, 1, false, true, 0, 0, 0},         // one stone alone
        {0, 2, false, false, 0, 0, 500},         // the 5 % term holds even at a rate of 0
        {1000, 2, false, false, 300, 200, 2495}, // 2000 x 1.05 = 2100, + 7900 x 5 %
        {4999, 2, false, false, 0, 1, 9999},     // 9998 x 1.0001 = 9998.99 stays below the cap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(successRate(c.base, c.filled, c.fragment, c.adhesive, c.vip, c.community), c.rate)
            << c.base << " x" << c.filled << (c.adhesive ? " with adhesive" : "");
    }
}

TEST(StoneMerge, TopLevelAndMergeableStones) {
    EXPECT_EQ(std::size(pq::stone_merge::kTopLevelStoneIds), 24U);
    EXPECT_TRUE(pq::stone_merge::isTopLevelStone(385));
    EXPECT_TRUE(pq::stone_merge::isTopLevelStone(400));
    EXPECT_FALSE(pq::stone_merge::isTopLevelStone(401));
    EXPECT_FALSE(pq::stone_merge::isTopLevelStone(9));
    EXPECT_TRUE(pq::stone_merge::isMergeable(6, 7));
    EXPECT_TRUE(pq::stone_merge::isMergeable(13, 3));
    EXPECT_FALSE(pq::stone_merge::isMergeable(6, 5));
    EXPECT_FALSE(pq::stone_merge::isMergeable(7, 2));
}

} // namespace
