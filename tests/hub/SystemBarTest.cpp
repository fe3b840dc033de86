/*
 * Drives the system bar from both sides: taps land on button centres, replies are served as
 * encoded messages, and the results are read from the scene, the sent messages and WKVT_GLOBAL.
 * The account, the tutorial step and the language are prepared first, because the bar reads them
 * while it enters in open(). Served replies take some frames to arrive, so a test runs frames
 * until the global state shows them and only then looks at badges or hints. Tests that start the
 * tutorial or install a hook or hint object undo that at their end, since this state lies outside
 * the test class.
 */
#include "ui/PackageFixture.h"

#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hub/UI_SysFunction.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/mail/MailMessages.h"
#include "ui/MenuTable.h"
#include "ui/WDialog.h"
#include "ui/WuiNumberTips.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/OptionalTeach.h"

#include <gtest/gtest.h>

using eng::Vec2;
using pq::navigation;

namespace {

// Stands in for the chat panel. Being a node as well lets the scene parent it, and the empty
// overrides keep timers and touch handling out of the test.
struct FakeChat : eng::Node, pq::ChatPanel {
    void onTimer(float) override {}
    void enableTouch() override {}
};

class SystemBarTest : public hubtest::PackageTest {
protected:
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<UI_SysFunction> bar;

