/*
 * Drives the friend screens in a live scene. A test adds a screen to the stage, serves replies as
 * bytes and steps frames, then looks at the screen's nodes and state, the messages it sent and the
 * handlers it holds. An expected change is awaited with framesUntil(), while a reply that should
 * be ignored gets a fixed few frames, since there is nothing to wait for. Global state such as the
 * navigation hooks, the account and the language outlives a screen, so what a test changes there
 * has to be considered for the next one.
 */
#include "ui/PackageFixture.h"

#include "../core/LogCapture.h"

#include "core/Account.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "social/chat/Layer_Chat.h"
#include "social/community/CommunityHelper.h"
#include "social/friends/FriendInfoLayerNew.h"
#include "social/friends/FriendInfoTip.h"
#include "social/friends/FriendLayer.h"
#include "social/friends/FriendListLayer.h"
#include "social/players/OnlinePlayer.h"
#include "ui/CloseMenu.h"
#include "ui/Input.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiLayer.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/OnlineOwnerInfo.h"
#include "widgets/PetInfoTip.h"

#include <gtest/gtest.h>

#include <cstdio>

using eng::Ptr;

namespace {

// The tests rely on kOwnId being the id of the logged-in role: a search that finds it opens the
// own panel, and kOtherId opens the view-player screen.
constexpr int32_t kOwnId = 12345, kOtherId = 777;

// Adds a role, a connection and a stage to the package bench. It also supplies the view-player
// popup, so a screen that opens another player through navigation() gets a real
// FriendInfoLayerNew.
class FriendScreensTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    void SetUp() override {
        // The base bench has to stand first, as the role, the connection and the stage are built
        // on it.
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
        // The factory builds the view and sets its player id but does not place it; adding it to a
        // scene is left to the screen that asked for it.
        pq::navigation().viewPlayerPopup.fill(
            [](const pq::ViewPlayerRequest& request) -> Ptr<eng::Node> {
                Ptr<FriendInfoLayerNew> view = FriendInfoLayerNew::node();
                view->setPlayerId(request.playerId);
                return view;
            });
    }
    void TearDown() override {
        // The hooks are cleared first, so the factory set above does not stay behind for a later
        // test. The scene is released before the base teardown, so its nodes go while the bench
        // still stands.
        pq::navigation().clearAll();
        scene.reset();
        PackageTest::TearDown();
    }
    // Returns how often a pair stands in the sent list rather than whether it does, so a test can
    // tell one request from a repeated one.
    size_t count(std::pair<int, int> pair) {
        const auto pairs = sentPairs();
        return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), pair));
    }
    // The id is set before the view enters the scene, and one frame is stepped, so a test starts
    // with the opening requests already sent. Tag 141 is also where the online-players test looks
    // for an opened view.
    Ptr<FriendInfoLayerNew> openView(int32_t id) {
        Ptr<FriendInfoLayerNew> view = FriendInfoLayerNew::node();
        view->setPlayerId(id);
        scene->addChild(view, 2, 141);
        frames(1);
        return view;
    }
};

FriendCheckFriendInfoOk profile(int32_t id) {
    FriendCheckFriendInfoOk info;
    info.playerId = id;
    info.playerName = "Milo";
    info.level = 20;
    info.title = "[Club]Hunter";
    info.combatPower = -12345;
    return info;
}

/// Worn rows 0..n-1; row 1 empty.
PlayerGetBodyEquipmentOk worn(int n) {
    PlayerGetBodyEquipmentOk reply;
    // The count follows the columns, so worn(3) is a reply with three rows and not eight rows with
    // gaps.
    reply.count = n;
    for (int i = 0; i < n; ++i) {
        // Only the id of row 1 says that it is empty. Its icon is filled like the others, so a
        // slot judged by its picture would wrongly show an item.
        reply.itemIds.push_back(i == 1 ? -1 : 10 + i);
        reply.itemIcons.push_back("shopitems/bhead1.png");
        reply.animeNames.push_back("");
        reply.sexes.push_back(0);
        reply.levels.push_back(3);
        reply.starLevels.push_back(2);
        reply.hole1.push_back(1);
        reply.mosaic1.push_back(5);
    }
    return reply;
}

