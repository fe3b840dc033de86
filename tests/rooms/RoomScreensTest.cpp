// The player-versus-player rooms on stage: the hall's list shows the rooms of the latest list and
// joins the tapped one (or finds another game when it is full), the owner's ready button becomes
// the start button by the room's kind, the seats wear the level badge, the map choice locks the
// maps above the room's channel band, and the room shows a level-up when it comes back.
#include "../ui/UiFixture.h"
#include "rooms/Room_Map.h"
#include "rooms/Scene_Hall.h"
#include "rooms/Scene_Room.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/map/MapMessages.h"
#include "protocol/room/RoomMessages.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/PlayerInfo.h"
#include "widgets/SearchRoom.h"

namespace {

// kSelf is both the logged-in player and the owner in record(), where it takes seat 0; kOther
// takes seat 1.
constexpr int32_t kSelf = 42;
constexpr int32_t kOther = 2001;

// The screens read their data from WKVT_GLOBAL, so a test first puts records there or sends them
// with reply(), then lets frames pass and looks at the widgets or at the messages that
// flushToPeer() returns. WKVT_GLOBAL is shared by the tests of a run, which is why TearDown drops
// the room, the maps and the room list.
class RoomScreenTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WKVT_GLOBAL.language = "en";
        static const uitest::Picture pictures[] = {
            {"gameResources/ui/room/team_a.png", 150, 330},
            {"gameResources/ui/room/team_b.png", 150, 330},
            {"gameResources/ui/room/Invitation_nor.png", 170, 80},
            {"gameResources/ui/room/skill_nor.png", 170, 80},
            {"gameResources/ui/room/ready_nor.png", 170, 80},
            {"gameResources/ui/map/Map_BG.png", 760, 540},
            {"gameResources/ui/map/mapBG_sel.png", 680, 110},
        };
        uitest::addPictures(pictures);
        texts = {{"E_ROOM_FORLEVEL3", "higher channel"},
                 {"E_G_NOTIFY_ROOM_AUTO_SWITCH", "finding another"}};
        // The client gets a pointer to the member map, not a map of its own to keep, so the
        // pointer is set back to null in TearDown before the fixture is destroyed.
        pq::setClientTexts(&texts);
        auto me = std::make_unique<AccountRoleActorLoginOk>();
        // This id must equal ownerId in record(), or the room would not treat the player as its
        // owner.
        me->playerId = kSelf;
        me->level = 20;
        WKVT_GLOBAL.account.actorInfo = std::move(me);
        // An empty kept map list: the room follows its updates from the start.
        WKVT_GLOBAL.account.mapList = std::make_unique<MapGetMapListOk>();
        connect();
        scene = stage();
    }
    void TearDown() override {
        WKVT_GLOBAL.account.enterRoomReply.reset();
        WKVT_GLOBAL.account.mapList.reset();
        WKVT_GLOBAL.account.roomList.reset();
        // The scene is released before the texts are taken away, so a screen that is still on
        // stage never meets a null text map.
        scene.reset();
        pq::setClientTexts(nullptr);
        UiTest::TearDown();
    }

    /// A one-team room of the owner and another player, both seats' ready flags as given.
    static std::unique_ptr<RoomEnterRoomOk> record(int startMode, bool ownerReady) {
        auto room = std::make_unique<RoomEnterRoomOk>();
        room->roomId = 7001;
        room->battleMode = 1;
        room->channel = 1;
        // The team size stays 2 whatever the test wants; a test that needs another size sets
        // WKVT_GLOBAL.room.playerNumberMode.
        room->playerNumMode = 2;
        room->ownerId = kSelf;
        room->startMode = startMode;
        room->seatCount = 6;
        room->seatOpen = {true, true, true, true, true, true};
        // Each column below holds six entries, one a seat, and index i means the same seat in all
        // of them. A player id of 0 marks an empty seat.
        room->playerIds = {kSelf, kOther, 0, 0, 0, 0};
        room->names = {"me", "you", "", "", "", ""};
        room->levels = {12, 30, 0, 0, 0, 0};
        room->rebirthRanks = {0, 2, 0, 0, 0, 0};
        room->ready = {ownerReady, true, false, false, false, false};
        return room;
    }

    eng::Ptr<Scene_Room> enter(std::unique_ptr<RoomEnterRoomOk> room) {
        // The screen takes no room argument, so the record has to be in the account before node()
        // runs. The account now owns it, and a record from an earlier call is freed.
        WKVT_GLOBAL.account.enterRoomReply = std::move(room);
        auto screen = Scene_Room::node();
        scene->addChild(screen);
        frames(2);
        return screen;
    }

    /// A room list of these rooms: id, password, players now, of two players a room.
    struct ListedRoom {
        int32_t id;
        // "-1" stands for a room without a password; an empty string still makes the hall ask for
        // one.
        const char* password;
        int players;
        // A value of 1 makes the room unavailable even when a place is free. The default lets most
        // lists leave it out.
        int inBattle = 0;
    };
    static RoomGetRoomListOk roomList(std::initializer_list<ListedRoom> rooms) {
        RoomGetRoomListOk list;
        list.count = static_cast<int32_t>(rooms.size());
        for (const ListedRoom& r : rooms) {
            // The message is stored by columns, so each pass appends one entry to every column;
            // skipping one would shift the later rooms against their ids.
            list.roomIds.push_back(r.id);
            list.roomNames.push_back("room");
            list.battleStates.push_back(r.inBattle);
            list.battleModes.push_back(1);
            // One player a team gives two places a room, so a room listed with 2 players is full.
            list.playerNumModes.push_back(1);
            list.passwords.push_back(r.password);
            list.playerCounts.push_back(r.players);
            list.startModes.push_back(2);
            list.value10.push_back(false);
        }
        return list;
    }
    /// The hall's list under a stand-in for the hall's button menu, whose quick-game button
    /// counts its presses.
    eng::Ptr<UI_RoomListMenu> hallList() {
        auto hall = eng::Node::create();
        // The callback writes to the fixture's counter through this, which holds because TearDown
        // releases the scene while the fixture still exists.
        auto quick = eng::MenuItem::create([this](eng::MenuItem*) { ++quickGames; });
        quick->setTag(Scene_Hall::QuickGameButton);
        auto menu = eng::Menu::create({quick});
        // The menu and the button carry the tags that Scene_Hall declares, so a lookup by those
        // tags from the list's parent finds this pair.
        hall->addChild(menu, 0, Scene_Hall::kHallMenuTag);
        auto list = UI_RoomListMenu::node();
        hall->addChild(list);
        scene->addChild(hall);
        frames(1);
        return list;
    }
    eng::MenuItem* row(UI_RoomListMenu* list, int index) {
        // Rows are tagged with their index in the latest list, not with a room id. The result is
        // null when there is no menu or no such row.
        auto* menu = uitest::find<WuiScrollMenu>(list);
        return menu ? dynamic_cast<eng::MenuItem*>(menu->childByTag(index)) : nullptr;
    }
    static std::string lastNotice() {
        WNotifyManager* notices = WNotifyManager::shareNotifyManager();
        std::string text;
        while (const NOTIFY_MSG* front = notices->frontMsg()) {
            // The text is copied before popMsg(), since front points at the entry about to be
            // removed. The loop empties the queue, so the next call sees only newer notices; with
            // none waiting the result is an empty string.
            text = front->text;
            notices->popMsg();
        }
        return text;
    }

    pq::ClientTextMap texts;
    eng::Ptr<eng::Scene> scene;
    int quickGames = 0;
};

} // namespace

