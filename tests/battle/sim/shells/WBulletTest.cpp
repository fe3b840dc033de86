// The player-versus-player shell on a small battlefield: flight to the ground, the crater, the
// blast's events and its one report, direct hits, homing, treasures, guards, and removal.
#include "battle/sim/shells/WBullet.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WPet.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"

#include "ShellFixture.h"

#include <cmath>
#include <tuple>

namespace shelltest {
namespace {

constexpr float kFrame = 1.0f / 60;

class WBulletTest : public ShellTest {
protected:
    WHero* shooter = nullptr;
    WHero* target = nullptr;

    void SetUp() override {
        ShellTest::SetUp();
        std::tie(shooter, target) = rivalsOnGround(20, 110);
        record.numberList2 = {8, 5};
    }

    eng::Ptr<WBullet> fire(b2Vec2 at, b2Vec2 velocity, int radius = 30) {
        eng::Ptr<WBullet> shell =
            WBullet::buildBullet(at, velocity, field.get(), shooter, 1000, radius, false);
        field->addChild(shell.get(), 0, WBullet::kTag);
        return shell;
    }
    /// Frames until the shell explodes (or `limit` frames); how many it flew.
    static int flyUntilBlast(WBullet& shell, int limit = 200) {
        int frames = 0;
        while (shell.isFlying() && !shell.isRemoved() && frames < limit) {
            shell.update(kFrame);
            ++frames;
        }
        return frames;
    }
    /// A tutorial battle whose monster (any character with hit rectangles serves) has 5000
    /// points and a 40 x 40 rectangle round `at`.
    eng::Ptr<WShootPet> tutorialMonster(eng::Vec2 at) {
        eng::Ptr<WShootPet> monster = WShootPet::buildPet(nullptr);
        monster->hp = 5000;
        monster->rects = {eng::Rect(-20, -20, 40, 40)};
        monster->setPositionInPixels(at);
        field->addChild(monster.get(), 0, 0);
        field->m_rules = BattleRules::tutorial(false, 0, monster.get());
        return monster;
    }
    int solidCells() const {
        int n = 0;
        for (uint8_t c : field->m_byteMap->cells())
            n += c != 0;
        return n;
    }
};

TEST_F(WBulletTest, LandsCutsItsCraterHurtsWhoIsInReachAndReportsOnce) {
    const int before = solidCells();
    eng::Ptr<WBullet> shell = fire(b2Vec2(100, 45), b2Vec2(0, -3));
    flyUntilBlast(*shell);
    ASSERT_FALSE(shell->isFlying());
    EXPECT_NEAR(shell->pos.x, 100, 1.0);
    EXPECT_NEAR(shell->pos.y, 41, 2.5);
    EXPECT_FLOAT_EQ(shell->velocity.x, 0);

    // The shooter's 5 x 5 mask around the blast point.
    const int cut = before - solidCells();
    EXPECT_GT(cut, 0);
    EXPECT_LE(cut, 25);
    // The ground's top cell under the blast point is gone.
    const b2Vec2 mapPoint = field->m_byteMap->toMap(b2Vec2(shell->pos.x, 40));
    EXPECT_EQ(field->m_byteMap->cell(int(mapPoint.x), int(mapPoint.y)), 0);

    // The target's edge is within 0.3 of the radius: all of 1000 x 104 %.
    ASSERT_EQ(hurts(*target).size(), 1u);
    EXPECT_EQ(hurts(*target)[0].attackerId, 1);
    EXPECT_EQ(hurts(*target)[0].damage, 1040);
    EXPECT_TRUE(hurts(*shooter).empty());
    ASSERT_EQ(record.shotHeroes.size(), 1u);
    EXPECT_EQ(record.shotHeroes[0].get(), target);
    EXPECT_EQ(shooter->lastTarget, target);

    const auto reports = field->reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->roomId, 77);
    EXPECT_EQ(reports[0]->playerId, 1);
    EXPECT_EQ(reports[0]->count, 1);
    EXPECT_EQ(reports[0]->playerIds, std::vector<int32_t>{2});
    EXPECT_EQ(reports[0]->hurtvalue, std::vector<int32_t>{1040});
    EXPECT_EQ(reports[0]->skillRate, 0);