// Fills only the id and name columns; the other columns stay empty and must read as defaults. Page
// 1 of 1 keeps page rows out of the list, so its children are the players alone.
FriendSendFriendList friendPage(std::vector<int32_t> ids, std::vector<std::string> names) {
    FriendSendFriendList list;
    list.playerIds = std::move(ids);
    list.playerNames = std::move(names);
    list.page = 1;
    list.pageCount = 1;
    return list;
}

// A worn reply carries no player id, so the view goes by its own state. The profile reply makes it
// send {21, 5}, waitingForBody() then holds until a worn reply comes, and replies before or after
// that are dropped.
TEST_F(FriendScreensTest, ViewPlayerTakesOnlyTheBodyReplyItAskedFor) {
    Ptr<FriendInfoLayerNew> view = openView(kOtherId);
    // The worn equipment is not asked for yet: {21, 5} follows only after the profile has arrived.
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{27, 11}, {27, 25}}));

    // Another screen's worn equipment (the reply names no owner) is not this player's.
    serve({worn(8).peerDataToBytes()});
    frames(3);
    EXPECT_TRUE(view->slots().empty());

    FriendCheckFriendInfoOk info = profile(kOtherId);
    info.weiboInfo = {};
    info.weiboIcon = {};
    serve({info.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return view->waitingForBody(); }));
    EXPECT_EQ(count({21, 5}), 1u);
    EXPECT_EQ(view->weiboButton(), nullptr) << "an empty Weibo list: no button, no download";
    EXPECT_FALSE(view->download().running());
    ASSERT_NE(view->addFriendButton(), nullptr);
    EXPECT_TRUE(view->addFriendButton()->isVisible());
    EXPECT_TRUE(view->addFriendButton()->isEnabled());

    // Three rows of eight: the rows that are missing are empty slots.
    serve({worn(3).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return !view->slots().empty(); }));
    ASSERT_EQ(view->slots().size(), 8u);
    EXPECT_FALSE(view->slots()[0].empty());
    EXPECT_TRUE(view->slots()[1].empty());
    // Slots 3 to 7 have no row in the reply, while slot 1 has a row with id -1. Both must end up
    // as empty slots, so the view still shows eight.
    for (size_t s = 3; s < 8; ++s)
        EXPECT_TRUE(view->slots()[s].empty()) << s;
    EXPECT_FALSE(view->waitingForBody());
    const std::string first = view->slots()[0].picture;

    // A later, unasked reply changes nothing.
    PlayerGetBodyEquipmentOk other = worn(8);
    // A different picture in all eight rows makes a wrongly accepted reply visible twice: slot 0
    // would change its picture and slot 5 would no longer be empty.
    other.itemIcons.assign(8, "shopitems/bhead2.png");
    serve({other.peerDataToBytes()});
    frames(3);
    EXPECT_EQ(view->slots()[0].picture, first);
    EXPECT_EQ(view->slots()[5].picture, "null");

    // A slot tip needs the item texts; once they are there it opens.
    view->toViewEquipInfo(0);
    // The texts come in a reply of their own, so a press before it must open nothing instead of a
    // tip without content.
    EXPECT_EQ(view->childByTag(FriendInfoLayerNew::kTipTag), nullptr);
    FriendLookEquipmentOk tips;
    // The order is the one tipTexts() reads: picture first, name second, star count at index 8.
    tips.slotTips0 = {"shopitems/bhead1.png", "Cap", "", "", "", "", "", "", "2"};
    serve({tips.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return view->details() != nullptr; }));
    view->toViewEquipInfo(0);
    EXPECT_NE(view->childByTag(FriendInfoLayerNew::kTipTag), nullptr);
    shot("view_player");
}

TEST_F(FriendScreensTest, AddFriendErrorEnablesTheButtonAgain) {
    Ptr<FriendInfoLayerNew> view = openView(kOtherId);
    serve({profile(kOtherId).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return view->waitingForBody(); }));
    view->onAddFriend();
    // The button is off while the request is out, so a second press cannot send another. Without
    // an answer to the refusal it would stay off.
    EXPECT_FALSE(view->addFriendButton()->isEnabled());
    EXPECT_EQ(count({27, 20}), 1u);
    // The refusal arrives as the request's own message type with status 0xFF, not as
    // FriendAddFriendOk, so the screen has to listen for both types.
    FriendAddFriend refused;
    refused.status = 0xFF;
    serve({refused.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return view->addFriendButton()->isEnabled(); }));
}

