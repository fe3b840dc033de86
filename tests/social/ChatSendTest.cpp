// The input bar: whom a private line goes to, what a world line without a speaker does, the
// input limits by channel and language, and the channel pop-up.
#include "ChatFixture.h"

#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "engine/MenuItem.h"
#include "protocol/error/ErrorMessages.h"
#include "social/chat/ChatRules.h"
#include "ui/Input.h"
#include "ui/WuiTextFieldTTF.h"

using namespace chattest;
using namespace pq::chat;

namespace {

/// The bar with its sending recorded instead of going to a connection.
class RecordingBar : public Chat_Send {
public:
    static eng::Ptr<RecordingBar> create() {
        return eng::Ptr<RecordingBar>::adopt(new RecordingBar());
    }
    // Takes ownership of the message and does not call the base, so nothing reaches a connection.
    // Both flags are ignored.
    void Send(AbstractData* message, bool, bool) override { sent.emplace_back(message); }
    // Owns the messages in the order they were sent. Tests clear it to count from a known point,
    // which also destroys the messages lastLine() pointed to.
    std::vector<std::unique_ptr<AbstractData>> sent;
};

class ChatSendTest : public ChatTest {
protected:
    // The bar must be on the scene for a frame before the list is cleared, because entering
    // already sends a request.
    void SetUp() override {
        ChatTest::SetUp();
        bar = RecordingBar::create();
        scene->addChild(bar.get());
        frames(1);
        bar->sent.clear(); // the speaker counts asked on entering
    }
    // The SMS codes live in the global state and would otherwise carry over into the next test.
    void TearDown() override {
        bar = nullptr;
        WKVT_GLOBAL.keepSmsCodeList(nullptr);
        ChatTest::TearDown();
    }
    // Calls the menu handler directly with the tagged item, so no touch has to be simulated.
    void press(int tag) { bar->onClickGlobalMenu(bar->getGlobalMenuItemByTag(tag)); }
    // Null means either that nothing was sent or that the last message is of another type. The
    // pointer belongs to the bar's list.
    const ChatSendMessage* lastLine() const {
        return bar->sent.empty() ? nullptr
                                 : dynamic_cast<const ChatSendMessage*>(bar->sent.back().get());
    }
    // Returns a copy, which stays valid after the notices are cleared, and an empty text when no
    // notice waits.
    static std::string frontNotice() {
        const NOTIFY_MSG* notice = WNotifyManager::shareNotifyManager()->frontMsg();
        return notice ? notice->text : std::string();
    }
    // Reads the limit from the text field itself, so the tests see what is really in force and not
    // just what the rule returns.
    int limit() const { return bar->messageInput()->textField()->maxCount(); }

