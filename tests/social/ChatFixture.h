/*
 * Puts a real chat panel on a test stage with every outside input under the test's control:
 * picture files, texts, the logged-in account and the received lines. SetUp() resets the global
 * account before it makes the panel, since that state outlives a single test. A test then opens
 * the panel at least once, because lines received before that are ignored, and hands in lines with
 * receive(). Lines taken while the panel is closed wait in the account's chatRecords until pump()
 * runs the panel's timer, which turns them into nodes on the running scene. onScene() and texts()
 * read back what came of it.
 */
#pragma once
// The chat panel on a fresh stage: the chat's pictures at their real sizes beside the kit's,
// client texts for the chat keys, a logged-in player (id 7, "Anna"), and helpers that hand the
// panel received lines as the connection would and run its queue pump once a frame.
#include "ui/UiFixture.h"

#include "core/ClientTexts.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "social/chat/Chat_Message.h"
#include "social/chat/Chat_Send.h"
#include "social/chat/Chat_WorldMessageShow.h"
#include "social/chat/Layer_Chat.h"

#include <fstream>

namespace chattest {

// Makes a plain opaque picture, since the tests depend on the size and not on the drawing. A file
// that exists is kept, which saves writing it for every test; a size changed in the table
// therefore takes effect only once the old file has been deleted.
inline void writePicture(const std::string& name, int w, int h) {
    namespace fs = std::filesystem;
    fs::path file = fs::path(uitest::pictureFolder()) / name;
    if (fs::exists(file)) return;
    fs::create_directories(file.parent_path());
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes a pixel: red, green, blue and alpha, with 255 for fully opaque.
            uint8_t* px = image.pixel(x, y);
            px[0] = 60, px[1] = 90, px[2] = 160, px[3] = 255;
        }
    image.savePng(file.string());
}

/// The chat's pictures, as the resource pack sizes them, and one small firework file.
inline void writeChatFiles() {
    const std::string chat = "gameResources/ui/chat/";
    const struct {
        const char* name;
        int w, h;
    } pictures[] = {
        {"chat_bg.png", 960, 600},
        {"chat_transparent.png", 870, 404},
        {"chat_top_line.png", 900, 8},
        {"chat_line.png", 838, 4},
        {"world_nor.png", 170, 52},
        {"world_sel.png", 170, 52},
        {"private_nor.png", 170, 52},
        {"private_sel.png", 170, 52},
        {"community_nor.png", 170, 52},
        {"community_sel.png", 170, 52},
        {"list_button.png", 150, 56},
        {"list_button_sel.png", 150, 56},
        {"list_world_nor.png", 110, 48},
        {"list_world_sel.png", 110, 48},
        {"list_cur_nor.png", 110, 48},
        {"list_cur_sel.png", 110, 48},
        {"list_community_nor.png", 110, 48},
        {"list_community_sel.png", 110, 48},
        {"list_private_nor.png", 110, 48},
        {"list_private_sel.png", 110, 48},
        {"list_color_nor.png", 110, 48},
        {"list_color_sel.png", 110, 48},
        {"char_Pop_BG.png", 130, 256},
        {"send_bg.png", 600, 56},
        {"send_list_private_name.png", 200, 56},
        {"send_list_private2_bg.png", 360, 56},
        {"send_nor.png", 110, 60},
        {"send_sel.png", 110, 60},
        {"suona.png", 760, 56},
        {"color_suona.png", 760, 56},
    };
    for (const auto& p : pictures)
        writePicture(chat + p.name, p.w, p.h);
    writePicture("gameResources/ui/system_func/sys_friends.png", 86, 76);
    writePicture("gameResources/ui/system_func/sys_friends_sel.png", 86, 76);
    // One file for each of the four wedding fireworks, particle1.plist to particle4.plist. Each
    // sets a count of 4 and nothing more.
    for (int i = 1; i <= 4; ++i) {
        namespace fs = std::filesystem;
        fs::path file = fs::path(uitest::pictureFolder()) /
                        ("gameResources/ui/marry/particle/particle" + std::to_string(i) + ".plist");
        if (fs::exists(file)) continue;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                               "<key>count</key><integer>4</integer></dict></plist>";
    }
}

/// Texts for the keys the rows and lines show.
inline const pq::ClientTextMap& chatTexts() {
    // Static, because setClientTexts() is handed a pointer to the map, which has to outlive the
    // call. The two verbs "says:" and "says2:" differ so that a test can tell which key a row
    // used, and E_EXP_ADD keeps its %d for the number.
    static const pq::ClientTextMap texts = {
        {"E_CHAT_CHAN_WORLD", "[World]"},
        {"E_CHAT_CHAN_CUR", "[Here]"},
        {"E_CHAT_CHAN_COMM", "[Club]"},
        {"E_CHAT_CHAN_SYS", "[System]"},
        {"E_CHAT_CHAN_COLOR", "[Colour]"},
        {"E_CHAT_CHAN_PRI", "[Private]"},
        {"E_CHAT_SAY", "says:"},
        {"E_CHAT_SAY_2", "says2:"},
        {"E_CHAT_SYS", "System"},
        {"E_CHAT_TO", "to"},
        {"E_CHAT_YOU", "you"},
        {"E_EXP_ADD", "+%d EXP"},
        {"E_CHAT_INPUTMESSAGE", "Type a message"},
        {"E_CHAT_INPUTMESSAGE_CHECK", "Type first"},
        {"E_CHAT_SELECTPRIVATE", "Name or ID"},
    };
    return texts;
}

