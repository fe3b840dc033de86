// A battle fed hostile messages: the pairing that sets the battle up, then battle messages
// handed to the battle layer's receive path as the connection would, frames running between
// them. Unknown fighter ids, short columns, bad indexes and non-finite floats must be refused
// or ignored, never crash.
//
// Input: records of [kind][flags][length][length bytes of message values]. The first record is
// the pairing's values; its flags bit 2 makes the battle a boss-map battle (the boss pairing,
// its players and monsters, the boss-map layer), whose longer pairing goes on in the records of
// kind 0xE0 that follow it. Each later record is a message of the battle
// family (flags bit 0: the boss battle family the player-versus-player layer also listens to,
// or the world-boss hall's family on a boss map; bit 1: an error status) whose sub-type is
// `kind`, or, for a kind of 0xF0 and above, a run of frames.
#include "../net/GamePeer.h"
#include "base/Log.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "core/FileData.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/Scene.h"
#include "net/AbstractData.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr uint8_t kBattleFamily = 70, kBossBattleFamily = 71, kRoomFamily = 60, kPairingSub = 19;
constexpr uint8_t kBossRoomFamily = 18, kBossPairingSub = 25, kWorldBossFamily = 97;
constexpr int kMaxMonsters = 24;
constexpr uint8_t kPairingGoesOn = 0xE0;
constexpr int kMaxSeats = 8;
constexpr int kMaxFrames = 90;

/// The layer with its requests dropped: there is no server to answer them.
class QuietLayer : public GameFrontLayer {
public:
    static constexpr uint8_t kReplayFamily = kBattleFamily;
    static eng::Ptr<QuietLayer> create() { return eng::Ptr<QuietLayer>::adopt(new QuietLayer()); }
    void sendRequest(std::unique_ptr<AbstractData>) override {}
};

/// The boss-map layer with its requests dropped.
class QuietBossLayer : public BossGameFrontLayer {
public:
    static constexpr uint8_t kReplayFamily = kBossBattleFamily;
    static eng::Ptr<QuietBossLayer> create() {
        return eng::Ptr<QuietBossLayer>::adopt(new QuietBossLayer());
    }
    void sendRequest(std::unique_ptr<AbstractData>) override {}

private:
    QuietBossLayer() : BossGameFrontLayer(false) {}
};

std::filesystem::path packageAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package" /
           "assets";
}

/// A battlefield of 1000 x 600 pixels with a breakable floor, so that blasts cut it.
WMap smallMap() {
    WMap map;
    map.pixelSize = b2Vec2(1000, 600);
    map.bgColour[0] = map.bgColour[1] = map.bgColour[2] = 200;
    WMap::PIXELIMG floor;
    floor.path = "gameResources/battle/map/meadow_floor.png";
    floor.pos = b2Vec2(0, 0);
    floor.size = b2Vec2(1000, 100);
    floor.isBreakable = true;
    map.pixelImages.push_back(floor);
    return map;
}

/// One whole message: the head the reader expects, then the record's values.
std::vector<uint8_t> messageBytes(uint8_t status, uint8_t main, uint8_t sub, const uint8_t* body,
                                  size_t size) {
    std::vector<uint8_t> bytes = {status, main, sub};
    const uint32_t length = uint32_t(kMessageHeadSize + size);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(uint8_t(length >> shift));
    bytes.push_back(255);
    bytes.insert(bytes.end(), body, body + size);
    return bytes;
}

struct Record {
    uint8_t kind = 0, flags = 0;
    const uint8_t* body = nullptr;
    size_t size = 0;
};

bool nextRecord(const uint8_t*& data, size_t& size, Record& record) {
    if (size < 3) return false;
    record.kind = data[0];
    record.flags = data[1];
    record.size = std::min<size_t>(data[2], size - 3);
    record.body = data + 3;
    data += 3 + record.size;
    size -= 3 + record.size;
    return true;
}

