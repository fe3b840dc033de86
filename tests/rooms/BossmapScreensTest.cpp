// The boss-map screens on stage: the map choice refuses a map that the selection screen does
// not list (or that it is not held by), the hall's password popup comes above the hall, the
// boss-map room counts down from its own record and asks with its own messages, and the
// world-boss hall ends the loading notice on a refused start, counts its cool-down and shares
// damage over a boss without hit points.
#include "../ui/UiFixture.h"
#include "rooms/BossmapHall.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRoomLayer.h"
#include "rooms/Scene_BossmapIsland.h"
#include "rooms/Scene_SelectBossmap.h"
#include "rooms/Scene_WorldBossHall.h"
#include "rooms/WorldBossHallListLayer.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "engine/Label.h"
#include "engine/LabelLengthen.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "rooms/Room_Map.h"
#include "ui/TextLayoutCheck.h"
#include "ui/WuiScrollMenu.h"

namespace {

// The local player's id. Rooms below use it as owner and as seated player, so the room screens see
// the test as the owner.
constexpr int32_t kSelf = 42;

/// The screens' own pictures beside the kit's, as plain rectangles of their sizes.
void addScreenPictures() {
    static const uitest::Picture pictures[] = {
        {"gameResources/ui/map/Map_BG.png", 760, 540},
        {"gameResources/ui/bossmap/article_bg_nor.png", 680, 64},
        {"gameResources/ui/bossmap/copy_of_the_hall_bg.png", 700, 300},
        {"gameResources/ui/room/Invitation_nor.png", 170, 80},
        {"gameResources/ui/room/skill_nor.png", 170, 80},
        {"gameResources/ui/room/ready_nor.png", 170, 80},
        {"gameResources/ui/bossmap/accelerate2_nor.png", 200, 66},
        {"gameResources/ui/bossmap/accelerate2_sel.png", 200, 66},
        {"gameResources/ui/bossmap/challenge_the_barriers.png", 200, 66},
        {"gameResources/ui/bossmap/challenge_the_barriers_sel.png", 200, 66},
        {"gameResources/ui/bossmap/challenge_the_barriers_not.png", 200, 66},
        {"gameResources/ui/world_boss/accelerate2.png", 200, 66},
        {"gameResources/ui/world_boss/challenge_the_barriers.png", 200, 66},
        {"gameResources/ui/world_boss/the_hall_nor.png", 200, 66},
        {"gameResources/ui/create_room/model_easy.png", 120, 48},
        {"gameResources/ui/create_room/model_hard.png", 120, 48},
        {"gameResources/ui/bossmap/star_dis.png", 60, 60},
        {"gameResources/ui/bossmap/star_2.png", 60, 60},
        {"gameResources/ui/room/team_a.png", 150, 320},
        {"gameResources/ui/room/roomId.png", 90, 40},
        {"gameResources/ui/room/room_number.png", 220, 33},
        {"gameResources/ui/mail/mail_background.png", 760, 560},
        {"gameResources/ui/world_boss/world_boss_bg3.png", 640, 360},
    };
    // A picture that already exists is left alone, so the kit's own files win and repeated runs do
    // not write them again. The folders are made first because the names contain subfolders.
    for (const uitest::Picture& p : pictures) {
        const std::filesystem::path file = std::filesystem::path(uitest::pictureFolder()) / p.name;
        if (std::filesystem::exists(file)) continue;
        std::filesystem::create_directories(file.parent_path());
        eng::Image image(p.width, p.height);
        image.savePng(file.string());
    }
}

/// Ends of the loading indicator.
struct LoadingDisplay : pq::NoticeDisplay {
    // Tests compare this count before and after a step, so calls made while a screen is being set
    // up do not matter.
    int ended = 0;
    void EndLoading() override { ++ended; }
};

// Puts boss-map screens on a running stage with a logged-in player and a connection whose outgoing
// bytes can be read. Tests usually hand replies straight to OnReceiveCallback and read requests
// back with flushToPeer(). Much of the state sits in globals shared between tests, so what SetUp
// and the tests change has to be put back.
class BossmapScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WKVT_GLOBAL.language = "en";
        addScreenPictures();
        // Short stand-alone texts let a test tell from a notice which rule refused. In the damage
        // text %% prints one percent sign, so 5 and 500 give "mine 5 (500.00%)".
        texts = {{"E_ROOM_UNOPEN", "closed"},
                 {"E_BOSSMAPROOM_UNLEVEL", "level %d"},
                 {"E_NOCLEAR_DIFFICULTY", "clear hard"},
                 {"E_WORLDBOSS_HURT_MYSELF", "mine %d (%.2f%%)"},
                 {"E_WORLDBOSS_CHALLENGE", "go"},
                 {"E_WORLDBOSSHALL_ONLYONE", "only one"}};
        // The address of the fixture's own map is passed on, so TearDown replaces it with nullptr
        // before the map is destroyed.
        pq::setClientTexts(&texts);
        auto me = std::make_unique<AccountRoleActorLoginOk>();
        me->playerId = kSelf;
        // Level 20 passes the required level of 1 used in these lists. With a rebirth rank of 0 it
        // is the level that counts, not the exemption for reborn players.
        me->level = 20;
        me->rebirthRank = 0;
        WKVT_GLOBAL.account.actorInfo = std::move(me);
        connect();
        scene = stage();
    }
    void TearDown() override {
        // These hooks and replies are global and would otherwise carry over into the next test.
        // The scene is released while the client texts are still set, and the base class finishes
        // last.
        eng::setLabelLengthen(nullptr);
        WNotifyManager::shareNotifyManager()->RegisterErrShowLayer(nullptr);
        WKVT_GLOBAL.account.bossmapEnterReply.reset();
        scene.reset();
        pq::setClientTexts(nullptr);
        UiTest::TearDown();
    }
    /// A selection screen on stage holding a list of these open maps.
    eng::Ptr<Scene_SelectBossmap> selection(std::vector<int32_t> ids) {
        // Adds the screen to the scene and gives it one row per id: open, not cooling, no stars,
        // level 1. Tests that need a cooling map build their own list. The zero stars matter to
        // the hall, which refuses hard and hell on such maps.
        auto screen = Scene_SelectBossmap::node();
        scene->addChild(screen);
        BossmapRoomSendBossmapItems list;
        list.count = static_cast<int32_t>(ids.size());
        for (int32_t id : ids) {
            list.bossmapIds.push_back(id);
            list.value3.push_back("map");
            list.images.push_back("bossmap_1.png");
            list.coldTimes.push_back(0);
            list.open.push_back(true);
            list.clearedDifficulties.push_back(0);
            list.refreshPrices.push_back(10);
            // Four icons per map, because the flat icon list is read in groups of four.
            for (int k = 0; k < 4; ++k)
                list.rewardIcons.push_back("shopitems/gold.png");
            list.doubleModes.push_back(0);
            list.requiredLevels.push_back(1);
        }
        // The list is a local here, so the screen must copy what it needs during the call and may
        // not keep the pointer.
        screen->OnReceiveCallback(&list);
        frames(1);
        return screen;
    }
    /// A map choice under `parent` listing these maps; its entries by list index.
    std::vector<eng::MenuItem*> mapChoice(eng::Node* parent, std::vector<int32_t> ids) {
        // The parent decides the outcome of a later click: under a selection screen the choice can
        // look up that screen's maps, under the bare scene it cannot.
        auto popup = BassMap_SelectMap::node();
        parent->addChild(popup, 10);
        frames(1);
        BossmapRoomSendBossMapList list;
        list.count = static_cast<int32_t>(ids.size());
        for (int32_t id : ids) {
            list.mapIds.push_back(id);
            list.mapNames.push_back("map");
            list.mapImages.push_back("map1.png");
            list.mapFiles.push_back("bossember");
            list.value6.push_back("");
            list.mapDescriptions.push_back("");
            list.value8.push_back(false);
            list.coldTimes.push_back(0);
            // Each entry is unlocked and not cooling in this list, so a refusal in a test comes
            // from the check against the selection screen.
            list.unlocked.push_back(true);
            list.value11.push_back(0);
        }
        popup->OnReceiveCallback(&list);
        // Keeps the newest popup for the test to click on. A second call replaces it, so entries
        // of an earlier popup no longer belong to choice.
        choice = popup;
        std::vector<eng::MenuItem*> entries;
        WuiScrollMenu* menu = uitest::find<WuiScrollMenu>(popup.get());
        // Entries carry their list index as tag. If no scroll menu is found the result stays
        // empty, and an entry of another type comes back as null, so tests check the size and the
        // pointer before a click.
        for (size_t i = 0; menu && i < ids.size(); ++i)
            entries.push_back(dynamic_cast<eng::MenuItem*>(menu->childByTag(static_cast<int>(i))));
        return entries;
    }
    /// Whether some label under the node reads the text.
    static bool shows(eng::Node* root, const std::string& text) {
        // Searches the node and everything below it for an exact match. Visibility is not looked
        // at, so a hidden label with this text counts as shown.
        if (auto* label = dynamic_cast<eng::Label*>(root); label && label->string() == text)
            return true;
        for (const auto& child : root->children())
            if (shows(child.get(), text)) return true;
        return false;
    }
    std::string lastNotice() {
        // Empties the notice queue and returns the newest text, or an empty string if there was
        // none. A second call therefore sees only notices raised after the first.
        const NOTIFY_MSG* front = nullptr;
        WNotifyManager* notices = WNotifyManager::shareNotifyManager();
        std::string text;
        while ((front = notices->frontMsg())) {
            // The text is copied before popMsg(), since the pointer refers to the message that is
            // about to leave the queue.
            text = front->text;
            notices->popMsg();
        }
        return text;
    }

    pq::ClientTextMap texts;
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<BassMap_SelectMap> choice;
};

} // namespace