TEST_F(FriendScreensTest,
       WeiboPictureUsesTheCheckedImageForBothStatesAndTheDownloadEndsWithTheScreen) {
    Ptr<FriendInfoLayerNew> view = openView(kOtherId);
    FriendCheckFriendInfoOk info = profile(kOtherId);
    info.weiboInfo = {"u42"};
    // The address points at the local machine, so no outside server is involved. The test writes
    // the picture file itself and reports its arrival.
    info.weiboIcon = {"http://127.0.0.1:1/missing.png"};
    serve({info.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return view->weiboButton() != nullptr; }));
    EXPECT_TRUE(view->download().running());
    {
        // The button asks the device to show the player's Weibo page, by the kept user id.
        LogCapture log("weibo");
        view->onWeibo();
        EXPECT_TRUE(log.contains("userShow"));
    }

    const std::string path = view->download().path();
    // A button state is a frame whose first child carries the picture, and describe() names that
    // picture. The guard keeps front() from being called on an empty child list.
    auto innerOf = [](eng::Node* image) -> std::string {
        if (!image || image->children().empty()) return "";
        return image->children().front()->describe();
    };
    // Not a picture: both states show the plain Weibo sign, the pressed one included.
    {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("<html>not a picture</html>", out);
        // The file is closed before its arrival is reported, so the bytes are on disk when the
        // screen reads them.
        std::fclose(out);
    }
    // Stands for the end of the transfer, which says nothing about the content. The screen must
    // test the file itself before it shows it.
    view->download().markArrived();
    frames(2);
    EXPECT_NE(innerOf(view->weiboButton()->normalImage()).find("weibo.png"), std::string::npos);
    EXPECT_NE(innerOf(view->weiboButton()->selectedImage()).find("weibo.png"), std::string::npos);

    // A real picture: both states show it.
    eng::Image image(8, 8);
    // Overwrites the same path, so the second arrival has to be read afresh rather than answered
    // from the first, failed attempt.
    image.savePng(path);
    view->download().markArrived();
    frames(2);
    EXPECT_EQ(innerOf(view->weiboButton()->normalImage()).find("weibo.png"), std::string::npos);
    EXPECT_EQ(innerOf(view->weiboButton()->selectedImage()).find("weibo.png"), std::string::npos);

    // The screen goes away while its download runs: the download is cancelled and joined first.
    view->download().start("http://127.0.0.1:1/again.png");
    // The scene and the test each hold a reference, so both must let go before the view is
    // destroyed with its download still under way.
    view->removeFromParent();
    view.reset();
    frames(1);
    // The file is removed last, once the view and its download are gone and can no longer read or
    // write it.
    std::remove(path.c_str());
}

TEST_F(FriendScreensTest, TipStarsAreCappedToWhatFits) {
    Ptr<FriendInfoTip> tip = FriendInfoTip::node();
    // The number 2000000000 fits into 32 bits, so it parses without overflow and only the cap
    // brings it down to kMaxStars.
    tip->initFriendInfoTip({"shopitems/bhead1.png", "Cap", "", "", "", "", "", "", "2000000000"},
                           false);
    scene->addChild(tip);
    frames(1);
    EXPECT_EQ(tip->starCount(), pq::viewplayer::kMaxStars);
    // The rule takes the language, so the expected width is computed for the current one instead
    // of being written down as a number.
    const pq::viewplayer::TipSize plain =
        pq::viewplayer::tipSize(0, 0, false, WKVT_GLOBAL.language);
    EXPECT_EQ(tip->backgroundWidth(), plain.width);
    EXPECT_EQ(tip->backgroundHeight(), 140);
}

