// The chat panel: where received lines go on and off the stage, the queue pump that turns
// them into banners and floating lines, the level-up push, and the rows of the lists.
#include "ChatFixture.h"

#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "protocol/system/SystemMessages.h"
#include "social/chat/ChatRules.h"
#include "ui/Input.h"
#include "ui/RadioGroupMenu.h"
#include "ui/WuiMultiLabelTTF.h"
#include "ui/WuiScrollMenu.h"

using namespace chattest;
using namespace pq::chat;

namespace {

// The banner joins sender and text with a colon, so a line "one" from Bert reads "Bert:one".
std::string bannerText(Chat_WorldMessageShow* banner) {
    return banner->label()->getString();
}

// Follows lines through three states of the panel: never built, open, and closed. The texts begin
// with "open" or "closed" so that the last check can tell where a floating line came from.
TEST_F(ChatTest, LinesAreListedAlwaysAndQueuedByKindOnlyWhileThePanelIsClosed) {
    receive(kWorld, "before the first build");
    EXPECT_TRUE(WKVT_GLOBAL.account.chatRecords.bannerQueue.empty()) << "no lists yet: ignored";

    open();
    Chat_Message* area = panel->messageArea();
    ASSERT_NE(area, nullptr);
    receive(kWorld, "open world");
    receive(kPrivate, "open private");
    EXPECT_EQ(area->rowCount(kAllTab), 2u);
    EXPECT_EQ(area->rowCount(kPrivateTab), 1u);
    ChatRecordList& records = WKVT_GLOBAL.account.chatRecords;
    EXPECT_TRUE(records.bannerQueue.empty());
    EXPECT_TRUE(records.lineQueue.empty());

    close();
    for (int32_t channel : {0, 1, 2, 3, 4, 5, 6, 9})
        receive(channel, "closed " + std::to_string(channel));
    // Two lines from the open panel and eight from the closed one make 10. The private tab counts
    // one of each, 1 + 1 = 2.
    EXPECT_EQ(area->rowCount(kAllTab), 10u) << "every line is listed under all";
    EXPECT_EQ(area->rowCount(kPrivateTab), 2u);
    EXPECT_EQ(area->rowCount(kCommunityTab), 1u);
    // Three banners and three floating lines for eight received lines: at least two of them are
    // listed but wait in neither queue.
    ASSERT_EQ(records.bannerQueue.size(), 3u);
    ASSERT_EQ(records.lineQueue.size(), 3u);
    // The newest at the front.
    EXPECT_EQ(static_cast<ChatReceiveMessage*>(records.bannerQueue.front().get())->channel, 6);
    // The oldest waits at the back, so the pump has to take from there to keep the order of
    // arrival.
    EXPECT_EQ(static_cast<ChatReceiveMessage*>(records.lineQueue.back().get())->channel, 1);

    // A line that arrived while the panel was open never shows outside it, even after closing.
    pump(200);
    // The three floating lines come out within 93 frames and each stays 5.4 s, or 324 frames, so
    // after 200 frames all of them are still there to be looked at.
    for (auto* line : onScene<Chat_CurMessageShow>())
        EXPECT_EQ(line->label()->string().find("open"), std::string::npos);
}

TEST_F(ChatTest, BannersFollowOneAnotherInArrivalOrder) {
    buildClosed();
    for (const char* text : {"one", "two", "three"})
        receive(kWorld, text);
    std::vector<std::string> shown;
    // The limit of 60 * 60 frames, one minute, ends the loop if a banner never leaves. Asking for
    // fewer than four lets a repeated banner show up in the comparison below.
    for (int frame = 0; frame < 60 * 60 && shown.size() < 4; ++frame) {
        pump(1);
        auto banners = onScene<Chat_WorldMessageShow>();
        ASSERT_LE(banners.size(), 1u) << "one banner at a time";
        // A banner is on the stage for many frames and is noted only when its text differs from
        // the last one noted, so the three lines must have different texts.
        if (!banners.empty() && (shown.empty() || shown.back() != bannerText(banners[0])))
            shown.push_back(bannerText(banners[0]));
        // An empty stage alone is no reason to stop, since there may be a gap between two banners;
        // all three must have been seen too.
        if (banners.empty() && shown.size() == 3) break;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Bert:one", "Bert:two", "Bert:three"}));
    EXPECT_TRUE(WKVT_GLOBAL.account.chatRecords.bannerQueue.empty());
    EXPECT_FALSE(WKVT_GLOBAL.account.bannerOnStage);
}

TEST_F(ChatTest, ABannerStaysStillTwoSecondsThenScrollsUntilItsTextHasPassed) {
    buildClosed();
    receive(kWorld, "a short line");
    pump(1);
    auto banners = onScene<Chat_WorldMessageShow>();
    ASSERT_EQ(banners.size(), 1u);
    // Keeps the banner alive after it has left the scene, so that parent() can be asked in the
    // loop and the end can be seen as a null parent.
    eng::Ptr<Chat_WorldMessageShow> banner(banners[0]);
    EXPECT_TRUE(WKVT_GLOBAL.account.bannerOnStage);
    const float width = banner->label()->contentSize().width;
    // 110 frames are 1.83 s, still inside the two seconds of rest.
    pump(110);
    EXPECT_EQ(banner->label()->positionX(), 0) << "still for two seconds";
    int frames = 0;
    while (banner->parent() && frames < 60 * 60) {
        pump(1);
        ++frames;
    }
    EXPECT_EQ(banner->parent(), nullptr);
    // What is left of the rest, 2 - 1.83 = 0.17 s, plus the time the text needs to pass at its
    // scroll speed. The margin of 0.2 s is 12 frames.
    EXPECT_NEAR(frames / 60.0f, 2 - 110 / 60.0f + width / Chat_WorldMessageShow::kScrollSpeed,
                0.2f);
    EXPECT_FALSE(WKVT_GLOBAL.account.bannerOnStage);
}

TEST_F(ChatTest, ColourBannerKeepsItsColourWhileStillThenCyclesFromTheFirst) {
    auto banner = Chat_WorldMessageShow::node(true);
    // 300 letters make a line long enough to be still scrolling while the colours are watched.
    banner->setMessage("Bert", std::string(300, 'w'));
    const eng::Color3B start = banner->label()->getColor();
    EXPECT_NE(std::find(std::begin(kSpeakerColours), std::end(kSpeakerColours), start),
              std::end(kSpeakerColours));
    scene->addChild(banner.get());
    // The banner is updated directly and not through pump(), so the steps are counted exactly: 119
    // frames are 1.98 s, one short of the two seconds.
    for (int i = 0; i < 119; ++i)
        banner->update(1.0f / 60);
    EXPECT_EQ(banner->label()->getColor(), start);
    // Once the line moves, its colours run through the cycle from the first.
    const float still = banner->label()->positionX();
    // Collects the colours in the order they appear. Frames in which the line has not moved yet
    // are skipped, so the resting colour does not get in, and a colour that lasts several frames
    // is noted once.
    std::vector<eng::Color3B> seen;
    for (int i = 0; i < 20 * 10; ++i) {
        banner->update(1.0f / 60);
        if (banner->label()->positionX() == still) continue;
        if (seen.empty() || !(seen.back() == banner->label()->getColor()))
            seen.push_back(banner->label()->getColor());
    }
    ASSERT_GE(seen.size(), 8u);
    // Eight entries of a cycle of seven: the last, i = 7, is compared with colour 7 % 7 = 0 and so
    // shows that the cycle starts over.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(seen[i], kSpeakerColours[i % 7]) << i;
}

TEST_F(ChatTest, WeddingFireworksStartOnceAndNeverInARoom) {
    // Each of the four fireworks has its own tag, 156 to 159, on the running scene, so a full set
    // counts 4.
    auto count = [&] {
        int n = 0;
        for (int tag = 156; tag <= 159; ++tag)
            n += eng::Director::instance().runningScene()->childByTag(tag) != nullptr;
        return n;
    };
    buildClosed();
    receive(kSystem, "wedding!", kAnnouncement, "System", "Bert", 42);
    pump(200);
    EXPECT_EQ(count(), 4);
    // The tags alone can't show a second start, since a lookup by tag finds one node for each.
    // Counting the particle systems does: two sets would make 8.
    EXPECT_EQ(onScene<eng::ParticleSystem>().size(), 4u) << "started once";
    while (!onScene<Chat_WorldMessageShow>().empty())
        pump(10);
    EXPECT_EQ(count(), 0) << "leaving takes the fireworks";

    scene->setTag(101);
    receive(kSystem, "room wedding", kAnnouncement, "System", "Bert", 42);
    pump(200);
    EXPECT_EQ(count(), 0);

    scene->setTag(106);
    WKVT_GLOBAL.spouseName = "Bert";
    receive(kSystem, "own wedding", kAnnouncement, "System", "Bert", 42);
    pump(200);
    EXPECT_EQ(count(), 0) << "not for the player's own spouse";
}

TEST_F(ChatTest, SystemBannersSetAndClearTheEventSwitches) {
    buildClosed();
    // The command is in the sender's id: kSetSecondSwitch makes this a system line that also turns
    // a switch on. SetUp() has put both switches to 0, so the zero of the first one shows that it
    // was left alone.
    receive(kSystem, "challenge opens", kSetSecondSwitch, "System");
    pump(2);
    EXPECT_EQ(WKVT_GLOBAL.secondEventSwitch, 1);
    EXPECT_EQ(WKVT_GLOBAL.firstEventSwitch, 0);
}

TEST_F(ChatTest, ASceneChangeTakesTheBannerAndTheNextShowsOnTheNewScene) {
    buildClosed();
    receive(kWorld, "first");
    receive(kWorld, "second");
    pump(1);
    // The second line must still be waiting at this point, or there would be nothing left to show
    // on the new scene.
    ASSERT_EQ(onScene<Chat_WorldMessageShow>().size(), 1u);
    auto next = eng::Scene::create();
    // The fixture still holds the old scene, so the first banner goes by leaving the stage and not
    // by being destroyed. Its text has not passed yet, and the second may come only if that early
    // exit also frees the place for the next banner.
    director.replaceScene(next);
    pump(2);
    EXPECT_EQ(director.runningScene(), next.get());
    auto banners = onScene<Chat_WorldMessageShow>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(bannerText(banners[0]), "Bert:second");
}

TEST_F(ChatTest, FloatingLinesComeOneEvery31FramesStackAndLeaveTheirOwnEntry) {
    buildClosed();
    for (const char* text : {"l1", "l2", "l3"})
        receive(kCurrentScene, text);
    int frames = 0;
    while (onScene<Chat_CurMessageShow>().size() < 3 && frames < 200) {
        pump(1);
        ++frames;
    }
    // Three lines have at least two full gaps between them, 2 * 31 = 62 frames. The upper bound of
    // 93 allows the first line to wait a gap as well.
    EXPECT_GE(frames, 2 * 31);
    EXPECT_LE(frames, 3 * 31);
    auto& list = WKVT_GLOBAL.account.chatRecords.floatingLines;
    auto lines = onScene<Chat_CurMessageShow>();
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(list.size(), 3u);
    // floatingLines holds the lines in order of arrival, with the oldest at index 0, and matches
    // the order on the scene.
    EXPECT_EQ(list[0], lines[0]);
    EXPECT_NE(lines[0]->label()->string().find("l1"), std::string::npos);
    // Gives the older lines time to finish moving up before their places are measured.
    pump(20);
    // Each newer line pushed the older ones up by its own height.
    const float h = lines[2]->label()->contentSize().height;
    // The newest sits at 0, the one before at h and the oldest at 2 * h. The half pixel allows for
    // rounding in the movement.
    EXPECT_NEAR(lines[2]->label()->positionY(), 0, 0.5f);
    EXPECT_NEAR(lines[1]->label()->positionY(), h, 0.5f);
    EXPECT_NEAR(lines[0]->label()->positionY(), 2 * h, 0.5f);

    // A newer line that leaves takes only its own entry, not the oldest one.
    eng::Ptr<Chat_CurMessageShow> middle(lines[1]);
    // Takes the middle line out early, which separates the two ways a list could be cleaned: by
    // the line's own entry, leaving the first and third, or from the front, leaving the second and
    // third.
    middle->removeFromParent(true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], lines[0]);
    EXPECT_EQ(list[1], lines[2]);
    // 360 frames are 6 s, longer than any line stays.
    pump(60 * 6);
    EXPECT_TRUE(onScene<Chat_CurMessageShow>().empty()) << "gone after 5.4 s";
    EXPECT_TRUE(list.empty());
}

TEST_F(ChatTest, AQueuedLineShownWhileThePanelIsOpenIsDroppedWithoutALine) {
    buildClosed();
    receive(kPrivate, "waiting");
    receive(kWorld, "waiting banner");
    open();
    // More than the 31 frames between two floating lines, so the waiting private line has had its
    // turn. Both queues must then be empty: a line due while the panel is open is used up, not
    // kept for the next closing.
    pump(40);
    EXPECT_TRUE(WKVT_GLOBAL.account.chatRecords.lineQueue.empty());
    EXPECT_TRUE(WKVT_GLOBAL.account.chatRecords.bannerQueue.empty());
    EXPECT_TRUE(onScene<Chat_CurMessageShow>().empty());
    EXPECT_TRUE(onScene<Chat_WorldMessageShow>().empty());
}

TEST_F(ChatTest, LevelUpWaitsDuringABattleAndShowsOnlyOnTheOpenPanel) {
    int popups = 0;
    // Stands in for the real popup and counts how often one is asked for. It still has to return a
    // node, as the panel adds it as a child.
    pq::navigation().levelUpPopup.fill([&] {
        ++popups;
        return eng::Node::create();
    });
    buildClosed();
    // 105 is the tag of a battle scene. The new level is stored at once, 5 becoming 9, and only
    // the popup is put off by setting levelUpPending.
    scene->setTag(105);
    panel->playerLeverUp(9);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->level, 9);
    EXPECT_TRUE(WKVT_GLOBAL.account.levelUpPending);
    EXPECT_EQ(popups, 0);