TEST_F(BossmapScreensTest, TheMapChoiceOpensOnlyMapsTheSelectionScreenLists) {
    auto screen = selection({1, 2});
    std::vector<eng::MenuItem*> entries = mapChoice(screen.get(), {1, 99});
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_NE(entries[1], nullptr);
    // Map 99 is unlocked in the choice's own list but missing from the selection's {1, 2}, so it
    // gets the closed notice and no popup.
    choice->onOk(entries[1]);
    EXPECT_EQ(lastNotice(), "closed") << "a map the selection does not list";
    EXPECT_EQ(screen->childByTag(BossmapInfo::kTag), nullptr);
    choice->onOk(entries[0]);
    auto* info = dynamic_cast<BossmapInfo*>(screen->childByTag(BossmapInfo::kTag));
    ASSERT_NE(info, nullptr) << "a listed open map opens the difficulty popup";
    EXPECT_EQ(info->mapId(), 1);

    // The same map 1 that has just opened is refused here, so the missing selection screen is the
    // only difference. This call also points choice at the new popup.
    std::vector<eng::MenuItem*> loose = mapChoice(scene.get(), {1});
    ASSERT_EQ(loose.size(), 1u);
    choice->onOk(loose[0]);
    EXPECT_EQ(lastNotice(), "closed") << "a map choice that no selection screen holds";
}

TEST_F(BossmapScreensTest, TheHallsPasswordPopupComesAboveTheHall) {
    auto screen = selection({1});
    screen->onBossmapHallClick();
    auto* hall = dynamic_cast<BossmapHall*>(screen->childByTag(BossmapHall::kTag));
    ASSERT_NE(hall, nullptr);
    frames(1);
    BossmapRoomGetRoomListOk rooms;
    rooms.count = 2;
    rooms.roomIds = {5001, 5002};
    rooms.bossmapNames = {"ember", "frost"};
    rooms.states = {0, 0};
    rooms.capacities = {3, 3};
    // "abc" makes the first room a locked one and "-1" stands for no password. Both rooms have the
    // same map and difficulty, so only the password explains the different answers.
    rooms.passwords = {"abc", "-1"};
    rooms.playerCounts = {1, 1};
    rooms.full = {false, false};
    rooms.bossmapIds = {1, 1};
    rooms.difficulties = {3, 3};
    hall->OnReceiveCallback(&rooms);
    WuiScrollMenu* list = hall->listMenu();
    ASSERT_NE(list, nullptr);
    auto* locked = dynamic_cast<eng::MenuItem*>(list->childByTag(0));
    auto* hell = dynamic_cast<eng::MenuItem*>(list->childByTag(1));
    ASSERT_TRUE(locked && hell);

    // The selection gave map 1 no stars, so the click is refused on the client. The hall must not
    // stay busy, as no reply will come to free it.
    hall->onItemClick(hell);
    EXPECT_EQ(lastNotice(), "clear hard") << "hell needs two stars on the map";
    EXPECT_FALSE(hall->busy());

    hall->onItemClick(locked);
    eng::Node* password = screen->childByTag(InputPasswordLayer::kTag);
    ASSERT_NE(password, nullptr) << "a password room skips the difficulty check";
    // A z-order only ranks children of the same parent, so the check that both share one belongs
    // to this comparison.
    EXPECT_GT(password->zOrder(), hall->zOrder()) << "the popup must be seen and typed into";
    EXPECT_EQ(password->parent(), hall->parent());
}

