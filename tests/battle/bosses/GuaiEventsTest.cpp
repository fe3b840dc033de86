// The monster body's event intake, its common events and the arithmetic of its motion and
// melee steps.
#include "GuaiFixture.h"

#include "battle/bosses/WBoss1.h"
#include "battle/sim/shells/WBossBullet.h"

#include <gtest/gtest.h>
#include <limits>

namespace guaitest {
namespace {

/// A monster that takes code 30 over (until told to end it) and runs its own step for it.
class HookedGuai : public WBossGuai {
public:
    // Builds the body by hand because the fixture's monster helper is not used for this class. The
    // caller still has to set its layer, add it to the field and start it.
    static eng::Ptr<HookedGuai> make() {
        eng::Ptr<HookedGuai> g = eng::Ptr<HookedGuai>::adopt(new HookedGuai());
        buildGeneric(*g, "monster1", "");
        g->isBuilt = true;
        g->anchored = true;
        return g;
    }
    // True claims the code, and its event then stays current until somebody calls End on it. This
    // override would hide the base's other overloads of the name, hence the using line below.
    bool ProcessMessage(int code) override { return code == 30; }
    using WBossGuai::ProcessMessage;
    // True replaces the common step for this frame. For other statuses it answers false, so the
    // body's usual handling goes on.
    bool ProcessStatusPre() override {
        if (runStatus != 30) return false;
        ++ownSteps;
        return true;
    }
    int ownSteps = 0;
};

using EventTest = GuaiTest;

TEST_F(EventTest, QueueRuleLetsHurtReplaceHurtButNotAWalk) {
    // This body is not anchored, so it needs a floor; it starts one pixel above it and has five
    // frames to settle.
    field->floor(2000, 800, 100);
    WBossGuai* g = monster("monster1", 500, 101);
    frames(5);
    ASSERT_EQ(g->runStatus, WBossGuai::EvNormal);

    g->SendMsgHurt(0, 55, 0);
    frames(1);
    ASSERT_EQ(g->runStatus, WBossGuai::EvHurt);
    g->SendMsgHurt(0, 66, 1);
    // Gives the running hurt time to end and the second one time to be taken from the queue.
    frames(2);
    ASSERT_TRUE(g->curEvent);
    const auto* hurt = g->curEvent->dataAs<WBossGuai::HurtPayload>();
    ASSERT_NE(hurt, nullptr);
    EXPECT_EQ(hurt->damage, 66) << "a hurt behind a running hurt ends it";
    EXPECT_EQ(field->iconShown, g);
    EXPECT_EQ(g->hp, 0) << "the hurt only shows the number: hit points wait for the server";
    frames(120);
    ASSERT_EQ(g->runStatus, WBossGuai::EvNormal);

    // The walk of 30 steps is still running at the first check, 21 frames in. Another 50 frames
    // see it finished, and only then does the waiting hurt come up.
    g->SendMsgMove(g->pos, 1, 30);
    frames(1);
    ASSERT_EQ(g->runStatus, WBossGuai::EvWalkLeft);
    g->SendMsgHurt(0, 77, 0);
    frames(20);
    EXPECT_EQ(g->runStatus, WBossGuai::EvWalkLeft) << "a hurt waits for a running walk";
    frames(50);
    ASSERT_TRUE(g->curEvent);
    EXPECT_EQ(g->runStatus, WBossGuai::EvHurt);
}

TEST_F(EventTest, DeadBodyEndsEverythingButAReborn) {
    WBossGuai* g = monster("monster1", 500, 300);
    g->anchored = true;
    g->maxHp = 900;
    g->maxEnergy = 70;
    g->isDead = true;
    // Neither action may start on a dead body: one frame later the queue is empty and the current
    // event has ended.
    g->SendMsgShoot(b2Vec2(0, 0), b2Vec2(1, 1), 1);
    g->SendMsgMeleeAttack(0, 1);
    frames(1);
    EXPECT_TRUE(g->eventQueue.empty());
    EXPECT_TRUE(g->curEvent->isEnd());

    g->SendMsgMeleeAttack(0, 1);
    g->SendMsgReborn(b2Vec2(321, 400));
    // The melee attack sent just before is thrown out, so the one event left is the reborn itself.
    EXPECT_EQ(g->eventQueue.size(), 1u) << "a reborn of a dead body empties the queue first";
    frames(2);
    EXPECT_FALSE(g->isDead);
    // Hit points and energy are refilled to the maxima set above, 900 and 70.
    EXPECT_EQ(g->hp, 900);
    EXPECT_FLOAT_EQ(g->energy, 70.0f);
    EXPECT_FLOAT_EQ(g->pos.x, 321.0f);
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal);
}

TEST_F(EventTest, HooksTakeCodesOverAndUnknownCodesEnd) {
    eng::Ptr<HookedGuai> g = HookedGuai::make();
    g->layer = field.get();
    field->node->addChild(g.get());
    g->start();
    // The queue starts as 29, 30, normal. Code 29 ends and adds a normal event at the back, then
    // 30 is taken and held, which leaves two normal events waiting.
    g->SendEventToQueue(std::make_unique<WBEvent>(29, WBEvent::Main));
    g->SendEventToQueue(std::make_unique<WBEvent>(30, WBEvent::Main));
    g->SendMsgNormal();
    frames(3);
    EXPECT_EQ(g->runStatus, 30) << "code 29 is unknown and ended; 30 stays until its owner ends it";
    EXPECT_GE(g->ownSteps, 3);
    EXPECT_EQ(g->eventQueue.size(), 2u) << "the unknown code left a normal event behind";
    // Nothing in HookedGuai ends code 30, so the test does it, and the queued normal event can
    // then run.
    g->curEvent->End();
    frames(1);
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal);

