/*
 * Drives the loading scene of an ordinary battle from a saved pairing to the switch into the
 * battle scene. Frames advance its steps, and the server's answers are handed straight to its
 * network handler, so the tests decide at which step a message arrives. The normal path builds the
 * fighters, then waits for positions, skills, props and the go-to-battle message in that order.
 * The other tests send messages too early, spoil the pairing, report a loss or an error, or let
 * the scene die before its box answers. What the scene did is read from its plates, the shared
 * battle record, the sent messages and the opened screens.
 */
#include "battle/scenes/BattleScreensFixture.h"

#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/loading/WBattleLoading.h"
#include "battle/scenes/loading/WBattleLoadingPlayerName.h"
#include "battle/scenes/loading/WTips.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/SystemMessages.h"

#include <algorithm>

using battletest::BattleScreensTest;
using battletest::Seat;
using uitest::find;

namespace {

// Fixture that keeps the scene under test and plays the server for it. Tests call start() first,
// since the other helpers that use the scene dereference loading without a check.
class BattleLoadingTest : public BattleScreensTest {
protected:
    // Holds a reference of its own, so a test that wants the scene destroyed must set this to null
    // as well as run another scene.
    eng::Ptr<WBattleLoading> loading;

    void SetUp() override {
        BattleScreensTest::SetUp();
        // The scene gets its tips through this navigation hook; with it filled, the tip label has
        // a text to check. TearDown clears it again so that it does not leak into other tests.
        pq::navigation().battleTips.fill([] { return eng::Ptr<eng::Node>(WTips::node()); });
    }
    void TearDown() override {
        pq::navigation().battleTips.clear();
        BattleScreensTest::TearDown();
    }
    // The pairing must be saved before the scene is made: scene() takes no argument and finds the
    // room through the record.
    void start(const RoomMakePairOk& pair) {
        record().saveRoomMakePairOk(pair);
        loading = WBattleLoading::scene();
        ASSERT_NE(loading, nullptr);
        director.runWithScene(loading);
    }
    /// Hands a server message to the scene as the receive pump does.
    void deliver(AbstractData& message) {
        ProtocolReader reader(message.peerDataToBytes());
        AbstractData head;
        // The head is read and the reader then reset, so the handler receives a reader set back
        // after that first look.
        reader.readProtocolHead(&head);
        reader.reset();
        WBattleLoading::OnNetWork(&reader, loading.get());
    }
    // Polls with a limit of 30 and returns false when the step is not met. It compares for
    // equality, so a step entered and left between two polls would be missed.
    bool stepsTo(int step) {
        return framesUntil([&] { return loading->netStep() == step; }, 30);
    }
    // The plate hangs under its holder with tag 1. The result is null when there is no such child
    // or it has another type, and callers use it unchecked.
    WBattleLoadingPlayerName* plate(eng::Node* holder) {
        return dynamic_cast<WBattleLoadingPlayerName*>(holder->childByTag(1));
    }
    // Fills one row of a list sent as parallel columns: index 0 of every vector belongs to the
    // same skill, so each has exactly count entries. The props reply takes the same columns, which
    // lets one helper serve both.
    static void skillRows(PlayerGetSkillListOk& rows, int id) {
        rows.count = 1;
        rows.ids = {id};
        rows.names = {"Shield"};
        rows.icons = {"battleitems/shield.png"};
        rows.value5 = {0};
        rows.descriptions = {"Blocks"};
        rows.specialFlags = {1};
        rows.effectKinds = {2};
        rows.effectValues = {10};
        rows.damageFactors = {0};
        rows.value11 = {0};
        rows.energyCosts = {20};
        rows.value13 = {0};
        rows.value14 = {0};
    }
    // Reduces the layer's waiting events to their types in queue order, enough to tell whether a
    // kept message arrived there.
    static std::vector<int> eventTypes(const GameFrontLayer& layer) {
        std::vector<int> types;
        for (const auto& event : layer.m_eventQueue)
            types.push_back(event->type);
        return types;
    }
};

// The whole normal path. It is connected, unlike most tests here, because it also checks what the
// client sends.
TEST_F(BattleLoadingTest, OneFighterAFrameThenTheExchangeWithTheServerThenTheBattle) {
    connect();
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    frames(1);
    const size_t first = record().heroes.size();
    // The first frame may or may not build a fighter already, so the next check is relative: one
    // more than whatever was there.
    EXPECT_LE(first, 1u);
    frames(1);
    EXPECT_EQ(record().heroes.size(), first + 1) << "one fighter a frame";
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitPositions));
    ASSERT_EQ(loading->leftNames().size(), 1u);
    ASSERT_EQ(loading->rightNames().size(), 1u);
    EXPECT_EQ(plate(loading->leftNames()[0].get())->loadingPercent(), 32) << "15 + 15 + 2";
    EXPECT_EQ(plate(loading->rightNames()[0].get())->loadingPercent(), 0) << "the other reports";
    EXPECT_FALSE(static_cast<eng::Label*>(loading->tipLabel())->string().empty());
    WHero* other = record().heroWithId(201);
    ASSERT_NE(other, nullptr);
    // In a battle of two sides the figure on the right is mirrored to face the left one.
    EXPECT_TRUE(other->portrait->isFlipX());
    EXPECT_EQ(other->portrait->parent(), loading->rightNames()[0].get());

    auto sent = sentDecoded();
    ASSERT_EQ(of<BATTLE_StartLoading>(sent).size(), 1u);
    EXPECT_EQ(of<BATTLE_StartLoading>(sent)[0]->roomId, 77);
    auto points = of<BATTLE_PositionsInMap>(sent);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->pointCount, 6);
    EXPECT_EQ(points[0]->pointXs.front(), 260);
    std::vector<int> percents;
    for (auto* report : of<BATTLE_LoadingPercent>(sent)) {
        EXPECT_EQ(report->fighterId, 101) << "only the fighters this client loads";
        percents.push_back(report->percent);
    }
    // Reports are running totals, not steps: 15 after the first fighter, 30 after the second, 32
    // after the last 2.
    EXPECT_EQ(percents, (std::vector<int>{15, 30, 32}));
    EXPECT_EQ(std::count(sentPairs.begin(), sentPairs.end(), std::make_pair(80, 16)), 1)
        << "one handshake on entering";

    // The three columns are matched by index: fighter 201 is second, so it gets x 1440 and y 248.
    // The previous position is set too, so the fighter does not appear to have travelled there.
    BATTLE_PostionsForPlayers places;
    places.count = 2;
    places.playerIds = {101, 201};
    places.xs = {260, 1440};
    places.ys = {184, 248};
    deliver(places);
    EXPECT_EQ(record().heroWithId(201)->pos, b2Vec2(1440, 248));
    EXPECT_EQ(record().heroWithId(201)->prevPos, b2Vec2(1440, 248));
    // Skills come before props: each reply moves the scene one step on, so the answers must be
    // delivered in this order.
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitSkills));
    PlayerGetSkillListOk skills;
    skillRows(skills, 7);
    deliver(skills);
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitProps));
    PlayerGetPropListOk props;
    skillRows(props, 9);
    deliver(props);
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitGotoBattle));
    // One skill row and one prop row add up to two entries in the shared list.
    EXPECT_EQ(record().itemSkills.size(), 2u);
    EXPECT_EQ(loading->percent(), 100);
    ASSERT_NE(loading->battleScene(), nullptr) << "made while waiting, so the switch is quick";
    sent = sentDecoded();
    EXPECT_EQ(of<BATTLE_FinishLoading>(sent).size(), 1u);
    EXPECT_EQ(of<PlayerGetSkillList>(sent).size() + of<PlayerGetPropList>(sent).size(), 2u);
    EXPECT_EQ(record().heroWithId(101)->portrait->parent(), loading->leftNames()[0].get())
        << "the figures stay on the plates while the battle waits";
    shot("loading");

    // A player lost and the game already over while the battle loads: both wait for the layer.
    BATTLE_PlayerLose lost;
    lost.playerId = 201;
    deliver(lost);
    auto over = gameOver(0, 8);
    deliver(*over);
    BATTLE_GotoBattle go;
    go.wind = 9;
    go.currentPlayerId = 101;
    go.randomNumbers2 = {4, 5};
    deliver(go);
    // Taken before the switch, so that the scene running afterwards can be compared with the one
    // made while waiting.
    BattleScene* battle = loading->battleScene();
    ASSERT_TRUE(stepsTo(WBattleLoading::kDone));
    ASSERT_NE(battle->m_battleLayer, nullptr);
    // Both messages came before the battle layer could act on them; finding their types in its
    // queue shows that they were passed on and not dropped.
    const std::vector<int> types = eventTypes(*battle->m_battleLayer);
    EXPECT_NE(std::find(types.begin(), types.end(), int(GameFrontLayer::PlayerLost)), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), int(GameFrontLayer::GameOver)), types.end());
    EXPECT_NE(record().heroWithId(101)->portrait->parent(), loading->leftNames()[0].get())
        << "and go to the battle's player icons at the switch";
    // The switch takes effect with the next frame, so the running scene is checked after it.
    frames(1);
    EXPECT_EQ(director.runningScene(), battle);
    EXPECT_EQ(record().windLevel, 9) << "the first wind as it comes";
    EXPECT_EQ(record().curActorId, 101);
    EXPECT_NE(record().getSettlement(), nullptr);
}

