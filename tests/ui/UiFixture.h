#pragma once
// A fresh engine, director, notice queue and game state for each test; the kit's pictures as
// plain coloured rectangles of their real sizes in a temporary folder; touches given in design
// points (y up) through the engine's own dispatcher; and, on request, a game connection to a
// loopback peer that sends framed server messages.
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "net/AbstractData.h"
#include "net/GamePeer.h"
#include "net/NetSocketConnection.h"
#include "net/PacketAssembler.h"
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"
#include "ui/GlobalTipsDialog.h"
#include "ui/UiHooks.h"
#include "ui/VIPTipsDialog.h"
#include "ui/zrQoxDirector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace uitest {

struct Picture {
    const char* name;
    int width, height;
};

/// The kit's pictures, at the sizes the resource pack gives them.
inline const std::vector<Picture>& kitPictures() {
    static const std::vector<Picture> pictures = {
        {"gameResources/ui/common/dialog_bg.png", 600, 300},
        {"gameResources/ui/common/button_ok.png", 180, 70},
        {"gameResources/ui/common/button_ok_sel.png", 180, 70},
        {"gameResources/ui/common/button_ok_not.png", 180, 70},
        {"gameResources/ui/common/button_cancel.png", 180, 70},
        {"gameResources/ui/common/button_cancel_sel.png", 180, 70},
        {"gameResources/ui/common/button_cancel_not.png", 180, 70},
        {"gameResources/ui/common/button_download.png", 180, 70},
        {"gameResources/ui/common/button_download_sel.png", 180, 70},
        {"gameResources/ui/common/button_download_not.png", 180, 70},
        {"gameResources/ui/common/close.png", 60, 60},
        {"gameResources/ui/common/close_sel.png", 60, 60},
        {"gameResources/ui/common/close_not.png", 60, 60},
        {"gameResources/ui/common/notify_bg.png", 640, 72},
        {"gameResources/ui/common/loading_bg.png", 140, 140},
        {"gameResources/ui/common/loading.png", 96, 96},
        {"gameResources/ui/common/lvup1.png", 420, 96},
        {"gameResources/ui/common/star.png", 48, 48},
        {"gameResources/ui/create_room/create_room_bg.png", 680, 460},
        {"gameResources/ui/pay/bg.png", 780, 500},
        {"gameResources/ui/daily_rewards/bg.png", 620, 420},
        {"gameResources/ui/shop/Item_icon_bg.png", 128, 128},
        {"gameResources/ui/strengthen/Item_icon_information.png", 120, 26},
        {"gameResources/shopitems/gold.png", 104, 104},
        {"gameResources/shopitems/tickets.png", 128, 128},
        {"gameResources/ui/island/island_num_bg1.png", 14, 28},
        {"gameResources/ui/island/island_num_bg2.png", 12, 28},
        {"gameResources/ui/island/island_num_bg3.png", 14, 28},
        {"gameResources/ui/teach/dialog_box_1.png", 290, 182},
        {"gameResources/ui/teach/dialog_box_2.png", 290, 182},
        {"gameResources/ui/teach/dialog_box_6.png", 220, 140},
        {"gameResources/ui/kit/title.png", 300, 60},
        {"gameResources/ui/kit/digits.png", 200, 30},
        {"gameResources/ui/common/sd.png", 2500, 100},
        {"gameResources/ui/kit/left.png", 150, 70},
        {"gameResources/ui/kit/left_sel.png", 150, 70},
        {"gameResources/ui/kit/right.png", 150, 70},
        {"gameResources/ui/kit/right_sel.png", 150, 70},
    };
    return pictures;
}

/// The folder of the pictures, written once per test program.
inline const std::string& pictureFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        fs::path root =
            fs::temp_directory_path() / ("pq-ui-pictures-" + std::to_string(::getpid()));
        for (const Picture& p : kitPictures()) {
            fs::path file = root / p.name;
            fs::create_directories(file.parent_path());
            eng::Image image(p.width, p.height);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    uint8_t* px = image.pixel(x, y);
                    px[0] = 200, px[1] = 120, px[2] = 60, px[3] = 255;
                }
            image.savePng(file.string());
        }
        return root.string();
    }();
    return folder;
}

