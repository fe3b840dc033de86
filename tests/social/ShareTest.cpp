// The share pop-up against a fake server and a fake share service: it asks for the prepared
// message only when the account has none, refuses a blank text, posts what was typed, and on
// the platform's answers (handled a frame later) reports the share and the poster's id, then
// closes; an answer for a closed pop-up reaches nothing. The link label's split rule and what
// a press opens.
#include "ui/PackageFixture.h"

#include "core/DeviceServices.h"
#include "core/ShareService.h"
#include "core/WNotifyManager.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "social/share/SendWeibo.h"
#include "social/share/WebLabel.h"
#include "ui/Input.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

/// Takes posts without answering; the test answers through the delegate id it kept.
struct FakeShare final : pq::ShareService {
    // Copies of the posts, so a test can read them after the pop-up that sent them has closed.
    std::vector<pq::SharePost> posts;
    // The id passed with the latest call of either kind; both overwrite it, so it names the last
    // caller. The test answers to this id.
    int delegate = 0;
    // Grows by one with each request and is never reset here; the test that runs several cases
    // sets it back to 0 itself.
    int idRequests = 0;
    bool post(int who, const pq::SharePost& post) override {
        delegate = who;
        posts.push_back(post);
        // Accepted, but with no answer sent: the pop-up stays in its sending state until the test
        // calls a deliver function of SinaWeiboDelegate.
        return true;
    }
    bool requestUserId(int who) override {
        delegate = who;
        ++idRequests;
        return true;
    }
};

// Records the links in the order they are opened; nothing leaves the test program.
struct FakeBrowser final : pq::DeviceServices {
    std::vector<std::string> opened;
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// value1 becomes the text the pop-up starts with, value2 the post's picture link and appAccount
// the account to follow. The tests compare with these exact strings, so a change here must be
// repeated there.
BulletintGetWeiboInfoOk settings() {
    BulletintGetWeiboInfoOk info;
    info.value1 = "Come and play";
    info.value2 = "https://example.test/pic.png";
    info.appAccount = "Island";
    return info;
}

class ShareTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    // googletest builds a new fixture for each test, so the posts and the counter start empty. The
    // service pointer set in SetUp points at this member and must not outlive it.
    FakeShare share;
    void SetUp() override {
        PackageTest::SetUp();
        pq::setShareService(&share);
        // The settings and the notices live in globals that outlast a test. Left-over settings
        // would stop the pop-up from asking, and a left-over notice would be taken for this test's
        // own.
        WKVT_GLOBAL.account.weiboInfo.reset();
        WNotifyManager::shareNotifyManager()->clearAllNotify();
        connect();
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        // The fake dies with the fixture, so the global pointer to it is taken back first.
        pq::setShareService(nullptr);
        WKVT_GLOBAL.account.weiboInfo.reset();
        PackageTest::TearDown();
    }
    // Attaches a new pop-up and runs one frame, so that it has started when the caller gets it.
    // The returned Ptr keeps it alive after it closes, which lets tests ask for its parent
    // afterwards.
    Ptr<SendWeibo> open() {
        Ptr<SendWeibo> dialog = SendWeibo::node();
        scene->addChild(dialog, 3, 195);
        frames(1);
        return dialog;
    }
    // Counts one main and sub pair among the messages sent since the last look. Looking empties
    // the record: the first test gets 1 for {11, 7} and then 0, although that request was sent
    // earlier in the same test. Two counts in a row therefore do not see the same messages.
    size_t count(std::pair<int, int> pair) {
        const auto pairs = sentPairs();
        return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), pair));
    }
    Ptr<SendWeibo> openWithSettings() {
        // Must come before open(): the pop-up finds the settings in place and has its text from
        // the start.
        WKVT_GLOBAL.account.weiboInfo = std::make_unique<BulletintGetWeiboInfoOk>(settings());
        return open();
    }
};