    /// The bar on a scene with the island's tag (or another), entered.
    UI_SysFunction& open(int sceneTag = pq::SceneTag::Island) {
        // The scene is staged once and reused, so a test may call open() again with another tag or
        // tutorial step. The previous bar is taken off first, which leaves one bar to receive
        // taps.
        if (!scene) scene = stage();
        scene->setTag(sceneTag);
        if (bar) bar->removeFromParent(true);
        bar = UI_SysFunction::node();
        scene->addChild(bar, 2);
        frames(2);
        return *bar;
    }
    void tapButton(int tag) { tap(centreOf(bar->button(tag))); }
    // Tells three states apart: -1 when the button has no WuiNumberTips under that tag, 0 for a
    // badge with nothing drawn in it, and otherwise the number of child nodes. The result is not
    // the number shown: a mail count of 2 gives 3.
    int badgeOn(int buttonTag, int badgeTag) {
        auto* badge = dynamic_cast<WuiNumberTips*>(bar->button(buttonTag)->childByTag(badgeTag));
        if (!badge) return -1;
        return int(badge->childCount());
    }
};

TEST_F(SystemBarTest, EachButtonOpensItsPopupOverTheRunningSceneWithItsTag) {
    struct Case {
        int button;
        // Pointer to the Navigation entry behind the button, so one loop can fill the six entries
        // with plain nodes and another can tap the six buttons.
        pq::PopupEntry pq::Navigation::*entry;
        int tag;
    } cases[] = {
        {UI_SysFunction::Recharge, &pq::Navigation::payLayer, 172},
        {UI_SysFunction::Shop, &pq::Navigation::shopPopup, 108},
        {UI_SysFunction::Friends, &pq::Navigation::friends, 139},
        {UI_SysFunction::Mail, &pq::Navigation::mail, 137},
        {UI_SysFunction::Tasks, &pq::Navigation::tasks, 111},
        {UI_SysFunction::Settings, &pq::Navigation::settings, 173},
    };
    for (const Case& c : cases)
        (navigation().*c.entry).fill([] { return eng::Node::create(); });
    int shownId = 0;
    // This panel takes a player id, so it does not fit the table above. The id is recorded to
    // check later that the Items button passed the player's own.
    navigation().selfInfoPanel.fill([&](int id) {
        shownId = id;
        return eng::Node::create();
    });
    role();
    open();
    ASSERT_EQ(bar->buttons()->childCount(), 7u);
    // Left to right from x 160 of the bar, two pixels apart.
    EXPECT_EQ(bar->button(UI_SysFunction::Recharge)->position().x, 0);
    EXPECT_EQ(bar->button(UI_SysFunction::Shop)->position().x, 86 + 2);
    for (const Case& c : cases) {
        tapButton(c.button);
        EXPECT_NE(scene->childByTag(c.tag), nullptr) << "button " << c.button;
    }
    tapButton(UI_SysFunction::Items);
    EXPECT_NE(scene->childByTag(109), nullptr) << "the own information panel";
    EXPECT_EQ(shownId, 12345);
    bar->setIsEnable(false);
    // The loop above left the shop popup on the scene. It has to go before the tap, or its tag
    // would still be found although the disabled bar opened nothing.
    scene->removeChildByTag(108);
    tapButton(UI_SysFunction::Shop);
    EXPECT_EQ(scene->childByTag(108), nullptr) << "switched off";
}

TEST_F(SystemBarTest, TheChatButtonMovesTheOnePanelOntoTheRunningScene) {
    pq::gameStateHooks().makeChatPanel = [] { return eng::make<FakeChat>(); };
    role();
    open();
    auto* chat = bar->getGlobalMenuItemByTag(UI_SysFunction::kChatTag);
    ASSERT_NE(chat, nullptr);
    tap(centreOf(chat));
    eng::Node* panel = scene->childByTag(pq::PopupTag::Chat);
    ASSERT_NE(panel, nullptr);
    // The node on the scene is the very one the account keeps, which is what lets a second tap
    // move it instead of making another.
    EXPECT_EQ(panel, WKVT_GLOBAL.account.chatNode());
    tap(centreOf(chat));
    EXPECT_EQ(scene->childByTag(pq::PopupTag::Chat), panel) << "moved, not added twice";
    // The two children are the bar and the chat panel.
    EXPECT_EQ(scene->childCount(), 2u);
    // The hooks are reached through a global function, so this one would otherwise stay in place
    // for later tests.
    pq::gameStateHooks().makeChatPanel = nullptr;
}

TEST_F(SystemBarTest, BadgesFollowTheKeptTaskStatusAndMailCheck) {
    connect();
    open();
    // A pair holds a message's main and sub numbers. sentPairs() gives what went out since it was
    // last called, which is why the check further down can expect {20, 7} alone.
    auto sent = sentPairs();
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair(20, 7)), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair(38, 12)), sent.end());

    TaskGetTaskStatusOk none;
    none.finishedCount = 0;
    MailLoginCheckMailOk mail;
    mail.hasNewMail = true;
    mail.newMailCount = 2;
    serve({none.peerDataToBytes(), mail.peerDataToBytes()});
    // The mail reply is served second, so once it has been kept the task status before it is taken
    // as handled too.
    ASSERT_TRUE(framesUntil([&] { return WKVT_GLOBAL.account.mailCheck != nullptr; }));
    EXPECT_EQ(badgeOn(UI_SysFunction::Tasks, UI_SysFunction::kTaskBadgeTag), 0)
        << "a count of 0 gives an empty badge";
    EXPECT_EQ(badgeOn(UI_SysFunction::Mail, UI_SysFunction::kMailBadgeTag), 3)
        << "two caps and the number";

    // A new mail adds one; a task that became ready asks for the status again.
    serve({MailHasNewMail().peerDataToBytes()});
    ASSERT_TRUE(framesUntil([] { return WKVT_GLOBAL.account.mailCheck->newMailCount == 3; }));
    TaskStatusChanged ready;
    ready.status = 2;
    serve({ready.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([] { return WKVT_GLOBAL.account.taskStatus->hasNews; }));
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{20, 7}}));

    // A bar on the next screen shows the kept counts at once.
    scene->removeChild(bar);
    // Nothing is served to this second bar, so its badge can only come from the mail check that
    // the account kept.
    auto next = UI_SysFunction::node();
    scene->addChild(next);
    frames(1);
    auto* badge = next->button(UI_SysFunction::Mail)->childByTag(UI_SysFunction::kMailBadgeTag);
    ASSERT_NE(badge, nullptr);
}