// While fighters are still being built there may be nobody to assign, so the message is kept.
// There is room for one: the second replaces the first and is not merged with it.
TEST_F(BattleLoadingTest, AnAiAssignmentDuringBuildingWaitsAndOnlyTheLaterOneCounts) {
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bot"}, {202, 1, "Bot2"}}, 101));
    // A single frame leaves the scene in the building step, which the test needs for both messages
    // to come early.
    frames(1);
    ASSERT_EQ(loading->netStep(), WBattleLoading::kBuildFighters);
    BATTLE_AIControlCommon early;
    early.count = 1;
    early.playerIds = {201};
    early.aiLevels = {1};
    deliver(early);
    BATTLE_AIControlCommon later;
    later.count = 1;
    later.playerIds = {202};
    later.aiLevels = {}; // no level for it: 0
    deliver(later);
    EXPECT_TRUE(loading->hasKeptAiControl());
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitPositions));
    EXPECT_FALSE(loading->hasKeptAiControl());
    // Fighter 201 was named in the replaced message alone, so it remains remote.
    EXPECT_EQ(record().heroWithId(201)->ctrlType, WHero::Remote);
    WHero* bot = record().heroWithId(202);
    EXPECT_EQ(bot->ctrlType, 2);
    EXPECT_TRUE(bot->aiFlag);
    EXPECT_EQ(bot->aiIndex, 0);
}