TEST_F(ShareTest, WithoutSettingsItAsksOnceAndFillsTheTextWhenTheyArrive) {
    Ptr<SendWeibo> dialog = open();
    dialog->onReleaseClick(); // before the settings: nothing to post with
    EXPECT_TRUE(share.posts.empty());
    serve({settings().peerDataToBytes()});
    // The outcome of the wait is not looked at here; the same condition is checked again below,
    // and that check reports a wait that ran out.
    framesUntil([&] { return dialog->input()->getString() == "Come and play"; }, 500);
    EXPECT_EQ(dialog->input()->getString(), "Come and play");
    ASSERT_NE(WKVT_GLOBAL.account.weiboInfo, nullptr);
    EXPECT_EQ(WKVT_GLOBAL.account.weiboInfo->appAccount, "Island");
    // One request over the whole wait. This count also empties the record, so the 0 expected below
    // covers the second pop-up alone.
    EXPECT_EQ(count({11, 7}), 1u);

    Ptr<SendWeibo> second = open();
    EXPECT_EQ(second->input()->getString(), "Come and play");
    EXPECT_EQ(count({11, 7}), 0u) << "the account's settings serve the next pop-up";
}

TEST_F(ShareTest, ABlankTextIsRefusedAndATypedOneIsPostedAsTyped) {
    Ptr<SendWeibo> dialog = openWithSettings();
    auto* notices = WNotifyManager::shareNotifyManager();
    for (const char* blank : {"", "   "}) {
        dialog->input()->setString(blank);
        dialog->onReleaseClick();
        // An assertion that stops the test, because the next line reads through the popped
        // message. Popping it also makes sure that the notice seen in the second round was raised
        // by the second text.
        ASSERT_NE(notices->frontMsg(), nullptr) << '"' << blank << '"';
        EXPECT_EQ(notices->popMsg()->text, "Please type something first.");
    }
    EXPECT_TRUE(share.posts.empty());

    // The leading spaces matter: a text of nothing but spaces is refused, yet spaces before words
    // must reach the post untrimmed.
    dialog->input()->setString("  my own words");
    dialog->onReleaseClick();
    ASSERT_EQ(share.posts.size(), 1u);
    EXPECT_EQ(share.posts[0].text, "  my own words");
    EXPECT_EQ(share.posts[0].pictureLink, "https://example.test/pic.png");
    EXPECT_EQ(share.posts[0].followAccount, "Island");
    EXPECT_TRUE(notices->hasLoadingMsg()) << "the sending notice stays until an answer";
    // No answer comes in this test, so the sending notice is taken off the shared manager by hand.
    notices->popLoadingMsg();
}

TEST_F(ShareTest, ThePostAndCancelButtonsAnswerTouches) {
    Ptr<SendWeibo> dialog = openWithSettings();
    // The close button of the corner and the cancel button share their tag: the wider one.
    auto button = [&](int tag) {
        // Stays null when nothing matches, which the assertions below catch before centreOf()
        // reads it. With several matches the last one wins. The cast is unchecked and relies on
        // the wide children with these tags being menu items.
        eng::MenuItem* found = nullptr;
        for (const Ptr<eng::Node>& child : dialog->globalMenu()->children())
            if (child->tag() == tag && child->contentSize().width > 100)
                found = static_cast<eng::MenuItem*>(child.get());
        return found;
    };
    ASSERT_NE(button(UI_PushSceneFrame::OkButton), nullptr);
    ASSERT_NE(button(UI_PushSceneFrame::CloseButton), nullptr);
    tap(centreOf(button(UI_PushSceneFrame::OkButton)));
    EXPECT_EQ(share.posts.size(), 1u);
    // Pressed while the post still waits for its answer: cancelling closes the pop-up without one.
    tap(centreOf(button(UI_PushSceneFrame::CloseButton)));
    EXPECT_EQ(dialog->parent(), nullptr);
    WNotifyManager::shareNotifyManager()->popLoadingMsg();
}

