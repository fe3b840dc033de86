// The mail screen against a fake server: what a typed receiver sends, the read marks, the read
// view's content and delete, the edit mode's selection, and the replies that rebuild the list.
#include "ui/PackageFixture.h"

#include "core/WNotifyManager.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/mail/MailMessages.h"
#include "social/mail/MailHomeLayer.h"
#include "social/mail/MailHomeState.h"
#include "social/mail/ReadMailLayer.h"
#include "social/mail/WriteMailState.h"
#include "ui/Input.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

// Gives each test a role, a connection to the fake server and a stage. The tests then drive the
// screen through its handlers, feed it replies with serve() and read what it sent from
// flushToPeer() or sentPairs().
class MailScreensTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    int32_t ownId = 0;
    void SetUp() override {
        PackageTest::SetUp();
        ownId = role().playerId;
        connect();
        scene = stage();
    }
    // The scene reference is dropped before the base class tears down, the reverse of the order in
    // SetUp.
    void TearDown() override {
        scene.reset();
        PackageTest::TearDown();
    }
    Ptr<MailHomeLayer> open(int tab = MailHomeLayer::kInbox) {
        Ptr<MailHomeLayer> mail = MailHomeLayer::node();
        // The tab is chosen before the layer joins the scene, and one frame runs before the caller
        // gets the screen.
        mail->setInitialTab(tab);
        scene->addChild(mail, 0, MailHomeLayer::kTag);
        frames(1);
        return mail;
    }
    /// An inbox page of mails with ids 1..n, the first one read; waits until the screen has it.
    void serveInbox(MailHomeLayer& mail, int n) {
        MailSendInboxMail page;
        for (int i = 1; i <= n; ++i) {
            page.mailIds.push_back(i);
            // Mail 2 has an empty theme for the test of the replacement text. Ids count from 1 but
            // rows from 0, so it stands in row 1.
            page.themes.push_back(i == 2 ? "" : "Theme " + std::to_string(i));
            page.names.push_back("Milo");
            page.timeTexts.push_back("12-29 10:0" + std::to_string(i));
            page.mailTypes.push_back(0);
            page.readFlags.push_back(i == 1);
        }
        page.page = 1;
        page.pageCount = 1;
        serve({page.peerDataToBytes()});
        // Only the row count is watched. A second page needs a different count from the one on
        // screen, or the condition holds before the new page has arrived.
        framesUntil([&] { return mail.inbox().rows() == static_cast<size_t>(n); }, 500);
    }
    size_t count(std::pair<int, int> pair) {
        const auto pairs = sentPairs();
        return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), pair));
    }
};

TEST_F(MailScreensTest, AReceiverOfDigitsIsSentAsAnIdAndAnyOtherTextAsAName) {
    // A receiver fills either the id or the name: digits alone give an id and an empty name, other
    // text gives id 0 and the name as typed, blanks included. Rows with sent false expect no
    // message at all.
    const struct {
        const char* receiver;
        const char* theme;
        bool sent;
        int32_t id;
        const char* name;
    } cases[] = {
        {"10002", "Hi", true, 10002, ""},
        {"Tove2", "Hi", true, 0, "Tove2"},
        {"12a", "Hi", true, 0, "12a"},
        {"  ", "Hi", true, 0, "  "},
        {"98765432109", "Hi", false, 0, ""}, // beyond any id: refused on the spot
        {"Tove2", "", false, 0, ""},         // no theme
        {"", "Hi", false, 0, ""},
    };
    Ptr<MailHomeLayer> mail = open(MailHomeLayer::kWrite);
    auto* write = dynamic_cast<WriteMailState*>(mail->getHomeState());
    ASSERT_NE(write, nullptr);
    // Clears what opening the screen sent, so that the first case sees only its own click.
    flushToPeer();
    for (const auto& c : cases) {
        write->setReceiver(c.receiver);
        write->setTheme(c.theme);
        write->contentField()->setString("Hello");
        write->onSendClick(nullptr);
        frames(1);
        const std::vector<MailSendMail> sent = uitest::sent<MailSendMail>(flushToPeer());
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.receiver;
        // A refused case has no message, so sent[0] must not be read.
        if (!c.sent) continue;
        EXPECT_EQ(sent[0].receiverId, c.id) << c.receiver;
        EXPECT_EQ(sent[0].receiverName, c.name) << c.receiver;
        EXPECT_EQ(sent[0].senderId, ownId);
        EXPECT_EQ(sent[0].mailType, 0);
        EXPECT_EQ(sent[0].title, c.theme);
        EXPECT_EQ(sent[0].content, "Hello");
    }
}

TEST_F(MailScreensTest, ASentMailShowsTheOutboxAndAsksForBothLists) {
    Ptr<MailHomeLayer> mail = open(MailHomeLayer::kWrite);
    flushToPeer();
    serve({MailSendMailOk().peerDataToBytes()});
    framesUntil([&] { return mail->currentTab() == MailHomeLayer::kOutbox; }, 500);
    EXPECT_EQ(mail->currentTab(), MailHomeLayer::kOutbox);
    EXPECT_EQ(mail->getHomeState()->tab(), MailHomeLayer::kOutbox);
    // The whole list is compared, so an extra request or the other order fails too. The flush
    // after opening keeps the screen's first requests out of it.
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{38, 14}, {38, 15}}));
}