    // Codes the body ends at once leave it where its decisions run again.
    for (int code : {int(WBossGuai::EvUseItem), int(WBossGuai::EvBigSkill), 99}) {
        g->SendEventToQueue(std::make_unique<WBEvent>(code, WBEvent::Main));
        frames(2);
        EXPECT_EQ(g->runStatus, WBossGuai::EvNormal) << code;
    }
}

TEST_F(EventTest, OrdinaryMonsterLeavesWithItsIceAndABossStays) {
    WBossGuai* g = monster("monster1", 500, 300);
    g->anchored = true;
    // Puts the body on the list of monsters hit, so its death can be seen to clear that list; the
    // boss below gets the same start and the opposite result.
    record().shotGuais.push_back(eng::Ptr<WChara>(g));
    // Holds the body after the field and the record let go of it, so its parent can still be read.
    eng::Ptr<WBossGuai> keep(g);
    g->SendMsgFreeze();
    frames(1);
    ASSERT_TRUE(g->frozenSprite);
    eng::Ptr<zrQoxSprite> ice = g->frozenSprite;
    EXPECT_TRUE(ice->isVisible());
    EXPECT_TRUE(g->isFrozen);
    g->SendMsgDeath();
    frames(60);
    EXPECT_TRUE(record().shotGuais.empty());
    EXPECT_EQ(g->parent(), nullptr);
    EXPECT_EQ(ice->parent(), nullptr) << "the ice goes with the body";
    for (const eng::Ptr<WChara>& left : record().guais)
        EXPECT_NE(left.get(), keep.get());
    ASSERT_EQ(field->namesDeleted.size(), 1u);

    // Held by nothing but the field and the record, the body still finishes the step in which
    // it leaves (the sanitizer builds watch this).
    WBossGuai* alone = monster("monster2", 700, 300, 101);
    alone->anchored = true;
    alone->SendMsgDeath();
    // The body may be freed during these frames, so the pointer must not be used afterwards; only
    // the record is looked at.
    frames(60);
    EXPECT_TRUE(record().guais.empty());

    WBoss1* boss = monster<WBoss1>("boss", 900, 300, 7);
    record().shotGuais.push_back(eng::Ptr<WChara>(boss));
    boss->SendMsgDeath();
    frames(60);
    // Unlike the ordinary monster, the dead boss stays a child of the field and rests in its
    // second death animation.
    EXPECT_EQ(boss->parent(), field->node.get());
    EXPECT_EQ(boss->getAnimationStatus(), WBossGuai::AnimDie2);
    EXPECT_EQ(record().shotGuais.size(), 1u) << "the boss keeps the list of monsters hit";
    ASSERT_FALSE(field->lines.empty());
}

TEST_F(EventTest, MeleeDamage) {
    // The rows fit attack less half the defence: 200 - 50 = 150. A defence of 600 would give -100,
    // and the result is held at 20, a tenth of the attack. Negative defence adds nothing, and a
    // negative attack gives 0.
    struct Case {
        float attack;
        int defence, damage;
    } cases[] = {{200, 600, 20}, {200, 100, 150}, {200, 0, 200}, {-50, 10, 0}, {200, -400, 200}};
    WBossGuai* g = monster("monster1", 500, 300);
    eng::Ptr<StubHero> target = StubHero::make(1, 0, 0);
    for (const Case& c : cases) {
        g->attack = c.attack;
        target->defence = c.defence;
        EXPECT_EQ(g->getHurt(target.get()), c.damage) << c.attack << " against " << c.defence;
    }
}