TEST_F(ShareTest, TheAnswersReportTheShareAndTheIdThenClose) {
    // An id is reported when both strings are filled: "u-77" with "token" gives one report, and
    // leaving either of them empty gives none.
    const struct {
        const char* userId;
        const char* second;
        size_t reports;
    } cases[] = {{"u-77", "token", 1}, {"", "token", 0}, {"u-77", "", 0}};
    for (const auto& c : cases) {
        Ptr<SendWeibo> dialog = openWithSettings();
        (void)sentPairs();
        dialog->onReleaseClick();
        // The answer goes to the id the fake kept from the post, as the platform's would.
        SinaWeiboDelegate::deliverSendSuccess(share.delegate);
        EXPECT_EQ(count({20, 20}), 0u) << "answers wait for the pop-up's next frame";
        frames(1);
        EXPECT_EQ(count({20, 20}), 1u);
        // The handled send success leads to one request for the poster's id; the fake takes over
        // the delegate id of that call for the next answer.
        EXPECT_EQ(share.idRequests, 1);
        SinaWeiboDelegate::deliverAuthorizeSuccess(share.delegate, c.userId, c.second);
        frames(1);
        const auto sent = sentMessages();
        // {21, 45} is the message that carries the poster's id. Full messages are read here, and
        // they are picked out by main and sub number.
        const size_t reports = static_cast<size_t>(std::count_if(
            sent.begin(), sent.end(), [](const Sent& s) { return s.main == 21 && s.sub == 45; }));
        EXPECT_EQ(reports, c.reports) << c.userId << "/" << c.second;
        EXPECT_EQ(dialog->reportedUserId(), c.reports ? c.userId : "");
        EXPECT_EQ(dialog->parent(), nullptr) << "closes either way";
        // One fake serves all three cases, so the counter is put back for the next check against
        // 1.
        share.idRequests = 0;
        WNotifyManager::shareNotifyManager()->popLoadingMsg();
    }
}

TEST_F(ShareTest, AnAnswerAfterThePopUpIsGoneReachesNothing) {
    // A plain number, so it can be kept after the pop-up is gone without holding it alive.
    int handle = 0;
    {
        Ptr<SendWeibo> dialog = openWithSettings();
        dialog->onReleaseClick();
        handle = share.delegate;
        // Takes the pop-up off the scene; the end of the block then drops this test's own Ptr to
        // it, before the answers are delivered.
        dialog->removeFromParent(true);
    }
    frames(2);
    (void)sentPairs();
    SinaWeiboDelegate::deliverSendSuccess(handle);
    SinaWeiboDelegate::deliverAuthorizeSuccess(handle, "u-1", "t");
    // Answers are handled a frame late, so frames must run before an empty record proves anything.
    frames(2);
    EXPECT_TRUE(sentPairs().empty());
    WNotifyManager::shareNotifyManager()->popLoadingMsg();
}

TEST(WebLabelSplit, LinksBecomeLinesOfTheirOwn) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {}},
        {"no link here", {"no link here"}},
        {"see http://a.b/c now", {"see ", "http://a.b/c", " now"}},
        {"at the end https://x.y", {"at the end ", "https://x.y"}},
        {"http://x.y\u4e2d\u6587", {"http://x.y", "\u4e2d\u6587"}},
        {"http://a\nhttp://b\r\nc", {"http://a", "\n", "http://b", "\r\nc"}},
        {"httpx", {"httpx"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        WebLabel::SplitLabelString(c.text, pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

class WebLabelTest : public hubtest::PackageTest {};

TEST_F(WebLabelTest, OnlyTheLinkLinesReactAndOnlyWebLinksOpen) {
    FakeBrowser browser;
    pq::setDeviceServices(&browser);
    Ptr<WebLabel> label =
        WebLabel::labelWithString("go http://a.b/c or httpfoo://d and https://e.f",
                                  eng::Size(400, 0), eng::TextAlign::Left, "Arial", 20);
    ASSERT_NE(label, nullptr);
    std::vector<std::string> enabled;
    // Above the first line's place, so a first line at y 0 passes; from then on each line must lie
    // strictly below the one before.
    float lastTop = 1;
    for (const Ptr<eng::Node>& child : label->children()) {
        auto* item = dynamic_cast<eng::MenuItemLabel*>(child.get());
        ASSERT_NE(item, nullptr);
        EXPECT_LT(item->position().y, lastTop) << "stacked downwards";
        lastTop = item->position().y;
        if (item->isEnabled()) {
            enabled.push_back(static_cast<eng::Label*>(item->label())->string());
            label->onWebsiteClick(item);
        }
    }
    EXPECT_EQ(enabled, (std::vector<std::string>{"http://a.b/c", "httpfoo://d", "https://e.f"}));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"http://a.b/c", "https://e.f"}))
        << "a line that only begins with \"http\" is not a web link";
    // The browser is a local of this test, so the global pointer is cleared before it goes.
    pq::setDeviceServices(nullptr);
}

} // namespace
