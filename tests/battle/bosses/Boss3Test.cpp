// The twins: the straight aim, the revival asked once a turn and played where the partner
// died, the power cycle's answers, and the shield body.
#include "BossFight.h"

#include "battle/bosses/BossKit.h"
#include "battle/bosses/WBoss3.h"
#include "battle/sim/shells/WBossBullet.h"

#include <gtest/gtest.h>

namespace guaitest {
namespace {

// Drives two WBoss3Twin bosses through a stubbed field, either by polling AiCtrl directly or by
// sending messages and letting frames run them. The fixture gives each twin the other's type code
// as its summon list, which is how a lone twin knows whom to ask for. A death leaves its place in
// the static sm_lastPos, a later turn of the survivor reads it for the build request, and the
// played build puts the new twin there. The remaining tests cover the power factor, which scales a
// shell's hurt, and the shield body, which protects the heroes when it is hit.
class Boss3Test : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        // The death places are static and outlive a test, so they are zeroed here; otherwise a
        // twin that fell in one test would decide where the next one revives its partner.
        WBoss3Twin::sm_lastPos = {b2Vec2(0, 0), b2Vec2(0, 0)};
        // The templates point at each other: type 31 summons 32 and type 32 summons 31.
        reserve("boss3-1", WBossGuai::AiRanged, 31)->summonList = {32};
        reserve("boss3-2", WBossGuai::AiRanged, 32)->summonList = {31};
    }
    WBoss3Twin* twin(int which, float x, int id) {
        auto* t = boss<WBoss3Twin>(which == 0 ? "boss3-1" : "boss3-2", x, 300, id);
        t->aiMode = WBossGuai::AiRanged;
        t->summonList = {which == 0 ? 32 : 31};
        return t;
    }
};

// The expected height speed is vx * dy / dx: from (10, 300) to (210, 100) that is 20 * -200 / 200
// = -20. With dx = 0 the result is 0.
TEST_F(Boss3Test, StraightAimFollowsTheLineAndNeverDividesByZero) {
    struct Case {
        b2Vec2 from, to;
        float vx, vy;
    } cases[] = {
        {{0, 0}, {100, 50}, 20, 10},
        {{0, 0}, {-100, 50}, -20, 10},
        {{10, 300}, {210, 100}, 20, -20},
        {{5, 0}, {5, 400}, 20, 0}, // straight above: no slope to follow
    };
    for (const Case& c : cases) {
        const b2Vec2 v = bosskit::straightAim(c.from, c.to, c.vx);
        EXPECT_FLOAT_EQ(v.x, c.vx);
        EXPECT_FLOAT_EQ(v.y, c.vy);
    }
    // The twins' own muzzles: the second sits 200 px out and 160 up; the vector points at the
    // hero.
    WBoss3Twin* a = twin(0, 300, 3);
    // The partner has to stand here: a twin alone spends its poll on asking for a revival, as the
    // next test shows.
    twin(1, 1300, 4);
    hero(1, 800, 300);
    a->Startmelee();
    a->AiCtrl();
    ASSERT_EQ(field->shots.size(), 1u);
    const auto& shot = field->shots[0];
    EXPECT_FLOAT_EQ(shot.vector.x, 20);
    EXPECT_EQ(shot.facing, WBossGuai::FaceRight);
    // The slope is taken from the shell's own start point, not from the twin's position, so the
    // line passes through the hero even though the muzzle is offset.
    EXPECT_NEAR(shot.vector.y, 20 * (300 - shot.start.y) / (800 - shot.start.x), 1e-3);
    EXPECT_FALSE(a->mayActThisRound);
    // Clearing decisionMade opens the decision again, which leaves mayActThisRound as the only
    // thing that holds back a second shot.
    a->decisionMade = false;
    a->AiCtrl();
    EXPECT_EQ(field->shots.size(), 1u) << "a twin acts once a round";
}