TEST_F(EventTest, MeleeReachIsLongerInFront) {
    WBossGuai* g = monster("monster1", 500, 300);
    g->meleeWidth = 100;
    g->meleeHeight = 80;
    const float s = g->scale();
    // Turns an offset from the body's anchor into field coordinates. The transform applies the
    // body's scale, so the rows below can be written in its own unscaled pixels.
    auto at = [&](float localX, float localY) {
        const eng::Vec2 anchor = g->anchorPointInPoints();
        const eng::Vec2 p =
            g->nodeToParentTransform().apply(eng::Vec2(anchor.x + localX, anchor.y + localY));
        return b2Vec2(p.x, p.y);
    };
    (void)s;
    // A width of 100 reaches 100 ahead and half of that, 50, behind; a height of 80 reaches 40 up
    // and 40 down. Facing 0 mirrors the sides: -99 is then in front and 49 behind. The rows lie
    // just off each edge, never on it.
    struct Case {
        float x, y;
        int facing;
        bool reach;
    } cases[] = {
        {99, 0, 1, true},     {101, 0, 1, false},    {-49, 0, 1, true}, {-51, 0, 1, false},
        {-99, 0, 0, true},    {49, 0, 0, true},      {51, 0, 0, false}, {0, 39, 1, true},
        {0, 40.5f, 1, false}, {0, -40.5f, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g->inMeleeReach(at(c.x, c.y), c.facing), c.reach)
            << c.x << "," << c.y << " facing " << c.facing;
}

TEST_F(EventTest, VolleySpread) {
    // Right: k = 3/2 - 1 = 0, the first shell keeps the vector.
    const auto right = WBossGuai::volleyVectors(b2Vec2(3, 4), 3);
    ASSERT_EQ(right.size(), 3u);
    // The vector (3, 4) has length 5, and this step equals (4/5, 2 * 3/5). Shell by shell x falls
    // by 0.8 and y grows by 1.2, so the third shell has y 4 + 2.4 = 6.4.
    const b2Vec2 o(0.8f, 1.2f);
    EXPECT_FLOAT_EQ(right[0].x, 3);
    EXPECT_FLOAT_EQ(right[0].y, 4);
    EXPECT_FLOAT_EQ(right[1].x, 3 - o.x);
    EXPECT_FLOAT_EQ(right[2].y, 4 + 2 * o.y);
    // Left: k = 1 + 1 = 2, the first shell is lowered by 2 o.y.
    const auto left = WBossGuai::volleyVectors(b2Vec2(-3, 4), 3);
    // Here the y part is negative, so taking it away twice gives 4 + 2.4 = 6.4 for the first
    // shell. The second has x -3 - 0.8 = -3.8.
    const b2Vec2 ol(0.8f, -1.2f);
    EXPECT_FLOAT_EQ(left[0].y, 4 - 2 * ol.y);
    EXPECT_FLOAT_EQ(left[1].x, -3 - ol.x);
    // A zero vector has no length to divide by, yet the volley must still have as many vectors as
    // shells asked for.
    EXPECT_EQ(WBossGuai::volleyVectors(b2Vec2(0, 0), 2).size(), 2u);
    EXPECT_EQ(WBossGuai::volleyVectors(b2Vec2(1, 1), 1).size(), 1u);
}

TEST_F(EventTest, WalkMovesTwoPixelsAStepOnTheFloorThenStands) {
    field->floor(2000, 800, 100);
    WBossGuai* g = monster("monster1", 500, 150);
    g->isActing = true;
    // The body falls from 150 to the floor at 100 first; its height is read only after it has
    // landed, as the walk must keep it.
    frames(30);
    EXPECT_TRUE(g->grounded);
    const float y = g->pos.y;
    g->SendMsgMove(g->pos, 0, 20);
    frames(1);
    EXPECT_EQ(g->leftRight, 1) << "direction 0 walks right";
    frames(40);
    // Twenty steps of two pixels lead from 500 to 540; the margin allows for about one step.
    EXPECT_NEAR(g->pos.x, 500 + 2 * 20, 2.5f);
    EXPECT_NEAR(g->pos.y, y, 1.5f);
    frames(35);
    EXPECT_FALSE(g->isActing) << "the walk ends half a second after its last step";
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal);
}

