#pragma once
// A boss-map battle layer on a 2000 x 1000 battlefield with two heroes of the own side and a test
// monster, in a boss battle scene whose display counts what it is told, driven frame by frame with
// the server's messages handed in as the connection would.
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/sim/BallisticAim.h"
#include "battle/sim/FloorMap.h"
#include "battle/sim/RequestLog.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/WMover.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WCharacter.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/PackageFixture.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace bosslayertest {

constexpr int kRoom = 9;
constexpr int kOwnId = 11, kMateId = 12, kMonsterId = 101;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Layer = BossGameFrontLayer;

/// A stand-in shell: a tagged child of the layer that flies for a few frames and goes.
class FakeShell : public zrQoxSprite, public WMover {
public:
    static eng::Ptr<FakeShell> create(b2Vec2 at, int frames) {
        auto shell = eng::Ptr<FakeShell>::adopt(new FakeShell());
        shell->pos = shell->prevPos = at;
        shell->framesLeft = frames;
        shell->setTag(2);
        shell->scheduleUpdate();
        return shell;
    }
    void update(float) override {
        pos.x += 5;
        // With 8 frames the shell moves 5 pixels an update and leaves on the eighth, 40 pixels
        // from its start. Removal may drop the last reference, so nothing may touch the shell
        // after it.
        if (--framesLeft <= 0) removeFromParent(true);
    }
    int framesLeft = 0;
};

/// A monster that fires one stand-in shell when it decides, and acts in the melee phase for a
/// set number of frames.
class TestMonster : public WBossGuai {
public:
    static eng::Ptr<TestMonster> create() {
        return eng::Ptr<TestMonster>::adopt(new TestMonster());
    }
    void AiCtrl() override {
        ++decisions;
        // The count is tested before it drops: with actingFrames at 3 the monster acts through
        // three calls and stops on the fourth. At 0 it stops on the first.
        if (isActing && actingFrames-- <= 0) isActing = false;
        // One wish gives one shot, as the flag is cleared before the field is told. Without a
        // field the wish stays set for a later call.
        if (wantsToShoot && bossField()) {
            wantsToShoot = false;
            bossField()->SendMsgShoot(pos + b2Vec2(-30, 40), b2Vec2(-3, 3), 0);
        }
    }
    void SendMsgShoot(b2Vec2 start, b2Vec2, int facing) override {
        ++shots;
        lastFacing = facing;
        // A layer that is null or no node makes the cast null: the shot is still counted, but no
        // shell appears.
        if (auto* field = dynamic_cast<eng::Node*>(layer))
            field->addChild(FakeShell::create(start, 8).get());
    }
    // These overrides do not call the base class, so the monster's own reports are counted and go
    // no further.
    void SendMsgNormal() override { ++normals; }
    void SendMsgDeath() override { ++deaths; }
    void SendMsgMove(b2Vec2, int, int) override { ++moves; }
    int decisions = 0, shots = 0, normals = 0, deaths = 0, moves = 0, lastFacing = 0;
    int actingFrames = 0;
    bool wantsToShoot = false;
};