TEST_F(FriendScreensTest, OnlinePlayersShowTheSharedRowsAndTheOwnWeapon) {
    Ptr<OnlinePlayer> panel = OnlinePlayer::node();
    scene->addChild(panel);
    frames(1);
    EXPECT_EQ(count({21, 42}), 1u) << "one first page, however the panel enters";
    panel->onItemClick(0);
    frames(1);
    EXPECT_EQ(scene->childByTag(141), nullptr) << "no list yet: a press does nothing";

    // Two players on page 1 of 2: their rows are the friends screen's, then the next-page row.
    PlayerGetOnlinePlayerOk players;
    // Row 0 is another player and row 1 the own one. The press at the end uses row 0, for which
    // the view-player popup is expected.
    players.playerIds = {kOtherId, kOwnId};
    players.playerNames = {"Milo", "Quina"};
    players.levels = {20, 8};
    players.online = {true, true};
    players.page = 1;
    players.pageCount = 2;
    serve({players.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return panel->players() != nullptr; }));
    // Two players and the next-page row make three children. Page 1 has no previous page, so the
    // first child is a player's row and can be checked as such.
    ASSERT_EQ(panel->list()->children().size(), 3u);
    auto* first = dynamic_cast<eng::MenuItemSprite*>(panel->list()->children()[0].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->normalImage(), nullptr);
    EXPECT_NE(first->normalImage()->describe().find("friend/friend_item_online"),
              std::string::npos);

    // The own worn list: the weapon's name (the first text column) goes on the own card.
    PlayerGetBodyEquipmentOk own = worn(8);
    // Row 3 alone has kind 0 and a name; the other seven have kind 4 and empty names. The card can
    // show Bazooka only if it picks the weapon's row.
    own.itemKinds.assign(8, 4);
    own.itemKinds[3] = 0;
    own.itemDescs.assign(8, "");
    own.itemDescs[3] = "Bazooka";
    own.itemDetails.assign(8, "A trusty tube.");
    serve({own.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return panel->card() != nullptr; }));
    auto* card = dynamic_cast<OnlineOwnerInfo*>(panel->card());
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->weaponLabel()->string().find("Bazooka"), std::string::npos);
    shot("online_players");

    // Entering again asks for nothing of its own: another player's worn list, answering some
    // other screen, is not kept as the own.
    panel->removeFromParent(false);
    scene->addChild(panel);
    frames(1);
    // A copy that differs from the own list only in the weapon's name, so the checks below can
    // tell which of the two was kept.
    PlayerGetBodyEquipmentOk theirs = own;
    theirs.itemDescs[3] = "Catapult";
    serve({theirs.peerDataToBytes()});
    frames(3);
    const auto* kept =
        dynamic_cast<const PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(pq::columnAt(kept->itemDescs, 3), "Bazooka");
    EXPECT_NE(card->weaponLabel()->string().find("Bazooka"), std::string::npos);

    panel->onItemClick(0);
    frames(1);
    EXPECT_NE(scene->childByTag(141), nullptr) << "another player's row opens the view";
}

TEST_F(FriendScreensTest, TheCloseButtonAnswersWhileTheLoadingNoticeStands) {
    // The notice layer has to be in the scene before the view opens, because the view asks for the
    // loading notice as it enters.
    Ptr<WErrShowLayer> notices = WErrShowLayer::node();
    scene->addChild(notices, WErrShowLayer::kZOrder);
    frames(1);
    // The screen asks for the profile with the loading notice, which claims every touch.
    Ptr<FriendInfoLayerNew> view = openView(kOtherId);
    ASSERT_TRUE(framesUntil([] { return CloseMenu::loadingClaimsTouches(); }));
    const eng::Vec2 button(902, 598);
    // A real tap at the button's place goes through the touch order. Calling onClose() directly
    // would pass even if the notice swallowed the touch.
    tap(button.x, button.y);
    EXPECT_EQ(view->parent(), nullptr) << "the close button still answers";
    frames(2);
    EXPECT_FALSE(notices->isLoadingShown()) << "leaving ends the loading notice";

    // Without a loading notice a popup over the screen keeps its close button from answering.
    view = openView(kOtherId);
    serve({profile(kOtherId).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return view->waitingForBody(); }));
    // The view has asked for the worn equipment by now, so the loading notice is ended by hand.
    // Otherwise the tap below would meet the notice's exception and not the popup.
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    frames(2);
    ASSERT_FALSE(CloseMenu::loadingClaimsTouches());
    Ptr<WuiLayer> popup = WuiLayer::node();
    popup->setIsTouchEnabled(true, true);
    scene->addChild(popup, 50);
    frames(1);
    tap(button.x, button.y);
    EXPECT_NE(view->parent(), nullptr);
    popup->removeFromParent();
    frames(1);
    // The same tap closes the view once the popup is gone, which shows that the popup alone had
    // kept the button silent.
    tap(button.x, button.y);
    EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(FriendScreensTest, ThePetTipShowsItsPictureAndTextAtItsSize) {
    Ptr<PetInfoTip> tip = PetInfoTip::node();
    tip->initPetInfoTip({"shopitems/bhead1.png", "A loyal little helper."});
    scene->addChild(tip);
    frames(1);
    EXPECT_EQ(tip->panelHeight(), 210);
    EXPECT_EQ(tip->panelWidth(), PetInfoTip::widthFor(WKVT_GLOBAL.language));
    EXPECT_EQ(PetInfoTip::widthFor("en"), 430);
    EXPECT_EQ(PetInfoTip::widthFor("zh-Hans"), 380);
    bool pictured = false, told = false;
    for (const Ptr<eng::Node>& child : tip->children()) {
        if (child->describe().find("bhead1") != std::string::npos) {
            pictured = true;
            // Content size times scale is the drawn size. The picture must fill 150 by 190
            // whatever its own size, so the two axes may be scaled differently.
            EXPECT_NEAR(child->contentSize().width * child->scaleX(), 150, 0.01);
            EXPECT_NEAR(child->contentSize().height * child->scaleY(), 190, 0.01);
        }
        if (auto* label = dynamic_cast<eng::Label*>(child.get()))
            told = told || label->string() == "A loyal little helper.";
    }
    EXPECT_TRUE(pictured);
    EXPECT_TRUE(told);

    // A short list is empty texts, never a read past its end.
    Ptr<PetInfoTip> bare = PetInfoTip::node();
    bare->initPetInfoTip({});
    scene->addChild(bare);
    frames(1);
    EXPECT_TRUE(bare->description().empty());
}