TEST_F(BossmapScreensTest, TheHallsPopupsEachOpenAboveTheOneTheyCameFrom) {
    // Later children of a parent are drawn over earlier ones and take its touches first.
    auto drawnAt = [](eng::Node* child) {
        // Gives the child's position among its siblings. The child must have a parent, and two
        // positions can be compared only under the same one.
        const auto& all = child->parent()->children();
        return std::find_if(all.begin(), all.end(),
                            [child](const auto& c) { return c.get() == child; }) -
               all.begin();
    };
    auto screen = selection({1});
    screen->onBossmapHallClick();
    auto* hall = dynamic_cast<BossmapHall*>(screen->childByTag(BossmapHall::kTag));
    ASSERT_NE(hall, nullptr);
    frames(1);
    hall->onSearchRoomClick();
    eng::Node* search = screen->childByTag(SearchRoomLayer::kTag);
    ASSERT_NE(search, nullptr);
    EXPECT_GT(drawnAt(search), drawnAt(hall));
    // Takes the search popup away so that the next step again starts from the hall alone.
    search->removeFromParent();

    hall->onStartClick();
    BassMap_SelectMap* picker = uitest::find<BassMap_SelectMap>(screen.get());
    ASSERT_NE(picker, nullptr);
    EXPECT_GT(drawnAt(picker), drawnAt(hall));
    // One frame passes before the list is handed over, as in the fixture's mapChoice().
    frames(1);
    BossmapRoomSendBossMapList maps;
    // Map 1 is also in the selection's list; otherwise the click would end in the closed notice
    // and no difficulty popup would open.
    maps.count = 1;
    maps.mapIds = {1};
    maps.mapNames = {"map"};
    maps.mapImages = {"map1.png"};
    maps.mapFiles = {"bossember"};
    maps.mapDescriptions = {""};
    maps.coldTimes = {0};
    maps.unlocked = {true};
    picker->OnReceiveCallback(&maps);
    auto* entry = dynamic_cast<eng::MenuItem*>(uitest::find<WuiScrollMenu>(picker)->childByTag(0));
    ASSERT_NE(entry, nullptr);
    picker->onOk(entry);
    eng::Node* info = screen->childByTag(BossmapInfo::kTag);
    ASSERT_NE(info, nullptr);
    // The chain is hall, map choice, difficulty popup. Each later one has to come further back in
    // the children, or it would open hidden behind the one it came from.
    EXPECT_GT(drawnAt(info), drawnAt(picker)) << "the difficulty popup over the map choice";
}

TEST_F(BossmapScreensTest, AccelerateAsksForDiamondsItHasAndFreesTheChallenge) {
    eng::Ptr<eng::Node> recharge;
    // Takes the place of the real tips box and keeps the node it returns, so the test can see
    // whether the prompt was asked for and where the screen put it.
    pq::navigation().tipsBox.fill([&recharge](const pq::TipsBoxRequest&) {
        recharge = eng::Node::create();
        return recharge;
    });
    auto screen = Scene_SelectBossmap::node();
    scene->addChild(screen);
    BossmapRoomSendBossmapItems list;
    list.count = 1;
    list.bossmapIds = {7};
    list.value3 = {"map"};
    list.images = {"bossmap_1.png"};
    // 90 seconds of cooling and a price of 30 put the screen in the state where it offers to
    // accelerate instead of to challenge.
    list.coldTimes = {90};
    list.open = {true};
    list.clearedDifficulties = {0};
    list.refreshPrices = {30};
    list.rewardIcons = {"a.png", "b.png", "c.png", "d.png"};
    list.doubleModes = {0};
    list.requiredLevels = {1};
    screen->OnReceiveCallback(&list);
    frames(1);
    ASSERT_TRUE(screen->accelerateButton() && screen->challengeButton());
    EXPECT_TRUE(screen->accelerateButton()->isVisible()) << "cooling: accelerate only";
    EXPECT_FALSE(screen->challengeButton()->isVisible());
    // Throws away what was sent so far, so the next flush holds only the requests of the step
    // under test.
    flushToPeer();

    // The ticket count is what pays. With 29 against a price of 30 the confirmed answer 2 must end
    // in the recharge prompt and send nothing.
    WKVT_GLOBAL.account.actorInfo->ticket = 29;
    screen->AccelerateConfirmCallback(2);
    EXPECT_TRUE(uitest::sent<BossmapRoomDoFast>(flushToPeer()).empty());
    ASSERT_NE(recharge, nullptr) << "one diamond short: the recharge prompt";
    EXPECT_EQ(recharge->parent(), scene.get());
    EXPECT_EQ(recharge->zOrder(), Scene_SelectBossmap::kRechargeZ);

    // Exactly the price is enough. Answer 3 is tried first with the same 30, so its silence comes
    // from the cancel and not from a lack of tickets.
    WKVT_GLOBAL.account.actorInfo->ticket = 30;
    screen->AccelerateConfirmCallback(3);
    EXPECT_TRUE(uitest::sent<BossmapRoomDoFast>(flushToPeer()).empty()) << "cancel sends nothing";
    screen->AccelerateConfirmCallback(2);
    const auto asked = uitest::sent<BossmapRoomDoFast>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].bossmapId, 7);

    // The buttons change on the server's reply, not on the request.
    BossmapRoomDoFastOk done;
    screen->OnReceiveCallback(&done);
    EXPECT_FALSE(screen->accelerateButton()->isVisible());
    EXPECT_TRUE(screen->challengeButton()->isVisible());
    EXPECT_TRUE(screen->challengeButton()->isEnabled());
}