/// The heads-up display as the layer sees it, counting what it is told.
class FakeHud : public eng::Layer, public BossHudView {
public:
    static eng::Ptr<FakeHud> create() { return eng::Ptr<FakeHud>::adopt(new FakeHud()); }
    void setScene(BossBattleScene* s) override { scene = s; }
    void setBattleLayer(BossGameFrontLayer* l) override { layer = l; }
    void updateHud() override { ++updates; }
    void setTimerIsVisible(bool visible) override { timerVisible = visible; }
    void setGuaiIcon(WChara* monster) override { icon = monster; }
    void setWindLevel(int level) override { wind = level; }
    void setRoundNum(int round) override { this->round = round; }
    void setIsYourTurn(bool slide) override { yourTurn = slide; }
    void setIsRoundSliding(bool slide) override { roundBanner = slide; }
    void PassRun() override { ++passes; }
    void setHudEnable() override { enabled = true; }
    void disableHud() override { enabled = false; }
    void disableAllBtn() override { ++allDisabled; }
    void resetHud() override {}
    void resetAllHudOpacity() override {}
    void setAllIntersectHudOpacity() override {}
    // The bar is real state and not a counter, because the layer reads it back: aiming closes an
    // open bar, and a shot not taken opens it again.
    bool isBarOpen() const override { return barOpen; }
    void openBar() override { barOpen = true; }
    void closeBar() override { barOpen = false; }
    bool ProcessTouch(eng::Touch*) override { return false; }
    void setplayerDie(int, int id) override { died.push_back(id); }
    void setplayerLose(int id) override { lost.push_back(id); }
    void showWinLose(bool win) override { result = win ? 1 : 0; }
    void sendReadyGetBadge(int) override {}
    BossBattleScene* scene = nullptr;
    BossGameFrontLayer* layer = nullptr;
    // wind and result start at values that no ordinary call leaves: wind 0 can be told from no
    // wind set, and result is -1 until showWinLose makes it 1 or 0.
    int updates = 0, wind = 99, round = 0, passes = 0, allDisabled = 0, result = -1;
    bool timerVisible = false, yourTurn = false, roundBanner = false, enabled = false;
    bool barOpen = false;
    WChara* icon = nullptr;
    std::vector<int> died, lost;
};

/// The layer with its requests kept instead of sent.
class RecordingLayer : public BossGameFrontLayer, public battletest::RequestLog {
public:
    static eng::Ptr<RecordingLayer> create() {
        return eng::Ptr<RecordingLayer>::adopt(new RecordingLayer());
    }
    // The log takes ownership, so a pointer read from it is good only until `requests` is cleared
    // or the layer goes.
    void sendRequest(std::unique_ptr<AbstractData> message) override {
        requests.push_back(std::move(message));
    }

private:
    RecordingLayer() : BossGameFrontLayer(false) {}
};

/// A battlefield of 2000 x 1000 pixels: one stone floor 100 pixels high.
inline WMap bossMap() {
    return battletest::floorMap(2000, 1000);
}

inline BOSSMAPBATTLE_CanStartCurRound turnOf(int kind, int id, int wind, int roundFlag,
                                             std::vector<int32_t> list1,
                                             std::vector<int32_t> list2) {
    BOSSMAPBATTLE_CanStartCurRound turn;
    turn.roomId = kRoom;
    turn.wind = wind;
    turn.currentCharaType = kind;
    turn.currentCharaId = id;
    turn.round = roundFlag;
    turn.randomNumbers1 = std::move(list1);
    turn.randomNumbers2 = std::move(list2);
    return turn;
}

using battletest::message;

