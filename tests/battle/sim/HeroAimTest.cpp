// The aiming arithmetic: the shot a drag gives, the dots of the predicted path, the fan of a
// multi-shell volley; and the same through a hero that is dragged on the battlefield.
#include "HeroFixture.h"

#include "battle/sim/fighters/WHeroAim.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kEps = 1e-4f;

float angleOf(b2Vec2 v) {
    return std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
}

} // namespace

TEST(HeroAim, PowerAndDirectionFromADrag) {
    struct Case {
        b2Vec2 touch; // relative to the body centre, screen pixels, y down
        float power;
        b2Vec2 direction;
        int facing;
    };
    const Case cases[] = {
        // Shorter than 40 pixels: no power, the direction still follows.
        {{-30, 0}, 0, {1, 0}, 1},
        // 170 pixels down-left: half the power, up-right.
        {{-170 * 0.6f, 170 * 0.8f}, 15, {0.6f, 0.8f}, 1},
        // 300 pixels and beyond: full power.
        {{300, 0}, 30, {-1, 0}, 0},
        {{0, -500}, 30, {0, -1}, -1},
        // On the centre: to the right, no power, facing kept.
        {{0, 0}, 0, {1, 0}, -1},
        // A horizontal drag of 5 pixels or less keeps the facing.
        {{5, 100}, heroaim::powerFor(std::sqrt(25.0f + 10000.0f)), {-0.05f, 1}, -1},
    };
    const b2Vec2 centre(480, 320);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.touch.x << "," << c.touch.y);
        auto drag = heroaim::dragShot(centre, wb::add(centre, c.touch));
        EXPECT_NEAR(drag.power, c.power, kEps);
        const b2Vec2 want = wb::unit(c.direction);
        EXPECT_NEAR(drag.direction.x, want.x, 1e-3f);
        EXPECT_NEAR(drag.direction.y, want.y, 1e-3f);
        EXPECT_EQ(drag.facing, c.facing);
    }
}

TEST(HeroAim, PreviewDotsFollowTheFlightAndSkipCrowdedOnes) {
    std::array<b2Vec2, heroaim::kMaxDots> dots{};
    // 10 a frame sideways, falling 1 a frame more each frame: dot k is frame 2k of the flight.
    int n = heroaim::previewDots({40, 60}, {10, 0}, {0, -1}, 1, dots);
    ASSERT_EQ(n, 30);
    for (int k : {0, 1, 2, 29}) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(dots[k].x, 40 + 20.0f * k);
        EXPECT_FLOAT_EQ(dots[k].y, 60 - float(k * (2 * k + 1)));
    }
    // Half a unit a frame: two frames apart the dots are too close, so every fourth frame
    // makes one, 15 in the 60 frames.
    n = heroaim::previewDots({0, 0}, {0.5f, 0}, {0, 0}, 1, dots);
    EXPECT_EQ(n, 15);
    EXPECT_FLOAT_EQ(dots[1].x, 2);
    // A zoomed-in layer spreads them: every second frame again.
    n = heroaim::previewDots({0, 0}, {0.5f, 0}, {0, 0}, 2, dots);
    EXPECT_EQ(n, 30);
}

TEST(HeroAim, FanShellsEightDegreesApart) {
    struct Case {
        b2Vec2 velocity;
        int count;
        std::vector<float> turns; // degrees from the aimed direction, in firing order
    };
    const Case cases[] = {
        {{10, 0}, 2, {-8, 0}},
        {{10, 0}, 3, {0, 8, 16}},
        {{10, 0}, 7, {-16, -8, 0, 8, 16, 24, 32}},
        {{-10, 0}, 7, {16, 8, 0, -8, -16, -24, -32}},
        // Straight up counts as leftwards.
        {{0, 10}, 3, {0, -8, -16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << " x" << c.count);
        for (int i = 0; i < c.count; ++i) {
            b2Vec2 v = heroaim::fanDirection(c.velocity, c.count, i);
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 10, 1e-3f);
            float turn = angleOf(v) - angleOf(c.velocity);
            if (turn > 180) turn -= 360;
            if (turn < -180) turn += 360;
            EXPECT_NEAR(turn, c.turns[size_t(i)], 1e-3f) << "shell " << i;
        }
    }
}

TEST(HeroAim, FanTurnsComeFromFixedConstants) {
    // Whole turns give the aimed direction back bit for bit, and a turn one way is the exact
    // mirror of the same turn the other way: no maths-library rounding enters a shared shot.
    const b2Vec2 aim(7.25f, 3.5f);
    for (int64_t turns : {45, -45, 90}) {
        const b2Vec2 back = heroaim::turnBySteps(aim, turns);
        EXPECT_EQ(back.x, aim.x) << turns;
        EXPECT_EQ(back.y, aim.y) << turns;
    }
    const b2Vec2 flat(10, 0);
    for (int steps = 1; steps < 45; ++steps) {
        const b2Vec2 up = heroaim::turnBySteps(flat, steps),
                     down = heroaim::turnBySteps(flat, -steps);
        EXPECT_EQ(up.x, down.x) << steps;
        EXPECT_EQ(up.y, -down.y) << steps;
    }
    // The 91 shells of a fan span two full turns: the one a full turn past the aim flies
    // exactly as aimed.
    const b2Vec2 round = heroaim::fanDirection(aim, 91, 89);
    EXPECT_EQ(round.x, aim.x);
    EXPECT_EQ(round.y, aim.y);
}

