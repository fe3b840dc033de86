// The user-notice queue: order, the one loading slot, clearing, the registered display and the
// table from notice id to client-text key.
#include "GameStateFixture.h"

using namespace coretest;

namespace {

class NoticeTest : public GameStateTest {
protected:
    // There is one manager for the whole program, so what a test queues or registers is shared
    // state.
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
};

// Stores the pressed code in the int that the notice's user pointer leads to.
void pressed(void* user, int code, int, int) {
    *static_cast<int*>(user) = code;
}

TEST_F(NoticeTest, QueueIsFirstInFirstOutAndKeepsCallbacks) {
    EXPECT_EQ(notices.frontMsg(), nullptr);
    EXPECT_EQ(notices.popMsg(), nullptr);
    int seen = 0;
    notices.SendNotifyToShow("one", WNotifyManager::kFadingText, nullptr, nullptr);
    notices.SendNotifyToShow("two", WNotifyManager::kMessageBox, &pressed, &seen);
    notices.SendNotifyToShow("three", 9, nullptr, nullptr);
    ASSERT_NE(notices.frontMsg(), nullptr);
    EXPECT_EQ(notices.frontMsg()->text, "one");
    EXPECT_EQ(notices.queuedCount(), 3u) << "frontMsg leaves the notice queued";

    EXPECT_EQ(notices.popMsg()->text, "one");
    auto two = notices.popMsg();
    EXPECT_EQ(two->kind, WNotifyManager::kMessageBox);
    // The popped notice carries the callback and its user pointer, and the caller runs it. The
    // pointer is handed on as given, so seen must still be alive here.
    two->callback(two->user, 2, 0, 0);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(notices.popMsg()->kind, 9) << "any kind is queued; the layer drops unknown ones";
    EXPECT_EQ(notices.popMsg(), nullptr);
}

// The first loading notice takes the slot. The second finds it taken and joins the queue like any
// other, which puts it between "box" and "fade".
TEST_F(NoticeTest, OneLoadingNoticeWaitsApartAndASecondQueuesBehindTheOthers) {
    notices.SendNotifyToShow("box", WNotifyManager::kMessageBox);
    notices.SendNotifyToShow("loading 1", WNotifyManager::kLoading);
    notices.SendNotifyToShow("loading 2", WNotifyManager::kLoading);
    notices.SendNotifyToShow("fade", WNotifyManager::kFadingText);

    EXPECT_TRUE(notices.hasLoadingMsg());
    std::vector<std::string> order;
    // Draining the queue does not touch the slot, so "loading 1" is still there afterwards.
    while (auto n = notices.popMsg())
        order.push_back(n->text);
    EXPECT_EQ(order, (std::vector<std::string>{"box", "loading 2", "fade"}));

    auto loading = notices.popLoadingMsg();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->text, "loading 1");
    EXPECT_EQ(notices.popLoadingMsg(), nullptr) << "taking it empties the slot";
    notices.SendNotifyToShow("loading 3", WNotifyManager::kLoading);
    // The count covers the queue only, so 0 proves that the notice went to the slot.
    EXPECT_EQ(notices.queuedCount(), 0u) << "a free slot takes the next loading notice";
}

// Clearing empties the queue but not the slot: a pending request still needs its indicator.
TEST_F(NoticeTest, ClearingLeavesThePendingLoadingNotice) {
    notices.SendNotifyToShow("loading", WNotifyManager::kLoading);
    notices.SendNotifyToShow("a", WNotifyManager::kFadingText);
    notices.SendNotifyToShow("b", WNotifyManager::kFadingText);
    notices.clearAllNotify();
    EXPECT_EQ(notices.frontMsg(), nullptr);
    EXPECT_TRUE(notices.hasLoadingMsg());
}

// Counts the calls that reach it. It has no destructor of its own, so unregistering when it goes
// is the work of the base class.
struct Display : pq::NoticeDisplay {
    int ended = 0;
    void EndLoading() override { ++ended; }
};

TEST_F(NoticeTest, AReplyBeforeTheIndicatorShowsEndsTheRequestToo) {
    notices.SendNotifyToShow("loading", WNotifyManager::kLoading);
    // With the notice still waiting in the slot, ending the loading must remove it there;
    // otherwise the indicator would appear later with no reply left to end it.
    notices.EndShowLoading();
    EXPECT_FALSE(notices.hasLoadingMsg()) << "no indicator may show after its reply";
}

TEST_F(NoticeTest, EndShowLoadingReachesTheRegisteredDisplayUntilItGoes) {
    notices.EndShowLoading(); // none registered: nothing
    {
        // The inner scope ends the display's life while it is still registered.
        Display display;
        notices.RegisterErrShowLayer(&display);
        notices.EndShowLoading();
        EXPECT_EQ(display.ended, 1);
        EXPECT_EQ(notices.registeredErrShowLayer(), &display);
    }
    EXPECT_EQ(notices.registeredErrShowLayer(), nullptr) << "a destroyed display unregisters";
    // The manager must not call through the pointer to the destroyed display.
    notices.EndShowLoading();

    Display kept, other;
    notices.RegisterErrShowLayer(&kept);
    { Display gone; } // never registered: leaves the registration alone
    // A display that goes clears the registration only if it is the registered one.
    EXPECT_EQ(notices.registeredErrShowLayer(), &kept);
    // A new registration replaces the old one without an unregister in between, and null takes it
    // away.
    notices.RegisterErrShowLayer(&other);
    notices.RegisterErrShowLayer(nullptr);
}

TEST_F(NoticeTest, NotifyStringsComeFromTheKeyTable) {
    env.writePackage({{"gameResources/clientText_zh-Hans.plist",
                       "<plist><dict>"
                       "<key>E_G_NOTIFY_SYS_LOSTNET</key><string>lost</string>"
                       "<key>E_G_NOTIFY_SYS_CONNENTNET</key><string>connecting</string>"
                       "<key>E_GET_FUN_OVER</key><string>over</string>"
                       "<key>E_TBLOGON_TIP</key><string>tb</string>"
                       "</dict></plist>"}});
    Account account;
    // The lookups below read the loaded texts, so the package must be written and loaded first.
    account.loadClientTexts("zh-Hans");
    EXPECT_EQ(WNotify::GetNotifyString(0), "lost");
    EXPECT_EQ(WNotify::GetNotifyString(1), "connecting");
    EXPECT_EQ(WNotify::GetNotifyString(63), "tb");
    EXPECT_EQ(WNotify::GetNotifyString(66), "over");
    // 59 and 62 are gaps inside the table, -1 and 67 lie just outside it, as 66 is the last id
    // with a key. All of them give a null key and an empty text.
    for (int id : {59, 62, -1, 67, 1000}) {
        EXPECT_EQ(WNotify::notifyKey(id), nullptr) << id;
        EXPECT_EQ(WNotify::GetNotifyString(id), "") << id;
    }
    // Ids close to the gaps are checked by key, for example 58 and 60 around 59, so an entry
    // slipping by one place would show.
    EXPECT_STREQ(WNotify::notifyKey(47), "E_ROOM_FORVIP");
    EXPECT_STREQ(WNotify::notifyKey(58), "E_91LOGON_TIP");
    EXPECT_STREQ(WNotify::notifyKey(60), "E_NOTIFY_ISLAND_OPENLEVEL");
    EXPECT_STREQ(WNotify::notifyKey(64), "E_TEACH_ATTACK_NOTIFY");
    EXPECT_EQ(WNotify::GetNotifyString(6), "") << "a key the dictionary lacks";
}

} // namespace