void frames(int n, int& budget) {
    for (; n > 0 && budget > 0; --n, --budget)
        eng::Director::instance().mainLoop();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error);
    eng::Director::instance().reset();
    eng::Director::instance().renderer().attach(nullptr);
    eng::setFiles(std::make_shared<eng::DirectoryFileSource>(packageAssets().string()));
    jovcommon::FileData::setResourcePath(
        (packageAssets().parent_path() / "pelloquin.apk").string());
    // The layer runs only while connected: a loopback peer stands in for the server.
    static pqtest::CountingServices services;
    static pqtest::GamePeer peer;
    WKVT_GLOBAL.setConnection(
        std::make_unique<NetSocketConnection>("127.0.0.1", peer.port(), 0, 0, &services));
    if (!peer.accept()) std::abort();
    auto& pool = zrQoxAnimationPool::sharedAnimationPool();
    for (const char* set : {"battleBoy", "battleGirl", "battleEffect", "battleEfficients"})
        if (!pool.loadIWCO(WAnimationManager::kFolder, set)) {
            pq::logError("fuzz", "animation set missing: ", set);
            std::abort();
        }
    return 0;
}

namespace {

/// Feeds the later records to a layer, frames running between them.
template <typename Layer>
void replay(Layer& layer, const uint8_t* data, size_t size, uint8_t altFamily) {
    Record record;
    int budget = kMaxFrames;
    frames(2, budget);
    while (nextRecord(data, size, record)) {
        if (record.kind >= 0xF0) {
            frames(1 + 8 * (record.kind & 0x0F), budget);
            continue;
        }
        const uint8_t main = record.flags & 1 ? altFamily : Layer::kReplayFamily;
        const uint8_t status = record.flags & 2 ? kErrorStatus : 0;
        ProtocolReader reader(messageBytes(status, main, record.kind, record.body, record.size));
        Layer::OnNetWork(&reader, &layer);
        frames(1, budget);
    }
    frames(budget, budget);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Record record;
    if (!nextRecord(data, size, record)) return 0;

    eng::Director& director = eng::Director::instance();
    director.reset();
    WKVT_GLOBAL.battleGlobal.reset();
    WBattleGlobal& rec = WBattleGlobal::shared();
    const bool bossMap = record.flags & 4;

    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    if (bossMap) {
        // The boss pairing as the boss room hands it over, its players and monsters built.
        guai::registerFactory();
        std::vector<uint8_t> values(record.body, record.body + record.size);
        for (Record more; size >= 3 && data[0] == kPairingGoesOn && nextRecord(data, size, more);)
            values.insert(values.end(), more.body, more.body + more.size);
        ProtocolReader reader(
            messageBytes(0, kBossRoomFamily, kBossPairingSub, values.data(), values.size()));
        BossmapRoomMakePairOk pairing;
        pairing.protocolReaderToAbstractData(&reader);
        rec.initInBossMap(pairing);
        rec.saveBossmapRoomMakePairOk(pairing);
        for (int seat = 0; seat < kMaxSeats; ++seat)
            rec.buildHeroInBossMap(pairing, seat);
        for (int i = 0; i < kMaxMonsters; ++i)
            rec.buildGuaiInBossMap(pairing, i);
        director.runWithScene(scene);
        director.mainLoop();
        eng::Ptr<QuietBossLayer> layer = QuietBossLayer::create();
        layer->LoadMap(smallMap());
        scene->addChild(layer.get());
        replay(*layer, data, size, kWorldBossFamily);
        layer->removeFromParent();
    } else {
        // The pairing as the room hands it over, its fighters built seat by seat.
        ProtocolReader reader(messageBytes(0, kRoomFamily, kPairingSub, record.body, record.size));
        RoomMakePairOk pairing;
        pairing.protocolReaderToAbstractData(&reader);
        rec.init(pairing);
        rec.saveRoomMakePairOk(pairing);
        for (int seat = 0; seat < kMaxSeats; ++seat)
            rec.buildHero(pairing, seat);
        if (!rec.ownHero && !rec.heroes.empty()) rec.ownHero = rec.heroes.front().get();
        director.runWithScene(scene);
        director.mainLoop();
        eng::Ptr<QuietLayer> layer = QuietLayer::create();
        layer->LoadMap(smallMap());
        scene->addChild(layer.get());
        replay(*layer, data, size, kBossBattleFamily);
        layer->removeFromParent();
    }

    scene.reset();
    director.reset();
    eng::ReleasePool::instance().drain();
    WKVT_GLOBAL.battleGlobal.reset();
    return 0;
}
