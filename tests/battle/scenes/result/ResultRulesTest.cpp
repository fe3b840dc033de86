/*
 * Checks the rules behind the result screens with plain values and no scene: where rows and
 * figures stand, who goes left, which screen follows, and how experience is counted point by
 * point. countOnePoint() changes the count it is given, so in that test the order of the calls
 * matters.
 */
#include "battle/scenes/result/ResultRules.h"

#include <gtest/gtest.h>

using namespace pq::result;

TEST(ResultRules, GroupsStandWhereTheirSizeAndTheModeSay) {
    struct Case {
        // Side 0 is the left group and 1 the right. Both lists need exactly size entries, because
        // the loop indexes them with the same i.
        int side;
        size_t size;
        bool mixed;
        std::vector<float> rowXs;
        std::vector<eng::Vec2> figures;
    };
    const Case cases[] = {
        {0, 3, false, {204, 324, 444}, {{200, 100}, {320, 100}, {260, 90}}},
        {1, 3, false, {584, 704, 824}, {{620, 100}, {740, 100}, {680, 90}}},
        // The lone winner of a mixed battle stands further left.
        {0, 1, true, {210}, {{260, 96}}},
        {0, 1, false, {324}, {{260, 96}}},
        {1, 1, true, {350}, {{680, 96}}},
        {1,
         5,
         true,
         {324, 444, 584, 704, 824},
         {{570, 104}, {790, 104}, {620, 94}, {740, 94}, {680, 84}}},
        // A right group of four uses the same rows in either mode.
        {1, 4, false, {324, 444, 584, 704}, {{600, 100}, {770, 100}, {650, 90}, {710, 90}}},
    };
    for (const Case& c : cases) {
        auto places = groupPlaces(c.side, c.size, c.mixed);
        // Has to stop the test on failure, since places is dereferenced right after.
        ASSERT_TRUE(places) << c.side << "/" << c.size;
        ASSERT_EQ(places->size(), c.size);
        for (size_t i = 0; i < c.size; ++i) {
            EXPECT_EQ((*places)[i].row, eng::Vec2(c.rowXs[i], kRowY)) << c.side << "/" << c.size;
            EXPECT_EQ((*places)[i].figure, c.figures[i]) << c.side << "/" << c.size;
        }
    }
    EXPECT_FALSE(groupPlaces(0, 4, false)) << "a left group holds three";
    EXPECT_FALSE(groupPlaces(1, 6, true));
    EXPECT_FALSE(groupPlaces(0, 0, false));
}

TEST(ResultRules, WinnersStandLeftOnlyInTheMixedMode) {
    // In an ordinary battle camp 0 stands left even though camp 1 won. In the mixed mode the
    // winning camp 4 stands left and camp 0 goes right.
    EXPECT_TRUE(standsLeft(0, 1, 1));
    EXPECT_FALSE(standsLeft(1, 1, 1));
    EXPECT_TRUE(standsLeft(4, 4, kMixedBattleType));
    EXPECT_FALSE(standsLeft(0, 4, kMixedBattleType));
    EXPECT_TRUE(winnerOnRight(1, 1));
    EXPECT_FALSE(winnerOnRight(0, 1));
    EXPECT_FALSE(winnerOnRight(2, kMixedBattleType));
}

TEST(ResultRules, TheRoadAfterTheResultsTakesTheChallengeFirst) {
    EXPECT_EQ(roadAfterResult(true, -1), After::Challenge);
    EXPECT_EQ(roadAfterResult(true, 8), After::Challenge);
    // No cards at all still leads to the reward cards; it takes -1 to lead to the qualifying
    // screen.
    EXPECT_EQ(roadAfterResult(false, 0), After::RewardCards);
    EXPECT_EQ(roadAfterResult(false, 8), After::RewardCards);
    EXPECT_EQ(roadAfterResult(false, -1), After::Qualifying);
}

TEST(ResultRules, ALevelUpRestartsTheCounterOnceAndTakesTheNextRequirement) {
    // The first point makes 9 of 10, the second reaches 10: the counter falls to 0, the
    // requirement becomes 20, and 30 - 2 = 28 points remain.
    ExpCount count{.remainingGain = 30, .counter = 8, .requirement = 10, .nextRequirement = 20};
    EXPECT_FALSE(countOnePoint(count).reachedRequirement);
    PointCounted up = countOnePoint(count);
    EXPECT_TRUE(up.reachedRequirement);
    EXPECT_TRUE(up.showLevelUp);
    EXPECT_EQ(count.counter, 0);
    EXPECT_EQ(count.requirement, 20);
    EXPECT_EQ(count.remainingGain, 28);
    // Brings the counter from 0 to 19, one short of the new requirement.
    for (int i = 0; i < 19; ++i)
        EXPECT_FALSE(countOnePoint(count).reachedRequirement);
    // A second level in one battle is reached, but the label came already; the counter still
    // restarts, so the next point neither reaches the requirement again nor overfills the bar.
    PointCounted again = countOnePoint(count);
    EXPECT_TRUE(again.reachedRequirement);
    EXPECT_FALSE(again.showLevelUp);
    EXPECT_EQ(count.counter, 0);
    EXPECT_FALSE(countOnePoint(count).reachedRequirement);
    EXPECT_EQ(count.counter, 1);
    EXPECT_FLOAT_EQ(barPercent(5, 20), 25);
    EXPECT_FLOAT_EQ(barPercent(25, 20), 100) << "never beyond full";
    EXPECT_EQ(barPercent(5, 0), 0) << "a requirement of nothing shows an empty bar";
    // The whole gain is spread over 3 s, so 30 points take 0.1 s each. A gain of 0 yields the full
    // 3 s and no division by zero.
    EXPECT_FLOAT_EQ(secondsPerPoint(30), 0.1f);
    EXPECT_FLOAT_EQ(secondsPerPoint(0), 3.0f);
}
