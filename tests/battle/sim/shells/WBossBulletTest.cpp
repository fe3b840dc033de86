// The boss-map shell on a small battlefield: its blast on heroes and monsters and its one
// report, the freezing kinds, the twins' shield, the switches the boss scripts set (pass
// through, spare the monsters, drop a monster), the sixth boss's anger shells, the shells that
// fly through the terrain, and the removal of gravity-free shells that miss upwards.
#include "battle/sim/shells/WBossBullet.h"

#include "BossFixture.h"

#include <cmath>

namespace bosstest {
namespace {

// The time handed to each update. Velocities here are pixels per update, not per second: 29
// updates at (8, 3) carry a shell from (300, 300) to (532, 387).
constexpr float kFrame = 1.0f / 60;

class WBossBulletTest : public BossTest {
protected:
    // The hero of id 1 that SetUp puts at x 100. Most blasts here are aimed near x 300, far
    // outside a radius of 30, so the shooter does not turn up among its own victims.
    WBossHero* shooter = nullptr;

    void SetUp() override {
        BossTest::SetUp();
        // The ground's top is at 40. Characters at y 41 or 45 stand just above it, so a shell
        // dropped from y 70 bursts beside them, while one at y 150 or 300 is clear of the rock.
        field->setGround(1200, 600, 40);
        shooter = addHero(1, 0, 100, 41);
    }
    // Builds a shell of damage 1000 and puts it on the field. The returned pointer keeps the shell
    // alive after it leaves the field, so a test can still ask it about its state. Kind, flight
    // mode and the pass-through switches are set by the test afterwards and must be set before the
    // first update.
    eng::Ptr<WBossBullet> fire(WChara* from, b2Vec2 at, b2Vec2 velocity, int radius = 30) {
        eng::Ptr<WBossBullet> shell =
            WBossBullet::buildBullet(at, velocity, field.get(), from, 1000, radius);
        field->addChild(shell.get(), 0, WBossBullet::kTag);
        return shell;
    }
    // Updates the shell until it bursts, is removed, or has used up its frames. These ends look
    // alike to the caller, so tests assert isFlying or isRemoved afterwards. A burst shell gets no
    // further update here, and its removal needs extra updates from the test.
    static int fly(WBossBullet& shell, int limit = 400) {
        int frames = 0;
        while (shell.isFlying() && !shell.isRemoved() && frames < limit) {
            shell.update(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(WBossBulletTest, ABlastHurtsHeroesAndMonstersInReachAndReportsThemOnce) {
    WBossHero* ally = addHero(2, 0, 320, 41);
    TestMonster* enemy = addMonster(50, 1, 290, 45);
    TestMonster* far = addMonster(51, 1, 900, 45);
    // Straight down at x 300 with radius 30: the enemy is 10 away and the ally 20, on opposite
    // sides, while the far monster is 600 away.
    eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(300, 70), b2Vec2(0, -3));
    fly(*shell);
    ASSERT_FALSE(shell->isFlying());

    const auto reports = field->requests<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(reports.size(), 1u);
    const BOSSMAPBATTLE_Hurt& report = *reports[0];
    EXPECT_EQ(report.roomId, 44);
    EXPECT_EQ(report.charaType, 0);
    EXPECT_EQ(report.charaId, 1);
    EXPECT_EQ(report.playerIds, std::vector<int32_t>({2}));
    EXPECT_EQ(report.guaiBattleIds, std::vector<int32_t>({50}));
    // What is reported is what the characters play.
    ASSERT_EQ(hurts(*ally).size(), 1u);
    EXPECT_EQ(hurts(*ally)[0].attackerId, 1);
    // The value lists run parallel to the id lists, so entry 0 belongs to hero 2 here and to
    // monster 50 below. Comparing with the queued hurt, not a constant, ties the report to what is
    // played.
    EXPECT_EQ(report.hurtvalue[0], hurts(*ally)[0].damage);
    ASSERT_EQ(enemy->hurts.size(), 1u);
    EXPECT_EQ(report.guaiHurtvalue[0], enemy->hurts[0].damage);
    EXPECT_GT(enemy->hurts[0].damage, 10);
    EXPECT_TRUE(far->hurts.empty());
    EXPECT_EQ(shooter->preTargetId, 50); // the last enemy it hit
    ASSERT_EQ(record.shotGuais.size(), 1u);
    EXPECT_EQ(record.shotGuais[0].get(), enemy);
}

TEST_F(WBossBulletTest, FreezingKindsFreezeTheirSideAndSpareTheOther) {
    struct Case {
        int kind;
        int heroFreezes, heroHurts;
        // A damage of -1 means that the one hurt must exceed 10. With no hurt expected the column
        // stays 0 and is not read.
        int monsterFreezes, monsterHurts, monsterDamage;
    } cases[] = {
        {WBossBullet::FreezeHeroes, 1, 0, 0, 0, 0},
        {WBossBullet::FreezeMonsters, 0, 0, 1, 1, -1},
        {WBossBullet::Normal, 0, 1, 0, 1, -1},
    };
    for (const Case& c : cases) {
        // Keeps only the first hero, the shooter from SetUp. Without this the hero of the previous
        // case would still stand in the blast and the cases would mix.
        record.bossHeroes.resize(1);
        record.guais.clear();
        WBossHero* hero = addHero(2, 0, 320, 41);
        TestMonster* monster = addMonster(50, 1, 290, 45);
        eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(300, 70), b2Vec2(0, -3));
        shell->shellKind = c.kind;
        fly(*shell);
        EXPECT_EQ(eventsOf(*hero, WBossHero::Freeze), c.heroFreezes) << c.kind;
        EXPECT_EQ(int(hurts(*hero).size()), c.heroHurts) << c.kind;
        EXPECT_EQ(monster->freezes, c.monsterFreezes) << c.kind;
        ASSERT_EQ(int(monster->hurts.size()), c.monsterHurts) << c.kind;
        if (c.monsterHurts && c.monsterDamage < 0) EXPECT_GT(monster->hurts[0].damage, 10);
    }
}

TEST_F(WBossBulletTest, AMonsterOfRectanglesWithoutAnyIsNeverHit) {
    TestMonster* tornado = addMonster(66, 1, 300, 45);
    // The monster is to be hit by its rectangles, and it has none. It stands exactly where the
    // shell comes down, so distance cannot be what spares it.
    tornado->usesRects = true;
    eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(300, 70), b2Vec2(0, -3));
    fly(*shell);
    EXPECT_FALSE(shell->isFlying()); // it burst on the ground, not on the tornado
    EXPECT_TRUE(tornado->hurts.empty());
    EXPECT_TRUE(field->requests<BOSSMAPBATTLE_Hurt>().empty());
}

TEST_F(WBossBulletTest, TheTwinsShieldIsHurtButNeverReported) {
    TestMonster* shield = addMonster(0, 1, 300, 45);
    // Battle id 0 together with kind 6 marks the shield. It is the only character in reach, so
    // once it is left out of the report there is nothing to send.
    shield->battleId = 0;
    shield->bossKind = 6;
    eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(300, 70), b2Vec2(0, -3));
    fly(*shell);
    EXPECT_EQ(shield->hurts.size(), 1u);
    EXPECT_TRUE(field->requests<BOSSMAPBATTLE_Hurt>().empty());
}

TEST_F(WBossBulletTest, ARemoteShootersBlastIsPlayedButNotReported) {
    shooter->ctrlType = WChara::CtrlRemote;
    shooter->skillType = WChara::EffectBurn;
    shooter->giveBurnDamage = 30;
    shooter->giveBurnTurns = 2;
    TestMonster* enemy = addMonster(50, 1, 300, 45);
    WBossHero* other = addHero(2, 1, 310, 41);
    eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(300, 70), b2Vec2(0, -3));
    fly(*shell);
    EXPECT_EQ(enemy->hurts.size(), 1u);
    EXPECT_TRUE(field->requests<BOSSMAPBATTLE_Hurt>().empty());
    // The burn it carries reaches the hero on this client too, as on the shooter's.
    EXPECT_EQ(other->effectType, WChara::EffectBurn);
    EXPECT_EQ(other->burnDamage, 30);
}

TEST_F(WBossBulletTest, AMonstersShellThatSparesMonstersHurtsOnlyHeroes) {
    TestMonster* boss = addMonster(60, 1, 800, 45);
    TestMonster* neighbour = addMonster(61, 2, 300, 45);
    WBossHero* hero = addHero(2, 0, 310, 41);
    record.isAiController = true;
    eng::Ptr<WBossBullet> shell = fire(boss, b2Vec2(300, 70), b2Vec2(0, -3));
    // The neighbour stands right under the blast, nearer than the hero at 310, so only this switch
    // explains why it goes unhurt.
    shell->sparesMonsters = true;
    fly(*shell);
    EXPECT_TRUE(neighbour->hurts.empty());
    ASSERT_EQ(hurts(*hero).size(), 1u);
    EXPECT_EQ(hurts(*hero)[0].attackerId, 60);
    const auto reports = field->requests<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->charaType, 1);
    EXPECT_TRUE(reports[0]->guaiBattleIds.empty());
}