TEST_F(Boss3Test, ARevivalIsAskedOnceATurnWithThePartnersDeathPlace) {
    record().guaiIdPool = {40, 41};
    // The fractions show that the request carries whole pixels cut down, not rounded: 1234.7
    // becomes 1234.
    WBoss3Twin::sm_lastPos[1] = b2Vec2(1234.7f, 456.2f);
    WBoss3Twin* a = twin(0, 300, 3);
    a->Startmelee();
    for (int k = 0; k < 20; ++k)
        a->AiCtrl();
    auto sent = field->sent<BOSSMAPBATTLE_BuildGuai>();
    ASSERT_EQ(sent.size(), 1u) << "every poll would spend an id and raise another twin";
    EXPECT_EQ(sent[0]->charaId, 3);
    EXPECT_EQ(sent[0]->guaiBattleIds, (std::vector<int32_t>{40}));
    EXPECT_EQ(sent[0]->guaiKinds, (std::vector<int32_t>{32}));
    EXPECT_EQ(sent[0]->guaiCurPositionX, (std::vector<int32_t>{1234}));
    EXPECT_EQ(sent[0]->guaiCurPositionY, (std::vector<int32_t>{456}));
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_RequestGuaiBattleId>().size(), 1u);
    // One of the two ids is spent, so 41 is still there for the next turn's request.
    EXPECT_EQ(record().guaiIdPool.size(), 1u);

    // The next turn asks again; without a summon list the entry has no type and nobody rises.
    buildsPlayed = field->builds.size();
    a->summonList.clear();
    const std::set<int> seen = playTurn(a, 5);
    sent = field->sent<BOSSMAPBATTLE_BuildGuai>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->count, 1);
    // The entry is still counted although its kind is absent, so count and the length of guaiKinds
    // may differ.
    EXPECT_TRUE(sent[1]->guaiKinds.empty());
    EXPECT_EQ(a->GetPartner(), nullptr);
}

TEST_F(Boss3Test, TheFallenTwinComesBackWhereItDiedAndHandsTheTurnBack) {
    record().guaiIdPool = {40};
    WBoss3Twin* a = twin(0, 300, 3);
    WBoss3Twin* b = twin(1, 1300, 4);
    EXPECT_EQ(b->leftRight, WBossGuai::FaceLeft) << "the second twin is built facing left";
    EXPECT_EQ(a->leftRight, WBossGuai::FaceRight);
    hero(1, 800, 300);
    frames(1);
    // Moved away from its building place (1300, 300), so that the checks on 1310 and 280 can only
    // pass with the place of death.
    b->pos = b->prevPos = b2Vec2(1310, 280);
    // Death takes the twin out of both the scene and the record; this reference keeps the object
    // alive for the checks that follow.
    eng::Ptr<WBossGuai> keep(b);
    b->SendMsgDeath();
    frames(200);
    EXPECT_EQ(timesSaid("E_STORYTALK_3_10"), 2) << "as it falls, and as it leaves";
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(std::count(record().guais.begin(), record().guais.end(), keep), 0);
    EXPECT_EQ(WBoss3Twin::sm_lastPos[1].x, 1310);

    const std::set<int> seen = playTurn(a, 400);
    EXPECT_TRUE(seen.count(WBossGuai::EvBuildGuai));
    WBoss3Twin* back = a->GetPartner();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->battleId, 40);
    EXPECT_EQ(back->twin, 1);
    EXPECT_NE(dynamic_cast<WBoss3_2*>(back), nullptr) << "rebuilt in the partner's own class";
    EXPECT_NE(dynamic_cast<WBoss3_1*>(a), nullptr);
    EXPECT_EQ(back->pos.x, 1310);
    EXPECT_EQ(back->pos.y, 280);
    EXPECT_EQ(back->ctrlType, WChara::CtrlAi);
    EXPECT_EQ(fight->zoomedTo, (std::vector<int>{40, 3})) << "to the new twin, then back";
    // The revival does not use up the turn: the same turn of the first twin still yields its one
    // shot.
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().size(), 1u) << "and the first twin shoots";
    EXPECT_EQ(a->runStatus, WBossGuai::EvNormal);
}

