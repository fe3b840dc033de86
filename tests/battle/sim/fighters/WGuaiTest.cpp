// The tutorial monster (its queue rule is the character base's): nothing runs before it is
// built, a shot event starts from fresh shot values, a fan's shells leave along directions a
// step vector apart, and its pull is stronger than a hero's.
#include "battle/sim/fighters/WGuai.h"
#include "battle/sim/fighters/WHeroAim.h"
#include "battle/sim/shells/WBullet.h"

#include "battle/sim/shells/BossFixture.h"

#include <cmath>

namespace bosstest {
namespace {

constexpr float kFrame = 1.0f / 60;

class WGuaiTest : public BossTest {
protected:
    eng::Ptr<WGuai> guai;

    void SetUp() override {
        BossTest::SetUp();
        field->setGround(1200, 600, 40);
        guai = WGuai::BuildGuai({"weapon=weapon1a"}, 0, 5);
        guai->layer = field.get();
        guai->pos = guai->prevPos = b2Vec2(300, 60);
        field->addChild(guai.get());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            guai->update(kFrame);
    }
    std::vector<WBullet*> shells() const {
        std::vector<WBullet*> out;
        for (const auto& child : field->children())
            if (auto* shell = dynamic_cast<WBullet*>(child.get())) out.push_back(shell);
        return out;
    }
};

TEST_F(WGuaiTest, NothingRunsBeforeItIsBuilt) {
    guai->isBuilt = false;
    guai->start();
    EXPECT_FALSE(guai->isStarted());
    guai->SendMsgNormal();
    frames(3);
    EXPECT_EQ(guai->eventQueue.size(), 1u);
    guai->isBuilt = true;
    guai->start();
    EXPECT_TRUE(guai->isStarted());
    EXPECT_EQ(guai->pairValueA, 5);
}

TEST_F(WGuaiTest, EveryShotStartsFromTheDefaultShotValues) {
    guai->shotDamage = 999;
    guai->shotsLeft = 4;
    guai->shellKind = 1;
    guai->SendMsgShoot(b2Vec2(300, 80), b2Vec2(3, 4), 0);
    frames(1);
    EXPECT_EQ(guai->shotDamage, 200);
    EXPECT_EQ(guai->shotsLeft, 1);
    EXPECT_EQ(guai->shellKind, -1);
    EXPECT_EQ(guai->leftRight, 0);
    EXPECT_FLOAT_EQ(guai->shootVelocity.y, 4);
}

TEST_F(WGuaiTest, AFansShellsLeaveAStepVectorApart) {
    // Velocity (10, 5): u = (0.894, 0.447), w = (u.y, 2 u.x) = (0.447, 1.789). Three shells
    // start from the velocity itself, then (9.553, 6.789) and (9.106, 8.578), each scaled back
    // to the speed 11.180.
    guai->shellsPerShot = 3;
    guai->shootPos = b2Vec2(300, 80);
    guai->shootVelocity = b2Vec2(10, 5);
    guai->st_shoot_calc();
    const auto fired = shells();
    ASSERT_EQ(fired.size(), 3u);
    const float degrees[] = {26.565f, 35.397f, 43.291f};
    for (size_t i = 0; i < 3; ++i) {
        const b2Vec2 v = fired[i]->velocity;
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 11.180f, 1e-3) << i;
        EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, degrees[i], 1e-2) << i;
        EXPECT_EQ(fired[i]->baseDamage, 200);
    }
    EXPECT_EQ(guai->shotsLeft, 0);
}

TEST(WGuaiPull, AFullPullIsFortyAgainstTheHerosThirty) {
    EXPECT_FLOAT_EQ(heroaim::powerFor(300, WGuai::kMaxPower), 40);
    EXPECT_FLOAT_EQ(heroaim::powerFor(170, WGuai::kMaxPower), 20);
    EXPECT_FLOAT_EQ(heroaim::powerFor(300), 30);
    EXPECT_FLOAT_EQ(heroaim::powerFor(20, WGuai::kMaxPower), 0);
}

} // namespace
} // namespace bosstest
