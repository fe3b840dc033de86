// The lottery wheel's path: at least a lap, the prize's slot last, the slowing last four moves,
// where the next spin starts, and where the slots stand.
#include "economy/lottery/LotteryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace pq::lottery;

TEST(LotteryRules, ASpinRunsALapAndStopsOnThePrize) {
    struct Case {
        int start, prize;
        int target, moves, nextStart;
    };
    const Case cases[] = {
        {0, 5, 21, 21, 5},  // steps 0 to 20, stopping on slot 4
        {10, 3, 35, 25, 3}, // 19 is too close: a lap more
        {5, 16, 32, 27, 0}, {15, 1, 33, 18, 1}, {0, 1, 17, 17, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(targetStep(c.start, c.prize), c.target) << c.start << " " << c.prize;
        const std::vector<Move> path = spinPath(c.start, c.prize, false);
        ASSERT_EQ(int(path.size()), c.moves) << c.start << " " << c.prize;
        EXPECT_EQ(path.back().slot, c.prize - 1);
        EXPECT_EQ(path.front().slot, c.start % kSlots);
        EXPECT_EQ(path.front().delay, 0) << "the first move waits for nothing";
        EXPECT_EQ(nextStart(c.target), c.nextStart);
    }
    // From 10 to prize 3 the frame passes slot 2 once before it stops there.
    const std::vector<Move> path = spinPath(10, 3, false);
    int onTwo = 0;
    for (const Move& m : path)
        onTwo += m.slot == 2;
    EXPECT_EQ(onTwo, 2);
}

TEST(LotteryRules, TheLastFourMovesSlowDownAndFastModeWaitsForNothing) {
    const std::vector<Move> path = spinPath(0, 5, false);
    const size_t n = path.size();
    EXPECT_FLOAT_EQ(path[n - 5].delay, 0.2f);
    EXPECT_FLOAT_EQ(path[n - 4].delay, 0.2f);
    EXPECT_FLOAT_EQ(path[n - 3].delay, 0.5f);
    EXPECT_FLOAT_EQ(path[n - 2].delay, 0.7f);
    EXPECT_FLOAT_EQ(path[n - 1].delay, 0.9f);
    for (const Move& m : spinPath(0, 5, true))
        EXPECT_EQ(m.delay, 0);
    EXPECT_FALSE(validPrize(0));
    EXPECT_FALSE(validPrize(17));
    EXPECT_TRUE(validPrize(16));
}

TEST(LotteryRules, TheSlotsRingTheWheel) {
    struct Case {
        int slot;
        float x, y;
    };
    const Case cases[] = {{0, -375, 187},  {5, 375, 187},        {6, -375, 37},    {7, -225, 37},
                          {8, 225, 37},    {9, 375, 37},         {10, -375, -116}, {15, 375, -116},
                          {16, -375, 187}, {20, -375 + 600, 187}};
    for (const Case& c : cases) {
        const auto [x, y] = slotPosition(c.slot);
        EXPECT_FLOAT_EQ(x, c.x) << c.slot;
        EXPECT_FLOAT_EQ(y, c.y) << c.slot;
    }
}

} // namespace
