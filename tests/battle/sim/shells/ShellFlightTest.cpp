// The flight arithmetic every shell shares: the fixed step, leaving the map, turning, the
// height label, the homing search and the crater cut.
#include "battle/sim/shells/ShellFlight.h"
#include "battle/sim/WBMemoryImage.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WMover.h"
#include "engine/Texture.h"
#include "spritekit/WImage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ShellFlight, StepsUnderWindAndGravityOneFrameAtATime) {
    WMover shell;
    shell.pos = b2Vec2(50, 80);
    shell.velocity = b2Vec2(2, 0);
    const b2Vec2 wind(0.05f, 0), gravity(0, -0.16f);
    // Frame k adds (0.05, -0.16) to the velocity before the move; the caller clears the
    // acceleration after each frame.
    const float expected[][4] = {
        {52.05f, 79.84f, 2.05f, -0.16f},
        {54.15f, 79.52f, 2.10f, -0.32f},
        {56.30f, 79.04f, 2.15f, -0.48f},
    };
    for (const auto& e : expected) {
        wb::shellStep(shell, wind, gravity, false);
        shell.accel = b2Vec2(0, 0);
        EXPECT_NEAR(shell.pos.x, e[0], 1e-4);
        EXPECT_NEAR(shell.pos.y, e[1], 1e-4);
        EXPECT_NEAR(shell.velocity.x, e[2], 1e-5);
        EXPECT_NEAR(shell.velocity.y, e[3], 1e-5);
    }
    EXPECT_NEAR(shell.prevPos.x, 54.15f, 1e-4);

    // Homing: neither wind nor gravity, the velocity stays.
    shell.velocity = b2Vec2(0, 20);
    wb::shellStep(shell, wind, gravity, true);
    EXPECT_FLOAT_EQ(shell.velocity.x, 0);
    EXPECT_FLOAT_EQ(shell.velocity.y, 20);
}