TEST_F(SystemBarTest, DuringTheTutorialTheMailBadgeWaits) {
    // Set before the reply arrives: the count is then kept in the account, but no badge is made,
    // hence the -1 below.
    WKVT_GLOBAL.teachRunning = true;
    WKVT_GLOBAL.teachStep = 5;
    connect();
    open();
    MailLoginCheckMailOk mail;
    mail.newMailCount = 4;
    serve({mail.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([] { return WKVT_GLOBAL.account.mailCheck != nullptr; }));
    EXPECT_EQ(badgeOn(UI_SysFunction::Mail, UI_SysFunction::kMailBadgeTag), -1);
    WKVT_GLOBAL.teachRunning = false;
    // No second reply is needed, as checkStatus() draws from the kept count of 4. The 3 is again
    // two caps and the number, not the count.
    bar->checkStatus();
    EXPECT_EQ(badgeOn(UI_SysFunction::Mail, UI_SysFunction::kMailBadgeTag), 3)
        << "drawn once the tutorial is over";
}

TEST_F(SystemBarTest, TheTasksButtonEndsTheTutorialStepOnIt) {
    struct Case {
        // The step after the tap is listed because it is not simply the next one: 0 goes on to 1,
        // but 14 goes back to 13.
        int stage, after;
        const char* language;
    } cases[] = {{0, 1, "en"}, {14, 13, "zh-Hans"}};
    for (const Case& c : cases) {
        language(c.language);
        // Step and language must stand before open(), because the lock, flash and bubble are
        // expected as soon as it returns.
        WKVT_GLOBAL.teachRunning = true;
        WKVT_GLOBAL.teachStep = c.stage;
        open();
        ASSERT_NE(bar->touchLock(), nullptr) << c.stage;
        ASSERT_NE(bar->flash(), nullptr);
        ASSERT_NE(bar->bubble(), nullptr);
        // The lock keeps every other button shut.
        tapButton(UI_SysFunction::Shop);
        EXPECT_EQ(WKVT_GLOBAL.teachStep, c.stage);
        tapButton(UI_SysFunction::Tasks);
        EXPECT_EQ(WKVT_GLOBAL.teachStep, c.after) << c.stage;
        EXPECT_EQ(bar->touchLock(), nullptr);
        EXPECT_EQ(bar->bubble(), nullptr);
    }
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(SystemBarTest, TheItemsStepIsPlacedOnTheFirstFrameAtItsStage) {
    WKVT_GLOBAL.teachRunning = true;
    WKVT_GLOBAL.teachStep = 0;
    open();
    // Ends step 0 first. While its lock stands, a tap on Items would not get through.
    tapButton(UI_SysFunction::Tasks);
    // The step changes while the bar is already on the scene, so the bubble has to come from the
    // bar's work in a frame and not from entering.
    WKVT_GLOBAL.teachStep = 15;
    frames(1);
    ASSERT_NE(bar->bubble(), nullptr);
    auto* bubble = dynamic_cast<WDialog*>(bar->bubble());
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->picture()->scaleY(), 0.7f);
    tapButton(UI_SysFunction::Items);
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 17);
    EXPECT_EQ(bar->touchLock(), nullptr);
    frames(2);
    EXPECT_EQ(bar->bubble(), nullptr) << "placed once an entry";
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(SystemBarTest, AFriendFinishesTheFriendsGuideByItsRowEvenWhenRowsMove) {
    role();
    // A row is task id, needed level and interface id. {900, 5, 21} is the friends guide and {700,
    // 1, 16} belongs to another guide.
    TaskTiroTaskOk& tasks = novice({{700, 1, 16}, {900, 5, 21}});
    connect();
    open();
    // {27, 19} goes out on account of the friends guide; a bar at too low a level or in the hall
    // sends just the other two.
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{27, 19}, {20, 7}, {38, 12}}));
    // Another guide's row goes before the reply: the friends row moves up.
    tasks.finish(16);
    FriendSendFriendList list;
    list.playerIds = {42};
    list.playerNames = {"Siiri"};
    serve({list.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return tasks.interfaceIds[0] != 21; }));
    // The bar marks the row as finished in place, whereas finish(16) took its row out of the list.
    // One marked entry is therefore left.
    EXPECT_EQ(tasks.interfaceIds, (std::vector<int>{UI_SysFunction::kFinishedInterface}));
    EXPECT_EQ(WKVT_GLOBAL.friendOrigin, -100);
    auto sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::pair(sent[0].main, sent[0].sub), std::pair(20, 11));
    // 900 is 0x384, so the message ends in 0x84. The other row's task, 700 or 0x2BC, would have
    // ended in 0xBC.
    EXPECT_EQ(sent[0].plain.back(), 900 & 0xFF) << "the friends row's task";
}

TEST_F(SystemBarTest, WithoutFriendsTheGuideShowsItsHintUntilItsRowIsGone) {
    WKVT_GLOBAL.optionalTeach = std::make_unique<OptionalTeach>();
    // A borrowed pointer: WKVT_GLOBAL owns the object, and the pointer is valid until the reset at
    // the end of the test.
    auto* hints = static_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
    role();
    TaskTiroTaskOk& tasks = novice({{900, 5, 21}});
    connect();
    open();
    // A list without players is the case that brings up the hint; with a friend in it the guide
    // would be finished at once, as in the test above.
    serve({FriendSendFriendList().peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return hints->dialog(1) != nullptr; }));
    EXPECT_EQ(hints->dialog(1)->parent(), bar.get()) << "the hint stands on the bar";
    EXPECT_EQ(WKVT_GLOBAL.friendOrigin, 3);
    tapButton(UI_SysFunction::Friends);
    EXPECT_EQ(WKVT_GLOBAL.friendOrigin, 4);
    // Another screen finishes the guide: the bar takes the hint's bubble and flash away.
    tasks.finish(21);
    // finish() only changes the task list. The bar notices the missing row while frames run and
    // then clears its hint.
    frames(2);
    EXPECT_EQ(bar->childByTag(OptionalTeach::kFlashBubbleTag), nullptr);
    EXPECT_EQ(bar->childByTag(OptionalTeach::kFlashTag), nullptr);
    WKVT_GLOBAL.optionalTeach.reset();
}

