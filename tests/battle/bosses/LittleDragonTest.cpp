// The little dragon's hop and its bite in mid-hop.
#include "GuaiFixture.h"

#include "battle/bosses/WBossLittleDragon.h"

#include <cmath>
#include <gtest/gtest.h>

namespace guaitest {
namespace {

using DragonTest = GuaiTest;

// A target nearer than 250 is reached exactly, a farther one is approached by 250. From (1000,
// 300) to (1360, 780) the difference is (360, 480), a distance of 600, so the hop ends at (1150,
// 500).
TEST_F(DragonTest, HopIsAtMost250AlongTheLine) {
    struct Case {
        b2Vec2 from, target;
        float length;
    } cases[] = {
        {{1000, 300}, {400, 300}, 250},        {{1000, 300}, {1100, 300}, 100},
        {{1000, 300}, {1000, 300}, 0},         {{1000, 300}, {1360, 780}, 250},
        {{1000.9f, 300}, {1101.1f, 300}, 100}, // the difference is truncated: 100, not 101
    };
    for (const Case& c : cases) {
        const b2Vec2 to = WBossLittleDragon::hopDestination(c.from, c.target);
        EXPECT_NEAR(std::hypot(to.x - c.from.x, to.y - c.from.y), c.length, 0.01f);
        if (c.length > 0) {
            // Along the straight line to the target.
            const float cross = (to.x - c.from.x) * (c.target.y - c.from.y) -
                                (to.y - c.from.y) * (c.target.x - c.from.x);
            // The cross product of the hop and the line to the target is 0 when both have the same
            // direction. It would also be 0 for a hop straight away from the target.
            EXPECT_NEAR(cross, 0, 0.5f);
        }
    }
}

TEST_F(DragonTest, HopsOncePerTurnAndLandsOnItsTarget) {
    auto* d = monster<WBossLittleDragon>("monster5", 1000, 300, 100, WBossGuai::AiMelee);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->anchored);
    hero(1, 1000, 700); // straight above: dx = 0
    d->Startmelee();
    frames(1);
    d->AiCtrl();
    EXPECT_EQ(d->leftRight, 0) << "a target straight above: faces left";
    auto moves = field->sent<BOSSMAPBATTLE_PlayerMove>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->stepCount, 0);
    // The hero is 400 above, so the hop is cut to 250: 300 + 250 = 550.
    EXPECT_FLOAT_EQ(moves[0]->yFloat(), 550);
    // A hop of 250 takes 60 frames, so 70 see it finished.
    frames(70);
    EXPECT_FLOAT_EQ(d->pos.x, 1000);
    EXPECT_FLOAT_EQ(d->pos.y, 550);
    EXPECT_FALSE(d->isActing);
    EXPECT_EQ(d->runStatus, WBossGuai::EvNormal);
    // A second poll in the same turn must send no further move, so the count stays at 1.
    d->AiCtrl();
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_PlayerMove>().size(), 1u);
}

TEST_F(DragonTest, AHopOfASecondTakesSixtyFramesAndNeverPassesItsTarget) {
    auto* d = monster<WBossLittleDragon>("monster5", 1050, 177, 100, WBossGuai::AiMelee);
    ASSERT_NE(d, nullptr);
    // A remote dragon makes no decision of its own, so the move sent here is the only thing that
    // drives it.
    d->ctrlType = WChara::CtrlRemote;
    d->SendMsgMove(b2Vec2(800, 172), 1, 0);
    int moving = 0;
    // 90 frames run well past the hop, so the count of moving frames also shows that it stops.
    for (int i = 0; i < 90; ++i) {
        const b2Vec2 before = d->pos;
        frames(1);
        EXPECT_GE(d->pos.x, 800.0f) << "frame " << i << ": the hop went past its target";
        moving += d->pos.x != before.x;
    }
    EXPECT_EQ(moving, 60);
    // Compared exactly: the last step has to put the dragon on the target itself, not within
    // rounding of it.
    EXPECT_EQ(d->pos.x, 800.0f);
    EXPECT_EQ(d->pos.y, 172.0f);
    EXPECT_EQ(d->runStatus, WBossGuai::EvNormal);
}

TEST_F(DragonTest, BitesAHeroThatComesIntoReachMidHop) {
    for (int ctrl : {WChara::CtrlAi, WChara::CtrlRemote}) {
        // Both passes share one field, so the first pass's hero and messages are cleared to keep
        // them out of the second's counts.
        record().bossHeroes.clear();
        field->requests.clear();
        auto* d = monster<WBossLittleDragon>("monster5", 1000, 300, 100, WBossGuai::AiMelee);
        d->ctrlType = ctrl;
        d->meleeWidth = 120;
        d->meleeHeight = 200;
        // Out of reach for the whole hop: even from its end at 1250 the hero is 250 away, against
        // a meleeWidth of 120.
        StubHero* h = hero(1, 1500, 300);
        d->SendMsgMove(b2Vec2(1250, 300), 1, 0);
        frames(20);
        ASSERT_FALSE(d->hopAttacked);
        // About a third of the way through, the hero is put 20 in front of the dragon, so the next
        // frames must find it.
        h->pos = b2Vec2(d->pos.x + 20, 300);
        frames(2);
        EXPECT_TRUE(d->hopAttacked);
        EXPECT_TRUE(d->decisionMade);
        EXPECT_EQ(field->sent<BOSSMAPBATTLE_NearAttack>().size(), ctrl == WChara::CtrlAi ? 1u : 0u)
            << "the others get the bite from the relay";
        EXPECT_LT(d->pos.x, 1250) << "the hop ends where it was";
        // The deciding client goes on into its melee event by itself, while a remote dragon waits
        // for the relayed attack, so its status is not checked.
        if (ctrl == WChara::CtrlAi) {
            frames(2);
            EXPECT_EQ(d->runStatus, WBossGuai::EvMelee);
        }
    }
}

TEST_F(DragonTest, NoLivingHeroEndsTheTurn) {
    auto* d = monster<WBossLittleDragon>("monster5", 1000, 300, 100, WBossGuai::AiMelee);
    // The one hero is dead, so the dragon has no target. The decision must then end its action
    // without sending a move or an attack.
    hero(1, 400, 300)->isDead = true;
    d->Startmelee();
    frames(1);
    d->AiCtrl();
    EXPECT_FALSE(d->isActing);
    EXPECT_TRUE(field->requests.empty());
}

} // namespace
} // namespace guaitest
