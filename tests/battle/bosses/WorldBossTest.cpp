// The world boss: its choice of attack and of near heroes, the tramples' damage, the spread's
// shells, the end of its volleys, the relayed codes on the other clients and its lines.
#include "BossFight.h"

#include "battle/bosses/WWorldBoss1.h"
#include "battle/sim/shells/WBossBullet.h"

#include <gtest/gtest.h>

#include <map>

namespace guaitest {
namespace {

using W = WWorldBoss1;

class WorldBossTest : public BossFightTest {
protected:
    // The first skill value is the trample's damage, and each shell of the spread carries a third
    // of it. The second is the damage of a roar shell.
    W* world(std::vector<int32_t> skills = {90, 60, 10, 120, 0}) {
        return boss<W>("worldboss", 1700, 300, 9, std::move(skills));
    }
    /// The shells the boss builds during `n` frames (held, so that they can be read after they
    /// left the field), with their velocity as first seen.
    std::vector<eng::Ptr<WBossBullet>> shellsDuring(int n) {
        // Holding the shells also keeps their addresses from being reused, so each one stays a
        // distinct key in firstVelocity during the call.
        std::vector<eng::Ptr<WBossBullet>> shells;
        for (int k = 0; k < n; ++k) {
            frames(1);
            // A shell stays on the field for many frames, so it is added only if it is not in the
            // list yet. The list is new on each call: shells still flying from earlier would be
            // counted again.
            for (WBossBullet* shell : children<WBossBullet>())
                if (std::find(shells.begin(), shells.end(), eng::Ptr<WBossBullet>(shell)) ==
                    shells.end()) {
                    shells.push_back(eng::Ptr<WBossBullet>(shell));
                    // Taken in the frame the shell is first seen, because its velocity may change
                    // in flight.
                    firstVelocity[shell] = shell->velocity;
                }
        }
        return shells;
    }
    std::map<const WBossBullet*, b2Vec2> firstVelocity;
};

// Rounds 3 and 6 roar whatever the number is, and so does a round that has reached lastListRound
// (1 against 0, 4 against 4). In the other rows the number decides: 7 and -7 give the shot, 8 and
// 0 the trample.
TEST_F(WorldBossTest, ChoosesItsAttack) {
    struct Case {
        int round, lastListRound, number, attack;
    } cases[] = {
        {3, 10, 8, W::DEF_ST_EFFICIENT1_ROAR}, {6, 10, 7, W::DEF_ST_EFFICIENT1_ROAR},
        {1, 0, 7, W::DEF_ST_EFFICIENT1_ROAR},  {4, 4, 8, W::DEF_ST_EFFICIENT1_ROAR},
        {1, 10, 7, W::DEF_ST_EFFICIENT3_SHOT}, {2, 10, -7, W::DEF_ST_EFFICIENT3_SHOT},
        {1, 10, 8, W::DEF_ST_TRAMPLE},         {1, 10, 0, W::DEF_ST_TRAMPLE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(W::chooseAttack(c.round, c.lastListRound, c.number), c.attack)
            << c.round << " " << c.lastListRound << " " << c.number;
}

TEST_F(WorldBossTest, NearHeroes) {
    W* w = world();
    // The two limits differ at the edge. Range 0 stands for a reach of 200 that leaves out 200
    // itself, while a given range includes its end: 550 is near, 551 is not.
    struct Case {
        float dx;
        int range;
        bool near;
    } cases[] = {{199, 0, true}, {200, 0, false}, {550, 550, true}, {551, 550, false}};
    StubHero* h = hero(1, 0, 300);
    for (const Case& c : cases) {
        h->pos.x = 1700 - c.dx;
        EXPECT_EQ(w->getHeroNearBoss(c.range).size(), c.near ? 1u : 0u) << c.dx;
    }
    // At 1600 the hero is 100 away, well inside the range, so being dead is what leaves it out.
    h->isDead = true;
    h->pos.x = 1600;
    EXPECT_TRUE(w->getHeroNearBoss(550).empty());
}

TEST_F(WorldBossTest, WithoutServerNumbersTheListRoundsTrample) {
    W* w = world();
    hero(1, 300, 300);
    // With no number to read, the choice must fall back to the trample and not to the shot.
    record().numberList2.clear();
    const std::set<int> seen = playTurn(w);
    EXPECT_TRUE(seen.count(W::DEF_ST_TRAMPLE));
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_NearAttack>()[0]->attackKind, W::DEF_ST_TRAMPLE);
}

TEST_F(WorldBossTest, TramplesHurtTheirTargetsAndSpareTheGuardedAndTheirCamp) {
    W* w = world();
    // Four heroes, one for each answer: 1 is hit, 2 is listed with 0 damage, 3 shares the boss's
    // camp and 4 is dead, so the last two are left out altogether.
    hero(1, 300, 300);
    hero(2, 1500, 300)->treasureTurn = 1; // guarded in this round
    hero(3, 500, 300)->camp = 1;
    hero(4, 600, 300)->isDead = true;
    frames(1);
    // Starts the attack directly, without going through the boss's choice.
    w->SendMsgToEvent(W::DEF_ST_TRAMPLE);
    frames(200);
    auto hurts = field->sent<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(hurts.size(), 1u);
    EXPECT_EQ(hurts[0]->playerIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(hurts[0]->hurtvalue, (std::vector<int32_t>{90, 0}))
        << "the guarded hero shows the hit without damage";
    EXPECT_EQ(w->m_bossState, W::DEF_ST_TRAMPLE_DONE);
    ASSERT_TRUE(w->m_effectSprite);
    EXPECT_EQ(fight->zoomOutViews, 1);

    w->SendMsgToEvent(W::DEF_ST_BIG_TRAMPLE);
    frames(200);
    hurts = field->sent<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(hurts.size(), 2u);
    // Hero 1 is 1400 away from the boss at 1700 and out of reach, hero 2 is 200 away. The plain
    // trample before had no such limit.
    EXPECT_EQ(hurts[1]->playerIds, (std::vector<int32_t>{2})) << "only the near hero";
    EXPECT_EQ(hurts[1]->hurtvalue, (std::vector<int32_t>{0}));
    EXPECT_EQ(w->m_bossState, W::DEF_ST_BIG_TRAMPLE_DONE);

    // A big trample that lasts beyond its camera wait moves the camera to the boss, the
    // second one at the same place too.
    for (int k = 1; k <= 2; ++k) {
        w->SendMsgToEvent(W::DEF_ST_BIG_TRAMPLE);
        frames(1);
        ASSERT_EQ(w->runStatus, W::DEF_ST_BIG_TRAMPLE);
        // Pushes the clock just past the camera wait, so the next frame has to bounce.
        w->m_cameraTime = W::kCameraWait + 0.1f;
        frames(1);
        // The field ignores a bounce to the point it last bounced to. A count of 2 at the same
        // boss position therefore needs the remembered point to be changed between the two
        // tramples.
        EXPECT_EQ(field->springs, k);
        EXPECT_EQ(field->springTarget, w->pos);
        // Lets this trample finish before the next one starts.
        frames(200);
    }
}

TEST_F(WorldBossTest, ShootingAttacksFireThreeShellsAndNoMore) {
    W* w = world({100, 60, 10, 120, 0});
    hero(1, 300, 300);
    // Round 2 with the number 7 is the shooting case of the choice. Round 3 further down brings
    // the roar.
    fight->round = 2;
    record().numberList2 = {7};
    // One frame just starts the turn, so that shellsDuring sees each shell as it appears.
    playTurn(w, 1);
    auto shells = shellsDuring(400);
    ASSERT_EQ(shells.size(), 3u) << "the spread";
    std::vector<float> dx;
    for (const eng::Ptr<WBossBullet>& shell : shells) {
        // 100 / 3 is cut to the whole number 33.
        EXPECT_EQ(shell->baseDamage, 33) << "a third of the trample each";
        EXPECT_TRUE(shell->sparesMonsters);
        EXPECT_TRUE(shell->ignoresTerrain);
        dx.push_back(firstVelocity[shell.get()].x - w->m_shotSpeed.x);
    }
    // The spread lies in the horizontal speed around m_shotSpeed: the first shell 1 below it, the
    // second 1 above, the third exactly on it. The order of firing is checked too.
    EXPECT_EQ(dx, (std::vector<float>{-1, 1, 0}));
    EXPECT_EQ(w->runStatus, WBossGuai::EvNormal);

    // The last shell ends the volley: a late frame with nothing left fires nothing.
    const size_t before = children<WBossBullet>().size();
    // No shots left, but the time since the last one is long enough to fire. The step is called
    // directly to show that the remaining count stops it.
    w->attackTimes = 0;
    w->m_fireTime = 5;
    w->m_lastFireTime = 0;
    w->st_shoot_calc();
    EXPECT_EQ(children<WBossBullet>().size(), before);

    fight->round = 3;
    // The decision of the turn before still stands, and without clearing it the boss would not
    // choose again.
    w->decisionMade = false;
    playTurn(w, 1);
    shells = shellsDuring(400);
    ASSERT_EQ(shells.size(), 3u) << "the roar";
    for (const eng::Ptr<WBossBullet>& shell : shells) {
        EXPECT_EQ(shell->baseDamage, 60);
        EXPECT_FALSE(shell->explodesOnHit) << "roar shells fly on";
        // Roar shells leave level, with no upward speed, unlike aimed ones.
        EXPECT_FLOAT_EQ(firstVelocity[shell.get()].y, 0);
    }
    EXPECT_TRUE(said("E_STORYTALK_W_1_4"));
}

TEST_F(WorldBossTest, OtherClientsPlayTheRelayedCodesWithoutReporting) {
    W* w = world();
    w->ctrlType = WChara::CtrlRemote;
    // The boss is remote and this client does not control the monsters either, so it may play what
    // it is told but report nothing.
    record().isAiController = false;
    hero(1, 300, 300);
    frames(1);
    // The second argument carries the attack code, the same one that the deciding client sends as
    // attackKind.
    w->SendMsgMeleeAttack(0, W::DEF_ST_TRAMPLE);
    frames(1);
    EXPECT_EQ(w->runStatus, W::DEF_ST_TRAMPLE);
    frames(200);
    EXPECT_EQ(w->m_bossState, W::DEF_ST_TRAMPLE_DONE);
    // The trample ran to its end with a hero on the field, and still no hurt was sent from here.
    EXPECT_TRUE(field->requests.empty());
    // A code it does not know ends instead of holding the boss.
    w->SendMsgMeleeAttack(0, 99);
    frames(2);
    EXPECT_EQ(w->runStatus, WBossGuai::EvNormal);
}

TEST_F(WorldBossTest, TheOpeningLineIsSaidOnce) {
    W* w = world();
    hero(1, 300, 300);
    frames(1);
    auto count = [&](const char* key) { return timesSaid(key); };
    w->SendMsgToEvent(W::DEF_ST_TRAMPLE);
    frames(200);
    w->SendMsgToEvent(W::DEF_ST_TRAMPLE);
    frames(200);
    EXPECT_EQ(count("E_STORYTALK_W_1_1"), 1);
    // The second line belongs to the second trample, so after two tramples each has been said
    // once.
    EXPECT_EQ(count("E_STORYTALK_W_1_2"), 1);

    // A first trample after round 1 marks the opening as said without saying it.
    W* later = boss<W>("worldboss", 1700, 300, 10);
    fight->round = 2;
    frames(1);
    later->SendMsgToEvent(W::DEF_ST_TRAMPLE);
    frames(200);
    EXPECT_EQ(count("E_STORYTALK_W_1_1"), 1);
    EXPECT_EQ(count("E_STORYTALK_W_1_2"), 2);
}

TEST_F(WorldBossTest, DeathSpeaksAndHidesTheBossAfterTenSeconds) {
    W* w = world();
    frames(1);
    w->SendMsgDeath();
    frames(2);
    EXPECT_TRUE(said("E_STORYTALK_W_1_5"));
    EXPECT_TRUE(w->isDead);
    ASSERT_TRUE(w->m_fireworks);
    // Death alone does not hide the boss; it stays in view while the fireworks play.
    EXPECT_TRUE(w->isVisible());
    // Ten seconds at 60 frames each are 600 frames, and 610 leave a small margin.
    frames(61 * 10);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->m_fireworks->isVisible());
}

} // namespace
} // namespace guaitest
