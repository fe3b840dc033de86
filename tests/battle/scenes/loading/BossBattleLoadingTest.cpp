// The boss-map loading scene: players then monsters one a frame with their plates and progress,
// the exchange with the server up to the battle, the AI assignment, the messages kept for the
// battle layer, and the boxes of a bad pairing, an error reply and an own loss.
#include "battle/scenes/BossScreensFixture.h"

#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/loading/WBattleLoadingPlayerName.h"
#include "battle/scenes/loading/WBossBattleLoading.h"
#include "battle/scenes/loading/WTips.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/player/PlayerMessages.h"

#include <gtest/gtest.h>

using battletest::BossScreensTest;
using battletest::Monster;
using battletest::Seat;

namespace {

// Fixture for the boss-map loading. Tests save a pairing and run the scene through start(), then
// play the server with deliver() and answerLists().
class BossLoadingTest : public BossScreensTest {
protected:
    eng::Ptr<WBossBattleLoading> loading;

    void SetUp() override {
        BossScreensTest::SetUp();
        pq::navigation().battleTips.fill([] { return eng::Ptr<eng::Node>(WTips::node()); });
        // The battle scene takes its hud from this hook, so it must be filled before the loading
        // makes that scene.
        pq::navigation().bossHud.fill([] { return eng::Ptr<eng::Node>(WBossHud::node()); });
    }
    void TearDown() override {
        // The scene is let go before the hooks are cleared and the base fixture is torn down, so
        // nothing of it is held by this fixture beyond them.
        loading = nullptr;
        pq::navigation().bossHud.clear();
        pq::navigation().battleTips.clear();
        BossScreensTest::TearDown();
    }
    // The record must hold the pairing before scene() is called. The assertion ends this helper
    // alone; the calling test would carry on with a null scene.
    void start(const BossmapRoomMakePairOk& pair) {
        record().saveBossmapRoomMakePairOk(pair);
        loading = WBossBattleLoading::scene();
        ASSERT_NE(loading, nullptr);
        director.runWithScene(loading);
    }
    void deliver(AbstractData& message) {
        deliverTo(message, &WBossBattleLoading::OnNetWork, loading.get());
    }
    bool stepsTo(int step) {
        return framesUntil([&] { return loading->netStep() == step; }, 30);
    }
    static WBattleLoadingPlayerName* plate(eng::Node* holder) {
        return dynamic_cast<WBattleLoadingPlayerName*>(holder->childByTag(1));
    }
    // Expects the scene to be waiting for skills. Two empty lists are enough to pass both waits,
    // as the scene needs an answer and not any rows.
    void answerLists() {
        PlayerGetSkillListOk skills;
        deliver(skills);
        ASSERT_TRUE(stepsTo(WBossBattleLoading::kWaitProps));
        PlayerGetPropListOk props;
        deliver(props);
    }
    // A go-to-battle message whose first actor is character 7 of type 1, the monster and not a
    // player. The round target 12 ends up in the record's gotoBattleExtra.
    static BOSSMAPBATTLE_GotoBattle go() {
        BOSSMAPBATTLE_GotoBattle m;
        m.wind = -3;
        m.currentCharaType = 1;
        m.currentCharaId = 7;
        m.randomNumbers1 = {5, 6};
        m.randomNumbers2 = {7};
        m.targetRounds = 12;
        return m;
    }
};

// The whole normal path with two players and two monsters, one of which has the id -1.
TEST_F(BossLoadingTest, PlayersThenMonstersThenTheExchangeThenTheBattle) {
    connect();
    // The difficulty is not part of the pairing: it comes from the reply kept on the account, so
    // that must be in place before the scene is made.
    auto room = std::make_unique<BossmapRoomEnterRoomOk>();
    room->difficulty = 3;
    WKVT_GLOBAL.account.bossmapEnterReply = std::move(room);
    start(bossPairing({{kOwnId, 0, "Ada"}, {102, 0, "Bo"}},
                      {{7, "boss", "Ogre"}, {-1, "monster1", "Imp"}}));
    ASSERT_TRUE(stepsTo(WBossBattleLoading::kWaitSkills));
    EXPECT_EQ(loading->difficulty(), 3);
    shot("boss_loading");
    ASSERT_EQ(loading->leftNames().size(), 2u);
    ASSERT_EQ(loading->rightNames().size(), 1u) << "a monster without a battle id has no plate";
    WBattleLoadingPlayerName* boss = plate(loading->rightNames()[0].get());
    EXPECT_EQ(boss->m_kind, 1);
    EXPECT_EQ(boss->m_playerId, 7);
    EXPECT_EQ(loading->getPlayerNameParentNode(1, 0, 7), nullptr) << "kind is part of the key";
    // Players 7 + 7, monsters 7 + 7, then 10.
    EXPECT_EQ(loading->percent(), 38);
    // The own plate shows this client's total of 38, while Bo's stays at 0 because no report for
    // that player was delivered.
    EXPECT_EQ(plate(loading->leftNames()[0].get())->loadingPercent(), 38);
    EXPECT_EQ(plate(loading->leftNames()[1].get())->loadingPercent(), 0) << "another client's";

    auto sent = sentDecoded();
    ASSERT_EQ(of<BOSSMAPBATTLE_StartLoading>(sent).size(), 1u);
    EXPECT_EQ(of<BOSSMAPBATTLE_StartLoading>(sent)[0]->playerId, kOwnId);
    std::vector<int> own;
    for (auto* report : of<BOSSMAPBATTLE_LoadingPercent>(sent)) {
        EXPECT_EQ(report->charaType, 0) << "the monsters are the server's until assigned";
        EXPECT_EQ(report->charaId, kOwnId);
        own.push_back(report->percent);
    }
    // Running totals for 2 players and 2 monsters: 7, 14, 21, 28, then 28 + 10 = 38. Progress on
    // monsters is reported under the own player's id.
    EXPECT_EQ(own, (std::vector<int>{7, 14, 21, 28, 38}));

    // The server hands this client the boss after the assignment point: it counts at the
    // switch. A relayed move that comes meanwhile is kept for the battle layer.
    BOSSMAPBATTLE_AIControlCommon ai;
    ai.guaiCount = 1;
    ai.guaiBattleIds = {7};
    ai.guaiAiLevels = {3};
    deliver(ai);
    BOSSMAPBATTLE_PostionsForPlayers early;
    deliver(early);
    answerLists();
    // The battle scene is made while waiting in this step, so the kept assignment has to be
    // applied by now: monster 7 gets level 3 and this client becomes an AI controller.
    ASSERT_TRUE(stepsTo(WBossBattleLoading::kWaitGotoBattle));
    ASSERT_NE(loading->battleScene(), nullptr);
    EXPECT_FALSE(loading->hasKeptAiControl()) << "applied before the battle scene was made";
    EXPECT_EQ(record().guais[0]->ctrlType, 2);
    EXPECT_EQ(record().guais[0]->aiLevel, 3);
    EXPECT_TRUE(record().isAiController);
    // The positions message alone is buffered; the AI assignment was used up by the loading and
    // does not appear here.
    ASSERT_EQ(record().bufferedMessages.size(), 1u);
    EXPECT_NE(dynamic_cast<BOSSMAPBATTLE_PostionsForPlayers*>(record().bufferedMessages[0].get()),
              nullptr);

    BOSSMAPBATTLE_GotoBattle start = go();
    deliver(start);
    // These values reach the record within the delivery, before the frames that bring up the
    // battle scene.
    EXPECT_EQ(record().gotoBattleExtra, 12);
    EXPECT_EQ(record().windLevel, -3);
    EXPECT_EQ(record().curActorId, 7);
    frames(2);
    auto* battle = dynamic_cast<BossBattleScene*>(director.runningScene());
    ASSERT_NE(battle, nullptr) << "the loading handed over";
    EXPECT_NE(dynamic_cast<WBossHud*>(battle->m_hud), nullptr);
}

TEST_F(BossLoadingTest, PairingsThatCannotBeLoaded) {
    const BossmapRoomMakePairOk good =
        bossPairing({{kOwnId, 0, "Ada"}, {102, 0, "Bo"}}, {{7, "boss", "Ogre"}});
    // The unspoiled pairing must pass first; each case then changes one thing in a copy, so a
    // refusal can be laid to that change.
    EXPECT_TRUE(WBossBattleLoading::pairingLoadable(good, kOwnId));
    struct Case {
        const char* what;
        std::function<void(BossmapRoomMakePairOk&)> spoil;
    };
    // Every column must cover its count. For example, two seats need 2 * 8 = 16 slot ids, so
    // cutting them to 15 is refused. The own id must also occur exactly once among the seats.
    const Case cases[] = {
        {"count beyond the ids", [](auto& p) { p.playerCount = 3; }},
        {"negative count", [](auto& p) { p.playerCount = -1; }},
        {"short camp column", [](auto& p) { p.camps.pop_back(); }},
        {"loadouts short of 8 a seat", [](auto& p) { p.slotIds.resize(15); }},
        {"own player not seated", [](auto& p) { p.playerIds[0] = 55; }},
        {"own player seated twice", [](auto& p) { p.playerIds[1] = kOwnId; }},
        {"monster count beyond its ids", [](auto& p) { p.guaiCount = 2; }},
        {"short monster names", [](auto& p) { p.guaiNames.clear(); }},
    };
    for (const Case& c : cases) {
        BossmapRoomMakePairOk bad = good;
        c.spoil(bad);
        EXPECT_FALSE(WBossBattleLoading::pairingLoadable(bad, kOwnId)) << c.what;
    }

    BossmapRoomMakePairOk bad = good;
    // Five players announced with two ids given: the scene itself must stop at the failure box
    // without building a fighter.
    bad.playerCount = 5;
    start(bad);
    frames(3);
    EXPECT_EQ(loading->netStep(), WBossBattleLoading::kSelfLost);
    EXPECT_TRUE(record().bossHeroes.empty()) << "nothing of it is built";
    EXPECT_EQ(shown(WNotify::GetNotifyString(WBossBattleLoading::kFailedNotice)), 1);
    WBossBattleLoading::onSelfLost(loading.get(), 2, 0, 0);
    ASSERT_EQ(opened.size(), 1u);
    // This loading leads back to the boss-map list, not to the hall as the ordinary one does.
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("selectBossmap", 100)));
}