TEST_F(WBossBulletTest, AShellOutlivesTheMonsterThatFiredIt) {
    TestMonster* monster = addMonster(60, 1, 800, 45);
    WBossHero* hero = addHero(2, 0, 310, 41);
    eng::Ptr<WBossBullet> shell = fire(monster, b2Vec2(300, 70), b2Vec2(0, -3));
    // It dies and leaves the field and the record while its shell flies.
    monster->removeFromParent();
    record.guais.clear();
    // Draining the pool drops references still waiting for release, after the field and the record
    // have let go of theirs. The raw monster pointer must not be used from here on. The id 60
    // expected below has to come from what the shell itself holds.
    eng::ReleasePool::instance().drain();
    fly(*shell);
    ASSERT_EQ(hurts(*hero).size(), 1u);
    EXPECT_EQ(hurts(*hero)[0].attackerId, 60);
    const auto reports = field->requests<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->charaId, 60);
}

TEST_F(WBossBulletTest, APassThroughShellHurtsAsOftenAsItsHitsAllowAndFliesOn) {
    TestMonster* monster = addMonster(50, 1, 300, 300);
    eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(280, 300), b2Vec2(2, 0));
    shell->flightMode = WBossBullet::Straight;
    shell->explodesOnHit = false;
    // This limits the hurts, not the contact. At 2 pixels a frame the shell overlaps the monster
    // for more than two frames, so the hurts stop at 2 while the camera springs go beyond that.
    shell->passHitsLeft = 2;
    for (int frame = 0; frame < 40; ++frame)
        shell->update(kFrame);
    EXPECT_EQ(monster->hurts.size(), 2u);
    EXPECT_TRUE(shell->isFlying());
    EXPECT_GT(field->springs, 2); // every frame of contact bounces the camera
}