TEST_F(RoomScreenTest, TheHallListShowsTheRoomsOfTheLatestList) {
    auto list = hallList();
    reply(roomList({{101, "-1", 1}, {102, "-1", 1}}));
    EXPECT_EQ(list->rowCount(), 2);
    reply(roomList({{101, "-1", 1}, {102, "-1", 1}, {103, "-1", 1}, {104, "-1", 1}}));
    EXPECT_EQ(list->rowCount(), 4) << "rooms opened since the first list show too";
    reply(roomList({{104, "-1", 1}}));
    ASSERT_EQ(list->rowCount(), 1) << "closed rooms leave the list";
    // Drops what was sent so far, so that joins holds only what the tap causes.
    flushToPeer();
    // Room 104 was row 3 of the list before and is row 0 now; a row left over from the older lists
    // would join 101 instead.
    row(list.get(), 0)->activate();
    const auto joins = uitest::sent<RoomEnterRoom>(flushToPeer());
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].roomId, 104);
}

TEST_F(RoomScreenTest, ATappedRoomIsJoinedAskedForItsPasswordOrSwitchedForAnother) {
    auto list = hallList();
    // Row 1 asks for a password, row 2 has 2 of 2 players, and row 3 has a free place but is in
    // battle. Rows 2 and 3 must behave alike.
    reply(roomList({{201, "-1", 1}, {202, "", 1}, {203, "-1", 2}, {204, "-1", 1, 1}}));
    flushToPeer();
    uitest::clearNotices();

    row(list.get(), 1)->activate();
    EXPECT_NE(uitest::find<PassWord>(scene.get()), nullptr) << "an empty password is a password";
    EXPECT_TRUE(uitest::sent<RoomEnterRoom>(flushToPeer()).empty());

    for (int full : {2, 3}) {
        SCOPED_TRACE(full);
        // Set back for each pass, or the press from row 2 would satisfy the wait for row 3 at
        // once.
        quickGames = 0;
        row(list.get(), full)->activate();
        EXPECT_TRUE(lastNotice().ends_with("finding another"));
        EXPECT_TRUE(uitest::sent<RoomEnterRoom>(flushToPeer()).empty());
        EXPECT_TRUE(framesUntil([&] { return quickGames == 1; }, 200))
            << "the hall starts a quick game by itself";
        EXPECT_EQ(quickGames, 1);
    }
}