    eng::Ptr<RecordingBar> bar;
};

TEST_F(ChatSendTest, APrivateReceiverTravelsAsAnIdOnlyWhenAllDigits) {
    const struct {
        const char* nameBox;
        bool sent;
        const char* name;
        int32_t id;
    } cases[] = {
        {"12345", true, "", 12345}, {"7up", true, "7up", -1}, {"Cleo", true, "Cleo", -1},
        {"", false, "", 0},         {"0", false, "", 0},      {"99999999999", false, "", 0},
    };
    bar->selectChannelTag(kPrivate);
    ASSERT_NE(bar->nameBox(), nullptr);
    for (const auto& c : cases) {
        // Both are emptied for each row, so a notice or a line from the row before cannot satisfy
        // the checks.
        uitest::clearNotices();
        bar->sent.clear();
        bar->nameBox()->setString(c.nameBox);
        bar->messageInput()->setString("psst");
        press(Chat_Send::kSendButton);
        if (!c.sent) {
            EXPECT_TRUE(bar->sent.empty()) << c.nameBox;
            EXPECT_EQ(frontNotice(), "Name or ID") << c.nameBox;
            // A refusal leaves the typed text in place, so only the receiver has to be entered
            // again.
            EXPECT_EQ(bar->messageInput()->getString(), "psst") << c.nameBox;
            continue;
        }
        const ChatSendMessage* line = lastLine();
        ASSERT_NE(line, nullptr) << c.nameBox;
        EXPECT_EQ(line->channel, kPrivate);
        EXPECT_EQ(line->targetName, c.name) << c.nameBox;
        EXPECT_EQ(line->targetId, c.id) << c.nameBox;
        EXPECT_EQ(line->text, "psst");
        EXPECT_EQ(bar->messageInput()->getString(), "") << "emptied after sending";
    }
}

// The bar remembers the picked id 88, but the line still goes out by name with id -1, because the
// name box holds \"Cleo\" and not digits.
TEST_F(ChatSendTest, AFriendPickedOrAPrivateTalkIsSentByName) {
    std::function<void(int, const std::string&)> picked;
    // The stub keeps the callback instead of showing a picker, so the test chooses the friend
    // itself once the button has been pressed.
    pq::navigation().friendPicker.fill([&](std::function<void(int, const std::string&)> p) {
        picked = std::move(p);
        return eng::Node::create();
    });
    bar->setPrivateTalk("Bert");
    EXPECT_EQ(bar->channel(), kPrivate);
    EXPECT_EQ(bar->nameBox()->getString(), "Bert");
    EXPECT_TRUE(Chat_Send::s_bIsvisible);
    press(Chat_Send::kFriendsButton);
    ASSERT_TRUE(picked);
    picked(88, "Cleo");
    EXPECT_EQ(bar->targetId(), 88);
    EXPECT_EQ(bar->nameBox()->getString(), "Cleo");
    bar->messageInput()->setString("hello");
    press(Chat_Send::kSendButton);
    ASSERT_NE(lastLine(), nullptr);
    EXPECT_EQ(lastLine()->targetName, "Cleo");
    EXPECT_EQ(lastLine()->targetId, -1);
}

TEST_F(ChatSendTest, AnEmptyMessageIsNotSent) {
    bar->messageInput()->setString("");
    press(Chat_Send::kSendButton);
    EXPECT_TRUE(bar->sent.empty());
    EXPECT_EQ(frontNotice(), "Type a message");
    uitest::clearNotices();
    // Only the language changes between the two presses, so the different wording must be looked
    // up at the time of the press.
    WKVT_GLOBAL.language = "ja";
    press(Chat_Send::kSendButton);
    EXPECT_EQ(frontNotice(), "Type first");
}

// Follows the whole chain: refused line, question, buy dialog, then a new request for the counts.
// The stubs store every request, and the test plays the player's answers by calling the stored
// callbacks.
TEST_F(ChatSendTest, WithoutASpeakerTheBarOffersToBuyAndKeepsTheText) {
    std::vector<pq::TipsBoxRequest> asked;
    std::vector<pq::BuyDialogRequest> dialogs;
    pq::navigation().tipsBox.fill([&](const pq::TipsBoxRequest& r) {
        asked.push_back(r);
        return eng::Node::create();
    });
    pq::navigation().buyDialog.fill([&](const pq::BuyDialogRequest& r) {
        dialogs.push_back(r);
        return eng::Node::create();
    });
    auto codes = std::make_unique<PurchaseGetSmsCodeListOk>();
    codes->smsIds = {1, 2};
    // Both remark lists run parallel to the ids: entry 0 belongs to the plain speaker and entry 1
    // to the colour speaker.
    codes->remarks1 = {"SMS speakers?", "SMS colour?"};
    codes->remarks2 = {"No speaker left. Buy?", "No colour speaker left. Buy?"};
    WKVT_GLOBAL.keepSmsCodeList(std::move(codes));
    WKVT_GLOBAL.account.actorInfo->suona = 0;
    frames(1); // the bar copies the counts from the role record
    bar->selectChannelTag(kWorld);
    bar->messageInput()->setString("hello all");
    press(Chat_Send::kSendButton);
    EXPECT_TRUE(bar->sent.empty());
    EXPECT_EQ(bar->messageInput()->getString(), "hello all");
    // The size is asserted first, because the lines below index into the list.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].layout, BuyModeInfo::kQuestionLayout);
    EXPECT_EQ(asked[0].message, "No speaker left. Buy?") << "without SMS: the second remark";

    asked[0].answer(3); // cancel: nothing
    EXPECT_TRUE(dialogs.empty());
    asked[0].answer(BuyModeInfo::kConfirm);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].shopKind, BuyModeInfo::kShopKind);
    EXPECT_EQ(dialogs[0].itemId, 1);
    EXPECT_EQ(dialogs[0].iconPath, "shopitems/suona.png");
    ASSERT_TRUE(dialogs[0].bought);
    dialogs[0].bought();
    ASSERT_EQ(bar->sent.size(), 1u);
    auto* ask = dynamic_cast<ChatGetSpeakerNum*>(bar->sent[0].get());
    ASSERT_NE(ask, nullptr) << "bought: the counts are asked again";
    EXPECT_EQ(ask->playerId, kOwnId);

    // The colour channel buys colour speakers; a bar gone by then is not called.
    WKVT_GLOBAL.account.actorInfo->colorsuona = 0;
    frames(1);
    bar->selectChannelTag(kColour);
    bar->messageInput()->setString("shine");
    press(Chat_Send::kSendButton);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].message, "No colour speaker left. Buy?");
    asked[1].answer(BuyModeInfo::kConfirm);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].itemId, 437);
    // The callback is copied out, then both the scene's hold on the bar and the fixture's are
    // dropped before it runs.
    std::function<void()> late = dialogs[1].bought;
    bar->removeFromParent(true);
    bar = nullptr;
    // There is no bar left to inspect, so the check is simply that this call returns without
    // touching it.
    late();
}

