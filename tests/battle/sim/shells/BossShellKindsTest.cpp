// The boss shell kinds: the sand column that hurts each hero once and is reported only by the
// client that plays the monsters, the second column that raises the tornado, the first boss's
// great explosion by its radius and the second boss's by the heroes' x.
#include "battle/sim/shells/WBossBulletKinds.h"

#include "BossFixture.h"

namespace bosstest {
namespace {

constexpr float kFrame = 1.0f / 60;

class BossShellKindsTest : public BossTest {
protected:
    TestMonster* boss4 = nullptr;

    void SetUp() override {
        BossTest::SetUp();
        field->setGround(1200, 600, 40);
        boss4 = addMonster(80, 1, 1100, 41);
        boss4->bossKind = 7;
        boss4->leftRight = 0; // faces left: its columns slide left
        boss4->skillDamages = {333, 1};
    }
};

TEST_F(BossShellKindsTest, ASandColumnHurtsEachHeroOnceAndOnlyTheControllerReports) {
    WBossHero* hero = addHero(1, 0, 900, 41);
    for (bool controller : {false, true}) {
        field->sent.clear();
        hero->eventQueue.clear();
        record.isAiController = controller;
        eng::Ptr<WBossBulletSandColumn> column =
            WBossBulletSandColumn::buildBullet(b2Vec2(1000, 60), field.get(), boss4, 50, 20);
        column->setContentSize(eng::Size(40, 80)); // the column's reach
        field->addChild(column.get(), 0, WBossBullet::kTag);
        for (int frame = 0; frame < 12; ++frame)
            column->update(kFrame);
        // Slid about 15 a frame towards the boss's facing (the ground it meets may push it on
        // a little) and came to rest on the ground.
        EXPECT_LE(column->pos.x, 1000 - 15 * 11);
        EXPECT_GE(column->pos.x, 1000 - 15 * 13);
        EXPECT_NEAR(column->pos.y, 40, 1.5);
        ASSERT_EQ(hurts(*hero).size(), 1u) << controller;
        EXPECT_EQ(hurts(*hero)[0].damage, 333); // the boss's first skill damage, no formula
        EXPECT_EQ(hurts(*hero)[0].attackerId, 1);
        const auto reports = field->requests<BOSSMAPBATTLE_Hurt>();
        ASSERT_EQ(reports.size(), controller ? 1u : 0u);
        if (controller) {
            EXPECT_EQ(reports[0]->charaType, 1);
            EXPECT_EQ(reports[0]->charaId, 80);
            EXPECT_EQ(reports[0]->playerIds, std::vector<int32_t>({1}));
        }
    }
}

TEST_F(BossShellKindsTest, ASecondColumnLeftOf800RaisesTheTornadoInItsFirstFrame) {
    eng::Ptr<TestMonster> tornado = TestMonster::make(-1, 1, 0, 0);
    record.reserveGuais.push_back(tornado);
    record.isAiController = true;
    eng::Ptr<WBossBulletSandColumn2> column = WBossBulletSandColumn2::buildBullet(
        b2Vec2(700, 60), field.get(), boss4, 50, 20, false, nullptr, 91);
    column->tornadoOwnerId = 80;
    field->addChild(column.get(), 1, WBossBullet::kTag);
    column->update(kFrame);
    EXPECT_TRUE(column->isRemoved());
    ASSERT_EQ(record.guais.size(), 2u);
    auto* raised = dynamic_cast<TestMonster*>(record.guais.back().get());
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->battleId, 91);
    EXPECT_EQ(raised->ownerId, 80);
    EXPECT_EQ(raised->cleared, 1);
    EXPECT_EQ(raised->ctrlType, WChara::CtrlAi);
    EXPECT_EQ(raised->aiWait, 0);
    EXPECT_NEAR(raised->pos.y, WBossBulletSandColumn2::kTornadoY, 0.01);
    EXPECT_EQ(field->childByTag(WBossBulletSandColumn2::kTornadoTag), raised);