    // Cleared by hand, so that the next check speaks for the call with level 10 and not for the
    // one before.
    WKVT_GLOBAL.account.levelUpPending = false;
    scene->setTag(106);
    panel->playerLeverUp(10);
    EXPECT_FALSE(WKVT_GLOBAL.account.levelUpPending);
    EXPECT_EQ(popups, 0) << "closed panel: nothing";
    open();
    // Counted after open(), so that the one extra child can only be the popup.
    const size_t before = panel->childCount();
    panel->playerLeverUp(11);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(panel->childCount(), before + 1);
}

TEST_F(ChatTest, ListsKeep41RowsEachAndClosingKeepsThem) {
    open();
    for (int i = 0; i < 45; ++i)
        receive(kCurrentScene, "line " + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        receive(kPrivate, "whisper " + std::to_string(i));
    Chat_Message* area = panel->messageArea();
    EXPECT_EQ(area->rowCount(kAllTab), 41u);
    EXPECT_EQ(area->rowCount(kPrivateTab), 3u);
    auto first = texts(area->list(kAllTab)->childAt(0));
    EXPECT_NE(std::find(first.begin(), first.end(), "line 7"), first.end()) << "oldest gone first";

    close();
    open();
    // The same area as before: opening again does not build the lists anew, so pointers to it stay
    // good.
    EXPECT_EQ(panel->messageArea(), area);
    EXPECT_EQ(area->rowCount(kAllTab), 41u);
    panel->clearAllMsg();
    EXPECT_EQ(area->rowCount(kAllTab), 0u);
}

TEST_F(ChatTest, AnotherAccountFindsThePanelEmptyAndNothingWaiting) {
    open();
    receive(kCurrentScene, "old here");
    receive(kPrivate, "old whisper");
    receive(kCommunity, "old club");
    // Fills the name box of the send bar, which must not carry over to the next player any more
    // than the half typed text.
    panel->setPrivateTalk("Bert");
    panel->sendBar()->messageInput()->setString("half typed");
    close();
    // Received on the closed panel, so one line waits as a banner and the other as a floating line
    // when everything is cleared.
    receive(kWorld, "old world");
    receive(kPrivate, "old private");

    panel->clearAllMsg();
    Chat_Message* area = panel->messageArea();
    for (int tab : {kAllTab, kPrivateTab, kCommunityTab})
        EXPECT_EQ(area->rowCount(tab), 0u) << "tab " << tab;
    EXPECT_EQ(panel->sendBar()->messageInput()->getString(), "");
    EXPECT_EQ(panel->sendBar()->nameBox()->getString(), "");
    // 100 frames cover the first frame of a banner and three turns of the floating lines, so
    // anything still queued would have appeared.
    pump(100);
    EXPECT_TRUE(onScene<Chat_WorldMessageShow>().empty()) << "the old account's banner";
    EXPECT_TRUE(onScene<Chat_CurMessageShow>().empty()) << "the old account's line";
}

TEST_F(ChatTest, TabsShowTheirListAndChooseTheSendingChannel) {
    open();
    const struct {
        int tab;
        int channel;
    } tabs[] = {{kPrivateTab, kPrivate}, {kCommunityTab, kCommunity}, {kAllTab, kCurrentScene}};
    // A tab's number is its place in the row and not a channel, hence the pairs. The "all" tab has
    // no channel of its own and sends to the current scene. It comes last so that the call after
    // the loop, with a tab that does not exist, finds it shown and must leave it so.
    for (const auto& t : tabs) {
        tap(centreOf(panel->tabs()->childAt(t.tab)));
        EXPECT_EQ(panel->messageArea()->shownTab(), t.tab);
        EXPECT_EQ(panel->sendBar()->channel(), t.channel);
        // Exactly one of the three lists may be visible, so the two others are checked as well.
        for (int list = 0; list < 3; ++list)
            EXPECT_EQ(panel->messageArea()->list(list)->isVisible(), list == t.tab);
    }
    panel->setShowChannel(7);
    EXPECT_EQ(panel->messageArea()->shownTab(), kAllTab) << "out of range: nothing";

    // The close button takes the panel off the stage; it lives on with its lists.
    tap(centreOf(panel->getGlobalMenuItemByTag(UI_PushSceneFrame::CloseButton)));
    // One frame for the tap to take effect. The panel is then hidden as well as removed; the
    // fixture's pointer is what lets the test still ask it.
    frames(1);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ChatTest, AHiddenPanelLeavesTheTouchesToTheScreenBelow) {
    // The log-in keeps the built panel hidden on its scene; the notice layer switches its touch
    // back on every frame. The screen's own button under the panel's input must still work.
    int pressed = 0;
    auto button = eng::MenuItem::create([&](eng::MenuItem*) { ++pressed; });
    button->setContentSize(eng::Size(300, 60));
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Centre and tap are the same point, and the menu sits at the origin, so these are also scene
    // coordinates.
    button->setPosition(eng::Vec2(480, 58));
    auto menu = eng::Menu::create({button});
    menu->setPosition(eng::Vec2(0, 0));
    scene->addChild(menu.get());
    frames(1);
    open();
    panel->setVisible(false);
    // Touch is on while the panel is hidden, so it is the hidden state alone that has to let the
    // tap through.
    panel->enableTouch();
    tap(480, 58);
    EXPECT_EQ(pressed, 1);

    panel->setVisible(true);
    tap(480, 58);
    EXPECT_EQ(pressed, 1) << "shown, the panel covers the screen";
}

TEST_F(ChatTest, RowTitlesNameSenderReceiverAndVerbByChannelAndLanguage) {
    open();
    Chat_Message* area = panel->messageArea();
    // Builds the title from a line on the stack, so the returned node must not refer to the line
    // later. Where the result is used as title(...).get(), the temporary pointer keeps the node
    // alive to the end of that expression.
    auto title = [&](int32_t channel, int32_t sender, const std::string& name,
                     const std::string& named = "", int32_t namedId = 0) {
        ChatReceiveMessage line;
        line.channel = channel;
        line.senderId = sender;
        line.senderName = name;
        line.receiverName = named;
        line.receiverId = namedId;
        line.text = "hi";
        return area->createChatTitle(line);
    };
    using Texts = std::vector<std::string>;
    // Own private line: "you" on the button, the receiver after "to"; received: the reverse.
    EXPECT_EQ(texts(title(kPrivate, kOwnId, "Anna", "Bert").get()),
              (Texts{"[Private]", "you", "to", "Bert", "says:", ""}));
    EXPECT_EQ(texts(title(kPrivate, 42, "Bert", "Anna").get()),
              (Texts{"[Private]", "Bert", "to", "you", "says:", ""}));
    EXPECT_EQ(texts(title(kColour, kColourSystem, "System").get()), (Texts{"[System]", ""}));
    // A channel with no title of its own falls back to the world's mark, without a name or a verb.
    EXPECT_EQ(texts(title(kUnused, 42, "Bert").get()), (Texts{"[World]", ""}));

    // A system line naming a player opens that player's profile from the name.
    auto named = title(kSystem, kAnnouncement, "System", "Cleo", 99);
    EXPECT_EQ(texts(named.get()), (Texts{"[System]", "Cleo", ""}));
    auto* button = uitest::find<eng::MenuItemLabel>(named.get());
    ASSERT_NE(button, nullptr);
    // The button's tag is the player's id; getSenderInfo() reads it from there when the name is
    // pressed.
    EXPECT_EQ(button->tag(), 99);

    WKVT_GLOBAL.language = "en";
    EXPECT_EQ(texts(title(kWorld, 42, "Bert").get()), (Texts{"[World]", "Bert", ""}))
        << "no verb in English";
    // The same kind of line now takes its verb from E_CHAT_SAY_2 instead of E_CHAT_SAY.
    WKVT_GLOBAL.language = "ja";
    EXPECT_EQ(texts(title(kCurrentScene, 42, "Bert").get()),
              (Texts{"[Here]", "Bert", "says2:", ""}));
    EXPECT_EQ(texts(title(kPrivate, 42, "Bert", "Anna").get()),
              (Texts{"[Private]", "Bert", "to", "you", "says:", ""}))
        << "private rows use the plain verb";
}

TEST_F(ChatTest, TheOwnSpeakerLineShowsItsExperience) {
    open();
    // Set before the line arrives, as the amount is taken from here: 10 put into "+%d EXP" gives
    // "+10 EXP".
    WKVT_GLOBAL.islandState = std::make_unique<SystemGetIslandStateOk>();
    WKVT_GLOBAL.islandState->expAddChannel0 = 10;
    receive(kWorld, "mine", kOwnId, "Anna");
    auto* rising = uitest::find<Chat_FadeOutLabel>(panel->messageArea());
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->string(), "+10 EXP");
    receive(kColour, "colour, no exp for it", kOwnId, "Anna");
    receive(kWorld, "someone else's", 42, "Bert");
    // Only the first of the three lines may have made a label: it is the player's own and on the
    // world channel. The second is on another channel and the third has another sender.
    int count = 0;
    for (const auto& child : panel->messageArea()->children())
        count += dynamic_cast<Chat_FadeOutLabel*>(child.get()) != nullptr;
    EXPECT_EQ(count, 1);
    pump(60 * 4);
    EXPECT_EQ(uitest::find<Chat_FadeOutLabel>(panel->messageArea()), nullptr) << "gone after 3 s";
}

