// The bosses' phases that the boss-map layer stages. The twins' power cycle: a hero hurt in the
// first twin's turn with the turn's last number in range draws the power-up camera, which shows
// the power and the shield whole; the next whole rounds raise the twins' power and then wind the
// cycle down, and the shield is down (hidden, dead) between power-ups. The morphing boss: its
// form changes once, at the start of one of its turns below 45% of its hit points. A hidden
// monster of the other camp ends its turn without showing where it stands.
#include "battle/scenes/BossLayerFixture.h"

#include "battle/bosses/GuaiTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bosslayertest {
namespace {

constexpr int kTwin2Id = kMonsterId + 1;

/// Bosses made from their sets, played by another client so that they decide nothing here.
class BossPhasesOnLayer : public BossLayerFixture {
protected:
    void SetUp() override {
        guai::registerFactory();
        BossLayerFixture::SetUp();
    }
    void addMonsters(WBattleGlobal& rec) override {
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set : {"boss2-1", "boss2-2", "boss3-1", "boss3-2", "monsterEfficient"})
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        rec.battleMode = 2;
        addBosses(rec);
    }
    virtual void addBosses(WBattleGlobal& rec) = 0;
    eng::Ptr<WBossGuai> body(const char* set, int id, float x) {
        eng::Ptr<WBossGuai> g = guai::make(set, "");
        EXPECT_TRUE(g) << set;
        if (!g) return g;
        g->charaType = WChara::Monster;
        g->battleId = id;
        g->camp = 1;
        g->maxHp = g->hp = 5000;
        g->aiMode = WBossGuai::AiRanged;
        g->ctrlType = WChara::CtrlRemote;
        g->pos = g->prevPos = b2Vec2(x, 102);
        g->setPositionInPixels(eng::Vec2(x, 102));
        record().guais.push_back(g);
        return g;
    }
};

class BossTwinsOnLayer : public BossPhasesOnLayer {
protected:
    void addBosses(WBattleGlobal&) override {
        twin1 = body("boss3-1", kMonsterId, 1400);
        twin2 = body("boss3-2", kTwin2Id, 1700);
    }
    /// The server's hit points for the own hero, lower than before.
    void hurtOwnHero() {
        BOSSMAPBATTLE_UpdateHP hp;
        hp.count = 1;
        hp.playerIds = {kOwnId};
        hp.hps = {own->hp - 50};
        layer->receiveMessage(message(hp));
    }
    bool powerUpCameraQueued() const {
        if (layer->m_screenState == Layer::ScreenPowerUpCamera) return true;
        for (const auto& event : layer->m_eventQueue)
            if (event && event->type == Layer::EvPowerUpCamera) return true;
        return false;
    }

    eng::Ptr<WBossGuai> twin1, twin2;
};

TEST_F(BossTwinsOnLayer, APowerUpShowsTheShieldWholeAndTheWholeRoundsAfterItWindItDown) {
    ASSERT_EQ(layer->getBoss31(), twin1.get());
    ASSERT_EQ(layer->getBoss32(), twin2.get());

    // The first twin's turn whose last number is out of range (52 % 100): no power-up.
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {21, 152}));
    hurtOwnHero();
    frames(2);
    EXPECT_FALSE(powerUpCameraQueued());
    EXPECT_FALSE(layer->m_powerUpActive);

    // In range (21): the camera, then the power and the shield.
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {21, 121}));
    hurtOwnHero();
    EXPECT_TRUE(powerUpCameraQueued());
    ASSERT_TRUE(framesUntil([&] { return layer->m_powerUpActive; }));
    WChara* shield = layer->boss3Shield();
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->bossKind, 6);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_FALSE(shield->isDead);
    EXPECT_EQ(shield->hp, shield->maxHp);
    EXPECT_TRUE(std::any_of(record().guais.begin(), record().guais.end(),
                            [&](const eng::Ptr<WChara>& g) { return g.get() == shield; }));
    // Its point from the turn's numbers on the 2000 x 1000 field: s = 21 or 121 at either
    // cursor, x = 1000 + (s - 1000) rem 500, y = s rem 400 + 500.
    const int s = record().number2At(layer->m_roundNumber % 2);
    EXPECT_FLOAT_EQ(shield->pos.x, static_cast<float>(1000 + (s - 1000) % 500));
    EXPECT_FLOAT_EQ(shield->pos.y, static_cast<float>(s % 400 + 500));
    const int poweredRound = layer->m_powerUpRound;
    EXPECT_EQ(poweredRound, layer->m_roundNumber);

    // Shown once: a further hurt while it shows asks for no second camera.
    ASSERT_TRUE(framesUntil([&] { return !powerUpCameraQueued(); }));
    hurtOwnHero();
    EXPECT_FALSE(powerUpCameraQueued());

    // The beam reaches the first twin, both twins take the power and the boss camera follows.
    ASSERT_TRUE(framesUntil([&] { return !layer->m_powerEffects[1]->isVisible(); }, 1200));
    ASSERT_TRUE(
        framesUntil([&] { return layer->m_screenState == Layer::ScreenInput && settled(); }, 1200));

    // The next whole round raises the power; the shield goes down (hidden, not targetable).
    shield->hp = 0;
    startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {1}, {21, 121}));
    EXPECT_TRUE(layer->m_powerUpPhase);
    EXPECT_TRUE(layer->m_powerUpActive);
    EXPECT_FALSE(shield->isVisible());
    EXPECT_TRUE(shield->isDead);

    // A whole round later the power ends.
    startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {1}, {21, 121}));
    EXPECT_GT(layer->m_roundNumber, poweredRound + 1);
    EXPECT_FALSE(layer->m_powerUpPhase);
    EXPECT_FALSE(layer->m_powerUpActive);
    EXPECT_FALSE(layer->m_powerEffects[0]->isVisible());

    // The next power-up shows the same shield whole again.
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {21, 121}));
    hurtOwnHero();
    ASSERT_TRUE(framesUntil([&] { return layer->m_powerUpActive; }));
    EXPECT_EQ(layer->boss3Shield(), shield);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_FALSE(shield->isDead);
    EXPECT_EQ(shield->hp, shield->maxHp);
}