// Pairing type 3 with six camps of one seat. There are no two sides here, so the right-hand list
// stays empty and no figure is flipped.
TEST_F(BattleLoadingTest, EveryoneForThemselvesAlternatesThePlatesAndMirrorsNoFigure) {
    start(pairing({{1, 1, "A"}, {2, 2, "B"}, {3, 3, "C"}, {4, 4, "D"}, {5, 5, "E"}, {6, 6, "F"}}, 1,
                  3));
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitPositions));
    ASSERT_EQ(loading->leftNames().size(), 6u) << "every plate is listed on the left";
    EXPECT_TRUE(loading->rightNames().empty());
    // Expected x by seat: seats 1, 3 and 5 stand at 179, 79 and 279 in the left half, seats 2, 4
    // and 6 at 754, 854 and 654 in the right half.
    const float xs[] = {179, 754, 79, 854, 279, 654};
    for (size_t i = 0; i < 6; ++i) {
        eng::Node* holder = loading->leftNames()[i].get();
        EXPECT_EQ(holder->position().x, xs[i]) << i;
        EXPECT_EQ(plate(holder)->m_playerId, int(i) + 1);
        WHero* hero = record().heroWithId(int(i) + 1);
        EXPECT_EQ(hero->portrait->parent(), holder) << "figures in seat order";
        EXPECT_FALSE(hero->portrait->isFlipX());
        // The figure's feet stand on the plate, not behind its name.
        float nameTop = 0;
        // Finds the highest top edge among the plate's labels. Their coordinates are the plate's
        // own, so they are multiplied by kScale to compare with the figure, which is a child of
        // the holder.
        for (const eng::Ptr<eng::Node>& child : plate(holder)->children())
            if (auto* name = dynamic_cast<eng::Label*>(child.get()))
                nameTop = std::max(nameTop, (name->position().y + name->contentSize().height) *
                                                WBattleLoadingPlayerName::kScale);
        EXPECT_GT(nameTop, 0);
        EXPECT_GE(hero->portrait->position().y, nameTop) << i;
    }
}