/// Drains the notice queue and its loading slot.
inline void clearNotices() {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    notices->clearAllNotify();
    notices->popLoadingMsg();
    notices->RegisterErrShowLayer(nullptr);
}

/// What a server sends: messages framed into one packet.
std::vector<uint8_t> serverPacket(const std::vector<std::vector<uint8_t>>& messages);

class UiTest : public ::testing::Test {
protected:
    eng::Director& director = eng::Director::instance();

    void SetUp() override;
    void TearDown() override;

    /// Runs a fresh scene through the director and steps it on stage.
    eng::Ptr<eng::Scene> stage();
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director.mainLoop();
    }
    /// Frames until the condition holds (false after `limit` frames).
    bool framesUntil(const std::function<bool()>& condition, int limit = 600);
    /// A press and a release at a design point (y up), each held for two frames.
    void tap(float x, float y);
    void tap(eng::Vec2 p) { tap(p.x, p.y); }
    /// The centre of a node in design points.
    static eng::Vec2 centreOf(const eng::Node* node);

    /// Opens a game connection to a loopback peer and puts it in the game state.
    NetSocketConnection& connect();
    /// Sends plain server messages in one packet.
    void serve(const std::vector<std::vector<uint8_t>>& messages);
    /// One server message, then the frames a screen takes to act on it.
    void reply(AbstractData&& message) {
        serve({message.peerDataToBytes()});
        frames(3);
    }
    /// Everything the client has queued goes out; returns the bytes the peer received.
    std::vector<uint8_t> flushToPeer();

    pqtest::GamePeer* peer() { return peer_.get(); }
    /// Notices queued and not shown yet.
    static size_t queued() { return WNotifyManager::shareNotifyManager()->queuedCount(); }

private:
    std::unique_ptr<pqtest::GamePeer> peer_;
    pqtest::CountingServices services_;
};

} // namespace uitest

namespace uitest {

/// The first node of the type in the subtree (depth first), or null.
template <typename T>
T* find(eng::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (const auto& child : root->children())
        if (T* hit = find<T>(child.get())) return hit;
    return nullptr;
}

/// The requests of one class (of its own pair, or of another sub) among what the client sent,
/// as the server reads them.
template <typename T>
std::vector<T> sent(const std::vector<uint8_t>& bytes, uint8_t sub = T::kSub) {
    pq::PacketAssembler assembler;
    assembler.feed(bytes.data(), bytes.size());
    std::span<const uint8_t> packet;
    std::vector<T> out;
    while (assembler.next(packet) == pq::PacketAssembler::Result::Packet) {
        if (packet.size() <= static_cast<size_t>(pq::kPacketHeaderSize)) continue;
        ProtocolReader reader(
            pq::unscramble(packet.subspan(pq::kPacketHeaderSize), pq::scramblerKey()));
        T message;
        reader.readProtocolHead(&message);
        if (message.main != T::kMain || message.sub != sub) continue;
        message.readPeerData(&reader);
        out.push_back(std::move(message));
    }
    return out;
}

/// Writes a screen's pictures beside the kit's (plain rectangles of those sizes), once each.
inline void addPictures(std::span<const Picture> pictures) {
    for (const Picture& p : pictures) {
        const std::filesystem::path file = std::filesystem::path(pictureFolder()) / p.name;
        if (std::filesystem::exists(file)) continue;
        std::filesystem::create_directories(file.parent_path());
        eng::Image image(p.width, p.height);
        image.savePng(file.string());
    }
}

/// Records notice callbacks: (user, code).
struct Answers {
    std::vector<std::pair<void*, int>> got;
    static void record(void* user, int code, int, int) {
        static_cast<Answers*>(user)->got.emplace_back(user, code);
    }
    std::vector<int> codes() const {
        std::vector<int> out;
        for (auto& [user, code] : got)
            out.push_back(code);
        return out;
    }
};

} // namespace uitest