    // Right of 800 it only slides; one that slides away off the map goes without a tornado.
    eng::Ptr<WBossBulletSandColumn2> far = WBossBulletSandColumn2::buildBullet(
        b2Vec2(1000, 60), field.get(), boss4, 50, 20, false, nullptr, 92);
    field->addChild(far.get(), 1, WBossBullet::kTag);
    far->update(kFrame);
    EXPECT_FALSE(far->isRemoved());
    boss4->leftRight = 1;
    for (int frame = 0; frame < 30 && !far->isRemoved(); ++frame)
        far->update(kFrame);
    EXPECT_TRUE(far->isRemoved());
    EXPECT_EQ(record.guais.size(), 2u);
}

TEST_F(BossShellKindsTest, WithoutATornadoInReserveTheColumnRaisesNothing) {
    eng::Ptr<WBossBulletSandColumn2> column = WBossBulletSandColumn2::buildBullet(
        b2Vec2(700, 60), field.get(), boss4, 50, 20, false, nullptr, 91);
    field->addChild(column.get(), 1, WBossBullet::kTag);
    column->update(kFrame);
    EXPECT_TRUE(column->isRemoved());
    EXPECT_EQ(record.guais.size(), 1u);
}

TEST_F(BossShellKindsTest, TheGreatExplosionHurtsHeroesWithinItsRadiusByTheBaseDamage) {
    WBossHero* near = addHero(1, 0, 500, 100); // 10 + 100 reach: 110 apart still meets
    WBossHero* edge = addHero(2, 0, 609, 100);
    WBossHero* beyond = addHero(3, 0, 611, 100);
    eng::Ptr<WBossBulletGreatExplode> blast =
        WBossBulletGreatExplode::buildBullet(b2Vec2(500, 100), field.get(), boss4, 450, 7, 100);
    field->addChild(blast.get(), 0, WBossBullet::kTag);
    blast->update(kFrame);
    EXPECT_FALSE(blast->isFlying());
    ASSERT_EQ(hurts(*near).size(), 1u);
    EXPECT_EQ(hurts(*near)[0].damage, 450);
    EXPECT_EQ(hurts(*edge).size(), 1u);
    EXPECT_TRUE(hurts(*beyond).empty());
    const auto reports = field->requests<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->playerIds, std::vector<int32_t>({1, 2}));
    EXPECT_EQ(reports[0]->hurtvalue, std::vector<int32_t>({450, 450}));
}

TEST_F(BossShellKindsTest, TheSecondBossesExplosionHurtsHeroesRightOf1000Only) {
    WBossHero* right = addHero(1, 0, 1000.5f, 41);
    WBossHero* at = addHero(2, 0, 1000, 41);
    eng::Ptr<WBossBulletGreatExplodeBoss2> blast =
        WBossBulletGreatExplodeBoss2::buildBullet(b2Vec2(300, 100), field.get(), boss4, 250, 0, 0);
    blast->calcHurt(b2Vec2(300, 100));
    ASSERT_EQ(hurts(*right).size(), 1u);
    EXPECT_EQ(hurts(*right)[0].damage, 250);
    EXPECT_TRUE(hurts(*at).empty());
}

TEST_F(BossShellKindsTest, WithoutItsMorphTheSecondBossesExplosionGoesWithoutBursting) {
    WBossHero* right = addHero(1, 0, 1100, 41);
    eng::Ptr<WBossBulletGreatExplodeBoss2> blast =
        WBossBulletGreatExplodeBoss2::buildBullet(b2Vec2(300, 100), field.get(), boss4, 250, 0, 0);
    field->addChild(blast.get(), 0, WBossBullet::kTag);
    blast->update(kFrame);
    EXPECT_TRUE(blast->isRemoved());
    EXPECT_TRUE(hurts(*right).empty());
}

} // namespace
} // namespace bosstest
