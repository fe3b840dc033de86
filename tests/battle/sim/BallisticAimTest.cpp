// The closed-form shot: power along a direction under gravity and wind, worked out by hand.
#include "battle/sim/BallisticAim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The point the continuous flight reaches at time t.
b2Vec2 flight(b2Vec2 s, b2Vec2 v, b2Vec2 a, float t) {
    return b2Vec2(s.x + v.x * t + a.x * t * t / 2, s.y + v.y * t + a.y * t * t / 2);
}

TEST(BallisticAim, PowerWorkedOutByHand) {
    struct Case {
        const char* what;
        b2Vec2 n, start, target, accel;
        float power, time;
    } cases[] = {
        // t^2 = 2 (0 x 0.6 - 300 x 0.8) / (-0.16 x 0.6) = 5000, p = 300 / (0.6 t) = sqrt(50).
        {"calm", {0.6f, 0.8f}, {0, 0}, {300, 0}, {0, -0.16f}, 7.0710678f, 70.710678f},
        // With wind 0.02: t^2 = -480 / -0.112 = 4285.71, p = (300 - 42.857) / (0.6 t).
        {"tail wind", {0.6f, 0.8f}, {0, 0}, {300, 0}, {0.02f, -0.16f}, 6.5465367f, 65.465367f},
        // Straight up, carried 100 to the right by the wind: t^2 = -200 / -0.02 = 10000,
        // solved along y: p = (0 + 0.08 x 10000) / 100.
        {"straight up", {0, 1}, {50, 20}, {150, 20}, {0.02f, -0.16f}, 8.0f, 100.0f},
    };
    for (const Case& c : cases) {
        float power = -1;
        ASSERT_TRUE(ballistic::solvePower(c.n, c.start, c.target, c.accel, power)) << c.what;
        EXPECT_NEAR(power, c.power, 1e-4) << c.what;
        b2Vec2 end = flight(c.start, b2Vec2(c.n.x * power, c.n.y * power), c.accel, c.time);
        EXPECT_NEAR(end.x, c.target.x, 0.05) << c.what;
        EXPECT_NEAR(end.y, c.target.y, 0.05) << c.what;
    }
}

TEST(BallisticAim, DirectionsThatCannotBendOntoTheTargetFail) {
    struct Case {
        const char* what;
        b2Vec2 n, target, accel;
        bool solved;
        float power;
    } cases[] = {
        {"no displacement", {0.6f, 0.8f}, {0, 0}, {0, -0.16f}, true, 0},
        {"no acceleration, across", {0, 1}, {300, 0}, {0, 0}, true, 3},
        {"no acceleration, along", {0.6f, 0.8f}, {300, 0}, {0, 0}, false, -1},
        {"aimed below the target", {0.6f, -0.8f}, {300, 0}, {0, -0.16f}, false, -1},
        {"aimed straight at it", {1, 0}, {300, 0}, {0, -0.16f}, false, -1},
        {"aimed away from it", {-0.6f, 0.8f}, {300, 0}, {0, -0.16f}, false, -1},
        {"up-wind beyond the vertical", {0, 1}, {300, 0}, {-0.02f, -0.16f}, false, -1},
    };
    for (const Case& c : cases) {
        float power = -1;
        EXPECT_EQ(ballistic::solvePower(c.n, {0, 0}, c.target, c.accel, power), c.solved) << c.what;
        EXPECT_FLOAT_EQ(power, c.power) << c.what;
    }
}

TEST(BallisticAim, AimingAidBendsTowardsTheUpWindSide) {
    // d = (1, 0), u = (0, 1): halfway gives 45 degrees, a third gives (2, 1) / sqrt(5).
    b2Vec2 half = ballistic::aimDirection({0, 0}, {100, 0}, {0, -0.16f}, 2);
    EXPECT_NEAR(half.x, 0.7071068f, 1e-6);
    EXPECT_NEAR(half.y, 0.7071068f, 1e-6);
    b2Vec2 third = ballistic::aimDirection({0, 0}, {100, 0}, {0, -0.16f}, 3);
    EXPECT_NEAR(third.x, 0.8944272f, 1e-6);
    EXPECT_NEAR(third.y, 0.4472136f, 1e-6);
    // The aid's direction always solves for a target on the level.
    float power = 0;
    EXPECT_TRUE(ballistic::solvePower(third, {0, 0}, {100, 0}, {0.01f, -0.16f}, power));
    EXPECT_GT(power, 0);
}

} // namespace