TEST_F(RoomScreenTest, TheOwnersReadyButtonBecomesTheStartButtonByTheRoomsKind) {
    struct Case {
        const char* what;
        int teamSize, startMode; // the settings of the owner's last creation
        bool ownerReady;
        bool startButton;
    };
    const Case cases[] = {
        {"one-on-one random, owner not ready: the owner readies first", 1, 1, false, false},
        {"one-on-one random, owner ready", 1, 1, true, true},
        {"two-a-side random, owner not ready", 2, 1, false, true},
        {"free start, owner not ready", 1, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // record() always says two a side, so the first and third cases differ only in this
        // global: with the owner not ready, size 1 gives the ready button and size 2 the start
        // button.
        WKVT_GLOBAL.room.playerNumberMode = c.teamSize;
        WKVT_GLOBAL.room.startMode = c.startMode;
        auto room = enter(record(c.startMode, c.ownerReady));
        EXPECT_EQ(room->button(Scene_Room::StartButton) != nullptr, c.startButton);
        // Of the cases above only the first expects a ready button: it has no start button and its
        // owner is not ready.
        EXPECT_EQ(room->button(Scene_Room::ReadyButton) != nullptr,
                  !c.startButton && !c.ownerReady);
        // Takes the screen off the stage, so the next case's room does not share it with this one.
        room->removeFromParent();
        frames(1);
    }
}

TEST_F(RoomScreenTest, AOneOnOneRandomOwnerReadiesAndThenStarts) {
    WKVT_GLOBAL.room.playerNumberMode = 1;
    WKVT_GLOBAL.room.startMode = 1;
    auto room = enter(record(1, false));
    // Clears what entering the room sent before the click is measured.
    flushToPeer();
    eng::MenuItem* ready = room->button(Scene_Room::ReadyButton);
    ASSERT_NE(ready, nullptr);
    ASSERT_TRUE(ready->isEnabled());
    room->onClickButton(ready);
    const auto sent = uitest::sent<RoomGameReady>(flushToPeer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].seatIndex, 0);
    EXPECT_TRUE(sent[0].ready);
    // The cancel button is there before any answer from the server has been fed in.
    ASSERT_NE(room->button(Scene_Room::CancelButton), nullptr);

    // The server's room update marks the owner ready: the cancel button is the start button.
    reply(std::move(*record(1, true)));
    // The button is looked up again because the update replaces what was shown, so the earlier
    // pointer must not be used here.
    eng::MenuItem* start = room->button(Scene_Room::StartButton);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(room->button(Scene_Room::CancelButton), nullptr);
}