    // No blast picture to play: the shell goes on its next frame, and stays gone.
    shell->update(kFrame);
    EXPECT_TRUE(shell->isRemoved());
    EXPECT_EQ(shell->parent(), nullptr);
    shell->update(kFrame);
    EXPECT_EQ(field->reports().size(), 1u);
}

TEST_F(WBulletTest, FiredStraightUpItFallsThroughItsShooterAndTheBlastStillHurtsIt) {
    shooter->setPositionInPixels(eng::Vec2(200, 41));
    eng::Ptr<WBullet> shell = fire(b2Vec2(200, 50), b2Vec2(0, 4));
    const int frames = flyUntilBlast(*shell);
    EXPECT_GT(frames, 45); // up and back down, not stopped on the way by its shooter
    EXPECT_LT(shell->pos.y, 45);
    ASSERT_EQ(hurts(*shooter).size(), 1u);
    EXPECT_EQ(hurts(*shooter)[0].attackerId, 1);
    EXPECT_EQ(field->reports().at(0)->playerIds, std::vector<int32_t>{1});
}

TEST_F(WBulletTest, GuidedTutorialFliesThroughRockAndMeetsHeroesFromTheThirdFrame) {
    field->m_rules.guided = true;
    target->setPositionInPixels(eng::Vec2(305, 20));
    // Deep in the rock, gravity cancelled on the first frame: x 301, 302, 303...
    eng::Ptr<WBullet> shell = fire(b2Vec2(300, 20), b2Vec2(1, 0.16f));
    shell->update(kFrame);
    shell->update(kFrame);
    EXPECT_TRUE(shell->isFlying());
    shell->update(kFrame);
    EXPECT_FALSE(shell->isFlying());
    EXPECT_NEAR(shell->pos.x, 303, 1e-3);
    EXPECT_EQ(hurts(*target).size(), 1u);
}

TEST_F(WBulletTest, FreezingShellsProtectedHeroesAndRemoteShooters) {
    struct Case {
        const char* what;
        int kind;
        bool protectedTurn;
        int ctrlType;
        int guidedStage;
        bool cutsCrater;
        int freezes, hurt;
        std::vector<int32_t> reported;
    } cases[] = {
        {"ordinary", WBullet::Normal, false, WHero::OwnPlayer, 0, true, 0, 1040, {1040}},
        {"freezing", WBullet::Freezing, false, WHero::OwnPlayer, 0, false, 1, -1, {0}},
        {"freezing at stage 33",
         WBullet::Freezing,
         false,
         WHero::OwnPlayer,
         33,
         false,
         1,
         -1,
         {200}},
        {"treasure guard", WBullet::Normal, true, WHero::OwnPlayer, 0, true, 0, 0, {0}},
        {"remote shooter", WBullet::Normal, false, WHero::Remote, 0, true, 0, 1040, {}},
        {"marked by a chest",
         WBullet::TreasureMarked,
         false,
         WHero::OwnPlayer,
         0,
         true,
         0,
         -1,
         {1040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flatGround();
        field->sent.clear();
        target->eventQueue.clear();
        target->treasureTurn = c.protectedTurn ? field->m_roundNumber : 0;
        shooter->ctrlType = c.ctrlType;
        // The fixed damage belongs to the guided tutorial, which also ignores the terrain:
        // such a shell must meet its target directly.
        field->m_rules = BattleRules::ordinary(c.guidedStage != 0, c.guidedStage);
        const int before = solidCells();
        eng::Ptr<WBullet> shell = c.guidedStage ? fire(b2Vec2(100, 41), b2Vec2(3, 0.16f))
                                                : fire(b2Vec2(100, 45), b2Vec2(0, -3));
        shell->shellKind = c.kind;
        flyUntilBlast(*shell);
        ASSERT_FALSE(shell->isFlying());
        EXPECT_EQ(solidCells() < before, c.cutsCrater);
        EXPECT_EQ(eventsOf(*target, WHero::Freeze), c.freezes);
        const auto hurt = hurts(*target);
        if (c.hurt < 0) {
            EXPECT_TRUE(hurt.empty());
        } else {
            ASSERT_EQ(hurt.size(), 1u);
            EXPECT_EQ(hurt[0].damage, c.hurt);
        }
        const auto reports = field->reports();
        if (c.reported.empty()) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0]->hurtvalue, c.reported);
        }
    }
}

