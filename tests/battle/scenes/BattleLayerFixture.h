/*
 * Builds the shared starting point for the layer's tests and clears it away again. SetUp resets
 * the process-wide singletons, fills the battle record with heroes, and only then puts the layer
 * on a running scene, since the layer takes its heroes from that record. A test hands messages to
 * the layer, advances time with the frame helpers, and reads the layer's state or the recorded
 * requests. Those singletons outlive each fixture object, so TearDown must undo what SetUp put
 * into them or the next test would inherit it.
 */
#pragma once
// The player-versus-player battle layer on a small battlefield with two built heroes, the own
// and a remote one, on a stage with the built package's battle animations and a connection to a
// loopback peer; driven frame by frame with the server's messages handed in as the connection
// would, and keeping what the layer asks to send.
#include "battle/scenes/GameFrontLayer.h"
#include "battle/sim/FloorMap.h"
#include "battle/sim/RequestLog.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "core/FileData.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "net/GamePeer.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxTexturePool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace battlelayertest {

constexpr int kRoom = 7;
constexpr int kOwnId = 11, kRemoteId = 22;

/// The layer with its requests kept instead of sent.
class RecordingLayer : public GameFrontLayer, public battletest::RequestLog {
public:
    static eng::Ptr<RecordingLayer> create() {
        return eng::Ptr<RecordingLayer>::adopt(new RecordingLayer());
    }
    // Ownership moves into the log in sending order; tests pick requests out by type with
    // sent<T>().
    void sendRequest(std::unique_ptr<AbstractData> message) override {
        requests.push_back(std::move(message));
    }
};

// Resolved from the running executable, not the working directory: /b/bin/tests gives
// /b/package/assets. It needs /proc, and read_symlink throws if the link can't be read.
inline std::filesystem::path packageAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package" /
           "assets";
}

/// A battlefield of 1000 x 600 pixels: one stone floor 100 pixels high.
inline WMap smallMap() {
    return battletest::floorMap(1000, 600);
}

// Values go in as given, so a wind of 9 reaches the layer as 9 and is clamped there to 6. A
// roundFlag of 1 makes the turn begin a new whole round, while 0 stays in the current one.
inline BATTLE_CanStartCurRound turnOf(int playerId, int wind, int critical, int roundFlag,
                                      std::vector<int32_t> list1, std::vector<int32_t> list2) {
    BATTLE_CanStartCurRound turn;
    turn.roomId = kRoom;
    turn.wind = wind;
    turn.currentPlayerId = playerId;
    turn.critical = critical;
    turn.round = roundFlag;
    turn.randomNumbers1 = std::move(list1);
    turn.randomNumbers2 = std::move(list2);
    return turn;
}

using battletest::message;

class BattleLayerFixture : public ::testing::Test {
protected:
    eng::Director& director = eng::Director::instance();

    void SetUp() override {
        director.reset();
        director.renderer().attach(nullptr);
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(packageAssets().string()));
        jovcommon::FileData::setResourcePath(
            (packageAssets().parent_path() / "pelloquin.apk").string());
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        pool.reset();
        // A failed assertion here leaves SetUp at once, yet TearDown still runs, with the layer,
        // scene and peer still null.
        for (const char* set : {"battleBoy", "battleGirl", "battleEffect", "battleEfficients"})
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        WKVT_GLOBAL.battleGlobal.reset();
        // The layer's frame runs the connection's receive pump.
        peer = std::make_unique<pqtest::GamePeer>();
        // The peer must already be listening, because its port is needed here. The connection
        // receives the address of a fixture member, so TearDown drops it before the fixture is
        // destroyed.
        WKVT_GLOBAL.setConnection(
            std::make_unique<NetSocketConnection>("127.0.0.1", peer->port(), 0, 0, &services));
        ASSERT_TRUE(peer->accept());

        WBattleGlobal& rec = record();
        rec.roomId = kRoom;
        own = addHero(kOwnId, 0, WHero::OwnPlayer, 300);
        remote = addHero(kRemoteId, 1, WHero::Remote, 700);
        rec.ownHero = own.get();
        // -1 matches neither hero id, so no turn is under way until a test sends one.
        rec.curActorId = -1;
        rec.prevActorId = -1;

        scene = eng::Scene::create();
        // The scene has to be running before the layer is added, so that adding it enters the
        // stage immediately.
        director.runWithScene(scene);
        director.mainLoop();
        layer = RecordingLayer::create();
        layer->LoadMap(smallMap());
        scene->addChild(layer.get());
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer.reset();
        own.reset();
        remote.reset();
        scene.reset();
        director.reset();
        eng::ReleasePool::instance().drain();
        // After a game over the layer leaves the heroes in the record, so this reset is what lets
        // go of them.
        WKVT_GLOBAL.battleGlobal.reset();
        WKVT_GLOBAL.setConnection(nullptr);
        peer.reset();
        zrQoxAnimationPool::sharedAnimationPool().reset();
        zrQoxTexturePool::sharedTexturePool().purge();
        eng::TextureCache::instance().reset();
        eng::setFiles(nullptr);
        jovcommon::FileData::setResourcePath("");
    }

    static WBattleGlobal& record() { return WBattleGlobal::shared(); }

    eng::Ptr<WHero> addHero(int id, int camp, int control, float x) {
        eng::Ptr<WHero> hero = WHero::BuildHero({"weapon=weapon2a"}, 0, 1);
        hero->playerId = id;
        hero->accountName = id == kOwnId ? "Ada" : "Bo";
        hero->roomId = kRoom;
        hero->camp = camp;
        hero->ctrlType = control;
        hero->maxHp = hero->hp = 1000;
        hero->maxEnergy = 100;
        hero->energy = 100;
        hero->maxAngryValue = 100;
        // The floor's top is at 100, so 102 starts the hero just above it. Equal current and
        // previous positions mean no movement is pending.
        hero->pos = hero->prevPos = b2Vec2(x, 102);
        hero->setPosition(x, 102);
        record().heroes.push_back(hero);
        return hero;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director.mainLoop();
    }
    /// Frames until the condition holds; false after `limit` frames.
    bool framesUntil(const std::function<bool()>& condition, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            // Checked before each frame, so a condition that already holds costs none. A limit of
            // 5 allows five frames and six checks, the last one after the loop.
            if (condition()) return true;
            director.mainLoop();
        }
        return condition();
    }
    /// Whether the layer has played every event it was given.
    bool settled() const {
        // A finished event stays current until another replaces it, hence the isEnd test. Messages
        // still waiting in m_serverQueue are not counted.
        return layer->m_eventQueue.empty() &&
               (!layer->m_currentEvent || layer->m_currentEvent->isEnd());
    }

    std::unique_ptr<pqtest::GamePeer> peer;
    pqtest::CountingServices services;
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<RecordingLayer> layer;
    eng::Ptr<WHero> own, remote;
};

} // namespace battlelayertest