TEST_F(ChatTest, TheSenderButtonOpensTheRightProfileForTheScreen) {
    std::vector<pq::ViewPlayerRequest> popups, scenes;
    std::vector<int> selves;
    pq::Navigation& nav = pq::navigation();
    nav.viewPlayerPopup.fill([&](const pq::ViewPlayerRequest& r) {
        popups.push_back(r);
        return eng::Node::create();
    });
    nav.viewPlayerScene.fill([&](const pq::ViewPlayerRequest& r) {
        scenes.push_back(r);
        return eng::Scene::create();
    });
    nav.selfInfoPanel.fill([&](int id) {
        selves.push_back(id);
        return eng::Node::create();
    });
    open();
    // Calls the handler as a press on a name would, with an item that carries nothing but the
    // player's id in its tag.
    auto press = [&](int tag) {
        auto item = eng::MenuItem::create();
        item->setTag(tag);
        panel->messageArea()->getSenderInfo(item.get());
    };
    // Ids of zero and below stand for no player. They open nothing, which the counts at the end
    // confirm, as those add up to the four presses with real ids.
    press(0);
    press(-1);
    scene->setTag(106);
    press(kOwnId);
    press(42);
    scene->setTag(101);
    press(43);
    scene->setTag(105);
    press(kOwnId);
    // In the main scene, tag 106, the own id opens the own panel and 42 a whole scene. In a room,
    // 101, player 43 comes as a popup, and in a battle, 105, even the own id does. So the choice
    // depends on the scene first and on the id second.
    EXPECT_EQ(selves, std::vector<int>{kOwnId});
    EXPECT_NE(scene->childByTag(pq::PopupTag::SelfInfo), nullptr);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].playerId, 42);
    EXPECT_EQ(scenes[0].entrance, Chat_Message::kEntranceScene);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].playerId, 43);
    EXPECT_FALSE(popups[0].shortcutsAllowed) << "in a room";
    EXPECT_EQ(popups[1].playerId, kOwnId);
    EXPECT_TRUE(popups[1].inBattle) << "oneself in a battle: the profile, not the panel";
    EXPECT_EQ(popups[1].entrance, Chat_Message::kEntrancePopup);
}

} // namespace