// A derived fixture changes the battle through addMonsters and battleMap, which SetUp calls before
// and after the scene is built. It must check HasFatalFailure after calling this SetUp, since a
// missing figure set ends it early.
class BossLayerFixture : public hubtest::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        for (const char* set : {"battleBoy", "battleGirl", "battleEffect", "battleEfficients"})
            ASSERT_TRUE(
                zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set))
                << set;
        // addHero and addMonsters only append, so a record left by an earlier test would bring its
        // fighters into this one.
        WKVT_GLOBAL.battleGlobal.reset();
        connect();

        WBattleGlobal& rec = record();
        rec.roomId = kRoom;
        rec.battleMode = 1;
        own = addHero(kOwnId, WChara::CtrlLocal, 300);
        mate = addHero(kMateId, WChara::CtrlRemote, 500);
        rec.ownBossHero = own.get();
        addMonsters(rec);
        // The go-to-battle message left the first turn to the own hero.
        rec.curActorFlag = 0;
        rec.curActorKind = WChara::Player;
        rec.curActorId = kOwnId;
        rec.prevActorFlag = -1;

        battle = BossBattleScene::scene();
        // The entry has to be filled before SetHudLayer asks for the display. Storing it in `hud`
        // first gives the test the same object that the scene gets.
        pq::navigation().bossHud.fill([this]() -> eng::Ptr<eng::Node> {
            hud = FakeHud::create();
            return hud;
        });
        battle->SetHudLayer();
        director.runWithScene(battle);
        director.mainLoop();
        layer = RecordingLayer::create();
        // The scene is already running when the layer joins it, so the layer gets its scene
        // pointer and map before addChild.
        layer->m_scene = battle.get();
        layer->LoadMap(battleMap());
        battle->addChild(layer.get());
    }
    void TearDown() override {
        WKVT_GLOBAL.teachRunning = false;
        // The entry's function captures this fixture and must not outlive it.
        pq::navigation().bossHud.clear();
        // The layer is still null if SetUp stopped early, and TearDown runs all the same.
        if (layer) layer->removeFromParent();
        layer.reset();
        own.reset();
        mate.reset();
        monster.reset();
        hud.reset();
        battle.reset();
        WKVT_GLOBAL.battleGlobal.reset();
        WKVT_GLOBAL.worldBossSettlement.reset();
        PackageTest::TearDown();
    }

    /// The monsters of the battle, put into the record before the layer is built: the test
    /// monster here; a fixture of a boss puts its boss (and keeps `monster` or not).
    virtual void addMonsters(WBattleGlobal& rec) {
        monster = TestMonster::create();
        monster->charaType = WChara::Monster;
        monster->battleId = kMonsterId;
        monster->camp = 1;
        monster->maxHp = monster->hp = 5000;
        monster->maxAngryValue = 100;
        monster->aiMode = WBossGuai::AiMelee;
        monster->ctrlType = WChara::CtrlAi;
        monster->pos = monster->prevPos = b2Vec2(1500, 102);
        monster->setPositionInPixels(eng::Vec2(1500, 102));
        rec.guais.push_back(monster);
    }
    /// The battlefield the layer is built on.
    virtual WMap battleMap() const { return bossMap(); }

    static WBattleGlobal& record() { return WBattleGlobal::shared(); }

    eng::Ptr<WBossHero> addHero(int id, int control, float x) {
        eng::Ptr<WBossHero> hero = WBossHero::BuildHero({"weapon=weapon2a"}, 0, 1);
        hero->charaType = WChara::Player;
        hero->battleId = id;
        hero->name = id == kOwnId ? "Ada" : "Bo";
        hero->roomId = kRoom;
        hero->camp = 0;
        hero->ctrlType = control;
        hero->maxHp = hero->hp = 1000;
        hero->maxEnergy = 100;
        hero->energy = 100;
        hero->maxAngryValue = 100;
        // Two pixels above the floor's top at 100, so the hero starts clear of the stone and has
        // to settle first; a test that needs it standing waits for that.
        hero->pos = hero->prevPos = b2Vec2(x, 102);
        hero->setPositionInPixels(eng::Vec2(x, 102));
        // The order of the calls counts: requests list the heroes as the record does, so the own
        // hero is at index 0 and the mate at 1.
        record().bossHeroes.push_back(hero);
        return hero;
    }

    bool settled() const {
        // An empty queue is not enough, as the event taken from it last may still be playing.
        return layer->m_eventQueue.empty() &&
               (!layer->m_currentEvent || layer->m_currentEvent->isEnd());
    }
    /// Starts a turn as the server does and waits until the actor takes input.
    void startTurn(const BOSSMAPBATTLE_CanStartCurRound& turn) {
        layer->receiveMessage(message(turn));
        frames(1);
        // On a timeout the ASSERT leaves only startTurn, and the calling test runs on unless it
        // checks for the failure.
        ASSERT_TRUE(framesUntil([&] {
            return layer->m_serverQueue.empty() && layer->m_screenState == Layer::ScreenInput &&
                   settled();
        })) << "screen state "
            << layer->m_screenState;
    }
    // Gives false when the limit runs out and reports nothing itself, so the caller has to assert
    // the result.
    bool waitsForNextTurn(int limit = 3000) {
        return framesUntil([&] { return layer->m_screenState == Layer::ScreenWaitNextTurn; },
                           limit);
    }

    eng::Ptr<BossBattleScene> battle;
    eng::Ptr<RecordingLayer> layer;
    eng::Ptr<WBossHero> own, mate;
    eng::Ptr<TestMonster> monster;
    eng::Ptr<FakeHud> hud;
};

} // namespace bosslayertest