TEST_F(BossmapScreensTest, AMapChoiceEntryCountsDownItsCoolingAndThenHidesIt) {
    auto popup = BassMap_SelectMap::node();
    scene->addChild(popup, 10);
    frames(1);
    BossmapRoomSendBossMapList list;
    list.count = 2;
    list.mapIds = {1, 2};
    list.mapNames = {"ember", "frost"};
    list.mapImages = {"map1.png", "map2.png"};
    list.mapFiles = {"bossember", "bossfrost"};
    list.mapDescriptions = {"", ""};
    // Both maps have time left, but only the unlocked one may show it.
    list.coldTimes = {3, 9};
    list.unlocked = {true, false};
    popup->OnReceiveCallback(&list);
    WuiScrollMenu* menu = uitest::find<WuiScrollMenu>(popup.get());
    ASSERT_NE(menu, nullptr);
    auto* open = dynamic_cast<BossMap_MapItem*>(menu->childByTag(0));
    auto* closed = dynamic_cast<BossMap_MapItem*>(menu->childByTag(1));
    ASSERT_TRUE(open && closed);
    EXPECT_EQ(open->label()->string(), "0:0:3") << "shown at once";
    // The wait is limited to 70 frames, so a clock that stands still fails the test instead of
    // hanging it.
    ASSERT_TRUE(framesUntil([&] { return open->label()->string() == "0:0:2"; }, 70));
    EXPECT_TRUE(open->label()->isVisible());
    ASSERT_TRUE(framesUntil([&] { return !open->label()->isVisible(); }, 70))
        << "hidden once the last second is shown";
    EXPECT_TRUE(closed->locked());
    EXPECT_EQ(closed->label()->string(), "") << "a closed map counts nothing";
}

TEST_F(BossmapScreensTest, TheWorldBossAccelerateBoxSendsOnlyOnItsButton) {
    pq::TipsBoxRequest asked;
    // Keeps the whole request, so the test can play both ends of the box: closed() for a box shut
    // without its button and answer() for a button. Each onAccelerate() overwrites it with the
    // newest request.
    pq::navigation().tipsBox.fill([&asked](const pq::TipsBoxRequest& request) {
        asked = request;
        return eng::Ptr<eng::Node>(eng::Node::create());
    });
    auto hall = Scene_WorldBossHall::node();
    scene->addChild(hall);
    frames(1);
    auto state = [] {
        // A new state is made for each call because the hall is given a heap object that the test
        // does not delete, so one object must not be handed over twice.
        auto* s = new WorldBossHallGetRoomStateOk();
        s->hallIds = {0};
        s->bossHpMax = 100;
        s->coolDown = 60;
        s->clearCdPrice = 30;
        s->bossResources = {"a", "b", "c", "d"};
        return s;
    };
    hall->OnReceiveCallback(state());
    flushToPeer();

    hall->onAccelerate();
    ASSERT_NE(hall->confirmBox(), nullptr);
    ASSERT_TRUE(asked.closed) << "the hall hears of a box closed without its button";
    // Without this call the hall would go on holding a box that is no longer on screen.
    asked.closed();
    EXPECT_EQ(hall->confirmBox(), nullptr) << "a closed box is forgotten";
    EXPECT_TRUE(uitest::sent<WorldBossHallAccelerate>(flushToPeer()).empty());

    hall->onAccelerate();
    // The extra reference keeps the node alive after the hall lets go of it, so its parent can
    // still be read.
    eng::Ptr<eng::Node> box(hall->confirmBox());
    ASSERT_NE(box, nullptr);
    hall->OnReceiveCallback(state());
    EXPECT_EQ(box->parent(), nullptr) << "the next room state closes an open box";
    EXPECT_EQ(hall->confirmBox(), nullptr);

    hall->onAccelerate();
    // Answer 2 is the confirming button. Exactly one request may follow, although the box was
    // opened three times.
    asked.answer(2);
    const auto clears = uitest::sent<WorldBossHallAccelerate>(flushToPeer());
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].hallId, 0);
}

TEST_F(BossmapScreensTest, TheBossmapRoomCountsDownFromItsOwnRecord) {
    // A guild room of long ago would give a longer countdown to the player-versus-player room.
    auto pvp = std::make_unique<RoomEnterRoomOk>();
    pvp->battleMode = 5;
    // Both records are in place before the room is created, so a room that looked at the wrong one
    // would show it in its countdown.
    WKVT_GLOBAL.account.enterRoomReply = std::move(pvp);
    auto boss = std::make_unique<BossmapRoomEnterRoomOk>();
    boss->roomId = 5001;
    boss->ownerId = kSelf;
    boss->seatCount = 6;
    boss->seatOpen = {true, true, true, false, false, false};
    // The local player owns the room, sits alone in seat 0 and is ready, which is all the start
    // button needs.
    boss->playerIds = {kSelf, 0, 0, 0, 0, 0};
    boss->ready = {true, false, false, false, false, false};
    boss->difficulty = 2;
    boss->bossmapName = "Ember";
    WKVT_GLOBAL.account.bossmapEnterReply = std::move(boss);
    auto room = BossmapRoomLayer::node();
    scene->addChild(room);
    frames(2);
    eng::MenuItem* start = room->button(Scene_Room::StartButton);
    ASSERT_NE(start, nullptr) << "the owner gets the start button";
    EXPECT_TRUE(start->isEnabled()) << "alone and ready";
    room->onClickButton(start);
    ASSERT_NE(room->countDown(), nullptr);
    // The seconds must be the boss-map constant whatever battleMode the other record holds.
    EXPECT_EQ(room->countDown()->seconds(), RoomCountDown::kSeconds);
    EXPECT_FALSE(room->seat(3)->isVisible()) << "team B's seats are hidden";
}