TEST_F(WBossBulletTest, AShellWithAMonsterToDropLeavesExactlyOneWhereItBursts) {
    // The template has id -1. The dropped monster must carry the 77 given to the shell instead.
    eng::Ptr<TestMonster> templ = TestMonster::make(-1, 1, 0, 0);
    record.reserveGuais.push_back(templ);
    eng::Ptr<WBossBullet> shell =
        WBossBullet::buildBullet(b2Vec2(500, 70), b2Vec2(0, -3), field.get(), shooter, 100, 20,
                                 false, false, true, templ.get(), 77);
    field->addChild(shell.get(), 0, WBossBullet::kTag);
    fly(*shell);
    // The updates go on after the burst so that a drop repeated on later frames would show as a
    // second monster in the record.
    for (int frame = 0; frame < 5; ++frame)
        shell->update(kFrame);
    ASSERT_EQ(record.guais.size(), 1u);
    WChara* dropped = record.guais[0].get();
    EXPECT_EQ(dropped->battleId, 77);
    EXPECT_NEAR(dropped->pos.x, 500, 0.01);
    EXPECT_EQ(dropped->ctrlType, WChara::CtrlRemote);
    EXPECT_EQ(dropped->layer, field.get());
    EXPECT_EQ(dropped->parent(), field.get());
    EXPECT_EQ(field->plates, std::vector<WChara*>({dropped}));
    EXPECT_TRUE(field->requests<BOSSMAPBATTLE_Hurt>().empty()); // no damage: harmless
}

TEST_F(WBossBulletTest, ASummonThatLeavesTheFieldUnlandedIsReportedGoneByTheController) {
    eng::Ptr<TestMonster> templ = TestMonster::make(-1, 1, 0, 0);
    record.reserveGuais.push_back(templ);
    for (bool controller : {true, false}) {
        record.isAiController = controller;
        // Clears the first pass's messages, or its kill report would be counted against the client
        // that is not the controller.
        field->sent.clear();
        // Thrown sideways past the field's right edge.
        eng::Ptr<WBossBullet> shell =
            WBossBullet::buildBullet(b2Vec2(1900, 700), b2Vec2(40, 0), field.get(), shooter, 100,
                                     20, false, false, true, templ.get(), 78);
        field->addChild(shell.get(), 0, WBossBullet::kTag);
        fly(*shell);
        // fly also stops when a shell merely ceases to fly, so this gives it up to 200 more frames
        // to be removed.
        for (int frame = 0; frame < 200 && !shell->isRemoved(); ++frame)
            shell->update(kFrame);
        ASSERT_TRUE(shell->isRemoved());
        EXPECT_TRUE(record.guais.empty()) << "no monster where none landed";
        const auto gone = field->requests<BOSSMAPBATTLE_KillGuai>();
        if (!controller) {
            EXPECT_TRUE(gone.empty()) << "only the controlling client reports";
            continue;
        }
        ASSERT_EQ(gone.size(), 1u);
        EXPECT_EQ(gone[0]->guaiBattleIds, std::vector<int32_t>{78});
    }
}

