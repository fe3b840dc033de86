// The star draw's rules: the ring's steps and delays, where a spin ends, the button gates and
// the price and gain of a draw, as both the draw screen and the local server use them.
#include "protocol/draw/StarDraw.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace draw = pq::stardraw;

// Drives a spin in frames of a hundredth of a second and records each step. The counter runs from
// 0 to 7 x 8 + 3 = 59 and the star is (1 + counter) % 8, so the last step gives 60 % 8 = 4.
TEST(StarDraw, ASpinOfDistanceThreeMakesSixtyStepsWithItsThreeSpeeds) {
    // Start on star 1, end on star 4: seven turns and three steps.
    draw::Spin spin(1, 4);
    std::vector<int> stars;
    std::vector<float> delays;
    float clock = 0, firstStepAt = -1, lastStepAt = -1, stopAt = -1;
    const float frame = 1.0f / 100;
    // The bound of 10000 frames, 100 simulated seconds, makes a spin that never stops fail the
    // checks below instead of hanging the test.
    for (int i = 0; i < 10000 && !spin.stopped(); ++i) {
        clock += frame;
        const draw::Spin::Tick tick = spin.tick(frame);
        if (tick.star) {
            if (stars.empty()) firstStepAt = clock;
            lastStepAt = clock;
            stars.push_back(*tick.star);
            // Read after the tick, so entry c is the wait that follows step c, not the one before
            // it.
            delays.push_back(spin.delay());
        }
        if (tick.stopped) stopAt = clock;
    }
    ASSERT_EQ(stars.size(), 60u) << "counter 0 to 59";
    EXPECT_EQ(stars.front(), 1) << "the first step lands on the start star";
    EXPECT_EQ(stars.back(), 4) << "the last step lands on the end star";
    for (size_t i = 1; i < stars.size(); ++i)
        ASSERT_EQ(stars[i], (stars[i - 1] + 1) % 8) << "one star on at a time";
    for (size_t c = 0; c < delays.size(); ++c) {
        // The slow stretch starts at 51 + distance, here 54, which leaves six slow waits, after
        // steps 54 to 59, whatever the distance.
        const float want = c <= 9 ? 0.18f : c <= 53 ? 0.04f : 0.24f;
        EXPECT_FLOAT_EQ(delays[c], want) << "after step " << c;
    }
    EXPECT_NEAR(firstStepAt, 0.11f, 0.011f) << "the first step after 0.1 s";
    // The stop comes one delay (0.24 s, counted in whole hundredths) after the last step.
    EXPECT_NEAR(stopAt - lastStepAt, 0.25f, 0.021f);
    EXPECT_TRUE(spin.tick(frame).stopped) << "a stopped spin stays stopped";
}