TEST_F(MailScreensTest, OpeningARowMarksItReadAndTheReadViewTakesItsContent) {
    Ptr<MailHomeLayer> mail = open();
    serveInbox(*mail, 3);
    // A content with no read view open goes nowhere.
    MailSendMailContent early;
    early.content = "lost";
    serve({early.peerDataToBytes()});
    // Lets the early content arrive while no read view exists; without these frames the view
    // opened below could receive it.
    frames(50);
    flushToPeer();

    // Row 1 is mail 2, which was served unread and without a theme, so one click covers the read
    // mark, the replacement text and the content request.
    mail->onItemClick(1);
    frames(2);
    EXPECT_TRUE(mail->inbox().readFlags[1]);
    ReadMailLayer* view = mail->readView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mail().mailId, 2);
    EXPECT_FALSE(view->mail().theme.empty()) << "an empty theme shows the replacement text";
    const std::vector<MailGetMailContent> asked = uitest::sent<MailGetMailContent>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mailId, 2);

    MailSendMailContent content;
    content.content = "See you at noon.";
    content.timeText = "12-29 10:02";
    serve({content.peerDataToBytes()});
    framesUntil([&] { return view->moveable()->contentLabel() != nullptr; }, 500);
    // Stops the test if the wait ended without a label, before the next line reads through it.
    ASSERT_NE(view->moveable()->contentLabel(), nullptr);
    // The time is appended to the content after a blank line, and also stands in a label of its
    // own.
    EXPECT_EQ(view->moveable()->contentLabel()->string(), "See you at noon.  \n  \n12-29 10:02");
    EXPECT_EQ(view->moveable()->timeLabel()->string(), "12-29 10:02");

    // A page of the inbox rebuilds the list, which closes the read view.
    serveInbox(*mail, 4);
    EXPECT_EQ(mail->inbox().rows(), 4u);
    // The raw pointer in view must not be used from here on, since the rebuild has closed that
    // view.
    EXPECT_EQ(mail->readView(), nullptr);
}

TEST_F(MailScreensTest, ADeletedMailRemovesOnlyTheScreensOwnReadView) {
    Ptr<MailHomeLayer> mail = open();
    serveInbox(*mail, 2);
    Ptr<eng::Node> other = eng::Node::create();
    // A foreign node takes the read view's tag first, so removing by tag alone could hit it
    // instead of the view.
    scene->addChild(other, 0, MailHomeLayer::kReadViewTag);
    mail->onItemClick(0);
    frames(2);
    ASSERT_NE(mail->readView(), nullptr);
    mail->readView()->background()->onDeleteClick(mail->readView()->background()->deleteButton());
    // No frame or reply has come in between: the click itself disables the button.
    EXPECT_FALSE(mail->readView()->background()->deleteButton()->isEnabled())
        << "pressed twice, it sends once";
    const std::vector<MailDeleteMail> deleted = uitest::sent<MailDeleteMail>(flushToPeer());
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].mailIds, (std::vector<int32_t>{1}));

    serve({MailDeleteMailOk().peerDataToBytes()});
    framesUntil([&] { return mail->readView() == nullptr; }, 500);
    EXPECT_EQ(mail->readView(), nullptr);
    // With the read view gone, the tag now finds the foreign node, which shows that it was left in
    // place.
    EXPECT_EQ(scene->childByTag(MailHomeLayer::kReadViewTag), other.get());
    // The reply to the deletion asks for the list again, and does so once.
    EXPECT_EQ(count({38, 14}), 1u);
}

TEST_F(MailScreensTest, EditModeSelectsIdsAndDeletesThemTogether) {
    Ptr<MailHomeLayer> mail = open();
    serveInbox(*mail, 3);
    mail->startEditing();
    frames(2); // the inbox state goes at the next frame, after the press that switched
    MailUiHelper& helper = mail->getHomeState()->helper();
    ASSERT_EQ(helper.toggles().size(), 3u);
    EXPECT_FALSE(helper.deleteItem()->isEnabled());
    flushToPeer();
    helper.onDeleteClick();
    EXPECT_EQ(count({38, 7}), 0u) << "nothing ticked, nothing sent";

    helper.onAllSelectClick();
    EXPECT_EQ(helper.selection(), (std::vector<int32_t>{1, 2, 3}));
    // With every mail ticked there is nothing left to select, so this button is off until one is
    // unticked.
    EXPECT_FALSE(helper.allSelectItem()->isEnabled());
    EXPECT_TRUE(helper.deleteItem()->isEnabled());
    // Unticking one drops that id alone.
    helper.toggles()[1]->setSelectedIndex(0);
    // The toggle is set from code, so the handler is called by hand. Toggle 1 belongs to mail 2,
    // and ids 1 and 3 remain.
    helper.onCheckedChanged(helper.toggles()[1].get());
    EXPECT_EQ(helper.selection(), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(helper.allSelectItem()->isEnabled());

    helper.onDeleteClick();
    const std::vector<MailDeleteMail> deleted = uitest::sent<MailDeleteMail>(flushToPeer());
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].mailIds, (std::vector<int32_t>{1, 3}));
    // No reply has been served yet: the selection is emptied by sending, not by the server's
    // answer.
    EXPECT_TRUE(helper.selection().empty());

    helper.onFinishClick();
    frames(2);
    // The state is fetched anew, because helper came from the edit state, which has been replaced
    // by now.
    EXPECT_EQ(mail->getHomeState()->tab(), MailHomeLayer::kInbox);
    EXPECT_EQ(dynamic_cast<MailEditState*>(mail->getHomeState()), nullptr);
}

} // namespace
