// How the boss-map fighters look on a frame: a boss-map hero under the twins' shield, the
// tutorial monster standing beside it and a pre-explosion area blasting above them.
#include "battle/sim/HeroFixture.h"

#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WGuai.h"
#include "battle/sim/shells/WBPreExplodes.h"

using herotest::HeroTest;

namespace {

TEST_F(HeroTest, BossFightersAreDrawnWithTheirShieldFigureAndBlasts) {
    useGL();
    if (!director.renderer().drawing()) GTEST_SKIP() << "no headless GL";
    auto& pool = zrQoxAnimationPool::sharedAnimationPool();
    // Loaded up front, so a missing set fails here by name and not later as a puzzling pixel
    // count.
    for (const char* set : {"monsterEfficient", "monster1"})
        ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
    const eng::Color4B sky{40, 60, 90, 255};
    auto back = eng::Sprite::createWithTexture(solid(960, 640, sky).get());
    back->setAnchorPoint({0, 0});
    scene->addChild(back.get(), -1);
    field->terrain(1000, 600, [](int, int y) { return y < 100; });

    eng::Ptr<WBossHero> hero = WBossHero::BuildHero(
        {"bhead=bhead1", "bface=bface1", "bbody=bbody1", "weapon=weapon2a"}, 0, 1);
    hero->layer = field.get();
    // Both positions are set alike, so the first step sees no movement since the previous one.
    hero->pos = hero->prevPos = b2Vec2(300, 200);
    hero->setPosition(300, 200);
    field->node->addChild(hero.get());
    hero->start();
    // This only queues the event; the shield is checked after the frames below have played it.
    hero->SendMsgGetShield();

    eng::Ptr<WGuai> guai = WGuai::BuildGuai({}, 0, 0);
    guai->layer = field.get();
    guai->pos = guai->prevPos = b2Vec2(650, 200);
    guai->setPosition(650, 200);
    field->node->addChild(guai.get());
    guai->start();
    guai->SendMsgNormal();

    eng::Ptr<WBPreExplodes> area = WBPreExplodes::fireWorksWithBounderInPixel(eng::Size(200, 100));
    area->setPosition(380, 400);
    field->node->addChild(area.get());

    frames(12);
    EXPECT_TRUE(hero->isShield);
    EXPECT_TRUE(hero->shieldSprite->isVisible());
    eng::Image shot = director.renderer().readPixels();
    // Saved before the pixel checks, so the picture is there to look at when one fails.
    shot.savePng((kittest::builtPackageDir().parent_path() / "battle-boss-fighters.png").string());

    // Pixels of a tone within a box of the frame.
    auto count = [&](eng::Vec2 centre, int half, auto tone) {
        int n = 0;
        // Every second pixel is sampled: a half size of 120 gives 120 x 120 = 14400 points at
        // most, fewer where the box leaves the frame.
        for (int y = int(centre.y) - half; y < int(centre.y) + half; y += 2)
            for (int x = int(centre.x) - half; x < int(centre.x) + half; x += 2)
                if (x >= 0 && y >= 0 && x < 960 && y < 640) n += tone(pixelAt(shot, x, y));
        return n;
    };
    // The sky (40, 60, 90) has no channel above 150, so plain background matches none of these
    // tones.
    const auto blue = [](eng::Color4B c) { return c.b > 150 && c.b > c.r + 60; };
    const auto green = [](eng::Color4B c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; };
    const auto orange = [](eng::Color4B c) { return c.r > 150 && c.r > c.b + 60; };
    const eng::Vec2 h = hero->convertToWorldSpace(hero->anchorPointInPoints());
    const eng::Vec2 g = guai->convertToWorldSpace(guai->anchorPointInPoints());
    // The middle of the area's 200 x 100 bounds.
    const eng::Vec2 a = area->convertToWorldSpace(eng::Vec2(100, 50));
    // The shield over the hero, the green monster beside it, the blasts above.
    EXPECT_GT(count(h, 120, blue), 100);
    EXPECT_GT(count(g, 120, green), 100);
    // The fighters were placed 350 apart and each box reaches 120 from its centre, so the hero's
    // shield should not count here.
    EXPECT_EQ(count(g, 120, blue), 0);
    EXPECT_GT(count(a, 150, orange), 20);
    // A spot away from the area serves as a control: orange there would mean the tone is not
    // peculiar to the blasts.
    EXPECT_EQ(count(eng::Vec2(850, 550), 60, orange), 0);
}

} // namespace
