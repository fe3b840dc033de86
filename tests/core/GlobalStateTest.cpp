// The game state: filling it at launch, initialising it once per start flow, the restart path,
// the invitation routing, the background and foreground entries and the connection it opens,
// over a loopback game server where messages go out.
#include "GameStateFixture.h"
#include "core/BuildSettings.h"
#include "core/ClientMessageHooks.h"
#include "core/ClientTexts.h"
#include "core/FileHelper.h"
#include "core/GameConnectionServices.h"
#include "core/IFileManager.h"
#include "core/PushHandler.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/ZevudPassportDelegateHandler.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"

using namespace coretest;

namespace {

// Counts its live instances, so a test can tell a replaced record from an added one. The count is
// shared by the whole process and returns to zero between tests because the fixture's reset drops
// battleGlobal.
struct Record : pq::BattleStateRecord {
    static inline int alive = 0;
    float seconds = 0;
    Record() { ++alive; }
    ~Record() override { --alive; }
    float remainingTurnTime() const override { return seconds; }
    void setRemainingTurnTime(float s) override { seconds = s; }
};

// Both calls do nothing; the tests look only at whether a hints object exists after init.
struct Hints : pq::TutorialHints {
    void removeCurrentDialog(int) override {}
    void forgetDialog(int) override {}
};

class GlobalStateTest : public GameStateTest {
protected:
    // The device token and the build settings live outside what resetGameState clears, so they are
    // put back here or they would leak into the next test. The base class runs last and drops the
    // connection while the clock member is still alive.
    void TearDown() override {
        PushHandler::GetHandler()->didRegisterForRemoteNotificationsWithDeviceToken("");
        pq::setBuildSettings(pq::BuildSettings{});
        GameStateTest::TearDown();
    }
    // The peer already listens when its port is asked for, so the client can connect before accept
    // runs. A failed ASSERT leaves just this helper, not the calling test, which then goes on
    // without an accepted link.
    void connect(GameServer& server) {
        WKVT_GLOBAL.openGameConnection("127.0.0.1", server.port());
        ASSERT_TRUE(server.accept());
    }
    kvt_global& g = WKVT_GLOBAL;
    // A member, so that it outlives the connection's threads, which read it until TearDown.
    pq::ManualClock clock{100000};
};

TEST_F(GlobalStateTest, InitRunsOncePerStartFlowThroughItsHooks) {
    AllLogLines log;
    g.init();
    for (const char* name : {"WBattleGlobal", "OptionalTeach", "BuildIWcoManagerList"})
        EXPECT_TRUE(log.contains(name)) << name;
    EXPECT_TRUE(g.initialised);
    EXPECT_EQ(g.battleGlobal, nullptr) << "nothing is faked without the hook";

    int animations = 0;
    auto& hooks = pq::gameStateHooks();
    hooks.makeBattleRecord = [] { return std::make_unique<Record>(); };
    hooks.makeTutorialHints = [] { return std::make_unique<Hints>(); };
    hooks.loadBattleAnimations = [&] { ++animations; };
    // The first init left initialised set, so without this reset the next init would return early
    // and the new hooks would not run.
    g.resetGlobal();
    // Set between the reset and init, so the cleared values checked below come from init itself
    // and not from resetGlobal.
    g.account.chosenMap = 5;
    g.purchaseProcessor = eng::Node::create();
    g.init();
    g.init();
    EXPECT_EQ(Record::alive, 1) << "a second init without reset makes nothing";
    EXPECT_EQ(animations, 1);
    EXPECT_EQ(g.account.chosenMap, -1);
    EXPECT_EQ(g.purchaseProcessor, nullptr);
    ASSERT_NE(g.optionalTeach, nullptr);

    // A second start flow: the animation hook runs again (1 becomes 2) while the old record is
    // destroyed, so the live count stays at 1.
    g.resetGlobal();
    g.init();
    EXPECT_EQ(Record::alive, 1) << "the record is replaced, not added";
    EXPECT_EQ(animations, 2);
}

TEST_F(GlobalStateTest, LaunchFillsDeviceStringsTextsAndResourcePlaces) {
    env.device.mac = "de:ad:be:ef:00:01";
    env.device.id = u"device-1";
    pq::BuildSettings settings;
    settings.language = "en";
    pq::setBuildSettings(settings);
    env.writePackage({{"gameResources/PropertyList_zh-Hans.plist", "<plist/>"},
                      {"gameResources/clientText_en.plist",
                       "<plist><dict><key>E_HELLO</key><string>hello</string></dict></plist>"}});
    // The directory exists and its path is stored before launch, because launch reads the setting.
    // The stored path ends in a slash, and the last expected step has the same slash.
    auto download = env.root / "dl" / ".pelloquin1_8_0";
    std::filesystem::create_directories(download);
    eng::UserSettings::instance().setString("DOWNLOAD_RESOUCE_DIR", download.string() + "/");

    // All three hooks write to this one list, so the comparison below checks their order as well
    // as their arguments.
    std::vector<std::string> steps;
    auto& hooks = pq::gameStateHooks();
    hooks.loadWidgetMap = [&](const std::string& file) { steps.push_back("widgets " + file); };
    hooks.setPropertyListMode = [&](bool on, const std::string& file) {
        steps.push_back(std::string(on ? "plist on " : "plist off ") + file);
    };
    // Records the resource path at the moment of the call, which shows that launch has already
    // switched to the stored download directory when this hook runs.
    hooks.resetDownloadPath = [&] {
        steps.push_back("download " + IFileManager::getResourcePath());
    };
    g.initGameInfomation();

    EXPECT_EQ(g.macAddress, "de:ad:be:ef:00:01");
    EXPECT_EQ(g.deviceId, "device-1");
    EXPECT_EQ(g.oldDeviceId, "device-1");
    EXPECT_EQ(g.language, "en");
    EXPECT_EQ(g.appVersion, "1.8.0");
    EXPECT_EQ(g.locale, "cn");
    EXPECT_EQ(g.getClientText("E_HELLO"), "hello");
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "widgets gameResources/widget_map.xml",
                         "plist on gameResources/PropertyList_zh-Hans.plist",
                         "download " + download.string() + "/",
                     }));
}