TEST_F(BossLoadingTest, AnErrorReplyOrAnOwnLossShowsItsBoxThatLeadsToTheBossMapList) {
    start(bossPairing({{kOwnId, 0, "Ada"}, {102, 1, "Bo"}}, {}));
    frames(1);
    deliverError(71, 4, "refused", &WBossBattleLoading::OnNetWork, loading.get());
    EXPECT_EQ(shown(WNotify::GetNotifyString(WBossBattleLoading::kFailedNotice)), 1);
    EXPECT_EQ(shown("refused"), 0) << "the server's text is not shown";
    EXPECT_NE(loading->netStep(), WBossBattleLoading::kSelfLost) << "loading goes on";

    BOSSMAPBATTLE_PlayerLose other;
    // Another player's loss is noted but does not stop the loading; the own one does. Both ids are
    // kept in the order they came.
    other.playerId = 102;
    deliver(other);
    EXPECT_NE(loading->netStep(), WBossBattleLoading::kSelfLost);
    BOSSMAPBATTLE_PlayerLose self;
    self.playerId = kOwnId;
    deliver(self);
    EXPECT_EQ(loading->netStep(), WBossBattleLoading::kSelfLost);
    EXPECT_EQ(loading->lostPlayerIds(), (std::vector<int>{102, kOwnId}));
    EXPECT_EQ(shown(WNotify::GetNotifyString(WBossBattleLoading::kOwnLostNotice)), 1);
    WBossBattleLoading::onSelfLost(loading.get(), 2, 0, 0);
    EXPECT_EQ(opened.size(), 1u);

    // A box that outlives its scene reaches nothing.
    WBossBattleLoading* gone = loading.get();
    loading = nullptr;
    director.runWithScene(eng::Scene::create());
    frames(1);
    // The pointer is no more than a stale address here. The count of opened screens staying at 1
    // shows that the callback did nothing.
    WBossBattleLoading::onSelfLost(gone, 2, 0, 0);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BossLoadingTest, OnABossMapOnlyTypedMonstersArePlatedAlwaysOnTheRight) {
    // Each monster's last two numbers are camp and type. On the default map type 2 earns a plate
    // and type 1 does not, so 7 and 9 are listed and 8 is left out.
    start(bossPairing(
        {{kOwnId, 0, "Ada"}},
        {{7, "boss", "Ogre", 1, 2}, {8, "monster1", "Imp", 1, 1}, {9, "monster1", "Ally", 0, 2}}));
    frames(1);
    ASSERT_EQ(loading->rightNames().size(), 2u);
    EXPECT_EQ(plate(loading->rightNames()[0].get())->m_playerId, 7);
    EXPECT_EQ(plate(loading->rightNames()[1].get())->m_playerId, 9) << "camp 0 too";
    EXPECT_EQ(loading->leftNames().size(), 1u);

    // On a monster map every monster with an id is plated by its camp.
    director.runWithScene(eng::Scene::create());
    frames(1);
    start(bossPairing(
        {{kOwnId, 0, "Ada"}},
        {{7, "boss", "Ogre", 1, 2}, {8, "monster1", "Imp", 1, 1}, {9, "monster1", "Ally", 0, 2}},
        "FOREST"));
    // Now the type does not matter and the camp picks the side: 7 and 8 of camp 1 stand right,
    // while 9 of camp 0 joins Ada on the left.
    frames(1);
    EXPECT_EQ(loading->rightNames().size(), 2u);
    EXPECT_EQ(loading->leftNames().size(), 2u);
    // The progress one built fighter adds: 7 for an argument of 2, the step seen in 7, 14, 21, 28
    // above, and 15 for 0.
    EXPECT_EQ(WBossBattleLoading::buildStep(2), 7);
    EXPECT_EQ(WBossBattleLoading::buildStep(0), 15);
}

} // namespace