TEST_F(BossmapScreensTest, TheBossmapRoomsNamesKeepToTheirSeatsAndTheTitleClearOfTheNumber) {
    // Laid out as a longer translation would be, a seat's name stays inside its seat and the
    // map's title stays clear of the room's number, in a room of five digits.
    auto boss = std::make_unique<BossmapRoomEnterRoomOk>();
    boss->roomId = 50031;
    boss->ownerId = kSelf;
    boss->seatCount = 6;
    boss->seatOpen = {true, true, true, false, false, false};
    boss->playerIds = {kSelf, 2001, 0, 0, 0, 0};
    boss->names = {"Quina1", "Sampo the Bold", "", "", "", ""};
    boss->ready = {false, true, false, false, false, false};
    boss->difficulty = 2;
    boss->bossmapName = "The Ember Hollow of the Burning Coast";
    WKVT_GLOBAL.account.bossmapEnterReply = std::move(boss);
    // Set before the room is built, so its labels are laid out with the longer text from the
    // start. TearDown removes it.
    eng::setLabelLengthen(pq::longText);
    auto room = BossmapRoomLayer::node();
    scene->addChild(room);
    frames(2);
    // Faults are collected as text so that a failed comparison prints what is wrong and where, not
    // just how many there are.
    std::vector<std::string> faults;
    for (const pq::TextFault& fault : pq::checkTexts(scene.get()))
        faults.push_back(fault.describe());
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(BossmapScreensTest, BackFromABossBattleTheRoomShowsTheLevelUpOnce) {
    int popups = 0;
    // Counts the requests for the popup and returns an ordinary node in its place.
    pq::navigation().levelUpPopup.fill([&] {
        ++popups;
        return eng::Node::create();
    });
    auto boss = std::make_unique<BossmapRoomEnterRoomOk>();
    boss->roomId = 5003;
    boss->ownerId = kSelf;
    boss->seatCount = 6;
    boss->seatOpen = {true, true, true, false, false, false};
    boss->playerIds = {kSelf, 0, 0, 0, 0, 0};
    boss->ready = {false, false, false, false, false, false};
    WKVT_GLOBAL.account.bossmapEnterReply = std::move(boss);
    WKVT_GLOBAL.account.levelUpPending = true;
    auto room = BossmapRoomLayer::node();
    scene->addChild(room);
    frames(2);
    EXPECT_EQ(popups, 1);
    // Showing the popup uses up the pending flag.
    EXPECT_FALSE(WKVT_GLOBAL.account.levelUpPending);
    // The flag is raised again in the same room and must be left alone. As nobody clears it this
    // time, the test does so itself below.
    WKVT_GLOBAL.account.levelUpPending = true;
    frames(3);
    EXPECT_EQ(popups, 1) << "the room watches for one level-up only";
    WKVT_GLOBAL.account.levelUpPending = false;
    // The handler refers to the local counter and must not outlive this test.
    pq::navigation().clearAll();
}

TEST_F(BossmapScreensTest, TheBossmapRoomAsksWithItsOwnMessagesAndLeavesForTheBossBattle) {
    auto boss = std::make_unique<BossmapRoomEnterRoomOk>();
    boss->roomId = 5002;
    boss->ownerId = kSelf;
    boss->seatCount = 6;
    boss->seatOpen = {true, true, true, false, false, false};
    // Seat 0 is the local player, seat 1 another player and seat 2 open and empty. The steps below
    // use one seat of each kind.
    boss->playerIds = {kSelf, 2001, 0, 0, 0, 0};
    boss->ready = {true, true, false, false, false, false};
    WKVT_GLOBAL.account.bossmapEnterReply = std::move(boss);
    auto room = BossmapRoomLayer::node();
    scene->addChild(room);
    frames(2);
    // Messages and notices from opening the room are dropped, so the checks below see only what
    // the clicks cause.
    flushToPeer();
    uitest::clearNotices();

    // An empty seat: the move goes out as the boss-map room's, without the loading notice.
    room->onClickSeat(room->seat(2));
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    // One flush is kept and searched twice: for the boss-map message, which must be there, and for
    // the player room's counterpart, which must not. A second flush would find nothing left to
    // search.
    auto bytes = flushToPeer();
    const auto moves = uitest::sent<BossmapRoomUpdateSeat>(bytes);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].roomId, 5002);
    // The request names the own seat 0 and the wanted seat 2. Nothing moves on screen until the
    // server answers.
    EXPECT_EQ(moves[0].seatIndex, 0);
    EXPECT_EQ(moves[0].targetSeat, 2);
    EXPECT_TRUE(uitest::sent<RoomUpdateSeat>(bytes).empty());

    // Another player's seat: the boss-map owner's menu, whose kick leaves this room.
    room->onClickSeat(room->seat(1));
    auto* menu = uitest::find<BossMapRoomOwnerFunc>(room.get());
    ASSERT_NE(menu, nullptr);
    // A loose item with the right tag is enough, since the menu tells its buttons apart by tag.
    auto kick = eng::MenuItem::create();
    kick->setTag(RoomOwnerFunc::KickButton);
    menu->ClickButton(kick.get());
    EXPECT_EQ(uitest::find<BossMapRoomOwnerFunc>(room.get()), nullptr) << "the menu went";
    bytes = flushToPeer();
    const auto kicks = uitest::sent<BossmapRoomQuitRoom>(bytes);
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0].roomId, 5002);
    // Kicking and leaving share one message and differ only in the seat: 1 for the other player
    // here, 0 for the own seat further down.
    EXPECT_EQ(kicks[0].seatIndex, 1);
    EXPECT_TRUE(uitest::sent<RoomQuitRoom>(bytes).empty());

    // Start: the boss-map pairing; a refusal takes the countdown away again.
    eng::MenuItem* start = room->button(Scene_Room::StartButton);
    ASSERT_NE(start, nullptr);
    // The kick was only a request. The record still holds both players, both ready, so the button
    // stays enabled.
    ASSERT_TRUE(start->isEnabled()) << "both seated players are ready";
    room->onClickButton(start);
    EXPECT_NE(room->countDown(), nullptr);
    EXPECT_EQ(uitest::sent<BossmapRoomMakePair>(flushToPeer()).size(), 1u);
    // The refusal is sent as bytes from the peer and so takes the way through the connection. The
    // frames after it give the client time to read and deliver it.
    serve({BossmapRoomMakePairFail().peerDataToBytes()});
    frames(2);
    EXPECT_EQ(room->countDown(), nullptr);
    // The button must work again after a refusal, or the owner would be stuck in the room.
    EXPECT_TRUE(room->button(Scene_Room::StartButton)->isEnabled());

    // The return button leaves from the own seat.
    auto back = eng::MenuItem::create();
    back->setTag(Scene_Room::kReturnButton);
    room->onClickGlobalMenu(back.get());
    const auto quits = uitest::sent<BossmapRoomQuitRoom>(flushToPeer());
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].seatIndex, 0);

    // Paired: the boss battle's loading scene takes the pairing, not the room battle's.
    std::unique_ptr<AbstractData> handed;
    pq::navigation().bossLoading.fill(
        [&](std::unique_ptr<AbstractData> pairing) { handed = std::move(pairing); });
    BossmapRoomMakePairOk paired;
    // The pair is set by hand because this message was never decoded from a head that would fill
    // it in.
    paired.main = static_cast<int>(Family::BossmapRoom);
    paired.sub = 25;
    paired.roomId = 77;
    // paired is a local while the handler gets an owning pointer, so what arrives has to be a
    // separate object with the same content.
    room->OnReceiveCallback(&paired);
    auto* kept = dynamic_cast<BossmapRoomMakePairOk*>(handed.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->roomId, 77);
    // Drops the handler, which refers to the local handed.
    pq::navigation().clearAll();
}