// Is both a scene node and an invitation receiver, so that it can be attached to the scene and
// handed the message. It keeps a plain pointer to the message and does not own it.
struct Popup : eng::Node, pq::InvitePopup {
    AbstractData* given = nullptr;
    void setData(AbstractData* message) override { given = message; }
};

TEST_F(GlobalStateTest, InvitationsAreRoutedByTheirPair) {
    auto scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    frames(1);
    SceneLog scenes;
    scenes.fill(pq::navigation().bossmapRoom);
    std::vector<std::string> routed;
    auto& hooks = pq::gameStateHooks();
    // The name is captured by value because the parameter is gone once this outer lambda returns;
    // the list is captured by reference so that all three factories add to the same one.
    auto popupFactory = [&](const char* name) {
        return [&routed, name] {
            routed.push_back(name);
            return eng::Ptr<eng::Node>::adopt(new Popup());
        };
    };
    hooks.makeRoomInvite = popupFactory("room");
    hooks.makeBossmapInvite = popupFactory("bossmap");
    hooks.makeChallengeInvite = popupFactory("challenge");
    hooks.enterRoom = [&](AbstractData*) { routed.push_back("enter room"); };
    hooks.marriage = [&](AbstractData* m) {
        routed.push_back("marriage " + std::to_string(m->sub));
    };

    // These messages live on the stack, so routing must leave their ownership with the test. Three
    // of the five make popups; the room entry and the marriage message go to plain hooks, which is
    // why the scene ends up with three children.
    RoomBeInvite room;
    BossmapRoomBeInvite bossmap;
    ChallengeBeInvite challenge;
    RoomEnterRoomOk enter;
    AbstractData marriage(84, 7);
    for (AbstractData* m :
         std::initializer_list<AbstractData*>{&room, &bossmap, &challenge, &enter, &marriage})
        EXPECT_TRUE(g.OnReceiveInviteCallback(m));
    EXPECT_EQ(routed, (std::vector<std::string>{"room", "bossmap", "challenge", "enter room",
                                                "marriage 7"}));
    ASSERT_EQ(scene->children().size(), 3u);
    for (const auto& child : scene->children())
        EXPECT_EQ(child->zOrder(), 100);
    // The room invitation was routed first, so its popup is child 0. The downcast is valid because
    // the factories above make nothing but Popup nodes.
    EXPECT_EQ(static_cast<Popup*>(scene->children()[0].get())->given, &room);

    // Allocated with new, unlike the messages above, because the account takes ownership of this
    // one and later deletes it. A stack object here would be destroyed twice.
    auto* entered = new BossmapRoomEnterRoomOk();
    EXPECT_TRUE(g.OnReceiveInviteCallback(entered));
    EXPECT_FALSE(entered->autoDelete) << "the account keeps it";
    EXPECT_EQ(g.account.bossmapEnterReply.get(), entered);
    EXPECT_EQ(scenes.made, (std::vector<int>{130}));
}