TEST_F(SystemBarTest, TheFriendsGuideAsksOnlyOnTheIslandAndAtItsLevel) {
    role().level = 3;
    novice({{900, 5, 21}});
    connect();
    open();
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{20, 7}, {38, 12}})) << "level 3 < 5";
    // With the level now high enough, the scene tag alone can hold the request back.
    WKVT_GLOBAL.account.actorInfo->level = 5;
    open(pq::SceneTag::Hall);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{20, 7}, {38, 12}})) << "in the hall";
}

TEST_F(SystemBarTest, MenuTablesBuildOneItemARowWithTheFlagsAnchor) {
    EXPECT_EQ(pq::createMenuFromTable({}, 0)->childCount(), 0u);
    int tapped = 0;
    const tagMenuItemCorrespond rows[] = {
        {5, [&](eng::MenuItem*) { ++tapped; }, "gameResources/ui/common/close.png", "", ""},
        {6, nullptr, "gameResources/ui/nothing/here.png", "", ""},
        {7, nullptr, "gameResources/ui/common/button_ok.png", "", ""},
    };
    auto menu = pq::createMenuFromTable(rows, pq::kMenuItemTop | pq::kMenuItemRight);
    // Rows 5 and 7 remain. Row 7 shows that an item needs no callback to be built.
    ASSERT_EQ(menu->childCount(), 2u) << "a row without a picture is skipped";
    auto* item = dynamic_cast<eng::MenuItem*>(menu->childByTag(5));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->anchorPoint(), Vec2(1, 1));
    item->activate();
    EXPECT_EQ(tapped, 1);
    // Flag 4 alone puts y at 0 and adding 1 turns it to 1, so 1 wins over 4. In the same way 8 (x
    // at 0) wins over 0x20 (x at 1). The value 10 is 8 plus 2, and the 2 leaves the anchor
    // unchanged. An axis without a flag stays at 0.5.
    struct Case {
        int flags;
        Vec2 anchor;
    } cases[] = {{0, {0.5f, 0.5f}},     {1 | 4, {0.5f, 1}}, {4, {0.5f, 0}},
                 {8 | 0x20, {0, 0.5f}}, {0x20, {1, 0.5f}},  {10, {0, 0.5f}}};
    for (const Case& c : cases)
        EXPECT_EQ(pq::menuTableAnchor(c.flags), c.anchor) << c.flags;
}

// Has no expectations; it prints what shot() returns for each language, so that a person can look
// at the pictures.
TEST_F(SystemBarTest, Screenshots) {
    for (const char* lang : {"en", "zh-Hans"}) {
        language(lang);
        role();
        WKVT_GLOBAL.account.taskStatus = std::make_unique<TaskGetTaskStatusOk>();
        WKVT_GLOBAL.account.taskStatus->finishedCount = 2;
        WKVT_GLOBAL.account.mailCheck = std::make_unique<MailLoginCheckMailOk>();
        WKVT_GLOBAL.account.mailCheck->newMailCount = 12;
        WKVT_GLOBAL.teachRunning = true;
        WKVT_GLOBAL.teachStep = 0;
        open();
        // release() empties the account's pointer before the bar is handed the message, so the
        // account does not go on owning the same object.
        bar->OnReceiveCallback(WKVT_GLOBAL.account.taskStatus.release());
        bar->OnReceiveCallback(WKVT_GLOBAL.account.mailCheck.release());
        // The mail badge is held back while the tutorial runs, so the tutorial has to end before
        // checkStatus() can draw it for the picture.
        WKVT_GLOBAL.teachRunning = false;
        bar->checkStatus();
        frames(30);
        std::printf("system bar (%s): %s\n", lang, shot(std::string("sysbar-") + lang).c_str());
    }
}

} // namespace