// The distance only runs forward round the ring: from 4 to 1 it is 1 - 4 + 8 = 5. Seven full turns
// add 56, a multiple of 8, so they do not move the end star: (4 + 61) % 8 = 1.
TEST(StarDraw, DistancesAndStepDelays) {
    struct Case {
        int start, end, distance;
    } cases[] = {{1, 4, 3}, {4, 1, 5}, {0, 0, 0}, {7, 0, 1}, {1, 0, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(draw::spinDistance(c.start, c.end), c.distance) << c.start << "->" << c.end;
        EXPECT_EQ(draw::lastStep(c.distance), c.distance + 56);
        EXPECT_EQ((c.start + draw::lastStep(c.distance)) % 8, c.end) << "stops on the end star";
    }
    EXPECT_FLOAT_EQ(draw::stepDelay(9, 0), 0.18f);
    EXPECT_FLOAT_EQ(draw::stepDelay(10, 0), 0.04f);
    EXPECT_FLOAT_EQ(draw::stepDelay(50, 0), 0.04f);
    EXPECT_FLOAT_EQ(draw::stepDelay(51, 0), 0.24f);
}

// The gates judge the raw number, not the clamped one: -3 clamps to 0, yet it may neither start
// nor refresh, while a true 0 may do both.
TEST(StarDraw, GatesOfTheButtonsAndTheStarsHeld) {
    struct Case {
        int32_t won, clamped;
        bool start, refresh;
    } cases[] = {{-3, 0, false, false}, {0, 0, true, true},   {1, 1, true, false},
                 {7, 7, true, false},   {8, 8, false, false}, {12, 8, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(draw::clampWon(c.won), c.clamped) << c.won;
        EXPECT_EQ(draw::canStart(c.won), c.start) << "a ninth rung does not exist: " << c.won;
        EXPECT_EQ(draw::canRefresh(c.won), c.refresh) << c.won;
    }
    // The second amount must be strictly greater than the first.
    EXPECT_TRUE(draw::refreshAffordable(10, 11));
    EXPECT_FALSE(draw::refreshAffordable(10, 10)) << "equal is not enough";
    EXPECT_FALSE(draw::refreshAffordable(10, 3));
    EXPECT_EQ(draw::prizeRows(9, 9, 9), 8u) << "only eight rungs";
    EXPECT_EQ(draw::prizeRows(8, 5, 8), 5u) << "the shortest column";
    // Comparing with a std::string compares the text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(draw::notEnoughKey(26), std::string("E_TIP_GOLD_NOT_ENOUGH"));
    EXPECT_EQ(draw::notEnoughKey(27), std::string("E_TIP_DIAMOND_NOT_ENOUGH"));
    EXPECT_EQ(draw::notEnoughKey(28), nullptr) << "medals open their own box";
    EXPECT_EQ(draw::notEnoughKey(5), std::string("E_TIP_BALANCE_NOT_ENOUGH"));
}

// The callback receives the number of candidates and returns an index among them. With stars 1 and
// 4 lit, index 1 of the lit ones is star 4, and index 1 of the unlit ones (0, 2, 3, 5, 6, 7) is
// star 2.
TEST(StarDraw, SpinEndsAndLitStars) {
    int none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(draw::spinEnd(none, false, [](int) { return 0; }), 0) << "a miss with none lit";
    int some[8] = {0, 2, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(draw::spinEnd(some, false, [](int n) { return n - 1; }), 4) << "a lit one";
    EXPECT_EQ(draw::spinEnd(some, true, [](int) { return 1; }), 2) << "an unlit one";

    int next = 0;
    const std::vector<int> lit = draw::litPositions(5, [&](int n) { return (next += 3) % n; });
    EXPECT_EQ(std::set<int>(lit.begin(), lit.end()).size(), 5u) << "distinct stars";
    EXPECT_TRUE(draw::litPositions(-1, [](int) { return 0; }).empty());
    // A count above eight is cut to eight, and a callback that keeps answering 0 still fills all
    // the places.
    EXPECT_EQ(draw::litPositions(20, [](int) { return 0; }).size(), 8u);
}

TEST(StarDraw, LayoutOffsets) {
    // Four types: two columns, rows 140 apart, the first row 70 above the centre.
    EXPECT_EQ(draw::typeButtonOffset(0, 4), std::make_pair(-100.f, 70.f));
    EXPECT_EQ(draw::typeButtonOffset(1, 4), std::make_pair(100.f, 70.f));
    EXPECT_EQ(draw::typeButtonOffset(3, 4), std::make_pair(100.f, -70.f));
    EXPECT_EQ(draw::typeButtonOffset(0, 1), std::make_pair(0.f, 0.f)) << "one type: the centre";
    // A last button without a partner moves to x = 0. With three types it sits at -140, not at the
    // -70 that the second row has with four.
    EXPECT_EQ(draw::typeButtonOffset(2, 3), std::make_pair(0.f, -140.f));
    // Stars stand 45 degrees apart, counted anticlockwise from the top with y upwards: star 2 is
    // at 90 + 90 = 180 degrees and star 7 at 90 + 315, which is 45.
    const auto [x2, y2] = draw::starOffset(2, 100);
    EXPECT_FLOAT_EQ(x2, -100);
    EXPECT_FLOAT_EQ(y2, 0);
    const auto [x7, y7] = draw::starOffset(7, 100);
    EXPECT_NEAR(x7, 70.71f, 0.01f);
    EXPECT_NEAR(y7, 70.71f, 0.01f);
    // Rungs 290 x 92 in a 960-wide window: 5 from each side, 112 between rows.
    EXPECT_EQ(draw::rungOffset(0, 960, 290, 92), std::make_pair(-330.f, 168.f));
    // Eight rungs fill two columns and four rows, so the last is the first mirrored through the
    // centre: x = 480 - 5 - 145 = 330, y = 1.5 x 112 = 168.
    EXPECT_EQ(draw::rungOffset(7, 960, 290, 92), std::make_pair(330.f, -168.f));
}

// A draw costs the base plus the step for each star held: 500 + 3 x 100 = 800.
TEST(StarDraw, PriceAndGainOfADraw) {
    EXPECT_EQ(draw::drawCost(500, 100, 0), 500);
    EXPECT_EQ(draw::drawCost(500, 100, 3), 800);
    EXPECT_EQ(draw::drawCost(500, 100, 30), 1300) << "the stars held count up to eight";
    const std::vector<int32_t> weights = {45, 30, 15, 7, 3};
    EXPECT_EQ(draw::drawGain(weights, 0, 0), 0);
    // The weights add up to 45, 75, 90, 97 and 100, and the gain is the index of the first sum
    // above the roll. A roll of 45 is therefore already past the first weight, and 99 gives 4.
    EXPECT_EQ(draw::drawGain(weights, 0, 45), 1);
    EXPECT_EQ(draw::drawGain(weights, 0, 99), 4);
    EXPECT_EQ(draw::drawGain(weights, 6, 99), 2) << "never past the eighth star";
    EXPECT_EQ(draw::drawGain(weights, 8, 99), 0);
}

} // namespace