TEST_F(GlobalStateTest, ErrorRepliesFailAndTheGuideSilencesInvitations) {
    int made = 0;
    pq::gameStateHooks().makeRoomInvite = [&] {
        ++made;
        return eng::Ptr<eng::Node>::adopt(new Popup());
    };
    RoomBeInvite invite;
    // With the guide running, a good invitation counts as handled (true) but makes no popup. The
    // error status is checked ahead of the guide, so the same message then returns false, with or
    // without the guide.
    g.teachRunning = true;
    EXPECT_TRUE(g.OnReceiveInviteCallback(&invite));
    invite.status = kErrorStatus;
    EXPECT_FALSE(g.OnReceiveInviteCallback(&invite)) << "an error reply fails even then";
    g.teachRunning = false;
    EXPECT_FALSE(g.OnReceiveInviteCallback(&invite));
    EXPECT_EQ(made, 0);

    AllLogLines log;
    invite.status = 0;
    // Removes the counting factory. An invitation without a hook still counts as handled and
    // leaves just a log line.
    pq::gameStateHooks() = pq::GameStateHooks{};
    EXPECT_TRUE(g.OnReceiveInviteCallback(&invite));
    EXPECT_TRUE(log.contains("LayerBeInvite"));
}

TEST_F(GlobalStateTest, EveryUnfilledHookIsLoggedByName) {
    // A running scene gives popups a place to go, so the empty child list checked below means that
    // none was made.
    auto scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    frames(1);
    pq::gameStateHooks() = pq::GameStateHooks{};
    AllLogLines log;
    g.initGameInfomation();
    BossmapRoomBeInvite bossmap;
    ChallengeBeInvite challenge;
    RoomEnterRoomOk enter;
    AbstractData marriage(84, 1);
    for (AbstractData* m :
         std::initializer_list<AbstractData*>{&bossmap, &challenge, &enter, &marriage})
        EXPECT_TRUE(g.OnReceiveInviteCallback(m));
    // Called for its log line too: asking for the chat without a hook is what logs
    // "Layer_Chat::node".
    EXPECT_EQ(g.account.getChat(), nullptr);
    for (const char* name :
         {"Widget::init", "setOpenLeastFileMode", "Scene_Download::resetResourcePath",
          "BossmapLayerBeInvite", "BeInviteBattleLayer", "Layer_Frame::doEnterRoomOk",
          "MarryMainLayer::OnReceiveMarryCallback", "Layer_Chat::node"})
        EXPECT_TRUE(log.contains(name)) << name;
    EXPECT_TRUE(scene->children().empty());

    // The marital state that the wedding building asks for, with no marriage screen to open:
    // the player reads the notice of a screen not built yet.
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    // Empties the queue first, so that the single notice counted below can come only from the next
    // message.
    notices.clearAllNotify();
    AbstractData state(84, 2);
    EXPECT_TRUE(g.OnReceiveInviteCallback(&state));
    ASSERT_EQ(notices.queuedCount(), 1u);
    EXPECT_EQ(notices.frontMsg()->text, lookupClientText("E_G_NOTIFY_SYS_USELESS"));
    notices.clearAllNotify();
}

