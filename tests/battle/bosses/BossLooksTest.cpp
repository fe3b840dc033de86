// Every boss set of these maps builds a body with the animations its events play, its icon and
// figure, and draws on the battlefield in the middle of a skill. With PQ_SHOT_DIR set the
// frames are also written there (bosses-*.png).
#include "BossFight.h"

#include "battle/bosses/WBoss2.h"
#include "battle/bosses/WBoss3.h"
#include "battle/bosses/WBoss4.h"
#include "battle/bosses/WWorldBoss1.h"
#include "engine/Layer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace guaitest {
namespace {

using B = WBossGuai;
using W = WWorldBoss1;

class BossLooksTest : public BossFightTest {
protected:
    struct Look {
        const char* set;
        std::vector<int> anims;
        float x, y, scale;
    };
    /// Builds the bodies, checks their animations, runs `act` and a few frames, and answers the
    /// frame; every body must have drawn over the backdrop near its feet.
    eng::Image shoot(const std::vector<Look>& looks, const char* name,
                     const std::function<void(std::vector<WBossGuai*>&)>& act) {
        auto backdrop = eng::LayerColor::create(eng::Color4B{120, 170, 220, 255});
        scene->addChild(backdrop.get(), -1);
        std::vector<WBossGuai*> bodies;
        for (const Look& l : looks) {
            WBossGuai* g = monster(l.set, l.x, l.y, int(bodies.size()) + 1);
            EXPECT_TRUE(g) << l.set;
            if (!g) continue;
            for (int id : l.anims)
                EXPECT_NE(g->getAnimation(id), nullptr) << l.set << " animation " << id;
            EXPECT_TRUE(g->displayFigure) << l.set;
            // Every boss has its icon on the heads-up display (its tornado has none).
            if (g->isBoss()) EXPECT_TRUE(g->iconSprite) << l.set;
            g->setScale(l.scale);
            bodies.push_back(g);
        }
        frames(1);
        act(bodies);
        frames(20);
        eng::Image shot = director.renderer().readPixels();
        if (const char* dir = std::getenv("PQ_SHOT_DIR"))
            shot.savePng((std::filesystem::path(dir) / name).string());
        for (const Look& l : looks) {
            bool drawn = false;
            for (int dy = 10; dy < 80 && !drawn; dy += 5)
                for (int dx = -30; dx <= 30 && !drawn; dx += 5) {
                    const eng::Color4B c = pixelAt(shot, int(l.x) + dx, int(l.y) + dy);
                    drawn = c.r != 120 || c.g != 170 || c.b != 220;
                }
            EXPECT_TRUE(drawn) << l.set;
        }
        return shot;
    }
};

const std::vector<int> kMonsterAnims = {
    B::AnimStand, B::AnimMove, B::AnimRanged1, B::AnimRanged2, B::AnimRanged3, B::AnimInjured,
    B::AnimAngry, B::AnimDie1, B::AnimDie2,    B::AnimMelee1,  B::AnimMelee2,  B::AnimMelee3};

TEST_F(BossLooksTest, BossTwoAndTheTwinsDrawInTheirSkills) {
    useGL();
    if (!enginetest::sharedContext()) GTEST_SKIP() << "no headless GL";
    std::vector<int> withDefense = kMonsterAnims;
    withDefense.push_back(B::AnimDefense);
    std::vector<int> twin = withDefense;
    twin.push_back(WBoss3Twin::AnimRevival);
    shoot({{"boss2-1", kMonsterAnims, 150, 60, 0.6f},
           {"boss2-2", withDefense, 380, 60, 0.6f},
           {"boss3-1", twin, 610, 60, 0.6f},
           {"boss3-2", twin, 840, 60, 0.6f}},
          "bosses-2-3.png", [&](std::vector<WBossGuai*>& b) {
              b[0]->SendMsgTransform();
              b[1]->SendMsgMeleeAttack(1, B::FaceLeft);
              b[2]->SendMsgGettingPower(true);
              b[3]->SendMsgPowerUp();
          });
    EXPECT_TRUE(static_cast<WBoss2_1*>(record().guais[0].get())->morphSprite);
}

TEST_F(BossLooksTest, BossFourAndTheWorldBossDrawInTheirSkills) {
    useGL();
    if (!enginetest::sharedContext()) GTEST_SKIP() << "no headless GL";
    std::vector<int> boss4 = kMonsterAnims;
    boss4.push_back(B::AnimDefense);
    shoot({{"boss4", boss4, 200, 60, 0.7f},
           {"tornado", {B::AnimStand}, 430, 60, 0.8f},
           {"worldboss",
            {B::AnimStand, W::AnimAttack1, W::AnimAttack2, W::AnimAttack3, W::AnimAttack4,
             W::AnimAfterShot, B::AnimDie1, B::AnimInjured},
            760,
            60,
            0.7f}},
          "bosses-4-w.png", [&](std::vector<WBossGuai*>& b) {
              b[0]->SendMsgShoot(b2Vec2(300, 200), b2Vec2(1, 0), B::FaceRight);
              auto* w = static_cast<W*>(b[2]);
              w->SendMsgToEvent(W::DEF_ST_BIG_TRAMPLE);
              EXPECT_TRUE(w->flyAnim);
              EXPECT_TRUE(w->m_efficient3Animation);
          });
}

} // namespace
} // namespace guaitest