// Three reports: 40 for fighter 201 is taken, the later 20 is ignored because a bar does not go
// back, and 90 for 999, who has no seat, changes no bar.
TEST_F(BattleLoadingTest, OtherClientsMoveOnlyTheirOwnBarsAndNeverBack) {
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    frames(3);
    BATTLE_OtherLoadingPercent report;
    report.fighterId = 201;
    report.percent = 40;
    deliver(report);
    report.percent = 20;
    deliver(report);
    report.fighterId = 999;
    report.percent = 90;
    deliver(report);
    EXPECT_EQ(plate(loading->rightNames()[0].get())->loadingPercent(), 40);
    EXPECT_LT(plate(loading->leftNames()[0].get())->loadingPercent(), 90);
}

// The loss takes effect within the delivery itself: the step and the box are checked before
// another frame runs.
TEST_F(BattleLoadingTest, AnOwnLossStopsTheLoadingAndTheBoxLeadsBackToTheHall) {
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitPositions));
    BATTLE_PlayerLose lost;
    lost.playerId = 101;
    deliver(lost);
    EXPECT_EQ(loading->netStep(), WBattleLoading::kSelfLost);
    EXPECT_EQ(shown(WNotify::GetNotifyString(45)), 1);
    // The go-to-battle message after the loss starts nothing and shows no second box.
    BATTLE_GotoBattle go;
    deliver(go);
    frames(3);
    EXPECT_EQ(director.runningScene(), loading.get());
    EXPECT_EQ(shown(WNotify::GetNotifyString(45)), 1);
    // The box's callback is called directly with the scene as its target. It opens the hall and
    // empties the record's fighters.
    WBattleLoading::onSelfLost(loading.get(), 2, 0, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(std::string("hall"), 0));
    EXPECT_TRUE(record().heroes.empty());
}

// An error reply is a notice, not a stop: the box appears during building, yet the scene still
// reaches the wait for positions.
TEST_F(BattleLoadingTest, AnErrorReplyShowsTheFailureBoxAndLoadingGoesOn) {
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    frames(1);
    ErrorProtocol error;
    error.main = 70;
    error.sub = 4;
    error.status = kErrorStatus;
    deliver(error);
    EXPECT_EQ(shown(WNotify::GetNotifyString(46)), 1);
    EXPECT_TRUE(stepsTo(WBattleLoading::kWaitPositions)) << "the step is not changed";
}

TEST_F(BattleLoadingTest, AGoToBattleBeforeTheFightersAreBuiltWaitsForTheLoading) {
    connect();
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    frames(1);
    ASSERT_EQ(loading->netStep(), WBattleLoading::kBuildFighters);
    BATTLE_GotoBattle go;
    go.wind = 6;
    go.currentPlayerId = 201;
    deliver(go);
    EXPECT_TRUE(loading->hasKeptGotoBattle());
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitPositions)) << "the exchange goes on";
    EXPECT_NE(record().curActorId, 201) << "not acted on yet";

    BATTLE_PostionsForPlayers places;
    // An empty positions reply is still an answer: the scene goes on to the skills without placing
    // anyone.
    places.count = 0;
    deliver(places);
    PlayerGetSkillListOk skills;
    skillRows(skills, 7);
    deliver(skills);
    ASSERT_TRUE(stepsTo(WBattleLoading::kWaitProps));
    EXPECT_TRUE(loading->hasKeptGotoBattle());
    PlayerGetPropListOk props;
    skillRows(props, 9);
    deliver(props);
    // No further message is sent after the props: the kept go-to-battle is used as soon as the
    // loading is finished, and carries the scene to the end.
    ASSERT_TRUE(stepsTo(WBattleLoading::kDone));
    EXPECT_FALSE(loading->hasKeptGotoBattle());
    auto sentAtTheEnd = sentDecoded();
    EXPECT_EQ(of<BATTLE_FinishLoading>(sentAtTheEnd).size(), 1u) << "finished before the switch";
    EXPECT_EQ(record().curActorId, 201);
    EXPECT_EQ(record().windLevel, 6);
}