TEST_F(GlobalStateTest, BackgroundUpToThirtySecondsKeepsTheConnection) {
    // Set before connecting, so the connection measures time on this clock from its start and time
    // passes only when the test advances it.
    pq::setClock(&clock);
    GameServer server;
    connect(server);
    auto record = std::make_unique<Record>();
    // 40 seconds of turn time less 30 seconds away leaves the 10 checked below.
    record->seconds = 40;
    g.battleGlobal = std::move(record);

    g.ToBackGround();
    EXPECT_EQ(g.backgroundState, 1);
    EXPECT_FALSE(g.returnedFromBackground);
    auto away = server.next<AccountToBackGround>();
    ASSERT_TRUE(away);
    EXPECT_EQ(away->date, WUtil::GetCurrentDate());

    // Exactly the limit: 30000 ms still keeps the link, so the bound is inclusive. Heartbeats that
    // this jump may set off do no harm, since next() skips other pairs.
    clock.advance(30000);
    g.FromBackGround();
    EXPECT_EQ(g.backgroundState, 0);
    EXPECT_TRUE(g.returnedFromBackground);
    EXPECT_TRUE(server.next<AccountFromBackGround>());
    EXPECT_TRUE(g.getConnection()->getIsConnectionEnable());
    EXPECT_FLOAT_EQ(g.battleGlobal->remainingTurnTime(), 10);
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(GlobalStateTest, BackgroundOverThirtySecondsClosesWithTheLostNotice) {
    pq::setClock(&clock);
    GameServer server;
    connect(server);
    g.ToBackGround();
    // One second over the limit, yet below the 45 seconds of silence after which the connection
    // itself gives up, so the notice comes from the return to the foreground.
    clock.advance(31000);
    g.FromBackGround();
    EXPECT_FALSE(g.getConnection()->getIsConnectionEnable());
    auto notices = takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, WNotifyManager::kMessageBox);
    EXPECT_EQ(notices[0].callback, &pq::GameConnectionServices::reconnect);

    // Drops the connection and sets backgroundState back to -1, so the 0 checked below is written
    // by the calls that follow.
    GameStateTest::resetGameState();
    g.ToBackGround(); // without a connection only the markers change
    g.FromBackGround();
    EXPECT_EQ(g.backgroundState, 0);
}

TEST_F(GlobalStateTest, TokenGoesOutWithoutSpacesOrAngleBrackets) {
    g.sendToken(); // no connection: nothing
    GameServer server;
    connect(server);
    g.deviceId = "dev";
    // The closing bracket sits before the last letter, so this also shows that brackets and spaces
    // are removed inside the token and not just at its ends.
    PushHandler::GetHandler()->didRegisterForRemoteNotificationsWithDeviceToken("<ab 12 c>d");
    g.sendToken();
    auto token = server.next<AccountSetToken>();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->deviceId, "dev");
    EXPECT_EQ(token->pushToken, "ab12cd");
}

TEST_F(GlobalStateTest, OpenedConnectionsCarryEveryListener) {
    GameServer first, second;
    connect(first);
    EXPECT_EQ(HeartBeatThread::getCode(), 1);
    ASSERT_NE(g.errorLog, nullptr) << "the error log exists once a connection is open";
    auto* purchases = ZevudPassportDelegateHandler::GetDelegateHandler();
    // Takes the connection as a parameter because opening a second one replaces the first, and
    // listeners are registered per connection.
    auto confirms = [&](NetSocketConnection* c) {
        return c->getIsRegisterProtocolProcesser(&ZevudPassportDelegateHandler::_OnRegistryCallback,
                                                 purchases, 74, 17);
    };
    EXPECT_TRUE(confirms(g.getConnection()));
    connect(second);
    EXPECT_TRUE(confirms(g.getConnection())) << "registered again after a re-login";
    EXPECT_TRUE(g.getConnection()->getIsConnectionEnable());
}

