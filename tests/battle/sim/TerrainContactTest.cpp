// The byte map's terrain tests against small hand-made maps. Every expected value is worked
// out by hand from the walk, the contour trace and the push-out.
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WMover.h"

#include "ByteMapCells.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 100 x 20 cells at the origin; rows 10 and below are solid, so the ground's top is y = 10.
WBPixelByte flatGround(uint8_t value = WBPixelByte::kBreakable) {
    return bytemaps::cellsBy(100, 20, [value](int, int row) { return row >= 10 ? value : 0; });
}

WMover pointFrom(b2Vec2 from, b2Vec2 to) {
    WMover mover;
    mover.prevPos = from;
    mover.pos = to;
    return mover;
}

struct PointCase {
    const char* what;
    b2Vec2 from, to;
    bool backStep;
    bool hits;
    b2Vec2 point, tangent;
    bool stuck;
};

TEST(TerrainContact, AMotionStepAddsTheAccelerationBeforeMoving) {
    WMover body;
    body.accel = b2Vec2(0, -0.16f);
    body.updatePostion();
    EXPECT_FLOAT_EQ(body.velocity.y, -0.16f);
    EXPECT_FLOAT_EQ(body.pos.y, -0.16f);
    body.updatePostion();
    EXPECT_FLOAT_EQ(body.prevPos.y, -0.16f);
    EXPECT_FLOAT_EQ(body.pos.y, -0.48f);
    // Half a frame: half the acceleration, then half the new velocity.
    WMover half;
    half.accel = b2Vec2(0, -0.16f);
    half.velocity = b2Vec2(2, 0);
    half.updatePostion(0.5f);
    EXPECT_FLOAT_EQ(half.velocity.y, -0.08f);
    EXPECT_FLOAT_EQ(half.pos.x, 1);
    EXPECT_FLOAT_EQ(half.pos.y, -0.04f);
}

TEST(TerrainContact, RectanglesAndDiscsMeetAtTheirEdges) {
    // A rectangle from x 0 to 20, y -10 to 10 (top first), centred on (10, 0).
    const WBRect box{0, 10, 20, -10};
    EXPECT_TRUE(box.IsPointInRect(b2Vec2(0, 10))) << "edges belong to the rectangle";
    EXPECT_FALSE(box.IsPointInRect(b2Vec2(20.01f, 0)));
    EXPECT_TRUE(WBRect::RectOverlap(box, WBRect{20, 10, 30, 0})) << "one shared edge";
    EXPECT_FALSE(WBRect::RectOverlap(box, WBRect{20.5f, 10, 30, 0}));
    EXPECT_FALSE(WBRect::RectOverlap(WBRect{0, -11, 20, -20}, box));

    struct Disc {
        b2Vec2 centre;
        float radius;
        bool meets;
    } discs[] = {
        {{10, 0}, 3, true},       // centred on the rectangle
        {{-10.5f, 0}, 10, false}, // its nearest point stops half a pixel short
        {{-10, 0}, 10, true},     // and reaches the edge from 10 away
        {{10, 15}, 5, true},      // from above, to the top edge
        {{10, 15}, 4.9f, false},
    };
    // The same disc test over a battle rectangle and an engine rectangle.
    const eng::Rect same(0, -10, 20, 20);
    for (const Disc& d : discs) {
        EXPECT_EQ(WBRect::CircleOverLapRect(d.centre, d.radius, box), d.meets)
            << d.centre.x << "," << d.centre.y << " r " << d.radius;
        EXPECT_EQ(WBUtil::RectOvelap(d.centre, d.radius, same), d.meets)
            << d.centre.x << "," << d.centre.y << " r " << d.radius;
    }
    EXPECT_TRUE(WBUtil::CircleOverlap(b2Vec2(0, 0), 3, b2Vec2(5, 0), 2));
    EXPECT_FALSE(WBUtil::CircleOverlap(b2Vec2(0, 0), 3, b2Vec2(5, 0.1f), 2));
}