TEST_F(BattleLoadingTest, NoOwnSeatOrNoMapStopsAtTheFailureBox) {
    struct Case {
        const char* what;
        int self;
        const char* map;
    } cases[] = {{"own id in no seat", 999, "meadow"}, {"missing map", 101, "nowhere"}};
    for (const Case& c : cases) {
        RoomMakePairOk pair = pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, c.self);
        pair.battleMap = c.map;
        // Counted beforehand because a box of the previous case may still be shown; the case must
        // add exactly one.
        const int boxes = shown(WNotify::GetNotifyString(46));
        start(pair);
        ASSERT_TRUE(stepsTo(WBattleLoading::kSelfLost)) << c.what;
        EXPECT_EQ(shown(WNotify::GetNotifyString(46)), boxes + 1) << c.what;
        // Extra frames show that the stop is final: the step stays and no battle scene is made.
        frames(3);
        EXPECT_EQ(loading->netStep(), WBattleLoading::kSelfLost) << c.what;
        EXPECT_EQ(loading->battleScene(), nullptr) << c.what;
        const size_t before = opened.size();
        WBattleLoading::onSelfLost(loading.get(), 2, 0, 0);
        ASSERT_EQ(opened.size(), before + 1) << c.what;
        EXPECT_EQ(opened.back(), std::make_pair(std::string("hall"), 0)) << c.what;
        // Replaces the running scene and drops the fixture's reference, so that the next case
        // starts with a new loading scene.
        director.runWithScene(eng::Scene::create());
        loading = nullptr;
        frames(1);
    }
}

TEST_F(BattleLoadingTest, ABoxThatOutlivesItsSceneReachesNothing) {
    WKVT_GLOBAL.teachRunning = true;
    start(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    frames(1);
    // A bare pointer that owns nothing. It serves as the callback's target after the scene is
    // gone, so the callback may not read through it.
    void* gone = loading.get();
    director.runWithScene(eng::Scene::create());
    loading = nullptr;
    frames(2);
    // Drains references still waiting in the release pool, so that none of them keeps the scene
    // alive for the call below.
    eng::ReleasePool::instance().drain();
    WBattleLoading::onSelfLost(gone, 2, 0, 0);
    EXPECT_TRUE(opened.empty());
}

} // namespace

namespace {

// The names arrive in seat order but are shown by side. In the third case seat one is in camp 1,
// on the right, so North goes right and South left.
TEST_F(BattleLoadingTest, ACrossServerRoomNamesEachSidesServer) {
    struct Case {
        std::vector<std::string> servers;
        int firstCamp;
        std::string left, right;
    };
    const Case cases[] = {
        {{"North", "North"}, 0, "North", "North"},
        {{"North", "South"}, 0, "North", "South"},
        // The first seat on the right side: the names change sides.
        {{"North", "South"}, 1, "South", "North"},
    };
    for (const Case& c : cases) {
        // The second seat takes the opposite camp: 1 - 0 is 1, and 1 - 1 is 0.
        RoomMakePairOk pair =
            pairing({{101, c.firstCamp, "Ada"}, {201, 1 - c.firstCamp, "Bo"}}, 101);
        pair.roomId = -3;
        pair.serverNames = c.servers;
        start(pair);
        frames(1);
        // The server labels are picked from the scene's children by their height, y 200. The left
        // one was added first, which the x of 330 confirms.
        std::vector<eng::Label*> labels;
        for (const auto& child : loading->children())
            if (auto* label = dynamic_cast<eng::Label*>(child.get());
                label && label->position().y == 200)
                labels.push_back(label);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0]->string(), c.left);
        EXPECT_EQ(labels[0]->position().x, 330);
        EXPECT_EQ(labels[1]->string(), c.right);
    }
}

} // namespace