TEST_F(GlobalStateTest, HeartbeatsOfAQuietConnectionCarryTheLoginCode) {
    pq::setClock(&clock);
    GameServer server;
    connect(server);
    clock.advance(6000); // more than 5 quiet seconds
    auto first = server.next<SystemShakeHands>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, 1) << "before the actor log-in";
    HeartBeatThread::setCode(0); // what the login screen does after the actor log-in reply
    // The manual clock stands still on its own, so a second quiet period has to be made before
    // another heartbeat is due. next() waits in real time, apart from this clock.
    clock.advance(6000);
    auto second = server.next<SystemShakeHands>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->code, 0);
}

TEST_F(GlobalStateTest, MessageHooksAnswerFromTheGameState) {
    pq::ClientMessageHooks hooks;
    int32_t id = -1;
    std::string name = "none";
    EXPECT_FALSE(hooks.readServerData(id, name));
    FileHelper::writeServerData(9, "Nine");
    ASSERT_TRUE(hooks.readServerData(id, name));
    EXPECT_EQ(id, 9);
    EXPECT_EQ(name, "Nine");

    EXPECT_EQ(hooks.loggedInPlayerLevel(), 0);
    g.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
    g.account.actorInfo->level = 23;
    EXPECT_EQ(hooks.loggedInPlayerLevel(), 23);

    // If this message were kept for later instead of dropped, it would reach the server first and
    // the date check at the end would fail.
    hooks.send(std::make_unique<AccountToBackGround>()); // no connection: dropped
    GameServer server;
    connect(server);
    auto message = std::make_unique<AccountToBackGround>();
    message->date = "by hook";
    hooks.send(std::move(message));
    auto sent = server.next<AccountToBackGround>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->date, "by hook");
}

TEST_F(GlobalStateTest, LostConnectionsRestartFromTheSplash) {
    SceneLog scenes;
    scenes.fill(pq::navigation().splash);
    // Held by pointer so that the server can be destroyed in the middle of the test, which closes
    // its end of the link.
    auto server = std::make_unique<GameServer>();
    connect(*server);
    auto beat = pq::GameConnectionServices().makeHeartbeat(0);
    EXPECT_EQ(beat->main, 80);
    EXPECT_EQ(beat->sub, 4);
    EXPECT_EQ(static_cast<SystemShakeHands&>(*beat).code, 0);

    server.reset(); // the server goes away
    // The loss becomes a notice while the connection is pumped, so the test pumps until one is
    // queued, for at most 200 rounds of 10 ms.
    ASSERT_TRUE(pumpUntil([] { return WNotifyManager::shareNotifyManager()->frontMsg(); }));
    auto notices = takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, WNotifyManager::kMessageBox);
    // Plays the player's press on the message box. The callback makes the splash scene at once and
    // disables the connection, but the director shows the scene only with the next frame, hence
    // the frame stepped before the last check.
    notices[0].callback(notices[0].user, 2, 0, 0); // reconnect
    EXPECT_EQ(scenes.made, (std::vector<int>{104}));
    EXPECT_FALSE(g.getConnection()->getIsConnectionEnable());
    frames(1);
    EXPECT_EQ(eng::Director::instance().runningScene()->tag(), 104);
}

TEST_F(GlobalStateTest, GotoFirstSceneWithoutFactoryShowsNothing) {
    AllLogLines log;
    // SetUp reset the director and the navigation, so no scene is running and the splash entry has
    // no factory; the request ends in a log line that names the entry.
    g.gotoFirstScene();
    frames(1);
    EXPECT_EQ(eng::Director::instance().runningScene(), nullptr);
    EXPECT_TRUE(log.contains("'splash'"));
}

} // namespace