TEST_F(FriendScreensTest, APanelRowIsReadInThePanelsOrder) {
    // The own panel's row: name, picture, four property lines, a further text, a number.
    const std::vector<std::string> row = {"Cap", "shopitems/bhead1.png", "HP +5", "Attack +2", "",
                                          "",    "Worn by scouts.",      "7"};
    Ptr<FriendInfoTip> tip = FriendInfoTip::node();
    // A panel row starts with the name and has the picture second, the reverse of the order
    // initFriendInfoTip() takes. Reading one in the other's order would print a file name as the
    // item's name.
    tip->initPanelTip(row, false);
    scene->addChild(tip);
    frames(1);
    EXPECT_EQ(tip->texts().name, "Cap");
    EXPECT_EQ(tip->texts().picture, "shopitems/bhead1.png");
    // The two empty property cells leave no gap: of five line cells three hold text, and the
    // height below is reckoned for three lines.
    EXPECT_EQ(tip->texts().lines,
              (std::vector<std::string>{"HP +5", "Attack +2", "Worn by scouts."}));
    EXPECT_EQ(tip->starCount(), 0) << "the row's number is not a star count";
    EXPECT_EQ(tip->backgroundHeight(), 140 + pq::viewplayer::linesHeight(3));
    // No label shows the picture's name; the item's name and its lines are drawn.
    std::vector<std::string> shown;
    for (const Ptr<eng::Node>& child : tip->children())
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) shown.push_back(label->string());
    // Counts are compared rather than mere presence, so a text that is drawn twice fails as well.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "shopitems/bhead1.png"), 0);
    for (const char* expected : {"Cap", "HP +5", "Attack +2", "Worn by scouts."})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), expected), 1) << expected;
    shot("panel_tip");

    // A short row reads as empty texts, never past its end.
    Ptr<FriendInfoTip> bare = FriendInfoTip::node();
    bare->initPanelTip({"Ring"}, false);
    scene->addChild(bare);
    frames(1);
    EXPECT_TRUE(bare->texts().picture.empty());
    EXPECT_TRUE(bare->texts().lines.empty());
    EXPECT_EQ(bare->backgroundHeight(), 140);
}