TEST_F(Boss3Test, PowerCycle) {
    WBoss3Twin* a = twin(0, 300, 3);
    WBoss3Twin* b = twin(1, 1300, 4);
    frames(1);
    for (WBoss3Twin* t : {a, b})
        t->SendMsgGettingPower(true);
    frames(1);
    EXPECT_EQ(a->runStatus, WBoss3Twin::EvGatherPower);
    EXPECT_TRUE(a->powerEffect->isVisible());
    EXPECT_EQ(a->powerEffect->getAnimationStatus(), WBoss3Twin::EffectGathering);
    EXPECT_TRUE(said("E_STORYTALK_3_6"));
    EXPECT_TRUE(said("E_STORYTALK_3_7"));
    EXPECT_EQ(field->lines.size(), 2u) << "only the first twin speaks";
    EXPECT_EQ(b->powerEffect->getAnimationStatus(), WBoss3Twin::EffectGathering);
    frames(200);
    // One end is reported for each twin, so a listener has to expect two.
    EXPECT_EQ(fight->powerEnds, 2);
    EXPECT_EQ(a->runStatus, WBossGuai::EvNormal);

    struct Step {
        void (WBossGuai::*send)();
        float factor;
        bool effect;
    } steps[] = {{&WBossGuai::SendMsgPowerUp, 2.5f, true},
                 {&WBossGuai::SendMsgPowerDown, 1.0f, false}};
    for (const Step& s : steps) {
        for (WBoss3Twin* t : {a, b})
            (t->*s.send)();
        frames(2);
        for (WBoss3Twin* t : {a, b}) {
            EXPECT_FLOAT_EQ(t->powerFactor(), s.factor);
            EXPECT_EQ(t->powerEffect->isVisible(), s.effect);
            EXPECT_EQ(t->runStatus, WBossGuai::EvNormal);
        }
    }
    a->SendMsgPowerUp();
    // Sent right behind the power-up, the message with false must hide the effect again and must
    // not leave the twin in EvGatherPower.
    a->SendMsgGettingPower(false);
    frames(2);
    EXPECT_FALSE(a->powerEffect->isVisible());
    EXPECT_EQ(a->runStatus, WBossGuai::EvNormal);
}

TEST_F(Boss3Test, APoweredTwinsShellsHurtTwoAndAHalfTimesAndTheShieldStopsThem) {
    WBoss3Twin* a = twin(0, 300, 3);
    a->attack = 400;
    StubHero* h = hero(1, 800, 300);
    // The shell is built before the power-up and asked again after it, so the factor has to be
    // read from the owner at the time of the hurt and not stored at building.
    eng::Ptr<WBossBullet> shell =
        WBossBullet::buildBullet(b2Vec2(800, 300), b2Vec2(1, 0), field.get(), a, 400, 60);
    const int plain = shell->getHurt(0, h);
    // A hurt above 10 keeps the plain, the powered and the shielded result clearly apart.
    ASSERT_GT(plain, 10);
    frames(1);
    a->SendMsgPowerUp();
    frames(2);
    EXPECT_EQ(shell->getHurt(0, h), int(float(plain) * 2.5f));
    h->isShield = true;
    EXPECT_EQ(shell->getHurt(0, h), 1) << "the least a blast does";
}

TEST_F(Boss3Test, AHitOnTheShieldShieldsTheHeroesAndItsTurnPassesOnce) {
    eng::Ptr<WBossGuai> shield = guai::make("boss3shield", "");
    ASSERT_TRUE(shield);
    shield->layer = field.get();
    shield->hp = shield->maxHp = 1;
    field->node->addChild(shield.get());
    shield->start();
    frames(1);
    // A hit of 50 on a body with 1 life must end at 0, not at -49.
    shield->SendMsgHurt(0, 50, 0);
    frames(1);
    EXPECT_EQ(fight->shieldsGiven, 1);
    EXPECT_TRUE(shield->isDead);
    EXPECT_FALSE(shield->isVisible());
    EXPECT_EQ(shield->hp, 0);
    // AiCtrl is polled repeatedly while the dead body holds the turn; a second hand-over would
    // skip somebody else's turn.
    for (int k = 0; k < 5; ++k)
        shield->AiCtrl();
    EXPECT_EQ(field->nextRounds, 1);
}

} // namespace
} // namespace guaitest
