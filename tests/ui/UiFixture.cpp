/*
 * Puts the shared engine and game singletons back to a known state around each test, then lets a
 * test drive the screens by frames, touches and server packets. Touches are queued and reach the
 * screens as the director's main loop runs. connect() creates the loopback peer and stores the
 * connection in the global game state; serve() and flushToPeer() use what it set up, so they come
 * after it. TearDown() lets go of the connection, the peer and the cached textures again.
 */
#include "UiFixture.h"

#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "engine/ImeDispatcher.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/OwnedNotice.h"

#include <unistd.h>

namespace uitest {

std::vector<uint8_t> serverPacket(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<uint8_t> body;
    for (const auto& m : messages)
        body.insert(body.end(), m.begin(), m.end());
    // The length counts the 18 header bytes (12 fixed, 4 for this length, 2 for the message count)
    // and the body, but not the trailing byte: a single 10-byte message gives 28 in a packet of 29
    // bytes.
    const int32_t total = 18 + static_cast<int32_t>(body.size());
    const auto count = static_cast<int16_t>(messages.size());
    std::vector<uint8_t> p = {'Q', 'Z', 'M', 'T', 0, 0, 0, 0, 0, 0, 0, 0};
    for (int shift : {24, 16, 8, 0})
        p.push_back(uint8_t(total >> shift));
    p.push_back(uint8_t(count >> 8));
    p.push_back(uint8_t(count));
    p.insert(p.end(), body.begin(), body.end());
    p.push_back(0); // checksum byte, never checked
    return p;
}

void UiTest::SetUp() {
    director.reset();
    eng::TextureCache::instance().reset();
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::setFiles(std::make_shared<eng::DirectoryFileSource>(pictureFolder()));
    zrQoxDirector::sharedDirector()->reset();
    pq::navigation().clearAll();
    // Screens change through the director's tag stack, as in the game.
    zrQoxDirector::installSceneChanger();
    pq::uiHooks() = pq::UiHooks();
    clearNotices();
    WKVT_GLOBAL.setConnection(nullptr);
    WKVT_GLOBAL.teachRunning = false;
    WKVT_GLOBAL.teachStep = 0;
    WKVT_GLOBAL.equipmentOrigin = kvt_global::kNoOrigin;
    WKVT_GLOBAL.language = "zh-Hans";
    WKVT_GLOBAL.initialised = false;
    WKVT_GLOBAL.islandState.reset();
    WKVT_GLOBAL.optionalTeach.reset();
    WKVT_GLOBAL.account.actorInfo.reset();
    WKVT_GLOBAL.account.enterRoomReply.reset();
    WKVT_GLOBAL.roomValue = 0;
    VIPTipsDialog::sharedTipsDailog()->reset();
    GlobalTipsDialog::sharedTipsDialog()->reset(nullptr, VIPTipsDialog::sharedTipsDailog());
}

void UiTest::TearDown() {
    director.reset();
    eng::ReleasePool::instance().drain();
    // The connection sits in global state but was given the address of this fixture's services_,
    // so it has to go before the fixture does.
    WKVT_GLOBAL.setConnection(nullptr);
    peer_.reset();
    clearNotices();
    eng::TextureCache::instance().reset();
}

eng::Ptr<eng::Scene> UiTest::stage() {
    auto scene = eng::Scene::create();
    director.runWithScene(scene);
    director.mainLoop();
    return scene;
}

bool UiTest::framesUntil(const std::function<bool()>& condition, int limit) {
    // Tested before each frame and once more after the last, so a condition that already holds
    // costs no frame.
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        director.mainLoop();
        // A loopback peer needs a moment to deliver; frames are instant otherwise.
        if (peer_) ::usleep(200);
    }
    return condition();
}

void UiTest::tap(float x, float y) {
    const eng::Vec2 view(x, eng::Touch::kDesignHeight - y);
    director.queueTouchInView(eng::TouchPhase::Began, 1, view);
    frames(2);
    director.queueTouchInView(eng::TouchPhase::Ended, 1, view);
    frames(2);
}

eng::Vec2 UiTest::centreOf(const eng::Node* node) {
    eng::Size size = node->contentSize();
    return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

NetSocketConnection& UiTest::connect() {
    peer_ = std::make_unique<pqtest::GamePeer>();
    WKVT_GLOBAL.setConnection(
        std::make_unique<NetSocketConnection>("127.0.0.1", peer_->port(), 0, 0, &services_));
    EXPECT_TRUE(peer_->accept());
    return *WKVT_GLOBAL.getConnection();
}

void UiTest::serve(const std::vector<std::vector<uint8_t>>& messages) {
    peer_->send(serverPacket(messages));
}

std::vector<uint8_t> UiTest::flushToPeer() {
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    std::vector<uint8_t> all;
    for (int i = 0; i < 50; ++i)
        connection->sendListener();
    // One read may return part of the traffic, so reading goes on until a read comes back empty.
    while (true) {
        std::vector<uint8_t> got = peer_->read(1 << 16, 100);
        if (got.empty()) break;
        all.insert(all.end(), got.begin(), got.end());
    }
    return all;
}

} // namespace uitest