TEST_F(FriendScreensTest, TheFriendsScreenHandsItsAddRepliesOnlyToTheViewPlayerScreen) {
    Ptr<FriendLayer> friends = FriendLayer::node();
    scene->addChild(friends, 0, FriendLayer::kTag);
    frames(1);
    // The registration for {27, 4} is passed between the screens: the friends screen gives it up
    // when the view-player screen opens and must have it back after that screen closes.
    auto holds = [&] { return friends->getIsRegistryNetCallBack(27, 4); };
    ASSERT_TRUE(holds());

    // The own id opens the own panel, which does not answer the add-friend replies.
    FriendSearchFriendOk own;
    own.playerId = kOwnId;
    serve({own.peerDataToBytes()});
    // Nothing should change for the own id, so there is no condition to wait for and a few frames
    // are simply let pass.
    frames(3);
    EXPECT_TRUE(holds());

    FriendSearchFriendOk other;
    other.playerId = kOtherId;
    serve({other.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return uitest::find<FriendInfoLayerNew>(scene.get()); }));
    EXPECT_FALSE(friends->getIsRegistryNetCallBack(27, 4));
    // Closing goes through the screen's own handler, as that is where the registration has to be
    // handed back.
    uitest::find<FriendInfoLayerNew>(scene.get())->onClose();
    EXPECT_TRUE(holds()) << "the view-player screen gives them back when it closes";

    // Given back with the screen's own handling: a move from the blacklist asks for it again.
    serve({friendPage({kOtherId}, {"Milo"}).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return friends->list() != nullptr; }));
    // The click chooses the row that the following action applies to, so the order of these two
    // calls matters, and the list must have arrived before them.
    friends->onItemClick(0);
    friends->onAction(pq::friends::Action::MoveToFriends);
    sentMessages();
    serve({FriendAddFriendOk().peerDataToBytes()});
    // The counts of successive frames are added up, so the request is found in whichever frame it
    // leaves.
    size_t asked = 0;
    EXPECT_TRUE(framesUntil([&] { return (asked += count({27, 24})) > 0; }));
}

TEST_F(FriendScreensTest, SearchRefusesIdsThatDoNotFitWithTheScreensNotice) {
    Ptr<FriendLayer> friends = FriendLayer::node();
    scene->addChild(friends, 0, FriendLayer::kTag);
    frames(1);
    serve({friendPage({1}, {"Milo"}).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return friends->searchInput() != nullptr; }));
    sentMessages();
    for (const char* text : {"123456789012", "", "12x"}) {
        const size_t before = queued();
        friends->searchInput()->setString(text);
        friends->onSearch();
        // Each refused text must queue exactly one notice: none would leave the player without an
        // answer, and two would show it twice.
        EXPECT_EQ(queued(), before + 1) << '"' << text << '"';
    }
    // The three refused texts must have sent no search at all; the valid id below then sends
    // exactly one.
    EXPECT_EQ(count({27, 17}), 0u);
    friends->searchInput()->setString("10003");
    friends->onSearch();
    EXPECT_EQ(count({27, 17}), 1u);
}

TEST_F(FriendScreensTest, ListRepliesForAnotherTabAreDropped) {
    Ptr<FriendLayer> friends = FriendLayer::node();
    scene->addChild(friends, 0, FriendLayer::kTag);
    frames(1);
    // The tab is changed before the reply is served, as if the list had been asked for earlier and
    // arrived late.
    friends->selectTab(pq::friends::BlacklistTab);
    serve({friendPage({1, 2}, {"Milo", "Aino"}).peerDataToBytes()});
    frames(3);
    EXPECT_EQ(friends->list(), nullptr) << "a friend list arriving on the blacklist tab";
    FriendSendBlackList blocked;
    blocked.playerIds = {4};
    blocked.playerNames = {"Ossi"};
    blocked.page = blocked.pageCount = 1;
    // The message type decides: the blacklist reply fits the open tab and is taken, although the
    // friend list just before it was dropped.
    serve({blocked.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return friends->list() != nullptr; }));
    EXPECT_EQ(friends->list()->playerNames, std::vector<std::string>{"Ossi"});
}