TEST(ShellFlight, LeavesTheMapAtItsMargins) {
    struct Case {
        float x, y;
        bool topBound, out;
    } cases[] = {
        {-100, 50, false, false},
        {-100.5f, 50, false, true},
        {1100, 50, false, false},
        {1100.5f, 50, false, true},
        {50, -100, false, false},
        {50, -100.5f, false, true},
        // Far above the map only a shell that nothing pulls back has gone.
        {50, 1e6f, false, false},
        {50, 1500, true, false},
        {50, 1500.5f, true, true},
        {NAN, 50, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wb::isOutOfMap(b2Vec2(c.x, c.y), 1000, 500, c.topBound), c.out)
            << c.x << ", " << c.y << " top " << c.topBound;
}

TEST(ShellFlight, TurnsAlongItsVelocityOrSpins) {
    struct Case {
        float vx, vy;
        int faces;
        float current, rotation;
    } cases[] = {
        {1, 1, 1, 0, -45.0f}, {-1, 1, 1, 0, -135.0f - 3.1415927f},
        {0, 5, 1, 7, -90},    {0, -5, 1, 7, 90},
        {0, 0, 1, 7, 7},      {3, -1, 0, 10, 24},
        {-3, 1, 0, 10, -4},   {0, 1, 0, 10, -4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(wb::flightRotation(b2Vec2(c.vx, c.vy), c.faces, c.current), c.rotation, 1e-3)
            << c.vx << ", " << c.vy << " faces " << c.faces;
}

TEST(ShellFlight, HeightLabelCountsTensAboveTheScreenAndStaysOnIt) {
    // Screen top at 640: 9 pixels above shows nothing, 10 shows 1, 125.7 shows 12.
    EXPECT_EQ(wb::heightAboveScreen(640, 649.9f), 0);
    EXPECT_EQ(wb::heightAboveScreen(640, 650), 1);
    EXPECT_EQ(wb::heightAboveScreen(640, 765.7f), 12);
    EXPECT_LE(wb::heightAboveScreen(640, 300), 0);
    EXPECT_EQ(wb::heightLabelX(104.9f, 0), 105);
    EXPECT_EQ(wb::heightLabelX(400.7f, 100), 300);
    EXPECT_EQ(wb::heightLabelX(2000, 100), 860);
}

TEST(ShellFlight, HomingPicksTheFirstOfTheNearestWithinReach) {
    const b2Vec2 from(0, 0);
    std::vector<wb::HomingCandidate> candidates = {
        {b2Vec2(150, 0), true},
        {b2Vec2(0, 120), false}, // nearer, but not an enemy
        {b2Vec2(0, -150), true}, // as near as the first: the first stays
        {b2Vec2(200, 0), true},  // exactly at the reach: too far
    };
    EXPECT_EQ(wb::nearestTarget(from, candidates), 0u);
    candidates[0].eligible = false;
    EXPECT_EQ(wb::nearestTarget(from, candidates), 2u);
    candidates[2].eligible = false;
    EXPECT_FALSE(wb::nearestTarget(from, candidates).has_value());

    const b2Vec2 v = wb::homingVelocity(from, b2Vec2(30, 40));
    EXPECT_FLOAT_EQ(v.x, 12);
    EXPECT_FLOAT_EQ(v.y, 16);
}

TEST(ShellFlight, ACraterCutsTheMapAndThePiecesItMeetsWithItsMaskAndBurn) {
    WBPixelByte map;
    ASSERT_TRUE(
        map.initWithCells(0, 0, 20, 10, std::vector<uint8_t>(200, WBPixelByte::kBreakable)));
    WImage picture(10, 10);
    for (size_t i = 0; i < picture.pixels().size(); i += 4) {
        picture.pixels()[i + 1] = 200; // green rock
        picture.pixels()[i + 3] = 255;
    }
    eng::Ptr<WBPixelSprite> near = WBPixelSprite::createWithPicture(picture);
    eng::Ptr<WBPixelSprite> far = WBPixelSprite::createWithPicture(picture);
    near->setBreakable(true);
    far->setBreakable(true);
    far->setPosition(eng::Vec2(100, 0));
    // A plus-shaped mask; the burn is red where the mask keeps the rock.
    CraterMask mask;
    mask.width = mask.height = 3;
    mask.bytes = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    WImage burn(3, 3);
    for (int i : {0, 2, 6, 8}) {
        burn.pixels()[size_t(i) * 4] = 255;
        burn.pixels()[size_t(i) * 4 + 3] = 255;
    }
    const std::vector<WBPixelSprite*> pieces = {near.get(), far.get()};

    // The point is truncated to (5, 5): the mask's top-left at column 4, row int(10 - 5 - 1).
    EXPECT_TRUE(wb::cutCrater(&map, pieces, &burn, &mask, b2Vec2(5.7f, 5.2f), 30.9f));
    for (auto [c, r] : {std::pair{5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}})
        EXPECT_EQ(map.cell(c, r), 0);
    EXPECT_EQ(map.cell(4, 4), WBPixelByte::kBreakable);
    EXPECT_EQ(map.cell(7, 5), WBPixelByte::kBreakable);

    const std::vector<uint8_t>& p = near->getImg()->pixels32();
    auto px = [&](int x, int y) { return &p[(size_t(y) * 10 + size_t(x)) * 4]; };
    EXPECT_EQ(px(5, 5)[3], 0);
    EXPECT_GT(px(4, 4)[0], 200); // burnt at the rim
    EXPECT_EQ(px(4, 4)[3], 255);
    EXPECT_EQ(px(7, 5)[0], 0); // untouched
    // The cut has gone to the texture at once, and the far piece is as it was.
    ASSERT_TRUE(near->texture() && near->texture()->cpuImage());
    EXPECT_EQ(near->texture()->cpuImage()->pixel(5, 5)[3], 0);
    EXPECT_FALSE(near->isDirty());
    EXPECT_EQ(far->getImg()->pixels32()[(5 * 10 + 5) * 4 + 3], 255);

    // A blast off every piece changes no picture.
    EXPECT_FALSE(wb::cutCrater(&map, pieces, &burn, &mask, b2Vec2(300, 5), 30));
}
