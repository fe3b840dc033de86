#pragma once
// The game state between tests: a fresh writable directory, no connection, no hooks, an empty
// notice queue and a fresh director; and the server end of a game connection that reads what
// the client sends (unscrambled and decoded) and sends plain server messages.
#include "CoreTestSupport.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/WErrorlog.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "net/GamePeer.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"
#include "protocol/account/AccountMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace coretest {

using Bytes = std::vector<uint8_t>;

/// Every log line of a test, whatever its area.
class AllLogLines {
public:
    AllLogLines() {
        std::lock_guard hold(lock());
        lines().clear();
        pq::setLogSink(&sink);
    }
    ~AllLogLines() { pq::setLogSink(nullptr); }
    std::vector<std::string> taken() const {
        std::lock_guard hold(lock());
        return lines();
    }
    bool contains(const std::string& part) const {
        for (const auto& line : taken())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    static void sink(pq::LogLevel, std::string_view area, std::string_view text) {
        std::lock_guard hold(lock());
        lines().push_back(std::string(area) + ": " + std::string(text));
    }
    static std::mutex& lock() {
        static std::mutex shared;
        return shared;
    }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> shared;
        return shared;
    }
};

/// Every notice queued so far, taken out of the queue and the loading slot.
inline std::vector<NOTIFY_MSG> takeNotices() {
    std::vector<NOTIFY_MSG> out;
    WNotifyManager* manager = WNotifyManager::shareNotifyManager();
    if (auto loading = manager->popLoadingMsg()) out.push_back(*loading);
    while (auto notice = manager->popMsg())
        out.push_back(*notice);
    return out;
}

/// Scene factories that record what was asked for and make plain tagged scenes.
struct SceneLog {
    std::vector<int> made;
    void fill(pq::ScreenEntry& entry) {
        entry.fill([this](int tag) {
            made.push_back(tag);
            auto scene = eng::Scene::create();
            scene->setTag(tag);
            return scene;
        });
    }
};

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        eng::Director::instance().reset();
    }
    static void resetGameState() {
        kvt_global& g = WKVT_GLOBAL;
        g.setConnection(nullptr);
        g.initialised = false;
        g.teachRunning = false;
        g.battleGlobal.reset();
        g.optionalTeach.reset();
        g.errorLog.reset();
        g.account.actorInfo.reset();
        g.account.bossmapEnterReply.reset();
        g.language.clear();
        g.deviceId.clear();
        g.macAddress.clear();
        g.locale.clear();
        g.directoryFlag = false;
        g.backgroundState = -1;
        pq::gameStateHooks() = pq::GameStateHooks{};
        pq::navigation().reset();
        takeNotices();
        WNotifyManager::shareNotifyManager()->RegisterErrShowLayer(nullptr);
        eng::UserSettings::instance().clear();
        pq::setClock(nullptr);
    }
    /// Steps frames of the director (1/60 s each).
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::instance().mainLoop();
    }

    CoreEnvironment env;
};

/// A message as the server sends it.
inline Bytes serverMessage(AbstractData& message) {
    return message.peerDataToBytes();
}

/// One packet of plain server messages.
inline Bytes serverPacket(const std::vector<Bytes>& messages) {
    Bytes body;
    for (const auto& m : messages)
        body.insert(body.end(), m.begin(), m.end());
    auto total = static_cast<uint32_t>(18 + body.size());
    auto count = static_cast<uint16_t>(messages.size());
    Bytes packet = {'Q', 'Z', 'M', 'T', 0, 0, 0, 0, 0, 0, 0, 0};
    for (int shift : {24, 16, 8, 0})
        packet.push_back(static_cast<uint8_t>(total >> shift));
    packet.push_back(static_cast<uint8_t>(count >> 8));
    packet.push_back(static_cast<uint8_t>(count));
    packet.insert(packet.end(), body.begin(), body.end());
    packet.push_back(0); // checksum byte, not checked by the client
    return packet;
}

/// The server end of one game connection on loopback.
class GameServer {
public:
    int port() const { return peer_.port(); }
    bool accept() { return peer_.accept(); }

    /// The next message the client sent, unscrambled (head and fields); nothing within `ms`.
    std::optional<Bytes> nextMessage(int ms = 3000) {
        Bytes head = peer_.read(18, ms);
        if (head.size() < 18) return std::nullopt;
        uint32_t total = (uint32_t(head[12]) << 24) | (uint32_t(head[13]) << 16) |
                         (uint32_t(head[14]) << 8) | uint32_t(head[15]);
        if (total < 18) return std::nullopt;
        Bytes body = peer_.read(total - 18 + 1, ms);
        if (body.size() < total - 18 + 1) return std::nullopt;
        body.pop_back();
        return pq::unscramble(body, pq::scramblerKey());
    }
    /// The next message of the pair (others, such as heartbeats, are skipped), decoded into T.
    template <typename T>
    std::optional<T> next(int ms = 3000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            auto bytes = nextMessage(ms);
            if (!bytes) return std::nullopt;
            if (bytes->size() < 3 || (*bytes)[1] != T::kMain || (*bytes)[2] != T::kSub) continue;
            T message;
            ProtocolReader reader(*bytes);
            reader.readProtocolHead(&message);
            message.readPeerData(&reader);
            return message;
        }
        return std::nullopt;
    }
    void send(AbstractData& message) { peer_.send(serverPacket({serverMessage(message)})); }
    void sendError(uint8_t main, uint8_t sub) {
        Bytes error = {0xFF, main, sub, 0, 0, 0, 8, 0};
        peer_.send(serverPacket({error}));
    }
    bool quiet(int ms) { return peer_.quiet(ms); }

private:
    pqtest::GamePeer peer_;
};

/// Pumps the game state's connection until `done` holds or about two seconds pass.
template <typename Done>
bool pumpUntil(Done done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        if (NetSocketConnection* c = WKVT_GLOBAL.getConnection()) c->receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

/// Pumps the game state's connection for about `ms` milliseconds.
inline void pumpFor(int ms) {
    for (int i = 0; i < ms / 10; ++i) {
        if (NetSocketConnection* c = WKVT_GLOBAL.getConnection()) c->receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace coretest