TEST_F(FriendScreensTest, PrivateChatTakesThePanelFromWhereItStands) {
    pq::gameStateHooks().makeChatPanel = [] { return Ptr<eng::Node>(Layer_Chat::node()); };
    ASSERT_NE(WKVT_GLOBAL.account.getChat(), nullptr);
    Ptr<eng::Node> elsewhere = eng::Node::create();
    scene->addChild(elsewhere);
    // Puts the shared panel under another node first. A node has one parent, so the friends screen
    // must take it out there before it can add it to the scene.
    WKVT_GLOBAL.account.openChat(elsewhere.get(), 0, 135);
    ASSERT_EQ(WKVT_GLOBAL.account.chatNode()->parent(), elsewhere.get());

    Ptr<FriendLayer> friends = FriendLayer::node();
    scene->addChild(friends, 0, FriendLayer::kTag);
    frames(1);
    serve({friendPage({1}, {"Milo"}).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return friends->list() != nullptr; }));
    friends->onItemClick(0);
    friends->onAction(pq::friends::Action::PrivateChat);
    EXPECT_EQ(WKVT_GLOBAL.account.chatNode()->parent(), scene.get());
    EXPECT_TRUE(elsewhere->children().empty());
    // The panel belongs to the account and the hook is global, so both outlive this scene and are
    // undone by hand.
    WKVT_GLOBAL.account.chatNode()->removeFromParent();
    pq::gameStateHooks().makeChatPanel = nullptr;
}

TEST_F(FriendScreensTest, PickersCallBackOnlyWhileTheirOwnerLivesAndGiveTheListsBack) {
    Ptr<FriendLayer> friends = FriendLayer::node();
    scene->addChild(friends, 0, FriendLayer::kTag);
    frames(1);

    // Both passes run the same pick, and only the owner's life differs. The friends screen stays
    // open across them, so the second pass also shows that the lists can be lent out again.
    for (bool ownerAlive : {true, false}) {
        auto owner = std::make_unique<pq::Lifeline>();
        std::vector<std::pair<int32_t, std::string>> picked;
        Ptr<FriendListLayer> picker = FriendListLayer::node();
        // The callback writes to a local of this pass, and the weak handle tells the picker
        // whether its owner still lives.
        picker->registerItemClickNotify(
            [&](int32_t id, const std::string& name) { picked.emplace_back(id, name); },
            owner->weak());
        scene->addChild(picker, 2);
        frames(1);
        EXPECT_FALSE(friends->getIsRegistryNetCallBack(27, 2)) << "the picker takes the list";
        EXPECT_FALSE(friends->getIsRegistryNetCallBack(27, 14));
        serve({friendPage({5, 6}, {"Tove", "Aino"}).peerDataToBytes()});
        ASSERT_TRUE(framesUntil([&] { return picker->list() != nullptr; }));
        frames(2);
        EXPECT_EQ(friends->list(), nullptr) << "the friends screen's list stays as it was";
        // The owner goes after the list has arrived but before the tap, so the picker must test
        // the handle at the moment of the pick and not when the callback is registered.
        if (!ownerAlive) owner.reset();
        // Rows are tagged with their list index, so tag 1 is the second friend, Aino with id 6.
        ASSERT_NE(picker->scrollMenu()->childByTag(1), nullptr);
        tap(centreOf(picker->scrollMenu()->childByTag(1)));
        frames(2);
        if (ownerAlive)
            EXPECT_EQ(picked, (std::vector<std::pair<int32_t, std::string>>{{6, "Aino"}}));
        else
            EXPECT_TRUE(picked.empty()) << "a gone owner is not called";
        EXPECT_EQ(picker->parent(), nullptr) << "the picker closes after a pick";
        EXPECT_TRUE(friends->getIsRegistryNetCallBack(27, 2));
        EXPECT_TRUE(friends->getIsRegistryNetCallBack(27, 14));
    }
    // The lists come back to the friends screen's own handling, each to its tab.
    serve({friendPage({7}, {"Ilse"}).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return friends->list() != nullptr; }));
    EXPECT_EQ(friends->list()->playerNames, std::vector<std::string>{"Ilse"});
    friends->selectTab(pq::friends::CommunityTab);
    FriendSendCommunityFriendList community;
    community.playerIds = {8};
    community.playerNames = {"Ruut"};
    community.page = community.pageCount = 1;
    serve({community.peerDataToBytes()});
    // A list is already held from the step before, so the wait looks for the new name and not
    // merely for a list.
    ASSERT_TRUE(framesUntil([&] { return friends->list()->playerNames.at(0) == "Ruut"; }));
}

} // namespace