class ChatTest : public uitest::UiTest {
protected:
    // Differs from the default sender 42 of receive(), so a line is somebody else's unless a test
    // passes this id.
    static constexpr int32_t kOwnId = 7;

    void SetUp() override {
        UiTest::SetUp();
        writeChatFiles();
        pq::setClientTexts(&chatTexts());
        Account& account = WKVT_GLOBAL.account;
        // Queues, floating lines and flags are cleared here as well as in TearDown(): a banner
        // flag or a waiting line left over from another test would change what the pump does in
        // this one.
        account.chatRecords = ChatRecordList();
        account.bannerOnStage = false;
        account.levelUpPending = false;
        account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        account.actorInfo->playerId = kOwnId;
        account.actorInfo->playerName = "Anna";
        account.actorInfo->level = 5;
        account.actorInfo->suona = 3;
        account.actorInfo->colorsuona = 1;
        WKVT_GLOBAL.spouseName.clear();
        WKVT_GLOBAL.firstEventSwitch = WKVT_GLOBAL.secondEventSwitch = 0;
        scene = stage();
        // The panel is made but not yet on the stage, so it has no lists until open() has run.
        panel = Layer_Chat::node();
    }
    // Works backwards through SetUp(): panel and scene are let go first, while the account and the
    // texts are still in place, and the base class comes last.
    void TearDown() override {
        panel = nullptr;
        scene = nullptr;
        WKVT_GLOBAL.account.chatRecords = ChatRecordList();
        WKVT_GLOBAL.account.actorInfo.reset();
        pq::setClientTexts(nullptr);
        UiTest::TearDown();
    }

    // Adds the panel to the given node, or to the fixture's scene when none is given, and runs a
    // frame. It can be called again after close(), which brings back the same panel and not a new
    // one.
    void open(eng::Node* on = nullptr) {
        (on ? on : scene.get())->addChild(panel.get(), 90, 135);
        frames(1);
    }
    void close() {
        // The panel survives its removal because the fixture's own pointer still holds it, and its
        // lists with it.
        panel->removeFromParent(true);
        frames(1);
    }
    /// The panel built once and closed again, as the log-in leaves it.
    void buildClosed() {
        open();
        close();
    }

    /// Hands the panel a line as the connection's dispatch would (deleting it unless kept).
    void receive(int32_t channel, const std::string& text, int32_t senderId = 42,
                 const std::string& sender = "Bert", const std::string& named = "",
                 int32_t namedId = 0) {
        // On the heap, as a queued line lives on after this call. The panel clears autoDelete on a
        // line it keeps and then owns it; otherwise the line is deleted below, so a test must not
        // hold on to it.
        auto* line = new ChatReceiveMessage();
        line->channel = channel;
        line->senderId = senderId;
        line->senderName = sender;
        line->receiverId = namedId;
        line->receiverName = named;
        line->text = text;
        panel->OnReceiveCallback(line);
        if (line->autoDelete) delete line;
    }
    /// Frames with the panel's pump, as the notice layer runs it.
    void pump(int n) {
        // The frame comes first and the timer after it, with the same step of a sixtieth of a
        // second, so pump(60) is one second for the panel. frames() alone never calls the timer.
        for (int i = 0; i < n; ++i) {
            frames(1);
            panel->onTimer(1.0f / 60);
        }
    }
    // Looks at the direct children of the running scene only, in child order, so a node inside the
    // panel is not found. The pointers are plain: a caller that pumps on and still needs the node
    // must put it in an eng::Ptr first.
    template <typename T>
    std::vector<T*> onScene() const {
        std::vector<T*> found;
        for (const auto& child : eng::Director::instance().runningScene()->children())
            if (auto* hit = dynamic_cast<T*>(child.get())) found.push_back(hit);
        return found;
    }
    /// Every label's text below a node, depth first.
    static std::vector<std::string> texts(eng::Node* root) {
        // Empty labels are kept in the result, which is why the expected row titles in the tests
        // end in "". A label's own text comes before those of its children.
        std::vector<std::string> out;
        if (auto* label = dynamic_cast<eng::Label*>(root)) out.push_back(label->string());
        for (const auto& child : root->children()) {
            auto more = texts(child.get());
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

    eng::Ptr<eng::Scene> scene;
    eng::Ptr<Layer_Chat> panel;
};

} // namespace chattest
