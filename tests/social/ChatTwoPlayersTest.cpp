// Two players on the local server: one plays through the chat panel on the game state's
// connection, the other is a plain protocol client. Lines of the other player come to the
// closed panel as a banner and a floating line; a private line from the panel reaches the
// other player, and one to nobody comes back as the server's refusal.
#include "ChatFixture.h"

#include "core/WNotifyManager.h"
#include "server/ServerTestSupport.h"
#include "social/chat/ChatRules.h"
#include "ui/Input.h"
#include "ui/WuiMultiLabelTTF.h"
#include "ui/WuiScrollMenu.h"

using namespace chattest;
using namespace pq::chat;

namespace {

class ChatTwoPlayers : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        dir = pqtest::testFolder("chat");
        pq::server::ServerOptions options;
        options.dataDir = dir.string();
        server = std::make_unique<pq::server::LocalServer>(options);
        ASSERT_TRUE(server->start());

        WKVT_GLOBAL.setConnection(
            std::make_unique<NetSocketConnection>("127.0.0.1", server->gamePort()));
        anna = std::make_unique<pqtest::Client>(*WKVT_GLOBAL.getConnection());
        AccountRoleActorLoginOk* record = anna->enterAs("dev-anna", "Anna");
        ASSERT_NE(record, nullptr);
        *WKVT_GLOBAL.account.actorInfo = *record;
        anna->changeChannel(ChatChangeChannel::kIsland);

        bert = std::make_unique<pqtest::Client>(server->gamePort());
        ASSERT_NE(bert->enterAs("dev-bert", "Bert"), nullptr);
        bert->changeChannel(ChatChangeChannel::kIsland);
        bert->listen(16, 2);

        // A screen on the stage runs the connection's pump, as every screen does.
        screen = Layer_Frame::node();
        scene->addChild(screen.get());
        scene->setTag(106);
        buildClosed();
    }
    void TearDown() override {
        screen = nullptr;
        anna.reset();
        bert.reset();
        ChatTest::TearDown();
        WKVT_GLOBAL.setConnection(nullptr);
        if (server) server->stop();
        std::filesystem::remove_all(dir);
    }
    /// Frames with the pump until the condition holds (real sockets: a little real time too).
    bool until(const std::function<bool()>& done) {
        for (int i = 0; i < 1500; ++i) {
            WKVT_GLOBAL.getConnection()->sendListener();
            pump(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void bertSays(int32_t channel, const std::string& text) {
        auto line = std::make_unique<ChatSendMessage>();
        line->channel = channel;
        line->text = text;
        ASSERT_NE(bert->ask(std::move(line), 16, 2), nullptr);
    }

    std::filesystem::path dir;
    std::unique_ptr<pq::server::LocalServer> server;
    std::unique_ptr<pqtest::Client> anna, bert;
    eng::Ptr<Layer_Frame> screen;
};

TEST_F(ChatTwoPlayers, TheOtherPlayersLinesShowOverTheScreenWhileThePanelIsClosed) {
    bertSays(kWorld, "hello everyone");
    ASSERT_TRUE(until([&] { return !onScene<Chat_WorldMessageShow>().empty(); }));
    EXPECT_EQ(onScene<Chat_WorldMessageShow>()[0]->label()->getString(), "Bert:hello everyone");

    bertSays(kCurrentScene, "nice island");
    ASSERT_TRUE(until([&] { return !onScene<Chat_CurMessageShow>().empty(); }));
    EXPECT_EQ(onScene<Chat_CurMessageShow>()[0]->label()->string(), "[Here]Bert:nice island");
    EXPECT_EQ(panel->messageArea()->rowCount(kAllTab), 2u) << "and both are listed";
}

TEST_F(ChatTwoPlayers, APrivateLineFromThePanelReachesTheOtherPlayerOnly) {
    open();
    Chat_Send* bar = panel->sendBar();
    bar->selectChannelTag(kPrivate);
    bar->nameBox()->setString("Bert");
    bar->messageInput()->setString("psst, Bert");
    bar->onClickGlobalMenu(bar->getGlobalMenuItemByTag(Chat_Send::kSendButton));
    ASSERT_TRUE(until([&] { return panel->messageArea()->rowCount(kPrivateTab) == 1; }));
    auto row = texts(panel->messageArea()->list(kPrivateTab)->childAt(0));
    EXPECT_EQ(row[1], "you");
    EXPECT_EQ(row[3], "Bert");
    ASSERT_NE(bert->waitFor(16, 2), nullptr);
    EXPECT_EQ(static_cast<ChatReceiveMessage*>(bert->waitFor(16, 2))->text, "psst, Bert");

    // Nobody by that name: the server refuses under the request's pair, and the refusal shows.
    uitest::clearNotices();
    bar->nameBox()->setString("7up");
    bar->messageInput()->setString("anyone?");
    bar->onClickGlobalMenu(bar->getGlobalMenuItemByTag(Chat_Send::kSendButton));
    ASSERT_TRUE(until([&] { return uitest::UiTest::queued() > 0; }));
    EXPECT_EQ(WNotifyManager::shareNotifyManager()->frontMsg()->text, "That player is not online.");
    EXPECT_EQ(panel->messageArea()->rowCount(kPrivateTab), 1u);
}

} // namespace