using herotest::HeroTest;

TEST_F(HeroTest, ADragAimsTheHeroAndShowsItsPath) {
    field->m_shellGravity = b2Vec2(0, -0.16f);
    auto h = hero(300, 200);
    for (auto& dot : h->pointSprites) {
        dot = eng::Sprite::create();
        h->addChild(dot.get());
    }
    frames(1);
    const eng::Vec2 centre = h->convertToWorldSpace(eng::Vec2(
        h->anchorPointInPoints().x, h->anchorPointInPoints().y + h->contentSize().height / 2));
    eng::Touch touch(1, eng::Vec2(centre.x + 170, eng::Touch::kDesignHeight - centre.y));
    h->TouchControlStart();
    h->TouchControl(&touch);
    // Pulled 170 pixels to the right: half power to the left, and the hero turns left.
    EXPECT_NEAR(h->shootVelocity.x, -15, kEps);
    EXPECT_NEAR(h->shootVelocity.y, 0, kEps);
    EXPECT_EQ(h->leftRight, 0);
    const eng::Vec2 muzzle = h->nodeToParentTransform().apply(
        eng::Vec2(h->anchorPointInPixels().x - 40, h->anchorPointInPixels().y + 60));
    EXPECT_NEAR(h->shootPos.x, muzzle.x, kEps);
    EXPECT_NEAR(h->shootPos.y, muzzle.y, kEps);
    EXPECT_EQ(h->pointCount, 30);
    EXPECT_TRUE(h->pointSprites[0]->isVisible());
    EXPECT_FALSE(h->pointSprites[29]->isVisible());

    // The same finger place again changes nothing; the end hides every dot.
    h->shootVelocity = b2Vec2(1, 1);
    h->TouchControl(&touch);
    EXPECT_FLOAT_EQ(h->shootVelocity.x, 1);
    h->TouchControlEnd(false);
    EXPECT_FALSE(h->getIsShowPoint());
    for (auto& dot : h->pointSprites)
        EXPECT_FALSE(dot->isVisible());
}

TEST_F(HeroTest, AnAimingHeroIsDrawnWithItsPathOfDots) {
    useGL();
    if (!director.renderer().drawing()) GTEST_SKIP() << "no headless GL";
    const eng::Color4B sky{40, 60, 90, 255};
    auto back = eng::Sprite::createWithTexture(solid(960, 640, sky).get());
    back->setAnchorPoint({0, 0});
    scene->addChild(back.get(), -1);
    auto h = hero(300, 200);
    auto dotTexture = solid(8, 8, {255, 255, 255, 255});
    for (auto& dot : h->pointSprites) {
        dot = eng::Sprite::createWithTexture(dotTexture.get());
        dot->setVisible(false);
        h->addChild(dot.get());
    }
    frames(2);
    const eng::Vec2 centre = h->convertToWorldSpace(eng::Vec2(
        h->anchorPointInPoints().x, h->anchorPointInPoints().y + h->contentSize().height / 2));
    // Pulled back down-left: the shot and its dots go up to the right.
    eng::Touch touch(1, eng::Vec2(centre.x - 120, eng::Touch::kDesignHeight - centre.y + 120));
    h->TouchControlStart();
    h->TouchControl(&touch);
    frames(1);
    eng::Image shot = director.renderer().readPixels();
    shot.savePng((kittest::builtPackageDir().parent_path() / "battle-hero-aim.png").string());

    auto differs = [&](int x, int y) {
        eng::Color4B c = pixelAt(shot, x, y);
        return c.r != sky.r || c.g != sky.g || c.b != sky.b;
    };
    // The figure stands at its position; a dot shows up and to the right of it.
    int figure = 0, dots = 0;
    for (int y = 200; y < 300; y += 2)
        for (int x = 270; x < 330; x += 2)
            figure += differs(x, y);
    const eng::Vec2 far =
        h->convertToWorldSpace(eng::Vec2(h->dotPoints[10].x + h->anchorPointInPixels().x,
                                         h->dotPoints[10].y + h->anchorPointInPixels().y));
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            dots += differs(int(far.x) + dx, int(far.y) + dy);
    EXPECT_GT(figure, 50);
    EXPECT_GT(far.x, centre.x + 50);
    EXPECT_GT(far.y, centre.y);
    EXPECT_GT(dots, 0);
}