TEST_F(BossmapScreensTest, TheWorldBossHallEndsTheLoadingOnARefusedStartAndCountsDown) {
    LoadingDisplay display;
    // The display is a local of this test and is only borrowed by the manager, so TearDown ends
    // the registration.
    WNotifyManager::shareNotifyManager()->RegisterErrShowLayer(&display);
    auto hall = Scene_WorldBossHall::node();
    scene->addChild(hall);
    frames(1);
    auto* state = new WorldBossHallGetRoomStateOk();
    state->hallIds = {0};
    // No hit points and a damage of 5 lead the share to 5 / 1 * 100 = 500 percent, in place of a
    // division by zero.
    state->bossHpMax = 0;
    state->myHurt = 5;
    state->coolDown = 2;
    state->bossResources = {"a", "b", "c", "d"};
    state->rankPlayerName = {"Anna", "Bert"};
    // Two names but one damage: the ranking must cope with a column that is shorter than the
    // names.
    state->rankHurt = {7};
    hall->OnReceiveCallback(state);
    EXPECT_EQ(hall->countdown()->string(), "CD:2");
    ASSERT_NE(hall->challengeButton(), nullptr);
    ASSERT_NE(hall->accelerateButton(), nullptr);
    frames(2);
    EXPECT_TRUE(hall->accelerateButton()->isVisible()) << "cooling: accelerate in its place";
    EXPECT_FALSE(hall->challengeButton()->isVisible());
    // Two seconds of cooling have to run out within 400 frames. The label then changes from the
    // countdown to the challenge text, and the two buttons swap back.
    ASSERT_TRUE(framesUntil([&] { return hall->challengeButton()->isEnabled(); }, 400));
    EXPECT_TRUE(hall->challengeButton()->isVisible());
    EXPECT_EQ(hall->countdown()->string(), "go");
    EXPECT_FALSE(hall->accelerateButton()->isVisible());
    bool shareShown = false;
    // Only the hall's direct children are searched, so the damage label has to stay one of them.
    for (const auto& child : hall->children())
        if (auto* label = dynamic_cast<eng::Label*>(child.get()))
            shareShown = shareShown || label->string() == "mine 5 (500.00%)";
    EXPECT_TRUE(shareShown) << "a boss of no hit points divides by one";

    const int before = display.ended;
    WorldBossHallStartFail refused;
    hall->OnReceiveCallback(&refused);
    // A refused start has to end the loading notice itself, as no other reply will follow. The
    // count need only grow, so more than one call is allowed.
    EXPECT_GT(display.ended, before);

    // The state lists a single hall, so there is no next one to go to.
    hall->onNext();
    EXPECT_EQ(lastNotice(), "only one");
}

TEST_F(BossmapScreensTest, TheDifficultyPopupClosesByItsButton) {
    auto popup = BossmapInfo::node();
    popup->setMapId(1);
    // Added with the tag the screens use, because the checks find the popup by that tag.
    scene->addChild(popup, 1, BossmapInfo::kTag);
    frames(2);
    // A touch on the screen's own close button beside it (900, 596) is not the popup's.
    tap(875, 596);
    frames(2);
    // Shows first that the popup survives a near miss, so its later absence is due to the tap on
    // its own button.
    ASSERT_NE(scene->childByTag(BossmapInfo::kTag), nullptr);
    tap(825, 555);
    frames(2);
    EXPECT_EQ(scene->childByTag(BossmapInfo::kTag), nullptr);
}

TEST_F(BossmapScreensTest, TheDifficultyPopupsTextsStayInItsPanel) {
    // Laid out as a longer translation would be, the map's name and each difficulty's
    // description keep inside the panel and clear of its close button.
    texts["E_BOSS_NORMAL"] = "Easy: the boss at its gentlest.";
    // Added to the fixture's map, which is already registered, before the popup is built.
    texts["E_BOSS_DIFFICULTY"] = "Hard: tougher monsters, better rewards.";
    texts["E_BOSS_HELL"] = "Hell: only for those who cleared hard.";
    eng::setLabelLengthen(pq::longText);
    auto popup = BossmapInfo::node();
    popup->setMapId(1);
    scene->addChild(popup, 1, BossmapInfo::kTag);
    frames(1);
    BossmapRoomSendRoomInfo info;
    info.title = "The Ember Hollow of the Burning Coast";
    info.rewardIcons = {"shopitems/gold.png"};
    popup->OnReceiveCallback(&info);
    // Each description has its own length and takes the place of the one before, so the layout is
    // checked once per difficulty.
    for (int difficulty : {pq::rooms::Normal, pq::rooms::Hard, pq::rooms::Hell}) {
        auto item = eng::MenuItem::create();
        // onSelectBattleMode() takes the difficulty from the tag, so an item outside any menu will
        // do.
        item->setTag(difficulty);
        popup->onSelectBattleMode(item.get());
        frames(1);
        std::vector<std::string> faults;
        for (const pq::TextFault& fault : pq::checkTexts(scene.get()))
            faults.push_back(fault.describe());
        EXPECT_EQ(faults, std::vector<std::string>{}) << "difficulty " << difficulty;
    }
}

