// Every monster set builds a body that has the animations its events play and that draws on
// the battlefield. With PQ_SHOT_DIR set the frame is also written there as monsters.png.
#include "GuaiFixture.h"

#include "battle/bosses/WBoss1.h"
#include "engine/Layer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace guaitest {
namespace {

using LooksTest = GuaiTest;

TEST_F(LooksTest, EverySetHasItsAnimationsAndDraws) {
    useGL();
    if (!enginetest::sharedContext()) GTEST_SKIP() << "no headless GL";
    const int wanted[] = {WBossGuai::AnimStand,   WBossGuai::AnimMove,    WBossGuai::AnimRanged1,
                          WBossGuai::AnimRanged2, WBossGuai::AnimRanged3, WBossGuai::AnimInjured,
                          WBossGuai::AnimAngry,   WBossGuai::AnimDie1,    WBossGuai::AnimDie2,
                          WBossGuai::AnimMelee1,  WBossGuai::AnimMelee2,  WBossGuai::AnimMelee3};
    auto backdrop = eng::LayerColor::create(eng::Color4B{120, 170, 220, 255});
    scene->addChild(backdrop.get(), -1);
    struct Placed {
        const char* set;
        float x;
    } placed[] = {
        {"monster1", 90}, {"monster2", 210}, {"monster3", 330}, {"monster5", 450}, {"boss", 720}};
    std::vector<eng::Ptr<WBossGuai>> bodies;
    for (const Placed& p : placed) {
        eng::Ptr<WBossGuai> g = guai::make(p.set, "weapon=weapon2a");
        ASSERT_TRUE(g) << p.set;
        for (int id : wanted)
            EXPECT_NE(g->getAnimation(id), nullptr) << p.set << " animation " << id;
        EXPECT_TRUE(g->iconSprite) << p.set;
        EXPECT_TRUE(g->displayFigure) << p.set;
        EXPECT_GT(g->meleeWidth, 0) << p.set;
        g->setPosition(p.x, 120);
        g->pos = g->prevPos = b2Vec2(p.x, 120);
        g->anchored = true;
        g->layer = field.get();
        g->setAnimation(WBossGuai::AnimStand);
        field->node->addChild(g.get());
        g->start();
        bodies.push_back(g);
    }
    frames(2);
    const eng::Image shot = director.renderer().readPixels();
    if (const char* dir = std::getenv("PQ_SHOT_DIR"))
        shot.savePng((std::filesystem::path(dir) / "monsters.png").string());
    for (const Placed& p : placed) {
        // Something other than the backdrop is drawn just above each body's feet.
        bool drawn = false;
        for (int dy = 10; dy < 60 && !drawn; dy += 5)
            for (int dx = -20; dx <= 20 && !drawn; dx += 5) {
                const eng::Color4B c = pixelAt(shot, int(p.x) + dx, 120 + dy);
                drawn = c.r != 120 || c.g != 170 || c.b != 220;
            }
        EXPECT_TRUE(drawn) << p.set;
    }

    // In action: a volley, a hurt with its number, the ice, a bite and the stomp's burst.
    bodies[0]->SendMsgShoot(b2Vec2(120, 160), b2Vec2(4, 5), 1);
    bodies[0]->bulletNum = 3;
    bodies[1]->SendMsgHurt(0, 1234, 1);
    bodies[2]->SendMsgFreeze();
    bodies[3]->SendMsgMeleeAttack(0, 0);
    bodies[4]->SendMsgShoot(b2Vec2(0, 0), b2Vec2(0, 0), -99);
    frames(12);
    if (const char* dir = std::getenv("PQ_SHOT_DIR"))
        director.renderer().readPixels().savePng(
            (std::filesystem::path(dir) / "monsters-action.png").string());
    ASSERT_TRUE(bodies[2]->frozenSprite);
    EXPECT_EQ(bodies[2]->frozenSprite->parent(), field->node.get());
}

} // namespace
} // namespace guaitest