namespace {

TEST_F(FriendScreensTest, CommunityNoticeColumnKeepsOneTextLabel) {
    Ptr<eng::Node> layer = eng::Node::create();
    scene->addChild(layer);
    CommunityHelper::addNoticeColumn(layer.get(), eng::Vec2(40, 120));
    // Adding the column a second time must not pile up labels: one tagged label remains, and it is
    // the node this call returns.
    eng::Node* second = CommunityHelper::addNoticeColumn(layer.get(), eng::Vec2(40, 120));
    size_t labels = 0;
    for (const auto& child : layer->children())
        labels += child->tag() == CommunityHelper::kNoticeLabelTag;
    EXPECT_EQ(labels, 1u);
    EXPECT_EQ(layer->childByTag(CommunityHelper::kNoticeLabelTag), second);
    // A level without its picture gives no sign rather than a broken node.
    WKVT_GLOBAL.communityLevel = 9;
    EXPECT_EQ(CommunityHelper::addLevel(layer.get()), nullptr);
    WKVT_GLOBAL.communityLevel = 3;
    EXPECT_NE(CommunityHelper::addLevel(layer.get()), nullptr);
    // The level lives in the global state, so it is put back to 0 for the tests that follow.
    WKVT_GLOBAL.communityLevel = 0;
}

} // namespace

namespace {

TEST_F(FriendScreensTest, TheFriendsScreenSpeaksChinese) {
    // The language is set before the screen is built, so its labels are created with the Chinese
    // texts.
    language("zh-Hans");
    Ptr<FriendLayer> friends = FriendLayer::node();
    scene->addChild(friends, 0, FriendLayer::kTag);
    frames(1);
    FriendSendCommunityFriendList none;
    // One page without rows is a valid answer, not a missing one, and it is what brings up the
    // label.
    none.page = none.pageCount = 1;
    friends->selectTab(pq::friends::CommunityTab);
    serve({none.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return friends->noCommunityLabel()->isVisible(); }));
    auto* label = dynamic_cast<eng::Label*>(friends->noCommunityLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "还没有公会好友，加入公会结识更多朋友吧！");
    shot("friends_zh");
    // Another tab hides the label again.
    friends->selectTab(pq::friends::FriendsTab);
    EXPECT_FALSE(friends->noCommunityLabel()->isVisible());
    // The language is global too and has to go back to English, or later tests would build their
    // screens in Chinese.
    language("en");
}

} // namespace

namespace {

TEST_F(FriendScreensTest, OtherSexPickerListsOnlyTheOtherSexAndPicksFromItsMenu) {
    // The own sex is set before the picker is made, as it decides which rows are listed.
    WKVT_GLOBAL.account.actorInfo->sex = 1; // a girl
    auto owner = std::make_unique<pq::Lifeline>();
    std::vector<std::string> picked;
    Ptr<DifferentGendersFriendListLayer> picker = DifferentGendersFriendListLayer::node();
    picker->registerItemClickNotify(
        [&](int32_t, const std::string& name) { picked.push_back(name); }, owner->weak());
    scene->addChild(picker, 2);
    frames(1);
    // The server sends girls too; only the boys are listed.
    FriendSendFriendList list = friendPage({1, 2, 3}, {"Milo", "Aino", "Rune"});
    list.sexes = {false, true, false};
    serve({list.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return picker->list() != nullptr; }));
    frames(1);
    // The two boys keep tags 0 and 2 and leave a hole at 1. Tags counted afresh would make a press
    // on Rune choose Aino's entry.
    EXPECT_NE(picker->scrollMenu()->childByTag(0), nullptr);
    EXPECT_EQ(picker->scrollMenu()->childByTag(1), nullptr);
    EXPECT_NE(picker->scrollMenu()->childByTag(2), nullptr);

    // A press on a row only opens the menu with its pointer; the owner is told nothing until the
    // Pick action below.
    picker->onItemClick(2);
    EXPECT_NE(picker->childByTag(DifferentGendersFriendListLayer::kMenuTag), nullptr);
    EXPECT_NE(picker->childByTag(DifferentGendersFriendListLayer::kPointerTag), nullptr);
    shot("other_sex_picker");
    // Picking reports the row chosen by the press above and then closes the picker. The owner is
    // still alive here, so the callback does run.
    picker->onAction(pq::friends::Action::Pick);
    EXPECT_EQ(picked, std::vector<std::string>{"Rune"});
    EXPECT_EQ(picker->parent(), nullptr);
}

} // namespace