TEST_F(WBulletTest, TheBlastReachesToTheHerosEdgeAndFallsOffWithTheDistance) {
    // Radius 30, the target's reach 10, its centre at (110, 41).
    struct Case {
        float x;
        int damage; // -1: not reached
    } cases[] = {
        {110, 1040},   // at the centre
        {91.5f, 1040}, // 8 pixels from the edge: below 0.3 r
        {91, 728},     // 9: exactly 0.3 r already gets 70 %
        {82.5f, 728},  // 17
        {82, 312},     // 18: exactly 0.6 r gets 30 %
        {70, 312},     // centres 40 apart, the edge at 30: still reached
        {69.5f, -1},
    };
    eng::Ptr<WBullet> shell = fire(b2Vec2(0, 150), b2Vec2(0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        target->eventQueue.clear();
        shell->calcHurt(b2Vec2(c.x, 41));
        const auto hurt = hurts(*target);
        if (c.damage < 0) {
            EXPECT_TRUE(hurt.empty());
        } else {
            ASSERT_EQ(hurt.size(), 1u);
            EXPECT_EQ(hurt[0].damage, c.damage);
        }
    }
}

TEST_F(WBulletTest, ABlastThatReachesNobodySendsNothing) {
    eng::Ptr<WBullet> shell = fire(b2Vec2(300, 45), b2Vec2(0, -3));
    flyUntilBlast(*shell);
    EXPECT_FALSE(shell->isFlying());
    EXPECT_TRUE(field->sent.empty());
    EXPECT_TRUE(record.shotHeroes.empty());
}

TEST_F(WBulletTest, ADirectHitOnAHeroThatResistsLeavesTheGroundWhole) {
    shooter->craterMask = squareMask(21);
    shooter->craterBurn = std::make_unique<WImage>(21, 21);
    target->setPositionInPixels(eng::Vec2(300, 45));
    for (int threshold : {8, 9}) {
        SCOPED_TRACE(threshold);
        flatGround();
        target->buryThreshold = threshold;
        const int before = solidCells();
        // Level flight at y 45 (gravity cancelled once), into the target's body.
        eng::Ptr<WBullet> shell = fire(b2Vec2(280, 45), b2Vec2(3, 0.16f));
        flyUntilBlast(*shell);
        ASSERT_FALSE(shell->isFlying());
        EXPECT_GT(shell->pos.x, 290);
        // The first number is 8: a threshold of 9 resists.
        EXPECT_EQ(solidCells() == before, threshold == 9);
    }
}

TEST_F(WBulletTest, HomingFliesStraightNeverRetargetsAndGoesWhenItMissesUpwards) {
    field->setGround(400, 200, 0);
    target->setPositionInPixels(eng::Vec2(100, 180));
    target->pos = b2Vec2(100, 180);
    eng::Ptr<WBullet> shell = fire(b2Vec2(100, 100), b2Vec2(0, 0));
    shell->shellKind = WBullet::Guided;
    for (int i = 0; i < 29; ++i)
        shell->update(kFrame);
    EXPECT_FALSE(shell->isHoming);
    shell->update(kFrame);
    ASSERT_TRUE(shell->isHoming);
    EXPECT_EQ(shell->homingTarget, target);
    EXPECT_NEAR(shell->velocity.x, 0, 1e-4);
    EXPECT_NEAR(shell->velocity.y, 20, 1e-4);

    // The target steps away; the shell keeps its course, free of gravity and wind.
    field->m_wind = b2Vec2(0.3f, 0);
    target->setPositionInPixels(eng::Vec2(300, 180));
    target->pos = b2Vec2(300, 180);
    shell->update(kFrame);
    EXPECT_NEAR(shell->velocity.y, 20, 1e-4);
    EXPECT_NEAR(shell->velocity.x, 0, 1e-4);

    int frames = 0;
    while (!shell->isRemoved() && frames < 200) {
        shell->update(kFrame);
        ++frames;
    }
    ASSERT_TRUE(shell->isRemoved());
    EXPECT_GT(shell->pos.y, 1200);
    EXPECT_LT(shell->pos.y, 1221);
    const b2Vec2 gone = shell->pos;
    shell->update(kFrame);
    EXPECT_EQ(shell->pos.y, gone.y);
    EXPECT_TRUE(field->sent.empty());
}

TEST_F(WBulletTest, LeavingTheMapSideRemovesItWithoutABlast) {
    // x 499.5 is still within the map's width 400 + 100; x 505 is not.
    eng::Ptr<WBullet> shell = fire(b2Vec2(494, 150), b2Vec2(5.5f, 0.16f));
    shell->update(kFrame);
    EXPECT_FALSE(shell->isRemoved());
    shell->update(kFrame);
    EXPECT_TRUE(shell->isRemoved());
    EXPECT_TRUE(field->sent.empty());
}

TEST_F(WBulletTest, ATouchedChestOpensOnceAndTheShellFliesOn) {
    record.curActorId = shooter->playerId;
    eng::Ptr<WTreasure> chest = WTreasure::buildTreasure("");
    chest->itemKind = WBItemSkill::TreasureMarkShell;
    chest->codeA = -1;
    chest->setPositionInPixels(eng::Vec2(160, 100));
    field->addChild(chest.get(), 0, 0);
    field->m_treasures.push_back(chest);
    field->m_treasurePermit = true;

    eng::Ptr<WBullet> shell = fire(b2Vec2(150, 100), b2Vec2(5, 0.16f));
    shell->update(kFrame);
    EXPECT_TRUE(field->m_treasures.empty());
    shell->update(kFrame);
    EXPECT_FALSE(field->m_treasurePermit);
    EXPECT_TRUE(field->m_treasures.empty());
    EXPECT_EQ(chest->parent(), nullptr);
    EXPECT_TRUE(shell->isFlying());
    EXPECT_EQ(shell->shellKind, WBullet::TreasureMarked);
}

TEST_F(WBulletTest, GuardSkillsOfTheHitHero) {
    struct Case {
        const char* what;
        int type, value;
        int hurt;
        bool cutsCrater;
    } cases[] = {
        {"immune absorbs it all", WBullet::kGuardImmune, 0, 0, true},
        {"absorb takes 30 %", WBullet::kGuardAbsorb, 3000, 728, true},
        {"free keeps the ground whole", WBullet::kGuardFree, 0, 1040, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flatGround();
        field->sent.clear();
        target->eventQueue.clear();
        target->clearWeaponSkill_s();
        target->weaponSkills.clear();
        eng::Ptr<WBWeaponSkill> guard = WBWeaponSkill::node();
        guard->type = c.type;
        guard->value1 = c.value;
        guard->chance = 10000;
        target->weaponSkills.push_back(guard);
        const int before = solidCells();
        eng::Ptr<WBullet> shell = fire(b2Vec2(100, 45), b2Vec2(0, -3));
        flyUntilBlast(*shell);
        EXPECT_EQ(target->defenceType, c.type);
        ASSERT_EQ(hurts(*target).size(), 1u);
        EXPECT_EQ(hurts(*target)[0].damage, c.hurt);
        EXPECT_EQ(solidCells() < before, c.cutsCrater);
    }
}

TEST_F(WBulletTest, AMonstersShellBlastsWideHurtsForNothingAndReportsNothing) {
    eng::Ptr<WShootPet> monster = WShootPet::buildPet(nullptr);
    monster->craterMask = squareMask(3);
    monster->burnImage = std::make_unique<WImage>(3, 3);
    const int before = solidCells();
    eng::Ptr<WBullet> shell = WBullet::buildGuaiBullet(b2Vec2(300, 45), b2Vec2(0, -3), field.get(),
                                                       monster.get(), 900, 10, false);
    field->addChild(shell.get(), 0, WBullet::kTag);
    EXPECT_FLOAT_EQ(shell->blastRadius, 300);
    flyUntilBlast(*shell);
    ASSERT_FALSE(shell->isFlying());
    // Its own crater, 9 cells at most; both heroes within 300 take a hurt of 0 from nobody.
    EXPECT_GT(before - solidCells(), 0);
    EXPECT_LE(before - solidCells(), 9);
    for (WHero* hero : {shooter, target}) {
        ASSERT_EQ(hurts(*hero).size(), 1u);
        EXPECT_EQ(hurts(*hero)[0].attackerId, 0);
        EXPECT_EQ(hurts(*hero)[0].damage, 0);
        EXPECT_EQ(hurts(*hero)[0].labelKind, 0);
    }
    EXPECT_TRUE(field->sent.empty());
}

TEST_F(WBulletTest, AMonstersGuidedShellNeitherHomesNorHurtsTheTutorialMonster) {
    // The tutorial monster fires from inside its own rectangles, 90 from a hero: a hero's
    // guided shell would home on that hero from frame 30 and burst on the rectangles at once.
    eng::Ptr<WShootPet> monster = tutorialMonster(eng::Vec2(200, 150));
    eng::Ptr<WBullet> shell = WBullet::buildGuaiBullet(b2Vec2(200, 150), b2Vec2(0, 0.16f),
                                                       field.get(), monster.get(), 900, 10, false);
    shell->shellKind = WBullet::Guided;
    field->addChild(shell.get(), 0, WBullet::kTag);
    for (int i = 0; i < 32; ++i)
        shell->update(kFrame);
    EXPECT_TRUE(shell->isFlying());
    EXPECT_FALSE(shell->isHoming);
    EXPECT_EQ(shell->homingTarget, nullptr);
    EXPECT_EQ(monster->hp, 5000);
    EXPECT_TRUE(monster->eventQueue.empty());
}

TEST_F(WBulletTest, OnlyTheFirstShellOfAShotTellsHowHighItFlies) {
    eng::Director& director = eng::Director::instance();
    director.reset();
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    director.runWithScene(scene.get());
    director.mainLoop();
    field->hud = eng::Node::create();
    scene->addChild(field.get(), 0, 0);
    scene->addChild(field->hud.get(), 10, 0);
    field->setGround(400, 200, 0);

    // The screen's top is at 640 in the field's space: 359 above it makes 35 tens.
    eng::Ptr<WBullet> first = fire(b2Vec2(300, 1000), b2Vec2(0, 0.16f));
    eng::Ptr<WBullet> second = fire(b2Vec2(320, 1000), b2Vec2(0, 0.16f));
    EXPECT_TRUE(shooter->isHeightLabelShown);
    // Before the first step places it, the label waits out of sight, not in the corner.
    ASSERT_TRUE(first->heightLabel);
    EXPECT_FLOAT_EQ(first->heightLabel->positionInPixels().x, -100);
    director.mainLoop();
    ASSERT_TRUE(first->heightLabel && second->heightLabel);
    EXPECT_EQ(first->heightLabel->parent(), field->hud.get());
    EXPECT_TRUE(first->heightLabel->isVisible());
    EXPECT_FALSE(second->heightLabel->isVisible());
    EXPECT_FLOAT_EQ(first->heightLabel->positionInPixels().x, 300);
    EXPECT_FLOAT_EQ(first->heightLabel->positionInPixels().y, 625);

    // Back below the screen's top the label waits off screen; leaving the stage takes it away.
    first->pos = first->prevPos = b2Vec2(300, 500);
    first->velocity = b2Vec2(0, 0.16f);
    director.mainLoop();
    EXPECT_FLOAT_EQ(first->heightLabel->positionInPixels().x, -100);
    eng::Label* label = first->heightLabel.get();
    first->removeFromParent(true);
    EXPECT_EQ(label->parent(), nullptr);
    director.reset();
}

TEST_F(WBulletTest, InATutorialBattleTheMonstersRectanglesStopTheShell) {
    eng::Ptr<WShootPet> monster = tutorialMonster(eng::Vec2(200, 100));
    monster->battleId = 9;

    // At x 146 the rectangle (180..220) is 34 away: beyond the blast radius of 30; at x 151 it
    // is 29 away and the shell bursts where it is.
    eng::Ptr<WBullet> shell = fire(b2Vec2(141, 100), b2Vec2(5, 0.16f));
    shell->update(kFrame);
    EXPECT_TRUE(shell->isFlying());
    shell->update(kFrame);
    EXPECT_FALSE(shell->isFlying());
    EXPECT_NEAR(shell->pos.x, 151, 1e-3);
    EXPECT_EQ(monster->hp, 4000);
    ASSERT_EQ(monster->eventQueue.size(), 1u);
    EXPECT_EQ(monster->eventQueue.front()->type, WChara::kEventHurt);
    EXPECT_EQ(field->powerHints, 0) << "not the step that asks for the hint";

    // At the power step the same hit shows the hint; an ordinary battle has no such monster.
    field->step = BattleRules::kPowerHintStep;
    shell = fire(b2Vec2(141, 100), b2Vec2(5, 0.16f));
    flyUntilBlast(*shell);
    EXPECT_EQ(field->powerHints, 1);
    field->m_rules = BattleRules::ordinary(false, 0);
    shell = fire(b2Vec2(141, 100), b2Vec2(5, 0.16f));
    shell->update(kFrame);
    shell->update(kFrame);
    EXPECT_TRUE(shell->isFlying()) << "an ordinary shell passes the rectangles";
    EXPECT_EQ(field->powerHints, 1);
}

} // namespace
} // namespace shelltest