TEST_F(RoomScreenTest, SeatsWearTheLevelBadgeOfTheirPlayersRank) {
    auto room = enter(record(2, true));
    auto* other = uitest::find<PlayerLevel>(room->seat(1));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isVisible());
    // The rank comes from rebirthRanks[1], which is 2, and not from the level of 30 in the same
    // seat.
    EXPECT_EQ(other->rank(), 2);
    auto* empty = uitest::find<PlayerLevel>(room->seat(2));
    // An empty seat keeps its badge and hides it, so the widget must be found first and only then
    // checked for visibility.
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible()) << "an empty seat shows no level";
}

TEST_F(RoomScreenTest, TheMapChoiceLocksMapsAboveTheRoomsChannel) {
    // The popup is opened without a Scene_Room, so the room's channel, 1, has to come from this
    // record.
    WKVT_GLOBAL.account.enterRoomReply = record(2, true);
    auto& maps = *WKVT_GLOBAL.account.mapList;
    // All columns get four entries, because a shorter one can lower the number of rows the popup
    // shows.
    maps.count = 4;
    maps.mapIds = {1, 2, 3, 4};
    maps.mapNames = {"a", "b", "c", "d"};
    maps.value4 = {0, 0, 0, 0};
    maps.minPlayerNumModes = {1, 2, 3, 4};
    maps.mapImages = {"map1.png", "map2.png", "map3.png", "map4.png"};
    maps.mapImages2 = {"", "", "", ""};
    maps.mapDescs = {"open", "two", "three", "four"};
    auto popup = Room_Map::node();
    scene->addChild(popup);
    frames(1);
    ASSERT_EQ(popup->rows(), 4);
    auto* list = uitest::find<WuiScrollMenu>(popup.get());
    ASSERT_NE(list, nullptr);
    struct Row {
        bool locked;
        const char* text;
    };
    // With channel 1 only the map that needs 1 is open. The maps that need 2 and 3 show the
    // channel text in place of their description, while the one that needs 4 is locked but keeps
    // its own, so the lock alone does not decide the text.
    const Row rows[] = {
        {false, "open"}, {true, "higher channel"}, {true, "higher channel"}, {true, "four"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* item = dynamic_cast<MapItem*>(list->childByTag(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->locked(), rows[i].locked);
        auto* text = uitest::find<eng::Label>(item);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->string(), rows[i].text);
    }
}

TEST_F(RoomScreenTest, BackFromABattleTheRoomShowsTheLevelUpOnce) {
    int popups = 0;
    // Stands in for the real popup: it counts how often the room asks for one and hands back a
    // plain node.
    pq::navigation().levelUpPopup.fill([&] {
        ++popups;
        return eng::Node::create();
    });
    WKVT_GLOBAL.account.levelUpPending = true;
    // The returned pointer can be dropped, as the scene holds the screen as its child.
    enter(record(2, true));
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(WKVT_GLOBAL.account.levelUpPending);
    // Raised again while the same screen is on stage: the flag by itself must not open a second
    // popup.
    WKVT_GLOBAL.account.levelUpPending = true;
    frames(3);
    EXPECT_EQ(popups, 1) << "the room watches for one level-up only";
}