TEST_F(BossmapScreensTest, TheSelectionClosesToTheIsland) {
    int opened = 0;
    // Returns no scene, so the test only counts that the selection asked for the island once.
    pq::navigation().island.fill([&opened](int) {
        ++opened;
        return eng::Ptr<eng::Scene>();
    });
    auto screen = selection({1, 2});
    frames(2);
    tap(900, 596);
    frames(2);
    EXPECT_EQ(opened, 1);
}

TEST_F(BossmapScreensTest, TheWorldBossHallOpensItsRankingAndRefreshesOnlyWithoutIt) {
    auto hall = Scene_WorldBossHall::node();
    scene->addChild(hall);
    frames(1);
    auto* state = new WorldBossHallGetRoomStateOk();
    state->hallIds = {0};
    state->bossHpMax = 100;
    state->bossResources = {"a", "b", "c", "d"};
    // Without a state the hall has no boss to rank, so one is given before the ranking button is
    // tapped.
    hall->OnReceiveCallback(state);
    frames(2);
    tap(586, 65);
    frames(2);
    eng::Node* ranking = scene->childByTag(Scene_WorldBossHall::kRankingTag);
    ASSERT_NE(ranking, nullptr);

    // No state request however long the popup stays (well past the five seconds); one within five
    // seconds of its closing.
    flushToPeer();
    frames(400);
    EXPECT_TRUE(uitest::sent<WorldBossHallGetRoomState>(flushToPeer()).empty());
    ranking->removeFromParent();
    bool asked = false;
    // Up to 40 rounds of 10 frames, the same 400 that stayed silent with the popup open. The loop
    // stops at the first request, so a slow clock only makes it longer.
    for (int i = 0; i < 40 && !asked; ++i) {
        frames(10);
        asked = !uitest::sent<WorldBossHallGetRoomState>(flushToPeer()).empty();
    }
    EXPECT_TRUE(asked) << "the refresh comes back with the popup gone";
}