// The channel is selected again after the language changes, and the limit is read after that.
// World goes from 20 to 40 and the current scene from 40 to 80.
TEST_F(ChatSendTest, InputLimitsFollowTheChannelAndTheWayPrivateTalkStarted) {
    bar->selectChannelTag(kWorld);
    EXPECT_EQ(limit(), 20);
    bar->selectChannelTag(kCurrentScene);
    EXPECT_EQ(limit(), 40);
    WKVT_GLOBAL.language = "en";
    bar->selectChannelTag(kWorld);
    EXPECT_EQ(limit(), 40);
    bar->selectChannelTag(kCurrentScene);
    EXPECT_EQ(limit(), 80);
    EXPECT_FALSE(Chat_Send::s_bIsvisible);

    WKVT_GLOBAL.language = "ja";
    bar->setPrivateTalk("Bert");
    // The same channel has two limits in this language: 40 when the talk starts from another
    // screen, 80 when kPrivate is chosen in the pop-up.
    EXPECT_EQ(limit(), 40);
    press(Chat_Send::kChannelButton);
    ASSERT_TRUE(bar->isPopOpen());
    // Activating the item runs its own handler, so the closing of the pop-up is covered as well as
    // the channel change.
    bar->getSendPop()->itemForChannel(kPrivate)->activate();
    EXPECT_EQ(limit(), 80);
    EXPECT_FALSE(bar->isPopOpen()) << "choosing closes the pop-up";

    bar->selectChannelTag(5);
    EXPECT_EQ(bar->channel(), 5) << "a channel the pop-up lacks only changes the channel";
    // The limit of 80 is left over from the private channel chosen before.
    EXPECT_EQ(limit(), 80);

    // However the inputs were rebuilt, typed text stays dark on their light fields.
    bar->setPrivateTalk("Cleo");
    for (Input* input : {bar->messageInput(), bar->nameBox()})
        EXPECT_LT(input->textField()->textColor().r, 128);
}

TEST_F(ChatSendTest, TheChannelButtonOpensAndClosesThePopUp) {
    press(Chat_Send::kChannelButton);
    EXPECT_TRUE(bar->isPopOpen());
    press(Chat_Send::kChannelButton);
    EXPECT_FALSE(bar->isPopOpen());
}

// The reply is handed straight to the bar, and a result of true says it was taken. One count is
// read back from the bar, the other from the role record.
TEST_F(ChatSendTest, SpeakerCountsComeFromTheReplyAndGoToTheRoleRecord) {
    // As received: the class stores no pair of its own, the head gives it 16/6.
    ChatGetSpeakerNumOk counts;
    counts.main = 16;
    counts.sub = 6;
    counts.suona = 9;
    counts.colorsuona = 4;
    EXPECT_TRUE(bar->OnReceiveCallback(&counts));
    EXPECT_EQ(bar->speakers(), 9);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->colorsuona, 4);
}

} // namespace
