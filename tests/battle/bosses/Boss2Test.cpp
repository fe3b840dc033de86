// The second boss: the sweep's line, the summons' limits in both forms, the form change with
// its take-over, and summon events that cannot throw.
#include "BossFight.h"

#include "battle/bosses/WBoss2.h"
#include "battle/sim/shells/WBossBullet.h"
#include "battle/sim/shells/WBossBulletKinds.h"

#include <gtest/gtest.h>

namespace guaitest {
namespace {

class Boss2Test : public BossFightTest {
protected:
    WBoss2_1* boss2() { return boss<WBoss2_1>("boss2-1", 1500, 300, 7); }
    // The previous position moves along with the current one, so the jump to a new place does not
    // look like movement to code that compares the two. The node is placed separately.
    StubHero* place(StubHero* h, float x) {
        h->pos.x = h->prevPos.x = x;
        h->setPosition(x, h->pos.y);
        return h;
    }
    // Counts how many of the polls choose the sweep. The choice is partly random, so callers judge
    // a number of polls. Clearing the shots and decisionMade each time makes every poll a fresh
    // decision that is counted once.
    int sweepsIn(WBoss2_1* b, int polls) {
        int sweeps = 0;
        for (int k = 0; k < polls; ++k) {
            field->shots.clear();
            b->decisionMade = false;
            b->AiCtrl();
            for (const auto& shot : field->shots)
                if (shot.facing == WBoss2_1::kSweepFacing) ++sweeps;
        }
        return sweeps;
    }
};

// The line is at x 1000 and the comparison is strict: 1000 is spared and 1000.5 is swept. About 36
// of 40 polls should sweep, so asking for more than 20 leaves wide room for chance, while the
// other cases must give none at all.
TEST_F(Boss2Test, SweepsOnlyLivingHeroesBeyondTheLine) {
    WBoss2_1* b = boss2();
    StubHero* h = hero(1, 500, 300);
    struct Case {
        float x;
        bool dead, sweeps;
    } cases[] = {{1000, false, false}, {1000.5f, false, true}, {1400, true, false}};
    for (const Case& c : cases) {
        place(h, c.x)->isDead = c.dead;
        const int sweeps = sweepsIn(b, 40);
        if (c.sweeps)
            EXPECT_GT(sweeps, 20) << c.x << ": nine polls in ten sweep";
        else
            EXPECT_EQ(sweeps, 0) << c.x;
    }
    // The sweep travels with its own facing byte.
    field->requests.clear();
    place(h, 1200)->isDead = false;
    // One poll in ten does not sweep, so the boss is polled until a shot message has gone out.
    while (field->sent<BOSSMAPBATTLE_Shoot>().empty()) {
        b->decisionMade = false;
        b->AiCtrl();
    }
    // As a signed byte these bits read -100, as an unsigned one 156, so the facing can reach a
    // receiver in two forms; the next test plays both constants.
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>()[0]->facing, 0x9C);
}

TEST_F(Boss2Test, ARelayedSweepPlaysWhateverWayItsFacingArrives) {
    for (int facing : {WBoss2_1::kSweepFacing, WBoss2_1::kSweepFacingByte}) {
        WBoss2_1* b = boss2();
        // Under remote control the boss makes no choice of its own here; the blast can only come
        // from the relayed shot.
        b->ctrlType = WChara::CtrlRemote;
        frames(1);
        b->SendMsgShoot(b2Vec2(0, 0), b2Vec2(0, 0), facing);
        frames(1);
        EXPECT_EQ(countChildren<WBossBulletGreatExplodeBoss2>(), 1) << facing;
        EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
        for (auto* blast : children<WBossBulletGreatExplodeBoss2>())
            blast->removeFromParent();
    }
}

// The first form tops up to 12 melee with at most three at once: 0 alive gives three, 10 gives
// two, 12 none. It uses type 4 before the change and type 5 after it. The ranged template 13 is in
// reserve but must not turn up in any case.
TEST_F(Boss2Test, SummonsFollowTheHitPointsAndTheMeleeCount) {
    reserve("monster1", WBossGuai::AiMelee, 4);
    reserve("monster1", WBossGuai::AiMelee, 5);
    reserve("monster3", WBossGuai::AiRanged, 13);
    WBoss2_1* b = boss2();
    hero(1, 400, 300);
    struct Case {
        int hp, meleeAlive;
        bool changed;
        std::vector<int32_t> kinds;
    } cases[] = {
        {450, 0, false, {4, 4, 4}}, // exactly 45%: still summons, three into the middle
        {1000, 10, false, {4, 4}},  // room for two
        {1000, 12, false, {}},      // full
        {449, 0, false, {}},        // below 45%: no more summons
        {1000, 0, true, {5}},       // changed: one drop onto the hero
        {1000, 12, true, {}},       // changed and full: no drop
    };
    for (const Case& c : cases) {
        field->requests.clear();
        // The boss is shared by all cases, so each one sets every value the decision reads,
        // including the flag and decisionMade that the previous case used up.
        b->hp = c.hp;
        b->formChanged = c.changed;
        field->meleeAlive = c.meleeAlive;
        b->summonFlag = true;
        b->decisionMade = false;
        // Two polls run for each case, and the kinds of all messages are joined below. The
        // expected list is therefore the total: a second summon from the same flag would make it
        // too long.
        b->AiCtrl();
        b->AiCtrl();
        std::vector<int32_t> kinds;
        for (auto* m : field->sent<BOSSMAPBATTLE_BuildGuai>())
            kinds.insert(kinds.end(), m->guaiKinds.begin(), m->guaiKinds.end());
        EXPECT_EQ(kinds, c.kinds) << c.hp << " " << c.meleeAlive << " " << c.changed;
        for (auto* m : field->sent<BOSSMAPBATTLE_BuildGuai>())
            for (int32_t i = 0; i < m->count; ++i) {
                const float x = m->guaiCurPositionXFloat(size_t(i));
                const float y = m->guaiCurPositionYFloat(size_t(i));
                // After the change the drop aims at the hero, who stands at 400, 300. Before it
                // the drops fall in a fixed band of the map, x from 700 up to but not including
                // 900, wherever boss and hero are.
                if (c.changed) {
                    EXPECT_FLOAT_EQ(x, 400);
                    EXPECT_FLOAT_EQ(y, 320) << "20 px above the hero";
                } else {
                    EXPECT_TRUE(x >= 700 && x < 900) << x;
                    EXPECT_FLOAT_EQ(y, 500);
                }
            }
    }
}

TEST_F(Boss2Test, FormChangeTakesOverTheWaitingFormAndPlaysBothMorphs) {
    // The waiting form gets values that differ from the boss's own, so that each one taken over
    // can be told apart from one that was kept.
    WBossGuai* form = reserve("boss2-2", WBossGuai::AiRanged, 21);
    form->attack = 777;
    form->defence = 55;
    form->name = "second";
    WBoss2_1* b = boss2();
    b->hp = 400;
    b->attack = 100;
    EXPECT_EQ(WBoss2_1::waitingFormTypeCode(), 21);
    EXPECT_EQ(b->getTransFormId(), 21);
    frames(1);

    // The second pass starts with formChanged already set, which shows that a repeated event runs
    // through all stages again and also ends.
    for (int change = 1; change <= 2; ++change) {
        b->SendMsgTransform();
        frames(1);
        ASSERT_EQ(b->runStatus, WBossGuai::EvTransform);
        // -1 stands for a stage not seen yet. The limit of 400 frames lets a change that never
        // ends fail the checks below instead of hanging the test.
        int frame = 0, takenAt = -1, morph2At = -1;
        for (; frame < 400 && b->runStatus == WBossGuai::EvTransform; ++frame) {
            frames(1);
            if (takenAt < 0 && b->morphStage == WBoss2_1::MorphTaken) takenAt = frame;
            if (morph2At < 0 && b->morphStage == WBoss2_1::MorphOut) morph2At = frame;
        }
        EXPECT_EQ(morph2At, takenAt + 1) << "the second morph one frame after the take-over";
        EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
        EXPECT_TRUE(b->formChanged);
        EXPECT_EQ(b->morphSprite, nullptr);
    }
    EXPECT_EQ(timesSaid("E_STORYTALK_2_2"), 2) << "every transform plays the whole change";
    EXPECT_EQ(b->attack, 777);
    EXPECT_EQ(b->defence, 55);
    EXPECT_EQ(b->name, "second");
    // The look comes from the waiting form together with its fighting values, while hit points,
    // battle id and boss kind remain. The boss goes on as the same fighter, so messages that name
    // it by id 7 still reach it.
    EXPECT_EQ(b->getAnimation(WBossGuai::AnimStand), form->getAnimation(WBossGuai::AnimStand));
    EXPECT_EQ(b->flyAnim, form->flyAnim);
    EXPECT_EQ(b->hp, 400) << "hit points stay the first form's";
    EXPECT_EQ(b->battleId, 7);
    EXPECT_EQ(b->bossKind, 2);
}

// With no form in reserve the type code is -1 and there is nothing to copy. The change must still
// run to its end and set formChanged, with the attack left at 100.
TEST_F(Boss2Test, WithoutAWaitingFormTheChangeStillEnds) {
    WBoss2_1* b = boss2();
    b->attack = 100;
    EXPECT_EQ(WBoss2_1::waitingFormTypeCode(), -1);
    frames(1);
    b->SendMsgTransform();
    frames(300);
    EXPECT_TRUE(b->formChanged);
    EXPECT_EQ(b->attack, 100);
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
}

TEST_F(Boss2Test, ASummonEventAlwaysEnds) {
    reserve("monster1", WBossGuai::AiMelee, 4);
    WBoss2_1* b = boss2();
    frames(1);
    // No template of that type: the event ends instead of holding the boss for ever.
    b->SendMsgBuildGuai(b2Vec2(800, 500), 61, 99);
    frames(120);
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
    EXPECT_EQ(countChildren<WBossBullet>(), 0);

    b->SendMsgBuildGuai(b2Vec2(800, 500), 62, 4);
    std::vector<WBossBullet*> thrown;
    // The throw comes some way into the summon event, so the test steps single frames and stops as
    // soon as the shell exists, before it can fly off and burst. The limit of 200 frames keeps a
    // missing throw from looping for ever.
    for (int k = 0; k < 200 && thrown.empty(); ++k) {
        frames(1);
        thrown = children<WBossBullet>();
    }
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0]->dropBattleId, 62);
    EXPECT_FALSE(thrown[0]->sparesMonsters) << "the first form's throw hits monsters too";
    EXPECT_FALSE(thrown[0]->isNoDamage);
    // The shell leaves before the event is over, so more frames are needed until the boss is back
    // to normal.
    frames(120);
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
}

TEST_F(Boss2Test, TheSecondFormsOwnSummonsFlyStraight) {
    reserve("monster1", WBossGuai::AiMelee, 4);
    reserve("monster3", WBossGuai::AiRanged, 13);
    auto* second = boss<WBoss2_2>("boss2-2", 1000, 300, 8);
    // Seven melee and three ranged leave one place of each kind, so one message carries both
    // types, 4 and 13. The first form, by contrast, summons melee only.
    field->meleeAlive = 7;
    field->rangedAlive = 3;
    second->summonFlag = true;
    second->AiCtrl();
    auto sent = field->sent<BOSSMAPBATTLE_BuildGuai>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->guaiKinds, (std::vector<int32_t>{4, 13}));
    frames(1);
    // The target lies straight below the boss, at the same x and 200 px lower.
    second->SendMsgBuildGuai(b2Vec2(1000, 100), 63, 4);
    frames(1);
    auto shells = children<WBossBullet>();
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_NEAR(std::hypot(shells[0]->velocity.x, shells[0]->velocity.y), 2, 1e-4);
    EXPECT_FALSE(shells[0]->sparesMonsters);
}

} // namespace
} // namespace guaitest