TEST_F(BossmapScreensTest, TheRankingsCountOfPlayersStaysInsideItsPopup) {
    // Laid out as a longer translation would be, the count under the list keeps inside the
    // popup's rim.
    texts["E_WORLDBOSS_BATTLE_PEOPLE_COUNT"] = "%d players fought the boss";
    eng::setLabelLengthen(pq::longText);
    auto ranking = WorldBossHallListLayer::node();
    scene->addChild(ranking, 1, WorldBossHallListLayer::kTag);
    frames(1);
    WorldBossHallGetHallStateOk reply;
    // Two names with two damages: the count under the list comes from this reply, so the label can
    // be checked only after it.
    reply.playerNames = {"Quina1", "Sampo"};
    reply.hurts = {1200, 800};
    ranking->OnReceiveCallback(&reply);
    frames(1);
    // Without this check a missing label would pass, as the layout check finds no fault in a text
    // that is not there.
    ASSERT_NE(ranking->peopleLabel(), nullptr);
    std::vector<std::string> faults;
    for (const pq::TextFault& fault : pq::checkTexts(scene.get()))
        faults.push_back(fault.describe());
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(BossmapScreensTest, TheGuidedPlayerIsLedFromChallengeToTheFirstRoom) {
    kvt_global& g = WKVT_GLOBAL;
    g.teachRunning = true;
    // The guide advances only by the player's own clicks: the challenge leads to DifficultyStep,
    // picking a difficulty to CreateStep, and confirming ends it.
    g.teachStep = pq::rooms::ChallengeStep;
    auto screen = selection({1});
    screen->onChallengeClick(0);
    EXPECT_EQ(g.teachStep, pq::rooms::DifficultyStep);
    // Here the popup hangs from the scene, whereas the one opened through the map choice is a
    // child of the selection screen.
    auto* info = dynamic_cast<BossmapInfo*>(scene->childByTag(BossmapInfo::kTag));
    ASSERT_NE(info, nullptr);
    frames(1);
    BossmapRoomSendRoomInfo reply;
    reply.title = "Ember";
    info->OnReceiveCallback(&reply);
    ASSERT_NE(info->description(), nullptr);
    // An empty description shows that no difficulty was preselected; otherwise the guided player
    // could skip the step that asks for the choice.
    EXPECT_EQ(info->description()->string(), "") << "nothing is chosen for the guided player";
    eng::MenuItem* easy = nullptr;
    // Walks the whole popup for an item tagged Normal that sits directly in a menu, because other
    // nodes may carry the same number as tag. A std::function is used so the lambda can call
    // itself.
    std::function<void(eng::Node*)> look = [&](eng::Node* n) {
        for (const auto& child : n->children()) {
            auto* item = dynamic_cast<eng::MenuItem*>(child.get());
            if (item && item->tag() == pq::rooms::Normal && dynamic_cast<eng::Menu*>(n))
                easy = item;
            look(child.get());
        }
    };
    look(info);
    ASSERT_NE(easy, nullptr);
    info->onSelectBattleMode(easy);
    EXPECT_EQ(g.teachStep, pq::rooms::CreateStep);
    info->onConfirmClick();
    // Confirming stops the guide and marks it done, so it does not begin again at an earlier step.
    EXPECT_FALSE(g.teachRunning);
    EXPECT_EQ(g.teachStep, pq::rooms::GuideDone);
}

TEST_F(BossmapScreensTest, EnteringARoomEndsTheBossMapHintAndItsNoviceTasks) {
    kvt_global& g = WKVT_GLOBAL;
    g.featureOrigin = pq::rooms::kBossmapHintState;
    auto tasks = std::make_unique<TaskTiroTaskOk>();
    tasks->taskIds = {7, 8, 9};
    tasks->levels = {1, 1, 1};
    // Two of the three tasks belong to the boss-map hint and the one between them to interface 5.
    // Finishing by position or finishing the whole list would show up in the checks.
    tasks->interfaceIds = {pq::rooms::kBossmapHintTask, 5, pq::rooms::kBossmapHintTask};
    tasks->steps = {0, 0, 0};
    g.account.noviceTasks = std::move(tasks);
    auto screen = selection({1});
    // Made with new and not deleted here: the screen passes this very object to the global reply,
    // which owns it from then on and is reset in TearDown.
    auto* room = new BossmapRoomEnterRoomOk();
    room->roomId = 5001;
    screen->OnReceiveCallback(room);
    EXPECT_EQ(g.featureOrigin, 0);
    EXPECT_TRUE(g.account.noviceTasks->getIsFinish(pq::rooms::kBossmapHintTask));
    EXPECT_FALSE(g.account.noviceTasks->getIsFinish(5)) << "other tasks stay";
    EXPECT_EQ(g.account.bossmapEnterReply.get(), room) << "the room is kept for the room screen";
    // The fixture does not clear the tasks, so the test removes its own.
    g.account.noviceTasks.reset();
}

TEST_F(BossmapScreensTest, LeavingTheSelectionMidGuideEndsOnlyTheBossMapGuide) {
    kvt_global& g = WKVT_GLOBAL;
    struct Case {
        int step;
        bool runningAfter;
    };
    // The boss-map steps end with the screen; another guide's step is not this screen's.
    for (const Case c : {Case{pq::rooms::ChallengeStep, false},
                         Case{pq::rooms::DifficultyStep, false}, Case{3, true}}) {
        g.teachRunning = true;
        g.teachStep = c.step;
        auto screen = selection({1});
        // Leaving the stage is the trigger. The running flag may fall, but the step keeps its
        // number in each case.
        screen->removeFromParent();
        EXPECT_EQ(g.teachRunning, c.runningAfter) << "step " << c.step;
        EXPECT_EQ(g.teachStep, c.step) << "the island starts the guide again from its task";
    }
    // The last case leaves the guide running, which would otherwise reach the next test.
    g.teachRunning = false;
}

TEST_F(BossmapScreensTest, TheWorldBossHallsHiddenSequenceClearsTheCoolDownAtOnce) {
    std::vector<int> codes;
    eng::Node* screen = nullptr;
    std::function<void()> run;
    pq::WeakLifeline owner;
    // Keeps all that the hall registers: the codes, the node, the action and a weak handle on its
    // owner. Whoever stores the action has to look at that handle before calling it.
    pq::navigation().hiddenSequence.fill(
        [&](eng::Node* on, const std::vector<int>& c, std::function<void()> f, pq::WeakLifeline o) {
            codes = c;
            screen = on;
            run = std::move(f);
            owner = o;
        });
    auto hall = Scene_WorldBossHall::node();
    scene->addChild(hall);
    frames(1);
    EXPECT_EQ(codes.size(), 5u);
    EXPECT_EQ(screen, hall.get());
    EXPECT_FALSE(owner.expired());
    ASSERT_TRUE(run);
    auto* state = new WorldBossHallGetRoomStateOk();
    state->hallIds = {0, 1};
    state->bossHpMax = 100;
    state->coolDown = 60;
    state->bossResources = {"a", "b", "c", "d"};
    hall->OnReceiveCallback(state);
    flushToPeer();
    // Runs the action as if the sequence had been entered. The request goes out directly, for the
    // hall on display, while the button would ask in a box first.
    run();
    const auto clears = uitest::sent<WorldBossHallAccelerate>(flushToPeer());
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].hallId, hall->shownIndex());
    EXPECT_EQ(hall->confirmBox(), nullptr) << "no confirmation box";
    // Both the scene and the test hold a reference. Only when both are given up can the hall go
    // and the handle expire.
    hall->removeFromParent();
    hall.reset();
    frames(1);
    EXPECT_TRUE(owner.expired()) << "a gone hall is never called";
}

TEST_F(BossmapScreensTest, TheIslandsSpotsAnswerOnceListedAndCountDownTheirCooling) {
    auto island = Scene_BossmapIsland::node();
    scene->addChild(island);
    frames(1);
    ASSERT_NE(island->spot(1), nullptr);
    // Before the boss list no spot has a map to open.
    island->spot(1)->activate();
    EXPECT_EQ(island->childByTag(BossmapInfo::kTag), nullptr);

    BossmapRoomSendBossList list;
    // The columns run in parallel with the spots: index 1 is map 12, with 3661 seconds left to
    // cool.
    list.value1 = {11, 12};
    list.value2 = {"Reef", "Dunes"};
    list.value3 = {0, 2};
    list.value4 = {0, 2};
    list.value5 = {0, 3661};
    island->OnReceiveCallback(&list);
    EXPECT_FALSE(island->spot(0)->isEnabled()) << "a locked spot takes no taps";
    EXPECT_EQ(island->remaining(1), 3661);
    EXPECT_TRUE(shows(island.get(), "1:1:1"));
    // The clock is driven by hand, one second per call, so an hour passes without an hour of
    // frames: 3661 - 3660 leaves 1.
    for (int i = 0; i < 3660; ++i)
        island->tickSpots(1);
    EXPECT_TRUE(shows(island.get(), "0:0:1"));
    island->tickSpots(1);
    // One tick more than is left, to show that the remainder stops at 0 and the text goes away.
    island->tickSpots(1);
    EXPECT_EQ(island->remaining(1), 0) << "never below nought";
    EXPECT_FALSE(shows(island.get(), "0:0:1"));

    // The same spot that did nothing before the list now opens the popup, with the id from the
    // list and not the spot's own index.
    island->spot(1)->activate();
    auto* popup = dynamic_cast<BossmapInfo*>(island->childByTag(BossmapInfo::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mapId(), 12);
}
