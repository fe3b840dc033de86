// The fourth boss: its choice by where the heroes stand, its three columns, its strike, and the
// tornado's hurt, pull and departure.
#include "BossFight.h"

#include "battle/bosses/WBoss4.h"
#include "battle/sim/shells/WBossBulletKinds.h"

#include <gtest/gtest.h>

#include <set>

namespace guaitest {
namespace {

// Checks the boss's decision, its two attacks and the tornado it raises, mostly by reading the
// requests the field collected. A poll of AiCtrl chooses from the hero's distance and height and
// from whether a tornado stands, while the SendMsg calls play an action that is already decided.
// The tornado is a monster of its own, found by its tag in the scene and by its entry in the
// record's list, and it takes its damage from the first monster of that list. Its calcHurt works
// once a round until PropertyRoundClear opens it again.
class Boss4Test : public BossFightTest {
protected:
    WBoss4* boss4() {
        // Of the five skill values the second, 30, is the tornado's damage and the third, 250, is
        // the strike's.
        auto* b = boss<WBoss4>("boss4", 1500, 300, 8, {0, 30, 250, 0, 0});
        b->typeCode = 44;
        return b;
    }
    // Builds a standing tornado without the column that normally raises it. It needs both the tag
    // and the entry in the record's list; the scene and that list then hold the references, so the
    // returned pointer owns nothing.
    WBossTornado* tornado(float x, int id = 50) {
        eng::Ptr<WBossGuai> t = guai::make("tornado", "");
        t->layer = field.get();
        t->battleId = id;
        t->camp = 1;
        t->pos = t->prevPos = b2Vec2(x, 715);
        t->setPosition(x, 715);
        field->node->addChild(t.get(), 0, WBoss4::kTornadoTag);
        record().guais.push_back(t);
        return static_cast<WBossTornado*>(t.get());
    }
};

// With the boss at x 1500, a hero at 1450 is near and one at 300 is far. Near always means the
// strike; far, a height of 650 asks for a tornado and a height of 300 draws a shot. Strike and
// shot both remove a standing tornado.
TEST_F(Boss4Test, ChoosesByWhereTheHeroesStand) {
    enum Act { Strike, AskTornado, Shoot, Nothing };
    struct Case {
        float x, y;
        bool tornadoStands;
        Act act;
        bool killsTornado;
    } cases[] = {
        {1450, 300, true, Strike, true},
        {1450, 650, false, Strike, false}, // near and high: the strike wins
        {300, 650, false, AskTornado, false},
        {300, 650, true, Nothing, false}, // one tornado at a time
        {300, 300, true, Shoot, true},
        {300, 300, false, Shoot, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty record, and the AI control has to be given back after the
        // reset. Requests, shots and children are cleared too, or the counts and the tornado of
        // the previous case would leak into this one.
        WKVT_GLOBAL.battleGlobal.reset();
        record().isAiController = true;
        field->requests.clear();
        field->shots.clear();
        field->node->removeAllChildren();
        WBoss4* b = boss4();
        hero(1, c.x, c.y);
        if (c.tornadoStands) tornado(900);
        b->AiCtrl();
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.tornadoStands);
        // Holds for the case that does nothing as well: the decision counts as made even when no
        // action follows.
        EXPECT_TRUE(b->decisionMade);
        EXPECT_EQ(field->sent<BOSSMAPBATTLE_NearAttack>().size(), c.act == Strike ? 1u : 0u);
        EXPECT_EQ(field->shots.size(), c.act == Shoot ? 1u : 0u);
        const auto builds = field->sent<BOSSMAPBATTLE_BuildGuai>();
        ASSERT_EQ(builds.size(), c.act == AskTornado ? 1u : 0u);
        if (c.act == AskTornado) {
            EXPECT_EQ(builds[0]->guaiKinds, (std::vector<int32_t>{44})) << "its own type code";
            EXPECT_FLOAT_EQ(builds[0]->guaiCurPositionXFloat(0), 900);
            EXPECT_FLOAT_EQ(builds[0]->guaiCurPositionYFloat(0), 290);
        }
        EXPECT_EQ(field->sent<BOSSMAPBATTLE_KillGuai>().size(), c.killsTornado ? 1u : 0u);
        if (c.act == Shoot) EXPECT_EQ(field->shots[0].facing, WBossGuai::FaceLeft);
    }
}

TEST_F(Boss4Test, AShotIsThreeColumnsFromOnePoint) {
    WBoss4* b = boss4();
    frames(1);
    b->SendMsgShoot(b2Vec2(1350, 260), b2Vec2(-1, 0), WBossGuai::FaceLeft);
    EXPECT_EQ(b->attackTimes, 3);
    EXPECT_EQ(b->attack, 570);
    // The columns need not all stand in the same frame, so they are gathered over the whole run;
    // insert reports true only for a new one, which is then checked once.
    std::set<WBossBulletSandColumn*> seen;
    for (int k = 0; k < 400; ++k) {
        for (WBossBulletSandColumn* column : children<WBossBulletSandColumn>())
            if (seen.insert(column).second) {
                EXPECT_TRUE(column->sparesMonsters);
                EXPECT_EQ(column->shellKind, WBossBullet::Guided);
            }
        frames(1);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
    EXPECT_FALSE(b->isActing);
}

TEST_F(Boss4Test, TheStrikeHurtsTheNearHeroesOfTheOtherCampByItsThirdValue) {
    WBoss4* b = boss4();
    hero(1, 1450, 300);
    hero(2, 300, 300);
    // As near as hero 1, so only its camp can keep it out of the hurt list.
    hero(3, 1460, 300)->camp = 1;
    frames(1);
    b->SendMsgMeleeAttack(0, WBossGuai::FaceLeft);
    frames(200);
    EXPECT_TRUE(said("E_STORYTALK_4_3"));
    const auto hurts = field->sent<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(hurts.size(), 1u);
    EXPECT_EQ(hurts[0]->charaId, 8);
    EXPECT_EQ(hurts[0]->playerIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(hurts[0]->hurtvalue, (std::vector<int32_t>{250}));
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
}

TEST_F(Boss4Test, TheTornadoHurtsInsideAndPullsOutsideOnceARound) {
    boss4(); // first in the list: its second value is the tornado's damage
    WBossTornado* t = tornado(1000);
    t->ownerId = 8;
    // Half the drawn width, scale included. Hero 1 is placed one pixel inside this edge.
    const float half = t->contentSize().width * t->scale() * 0.5f;
    ASSERT_GT(half, 10);
    StubHero* inside = hero(1, 1000 + half - 1, 300);
    StubHero* right = hero(2, 1500, 300);
    StubHero* leftHigh = hero(3, 200, 650);
    StubHero* aboveTop = hero(4, 1000, 850); // over the column, above the field's top
    t->calcHurt();
    auto hurts = field->sent<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(hurts.size(), 1u);
    EXPECT_EQ(hurts[0]->charaId, 8) << "named after its boss";
    EXPECT_EQ(hurts[0]->playerIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(hurts[0]->hurtvalue, (std::vector<int32_t>{30}));
    // Pulled 200 px towards the middle and lifted by 80; the hero who stood at 650 is lifted by
    // only 60.
    EXPECT_EQ(right->pos, b2Vec2(1300, 380));
    EXPECT_EQ(leftHigh->pos, b2Vec2(400, 710));
    EXPECT_EQ(inside->pos.x, 1000 + half - 1);
    EXPECT_EQ(aboveTop->pos, b2Vec2(1200, 910)) << "the column ends at the top: pulled, not hurt";
    // Three heroes moved, yet their new places travel in a single message.
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_ChangePosition>().size(), 1u);

    t->calcHurt();
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_Hurt>().size(), 1u) << "once a round";
    EXPECT_EQ(right->pos, b2Vec2(1300, 380));
    t->PropertyRoundClear();
    t->calcHurt();
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_Hurt>().size(), 2u);

    // Without the AI control: hurt shown, nobody pulled, nothing reported.
    record().isAiController = false;
    // Emptied first, so that whatever appears afterwards can only come from the call without
    // control.
    field->requests.clear();
    t->PropertyRoundClear();
    t->calcHurt();
    EXPECT_TRUE(field->requests.empty());
    // This place was reached by the earlier call after PropertyRoundClear (1300 - 200, 380 + 80);
    // the last call added nothing to it.
    EXPECT_EQ(right->pos, b2Vec2(1100, 460));
    EXPECT_EQ(t->hurtList.size(), 4u);
}

TEST_F(Boss4Test, PullPoints) {
    struct Case {
        b2Vec2 hero, to;
    } cases[] = {
        {{1000, 300}, {1200, 380}}, // exactly the middle goes right
        {{1001, 300}, {801, 380}},
        {{500, 600}, {700, 660}}, // from 600 up lifted by 60
        {{500, 599}, {700, 679}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WBossTornado::pullPoint(c.hero, 2000), c.to) << c.hero.x << "," << c.hero.y;
}

TEST_F(Boss4Test, ATornadoWithoutItsBossHurtsNothingAndADyingOneLeavesCleanly) {
    WBossTornado* t = tornado(1000);
    // Clearing the record and the later death both drop references to the tornado; this one keeps
    // it valid until the last check.
    eng::Ptr<WChara> held(t);
    record().guais.clear(); // the first monster's values are read from an empty list
    hero(1, 1000, 300);
    t->calcHurt();
    auto hurts = field->sent<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(hurts.size(), 1u);
    // The hurt is still reported, with value 0, when there is no monster to read it from.
    EXPECT_EQ(hurts[0]->hurtvalue, (std::vector<int32_t>{0}));

    // Back in the list, so that the death has an entry to remove.
    record().guais.push_back(held);
    t->start();
    frames(1);
    t->SendMsgDeath();
    frames(2);
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_TRUE(record().guais.empty());
}

TEST_F(Boss4Test, TheTornadoRisesFromAColumnOnlyWithItsTemplate) {
    WBoss4* b = boss4();
    reserve("tornado", WBossGuai::AiNone, 44);
    frames(1);
    // No template has type 99, so neither the column nor a tornado may appear, and the boss must
    // stay able to take the next request.
    b->SendMsgBuildGuai(b2Vec2(900, 290), 51, 99);
    frames(60);
    EXPECT_EQ(countChildren<WBossBulletSandColumn2>(), 0);
    EXPECT_EQ(fight->childByTag(WBoss4::kTornadoTag), nullptr);

    b->SendMsgBuildGuai(b2Vec2(900, 290), 51, 44);
    frames(1);
    auto columns = children<WBossBulletSandColumn2>();
    ASSERT_EQ(columns.size(), 1u);
    // The boss's id goes to the column first and from there to the tornado, which needs it to
    // report its hurts under the boss's name.
    EXPECT_EQ(columns[0]->tornadoOwnerId, 8);
    frames(120);
    auto* raised = dynamic_cast<WBossTornado*>(fight->childByTag(WBoss4::kTornadoTag));
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->battleId, 51);
    EXPECT_EQ(raised->ownerId, 8);
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
    // No shell meets the tornado, not even through its middle.
    eng::Ptr<WBossBullet> shell =
        WBossBullet::buildBullet(raised->pos, b2Vec2(1, 0), field.get(), nullptr, 10, 30);
    EXPECT_FALSE(shell->CircleRectOverLap(raised->pos, 30, raised, 50));
}

} // namespace
} // namespace guaitest
