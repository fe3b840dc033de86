// The decisions of the controlling client: target choice, the ranged aim and its failures,
// the melee attack and walk with target keeping, and the messages they send.
#include "GuaiFixture.h"

#include "protocol/battle/FloatBits.h"

#include <cmath>
#include <gtest/gtest.h>

namespace guaitest {
namespace {

using AiTest = GuaiTest;

TEST_F(AiTest, WalkLengths) {
    // A step is two pixels, and direction 1 is left, 0 right. The first row is 500 px away but
    // walks 200 px, so 100 steps; the third is 80 px away and walks all of it in 40 steps.
    struct Case {
        int from, target, type, steps, direction;
    } cases[] = {
        {1000, 500, 0, 100, 1}, // 500 right of the target: 200 px to the left
        {1000, 500, 10, 25, 1}, // type 10 walks 50 px left
        {420, 500, 0, 40, 0},   // 80 left of it: 80 px to the right
        {300, 900, 10, 100, 0}, // the short walk is only to the left
        {500, 500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value that is no direction, so a call that leaves it unset fails, even in
        // the row with zero steps.
        int direction = -1;
        EXPECT_EQ(WBossGuai::walkSteps(c.from, c.target, c.type, direction), c.steps)
            << c.from << " -> " << c.target << " type " << c.type;
        EXPECT_EQ(direction, c.direction);
    }
}

TEST_F(AiTest, TargetChoiceSkipsDeadAndLostHeroesAndFindsNoneWhenAllAre) {
    WBossGuai* g = monster("monster1", 500, 300);
    StubHero* a = hero(1, 100, 300);
    StubHero* b = hero(2, 200, 300);
    StubHero* c = hero(3, 300, 300);
    a->isDead = true;
    c->isLeft = true;
    // The choice is random, so one draw could hit the living hero by luck; twenty in a row leave a
    // wrong choice almost no chance.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(g->getRandHero(), b);
    b->isDead = true;
    EXPECT_EQ(g->getRandHero(), nullptr);
    record().bossHeroes.clear();
    EXPECT_EQ(g->getRandHero(), nullptr);
}

TEST_F(AiTest, SixthBossChoosesByTheServersNumberAlikeOnEveryClient) {
    WBossGuai* g = monster("monster1", 500, 300);
    g->bossKind = 9;
    hero(1, 100, 300);
    StubHero* b = hero(2, 200, 300);
    hero(3, 300, 300);
    record().numberList2 = {7, -2}; // -2 as unsigned is 4294967294, modulo 3 = 2 ... cursor 1
    record().bossCursor = 0;
    EXPECT_EQ(g->getRandHero()->battleId, 2) << "7 mod 3 = 1";
    // A signed remainder of -2 by 3 would be -2, which is no index. Taken as unsigned it is 2, the
    // third hero.
    record().bossCursor = 1;
    EXPECT_EQ(g->getRandHero()->battleId, 3);
    record().numberList2.clear();
    EXPECT_EQ(g->getRandHero(), record().bossHeroes[0].get()) << "no number: index 0";
    (void)b;
}

TEST_F(AiTest, RangedShotAimsAndReportsEveryBody) {
    record().roomId = 77;
    WBossGuai* g = monster("monster1", 800, 200, 100, WBossGuai::AiRanged);
    hero(1, 800, 200); // level with the monster: it aims to the left
    // Takes no part in the shot. It is the second body that the message has to list, at index 1
    // with x 1200.
    WBossGuai* other = monster("monster2", 1200, 200, 101);
    (void)other;
    g->Startmelee();
    frames(2);
    g->AiCtrl();
    ASSERT_EQ(field->shots.size(), 1u);
    const auto& shot = field->shots[0];
    EXPECT_EQ(shot.facing, 0);
    EXPECT_LT(shot.start.x, g->pos.x) << "level with the target: the left muzzle";
    // The launch speed is capped at 30; the small margin is for float rounding.
    EXPECT_LE(std::hypot(shot.vector.x, shot.vector.y), 30.0f + 1e-3f);
    EXPECT_TRUE(g->decisionMade);

    auto sent = field->sent<BOSSMAPBATTLE_Shoot>();
    ASSERT_EQ(sent.size(), 1u);
    const BOSSMAPBATTLE_Shoot& m = *sent[0];
    EXPECT_EQ(m.roomId, 77);
    EXPECT_EQ(m.charaType, 1);
    EXPECT_EQ(m.charaId, 100);
    EXPECT_EQ(m.facing, 0);
    // The message must carry the same shot that the field was given, so its floats are compared
    // with that shot and not with fixed numbers.
    EXPECT_FLOAT_EQ(m.velocityXFloat(), shot.vector.x);
    EXPECT_FLOAT_EQ(m.pointYFloat(), shot.start.y);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.guaiCount, 2);
    EXPECT_EQ(m.guaiBattleIds, (std::vector<int32_t>{100, 101}));
    EXPECT_FLOAT_EQ(m.guaiCurPositionXFloat(1), 1200);

    g->AiCtrl();
    EXPECT_EQ(field->shots.size(), 1u) << "one decision a turn";
}

TEST_F(AiTest, RangedAimSurvivesSolverFailures) {
    WBossGuai* g = monster("monster1", 800, 200, 100, WBossGuai::AiRanged);
    hero(1, 1400, 200);
    // Makes the aim fall back: the solver gives no answer, yet the turn must still produce exactly
    // one shot with a finite vector.
    field->failSolves = true;
    g->Startmelee();
    frames(1);
    g->AiCtrl();
    ASSERT_EQ(field->shots.size(), 1u);
    const b2Vec2 v = field->shots[0].vector;
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_GT(v.x, 0) << "right of the target: 30 degrees, facing right";
    EXPECT_EQ(field->shots[0].facing, 1);
    EXPECT_GE(field->blends, 1);
}

TEST_F(AiTest, RangedMonsterWithNoLivingHeroDecidesNotToShoot) {
    WBossGuai* g = monster("monster1", 800, 200, 100, WBossGuai::AiRanged);
    hero(1, 100, 200)->isDead = true;
    g->Startmelee();
    frames(1);
    g->AiCtrl();
    // The decision counts as made although nothing was fired or sent; otherwise the turn would
    // stay open with nobody to aim at.
    EXPECT_TRUE(g->decisionMade);
    EXPECT_TRUE(field->shots.empty());
    EXPECT_TRUE(field->requests.empty());
}

TEST_F(AiTest, MeleeAttacksTheLeftSideFirstAndForgetsItsTarget) {
    WBossGuai* g = monster("monster1", 800, 200, 100, WBossGuai::AiMelee);
    // No floor is laid in this test, so the body is anchored to stay at its height.
    g->anchored = true;
    // Both heroes stand 10 px from the body, one on each side, well inside this reach. Only the
    // order in which the sides are tried decides the result.
    g->meleeWidth = 200;
    g->meleeHeight = 400;
    StubHero* right = hero(1, 810, 200);
    StubHero* left = hero(2, 790, 200);
    (void)right;
    (void)left;
    // A target left from an earlier walk, set so that the check below can see the attack forget
    // it.
    g->keptTarget = record().bossHeroes[0];
    g->Startmelee();
    frames(1);
    g->AiCtrl();
    auto near = field->sent<BOSSMAPBATTLE_NearAttack>();
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->attackKind, 0) << "both in reach: the left side first";
    EXPECT_EQ(near[0]->charaId, 100);
    EXPECT_FALSE(g->keptTarget);
    EXPECT_TRUE(g->decisionMade);
    // The decision only sends and queues the attack. The body takes up the melee status and turns
    // left when the event runs in the next frame.
    frames(1);
    EXPECT_EQ(g->runStatus, WBossGuai::EvMelee);
    EXPECT_EQ(g->leftRight, 0);
}

TEST_F(AiTest, MeleeWalkKeepsItsTargetForThreeDecisionsAndDropsAHiddenOne) {
    WBossGuai* g = monster("monster1", 1500, 200, 100, WBossGuai::AiMelee);
    g->anchored = true;
    // With a reach this small the nearest hero, at x 600, is far out of range of the body at 1500,
    // so each decision becomes a walk.
    g->meleeWidth = 10;
    g->meleeHeight = 10;
    // All six stand 900 px or more to the left. Whichever hero is drawn, the walk is cut to 200
    // px, so the 100 steps and direction 1 checked at the end do not depend on the draw.
    for (int id = 1; id <= 6; ++id)
        hero(id, float(100 * id), 200);
    // Runs one decision without a frame in between: the status is put back by hand and meleeAi is
    // called directly, so the queued walks never move the body from 1500.
    auto decide = [&] {
        g->Startmelee();
        g->runStatus = 0;
        g->meleeAi();
        return g->keptTarget.get();
    };
    WBossHero* first = decide();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(decide(), first);
    EXPECT_EQ(decide(), first);
    // A draw sets the counter to 3 and each decision that keeps the target takes one off: 3, 2, 1.
    // The fourth draws again and is back at 3.
    EXPECT_EQ(g->targetTurnsLeft, 1);
    decide();
    EXPECT_EQ(g->targetTurnsLeft, 3) << "the fourth decision draws anew";

    WBossHero* kept = g->keptTarget.get();
    kept->isHide = 1;
    // The counter stood at 3 before this call. Keeping the hidden hero would have left 2, so a 3
    // afterwards shows a new draw.
    WBossHero* next = decide();
    EXPECT_EQ(g->targetTurnsLeft, 3) << "a hidden target is dropped at once";
    (void)next;

    auto moves = field->sent<BOSSMAPBATTLE_PlayerMove>();
    ASSERT_FALSE(moves.empty());
    // The step count and one direction byte.
    EXPECT_EQ(moves[0]->directions, std::vector<uint8_t>{1});
    EXPECT_EQ(moves[0]->stepCount, 100);
    EXPECT_FLOAT_EQ(moves[0]->xFloat(), 1500);
}

TEST_F(AiTest, MeleeMonsterWithNoLivingHeroEndsItsAction) {
    WBossGuai* g = monster("monster1", 1500, 200, 100, WBossGuai::AiMelee);
    hero(1, 100, 200)->isLeft = true;
    g->Startmelee();
    frames(1);
    g->AiCtrl();
    EXPECT_FALSE(g->isActing) << "else the melee phase never ends";
    EXPECT_TRUE(field->requests.empty());
}

TEST_F(AiTest, MeleeHitHurtsWhatIsInReachAndOnlyTheControllerReports) {
    WBossGuai* g = monster("monster1", 800, 200, 100, WBossGuai::AiMelee);
    g->anchored = true;
    g->meleeWidth = 200;
    g->meleeHeight = 400;
    // Against the first hero's defence of 100 this gives the 150 expected below. The second hero,
    // 550 px further on, must not appear in the report.
    g->attack = 200;
    StubHero* near = hero(1, 850, 200);
    near->defence = 100;
    hero(2, 1400, 200);
    // Stands 20 px from the attacker, nearer than the hero who is hit, so only its camp can keep
    // it out of the report.
    WBossGuai* friendMonster = monster("monster2", 820, 200, 101);
    (void)friendMonster;

    // A hit is reported only when this client controls the monsters and the body itself is run by
    // the AI; either one missing means no message.
    struct Case {
        bool controller;
        int ctrl;
        size_t reports;
    } cases[] = {
        {true, WChara::CtrlAi, 1}, {false, WChara::CtrlAi, 0}, {true, WChara::CtrlRemote, 0}};
    for (const Case& c : cases) {
        // Messages add up over the rows, so the earlier ones are dropped before counting.
        field->requests.clear();
        record().isAiController = c.controller;
        g->ctrlType = c.ctrl;
        g->SetLeftRight(1);
        g->calcMeleeHurt();
        auto hurt = field->sent<BOSSMAPBATTLE_Hurt>();
        ASSERT_EQ(hurt.size(), c.reports);
        if (c.reports) {
            EXPECT_EQ(hurt[0]->playerIds, (std::vector<int32_t>{1}));
            EXPECT_EQ(hurt[0]->hurtvalue, (std::vector<int32_t>{150}));
            EXPECT_EQ(hurt[0]->guaiCount, 0) << "its own camp is spared";
        }
    }
}

} // namespace
} // namespace guaitest