TEST_F(WBossBulletTest, TheSixthBossesAngerShellFliesOnFarAboveItsMark) {
    TestMonster* boss6 = addMonster(90, 1, 1100, 45);
    boss6->bossKind = 9;
    boss6->phase = 3;
    // The heroes' heights are measured against this mark: 300 is 200 above it and the shell flies
    // on, 150 is 50 above it and the shell bursts. The exact limit between the two is not pinned
    // down here.
    boss6->mark = b2Vec2(0, 100);
    field->current = boss6;
    struct Case {
        float heroY;
        bool bursts;
    } cases[] = {{300, false}, {150, true}};
    for (const Case& c : cases) {
        record.bossHeroes.clear();
        boss6->angers = 0;
        addHero(3, 0, 300, c.heroY);
        // Shell and hero share the same height, and at 3 a frame the shell reaches x 300 on its
        // 14th frame. Thirty frames are enough to pass the hero but not to sink to the ground at
        // 40, so a burst means a hit.
        eng::Ptr<WBossBullet> shell = fire(boss6, b2Vec2(260, c.heroY), b2Vec2(3, 0));
        for (int frame = 0; frame < 30; ++frame)
            shell->update(kFrame);
        EXPECT_EQ(!shell->isFlying(), c.bursts) << c.heroY;
        EXPECT_EQ(boss6->angers, c.bursts ? 1 : 0) << c.heroY;
    }
}

TEST_F(WBossBulletTest, MonsterShellsFlyThroughTheTerrainWhenTheFirstMonsterIsATwinOrTheShield) {
    for (int kind : {4, 5, 6, 9, 7}) {
        // The rule looks at the first monster in the record, so the one from the previous kind has
        // to go before the next is added.
        record.guais.clear();
        TestMonster* first = addMonster(70, 1, 1000, 300);
        first->bossKind = kind;
        // Ten frames at 3 each take the shell from y 60 to 30 or lower, inside the rock whose top
        // is at 40. Still flying then means the terrain was ignored. The monster at (1000, 300) is
        // too far off to matter.
        eng::Ptr<WBossBullet> shell = fire(first, b2Vec2(600, 60), b2Vec2(0, -3));
        for (int frame = 0; frame < 10; ++frame)
            shell->update(kFrame);
        const bool through = kind != 7;
        EXPECT_EQ(shell->isFlying(), through) << kind;
        EXPECT_EQ(shell->flightMode == WBossBullet::Straight, through) << kind;
    }
}

TEST_F(WBossBulletTest, AGuidedShellTurnsAtItsThirtiethFrameTowardsTheNearestEnemyInReach) {
    struct Case {
        float enemyX;
        bool homes;
    } cases[] = {{700, true}, {900, false}};
    for (const Case& c : cases) {
        record.guais.clear();
        record.bossHeroes.resize(1);
        addHero(2, 0, 640, 400); // an ally nearer still is never a target
        TestMonster* enemy = addMonster(50, 1, c.enemyX, 380);
        eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(300, 300), b2Vec2(8, 3));
        shell->shellKind = WBossBullet::Guided;
        // Without gravity the path stays a straight line, which is what makes the position at
        // frame 30 exact.
        field->m_shellGravity = b2Vec2(0, 0);
        for (int frame = 0; frame < 29; ++frame)
            shell->update(kFrame);
        EXPECT_EQ(shell->flightMode, WBossBullet::Ballistic);
        shell->update(kFrame); // frame 30 looks from (532, 387)
        EXPECT_EQ(shell->flightMode == WBossBullet::Homing, c.homes) << c.enemyX;
        if (!c.homes) continue;
        EXPECT_EQ(shell->homingTarget.get(), enemy);
        // Homing replaces the speed as well as the direction: the shell came in at about 8.5 a
        // frame and leaves at 20.
        EXPECT_NEAR(std::hypot(shell->velocity.x, shell->velocity.y), 20, 1e-3);
    }
    field->m_shellGravity = b2Vec2(0, -0.16f);
}

TEST_F(WBossBulletTest, GravityFreeShellsThatMissUpwardsAreRemovedAboveTheMap) {
    struct Case {
        int mode;
        bool removed;
    } cases[] = {{WBossBullet::Straight, true},
                 {WBossBullet::Homing, true},
                 {WBossBullet::Ballistic, false}};
    for (const Case& c : cases) {
        eng::Ptr<WBossBullet> shell = fire(shooter, b2Vec2(600, 300), b2Vec2(0, 12));
        shell->flightMode = c.mode;
        // Stops at a burst as well as at removal, so the two outcomes can be told apart. Under a
        // pull of 0.16 a frame the ballistic shell peaks near y 744 and is back at the ground
        // after about 169 frames, well within the 400.
        for (int frame = 0; frame < 400 && !shell->isRemoved() && shell->isFlying(); ++frame)
            shell->update(kFrame);
        EXPECT_EQ(shell->isRemoved(), c.removed) << c.mode;
        // A ballistic shell comes back down and bursts on the ground instead.
        if (!c.removed) EXPECT_FALSE(shell->isFlying());
    }
}

} // namespace
} // namespace bosstest