TEST_F(EventTest, ShotFiresItsVolleysThenEndsTheAction) {
    WBossGuai* g = monster("monster1", 500, 300);
    g->anchored = true;
    g->isActing = true;
    record().numberList1 = {5, 6};
    // Shells hang on the field's node among other children, so they are picked out by type.
    auto shells = [&] {
        std::vector<WBossBullet*> out;
        for (eng::Node* child : field->node->children())
            if (auto* shell = dynamic_cast<WBossBullet*>(child)) out.push_back(shell);
        return out;
    };
    g->SendMsgShoot(b2Vec2(480, 340), b2Vec2(-4, 6), 0);
    // The shot must have begun before the two counts are set, because its start resets them.
    frames(1);
    // Two shots a turn of three shells each, as a boss's skill would set after the reset.
    g->attackTimes = 2;
    g->bulletNum = 3;
    // The limit of 120 frames turns a shot that never ends into a failed check instead of an
    // endless loop.
    for (int k = 0; k < 120 && g->runStatus != WBossGuai::EvNormal; ++k)
        frames(1);
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal);
    EXPECT_FALSE(g->isActing);
    EXPECT_EQ(g->leftRight, 0);
    const auto fired = shells();
    ASSERT_EQ(fired.size(), 6u) << "two volleys of three";
    for (WBossBullet* shell : fired)
        EXPECT_TRUE(shell->sparesMonsters);
    EXPECT_EQ(g->numberCursor, 0) << "six shells over a list of two wrap back to 0";
}

TEST_F(EventTest, SetsWithoutShotOrDeathAnimationsStillShootAndLeave) {
    WBossGuai* g = monster("monster1", 500, 300);
    g->anchored = true;
    // Without these animations there is no end of one to wait for, so the shot and the death must
    // carry on by themselves.
    for (int id : {WBossGuai::AnimRanged1, WBossGuai::AnimRanged2, WBossGuai::AnimRanged3,
                   WBossGuai::AnimDie1})
        g->deleteAnimationFromDict(id);
    g->isActing = true;
    g->SendMsgShoot(b2Vec2(480, 340), b2Vec2(-4, 6), 0);
    frames(3);
    EXPECT_FALSE(g->isActing);
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal);
    // The shells are collected first and removed in a second loop, since removing a child while
    // walking children() would change the list under the loop.
    std::vector<eng::Ptr<eng::Node>> shells;
    for (eng::Node* child : field->node->children())
        if (dynamic_cast<WBossBullet*>(child)) shells.emplace_back(child);
    EXPECT_EQ(shells.size(), 1u);
    // The shell lands (a death waits while a shell still flies).
    for (const auto& shell : shells)
        shell->removeFromParent();
    g->SendMsgDeath();
    frames(3);
    EXPECT_TRUE(record().guais.empty());
}

TEST_F(EventTest, RelayedNonsenseEndsOrIsBounded) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    WBossGuai* g = monster("monster1", 500, 300);
    g->anchored = true;
    g->isActing = true;
    // A NaN start and an infinite speed must each end their event: no shell appears, the body
    // stays at 500 and the action is over.
    g->SendMsgShoot(b2Vec2(nan, 0), b2Vec2(1, 1), 1);
    g->SendMsgFly(b2Vec2(0, 0), b2Vec2(inf, 1), 1);
    frames(2);
    EXPECT_FALSE(g->isActing);
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal);
    for (eng::Node* child : field->node->children())
        EXPECT_EQ(dynamic_cast<WBossBullet*>(child), nullptr);
    EXPECT_FLOAT_EQ(g->pos.x, 500);

    // Over a thousand million steps are asked for. The bound of 2000, at two pixels each, is a
    // walk of at most 4000 px.
    g->SendMsgMove(b2Vec2(nan, nan), 1, 1 << 30);
    frames(1);
    EXPECT_FLOAT_EQ(g->pos.y, 300) << "a walk from nowhere starts where the body stands";
    EXPECT_LE(g->walkStepsLeft, 2000) << "a walk is bounded";
}

TEST_F(EventTest, FlightOffTheFieldComesBackAndBlinks) {
    WBossGuai* g = monster("monster1", 500, 300);
    // At 60 to the left from x 500 the body soon leaves the field. It is put back where it took
    // off, and its end is reported without asking for a next round.
    g->SendMsgFly(b2Vec2(500, 300), b2Vec2(-60, 0), 0);
    frames(30);
    EXPECT_FLOAT_EQ(g->pos.x, 500);
    EXPECT_FLOAT_EQ(g->pos.y, 300);
    EXPECT_EQ(field->endedMessages, 1);
    EXPECT_EQ(field->nextRounds, 0);
    frames(70);
    EXPECT_EQ(g->runStatus, WBossGuai::EvNormal) << "the blink ends in normal";

    field->floor(2000, 800, 100);
    // To land, the body needs a floor and must be free to fall, unlike most bodies in these tests.
    g->anchored = false;
    g->SendMsgFly(b2Vec2(500, 300), b2Vec2(2, 2), 1);
    frames(120);
    EXPECT_EQ(field->nextRounds, 1) << "a landing asks for the next round";
}

} // namespace
} // namespace guaitest