TEST(TerrainContact, PointBodyTable) {
    const PointCase cases[] = {
        // Straight down: first solid sample at row 10.5, contact one sample further in.
        {"falls onto flat ground",
         {50.5f, 14.5f},
         {50.5f, 8.5f},
         false,
         true,
         {50.5f, 8.5f},
         {1, 0},
         false},
        // The same with backStep: one sample above the first solid one.
        {"falls with backStep",
         {50.5f, 14.5f},
         {50.5f, 8.5f},
         true,
         true,
         {50.5f, 10.5f},
         {1, 0},
         false},
        // d = (3, 4): the hit sample is (52.75, 10.5); moving right three columns takes the
        // high contour list's point 3, (55.75, 10.5), i.e. y = 9.5.
        {"slides right along the contour",
         {50.5f, 12.5f},
         {53.5f, 8.5f},
         false,
         true,
         {55.75f, 9.5f},
         {1, 0},
         false},
        // Mirrored: hit at (54.25, 10.5), the low list's point 3 is (51.25, 10.5).
        {"slides left along the contour",
         {56.5f, 12.5f},
         {53.5f, 8.5f},
         false,
         true,
         {51.25f, 9.5f},
         {1, 0},
         false},
        // Deep in the rock: one pixel above where it came from.
        {"stuck in rock", {50.5f, 3.5f}, {50.5f, 2.5f}, false, true, {50.5f, 4.5f}, {1, 0}, true},
        // Less than a pixel on both axes never collides, even into rock.
        {"sub-pixel step", {50.2f, 10.6f}, {50.7f, 9.9f}, false, false, {}, {}, false},
        // Ending outside the map's rectangle never collides, whatever it crossed.
        {"ends below the map", {50.5f, 14.5f}, {50.5f, -1.0f}, false, false, {}, {}, false},
        {"stays in the air", {20.5f, 19.5f}, {30.5f, 11.5f}, false, false, {}, {}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        WBPixelByte map = flatGround();
        WMover mover = pointFrom(c.from, c.to);
        b2Vec2 point(-1, -1), tangent(-1, -1);
        bool stuck = !c.stuck;
        EXPECT_EQ(map.CheckCollision(mover, &point, &tangent, &stuck, c.backStep), c.hits);
        if (!c.hits) continue;
        EXPECT_FLOAT_EQ(point.x, c.point.x);
        EXPECT_FLOAT_EQ(point.y, c.point.y);
        EXPECT_FLOAT_EQ(tangent.x, c.tangent.x);
        EXPECT_FLOAT_EQ(tangent.y, c.tangent.y);
        EXPECT_EQ(stuck, c.stuck);
    }
}

TEST(TerrainContact, LastStepIsKeptOnlyWithoutBackStep) {
    WBPixelByte map = flatGround();
    WMover mover = pointFrom({50.5f, 12.5f}, {53.5f, 8.5f});
    map.CheckCollisionPoint(mover, nullptr, nullptr, nullptr, true);
    EXPECT_EQ(map.lastStep().x, 0);
    map.CheckCollisionPoint(mover, nullptr, nullptr, nullptr, false);
    EXPECT_FLOAT_EQ(map.lastStep().x, 0.75f);
    EXPECT_FLOAT_EQ(map.lastStep().y, 1.0f);
}

// A lone solid cell has no edge neighbours: both contour walks stop at once, their averages
// are equal and the tangent is the zero vector rather than NaN.
TEST(TerrainContact, LonePixelGivesZeroTangent) {
    WBPixelByte map = bytemaps::cellsBy(9, 9, [](int c, int r) { return c == 4 && r == 4; });
    WMover mover = pointFrom({4.5f, 8.5f}, {4.5f, 1.5f});
    b2Vec2 point, tangent;
    ASSERT_TRUE(map.CheckCollisionPoint(mover, &point, &tangent, nullptr, false));
    EXPECT_EQ(tangent.x, 0);
    EXPECT_EQ(tangent.y, 0);
    // Hit at row 4.5, contact one sample below: row 5.5, y = 3.5.
    EXPECT_FLOAT_EQ(point.x, 4.5f);
    EXPECT_FLOAT_EQ(point.y, 3.5f);
}

// Around a 3 x 3 block (columns and rows 2..4 of a 7 x 7 map) both walks from the top middle
// close the contour: the right one after two points in round 3, the left one after three in
// round 4; neither adds the start again.
TEST(TerrainContact, ContourWalksStopWhereTheyBegan) {
    WBPixelByte map = bytemaps::fromRows("....... ....... ..111.. ..111.. ..111.. ....... .......");
    b2Vec2 avgL, avgR;
    map.GetTwoOutSidePointAroundPoint2(32, {3.5f, 2.5f}, avgL, avgR);
    const std::vector<b2Vec2> left = {{3.5f, 2.5f}, {2.5f, 3.5f}, {3.5f, 4.5f}, {4.5f, 3.5f}};
    const std::vector<b2Vec2> right = {{3.5f, 2.5f}, {4.5f, 2.5f}, {4.5f, 3.5f}};
    ASSERT_EQ(map.leftPoints().size(), left.size());
    ASSERT_EQ(map.rightPoints().size(), right.size());
    for (size_t i = 0; i < left.size(); ++i)
        EXPECT_TRUE(map.leftPoints()[i] == left[i]) << i;
    for (size_t i = 0; i < right.size(); ++i)
        EXPECT_TRUE(map.rightPoints()[i] == right[i]) << i;
    EXPECT_FLOAT_EQ(avgL.x, 3.5f);
    EXPECT_FLOAT_EQ(avgL.y, 3.5f);
    EXPECT_FLOAT_EQ(avgR.x, 12.5f / 3);
    EXPECT_FLOAT_EQ(avgR.y, 8.5f / 3);
}

TEST(TerrainContact, PushOutAndItsBounds) {
    WBPixelByte map = flatGround();
    // Straight up from row 15.5 until the cell has an empty neighbour: row 10.
    b2Vec2 out = map.RightPoint({1, 0}, {50.5f, 15.5f});
    EXPECT_FLOAT_EQ(out.x, 50.5f);
    EXPECT_FLOAT_EQ(out.y, 10.5f);
    // A zero tangent pushes nowhere; the walk ends instead of running for ever.
    out = map.RightPoint({0, 0}, {50.5f, 15.5f});
    EXPECT_FLOAT_EQ(out.y, 15.5f);
    // Pushed sideways along a solid map the point leaves it and the walk ends.
    WBPixelByte solid = flatGround();
    std::vector<uint8_t> all(100 * 20, 2);
    ASSERT_TRUE(solid.initWithCells(0, 0, 100, 20, all));
    out = solid.RightPoint({0, 1}, {50.5f, 10.5f});
    EXPECT_LT(out.x, 1.0f);
}

TEST(TerrainContact, DiscBodies) {
    WBPixelByte map = flatGround();
    WMover disc;
    disc.shape = WMover::Circle;
    // At rest 1.5 px above the ground: radius 1 is tested as 2 and reaches row 10.
    disc.radius = 1;
    disc.prevPos = disc.pos = {50.5f, 11.5f};
    b2Vec2 point;
    EXPECT_TRUE(map.CheckCollision(disc, &point, nullptr, nullptr, false));
    EXPECT_FLOAT_EQ(point.y, 11.5f);
    disc.prevPos = disc.pos = {50.5f, 12.5f};
    EXPECT_FALSE(map.CheckCollision(disc, &point, nullptr, nullptr, false));

    // Radius 4 falling 10 rows: samples two rows apart at rows 0.5, 2.5, 4.5, 6.5; the disc
    // at row 6 reaches row 10, so the contact is row 6.5, y = 13.5.
    disc.radius = 4;
    disc.prevPos = {50.5f, 19.5f};
    disc.pos = {50.5f, 9.5f};
    ASSERT_TRUE(map.CheckCollision(disc, &point, nullptr, nullptr, false));
    EXPECT_FLOAT_EQ(point.x, 50.5f);
    EXPECT_FLOAT_EQ(point.y, 13.5f);

    // Far from the map's rectangle there is no test at all.
    disc.prevPos = {50.5f, 60};
    disc.pos = {50.5f, 50};
    EXPECT_FALSE(map.CheckCollision(disc, &point, nullptr, nullptr, false));
    // Other shapes never collide.
    disc.shape = 7;
    disc.prevPos = disc.pos = {50.5f, 15};
    EXPECT_FALSE(map.CheckCollision(disc, &point, nullptr, nullptr, false));
}

TEST(TerrainContact, HostileValuesAnswerNoContact) {
    WBPixelByte map = flatGround();
    const float nan = std::nanf("");
    const b2Vec2 bad[] = {{nan, 5}, {5, INFINITY}, {3e9f, 5}, {5, -3e9f}};
    for (b2Vec2 v : bad) {
        WMover point = pointFrom({50.5f, 14.5f}, v);
        EXPECT_FALSE(map.CheckCollision(point, nullptr, nullptr, nullptr, false));
        point = pointFrom(v, {50.5f, 8.5f});
        EXPECT_FALSE(map.CheckCollision(point, nullptr, nullptr, nullptr, false));
        point.shape = WMover::Circle;
        point.radius = 5;
        EXPECT_FALSE(map.CheckCollision(point, nullptr, nullptr, nullptr, false));
    }
    WBPixelByte empty;
    WMover mover = pointFrom({1, 1}, {2, 2});
    EXPECT_FALSE(empty.CheckCollision(mover, nullptr, nullptr, nullptr, false));
}

} // namespace