class MorphingBossOnLayer : public BossPhasesOnLayer {
protected:
    void addBosses(WBattleGlobal& rec) override {
        boss = body("boss2-1", kMonsterId, 1500);
        boss->typeCode = 20;
        // Its second form waits in the reserve under a type code of its own.
        eng::Ptr<WBossGuai> second = body("boss2-2", -1, 1500);
        second->typeCode = 21;
        rec.reserveGuais.push_back(second);
    }
    eng::Ptr<WBossGuai> boss;
};

TEST_F(MorphingBossOnLayer, TheFormChangesOnceAtATurnStartBelowFortyFivePercent) {
    ASSERT_EQ(layer->getBoss2_1(), boss.get());
    const auto changes = [&] { return layer->sent<BOSSMAPBATTLE_BossChange>().size(); };
    // At 45% its turn begins as any other.
    boss->hp = boss->maxHp * 45 / 100;
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {7}));
    EXPECT_EQ(changes(), 0u);
    EXPECT_FALSE(boss->formChanged);

    boss->hp = boss->maxHp * 44 / 100;
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {7}));
    ASSERT_EQ(changes(), 1u);
    const BOSSMAPBATTLE_BossChange& change = *layer->sent<BOSSMAPBATTLE_BossChange>()[0];
    EXPECT_EQ(change.roomId, kRoom);
    EXPECT_EQ(change.charaId, kMonsterId);
    EXPECT_EQ(change.guaiId, boss->transformReserveId());
    EXPECT_EQ(change.transformId, 21) << "the waiting form's type code";
    EXPECT_TRUE(boss->formChanged);

    // Its next turns start without a second change.
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {7}));
    EXPECT_EQ(changes(), 1u);
}

using BossTurnEnds = BossLayerFixture;

TEST_F(BossTurnEnds, AHiddenMonsterOfTheOtherCampEndsItsShotWithoutTheCameraComingBack) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "seen");
        monster->isHide = hidden;
        monster->hideRounds = 5;
        startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {1}, {7}));
        const size_t reported = layer->sent<BOSSMAPBATTLE_EndCurRound>().size();
        monster->wantsToShoot = true;
        bool cameraBack = false;
        ASSERT_TRUE(framesUntil(
            [&] {
                cameraBack |= layer->m_screenState == Layer::ScreenReturnCamera;
                return layer->m_screenState == Layer::ScreenWaitNextTurn;
            },
            3000));
        EXPECT_EQ(monster->shots, hidden ? 2 : 1);
        EXPECT_EQ(cameraBack, !hidden);
        EXPECT_EQ(layer->sent<BOSSMAPBATTLE_EndCurRound>().size(), reported + 1);
        EXPECT_FALSE(layer->m_shotFired);
    }
}

} // namespace
} // namespace bosslayertest
