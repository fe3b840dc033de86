// A player-versus-player battle on the local server, played by two fake clients: loading in
// step, the turns with their wind and number lists, relayed actions, hurt reports that lower
// hit points, a death and the game over with its result, a player who leaves, a turn that
// times out, and a lone player whose rivals the server hands to the client's AI.
#include "ServerTestSupport.h"

#include "base/Clock.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/title/TitleMessages.h"
#include "server/Actors.h"

using namespace pqtest;

namespace {

/// Every message a battle client hears.
const std::initializer_list<std::pair<int, int>> kBattlePushes = {
    {60, 6},  {60, 19}, {70, 1},  {70, 5},  {70, 9},  {70, 12}, {70, 14}, {70, 16},
    {70, 17}, {70, 19}, {70, 21}, {70, 24}, {70, 27}, {70, 28}, {70, 29}, {70, 30},
    {70, 32}, {70, 33}, {70, 42}, {70, 44}, {21, 8},  {21, 10}, {21, 47}};

/// Sends at once: the request leaves before another client is pumped for its effect.
void post(Client& c, std::unique_ptr<AbstractData> request) {
    c.send(std::move(request));
    c.pumpFor(30);
}

template <typename M>
M* latest(Client& c, size_t from = 0) {
    M probe;
    M* found = nullptr;
    for (size_t i = from; i < c.count(); ++i)
        if (c.at(i)->main == probe.main && c.at(i)->sub == probe.sub && !c.at(i)->isError())
            found = dynamic_cast<M*>(c.at(i));
    return found;
}

template <typename M>
M* waitFor(Client& c, size_t from = 0) {
    M probe;
    return dynamic_cast<M*>(c.waitFor(probe.main, probe.sub, from));
}

class LocalServerBattle : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        pq::setClock(&clock);
        start();
    }
    void TearDown() override {
        clients.clear();
        ServerFixture::TearDown();
        pq::setClock(nullptr);
    }

    Client& join(const std::string& device, const std::string& name) {
        auto c = client();
        auto* record = c->enterAs(device, name);
        EXPECT_NE(record, nullptr);
        ids.push_back(record ? record->playerId : 0);
        c->listen(kBattlePushes);
        clients.push_back(std::move(c));
        return *clients.back();
    }

    /// Two players in a one-on-one room, paired; both hold the battle's set-up.
    void pairTwo(int battleMode = 1) {
        Client& anna = join("dev-a", "Anna");
        Client& bert = join("dev-b", "Bert");
        auto create = std::make_unique<RoomCreateRoom>();
        create->roomName = "Duel";
        create->battleMode = battleMode;
        create->playerNumMode = 1;
        create->startMode = 2;
        auto* room = dynamic_cast<RoomEnterRoomOk*>(anna.ask(std::move(create), 60, 6));
        ASSERT_NE(room, nullptr);
        roomId = room->roomId;
        auto enter = std::make_unique<RoomEnterRoom>();
        enter->roomId = roomId;
        ASSERT_NE(bert.ask(std::move(enter), 60, 6), nullptr);
        auto ready = std::make_unique<RoomGameReady>();
        ready->roomId = roomId;
        ready->seatIndex = 3;
        ready->ready = true;
        ASSERT_NE(bert.ask(std::move(ready), 60, 6), nullptr);
        auto pair = std::make_unique<RoomMakePair>();
        pair->roomId = roomId;
        post(anna, std::move(pair));
        for (Client* c : {&anna, &bert}) {
            auto* paired = waitFor<RoomMakePairOk>(*c);
            ASSERT_NE(paired, nullptr);
            ASSERT_EQ(paired->playerCount, 2);
            EXPECT_EQ(paired->roomId, roomId);
        }
    }

    /// Both clients walk through loading; both then hold the go-to-battle message.
    void loadAll() {
        for (size_t who = 0; who < clients.size(); ++who) {
            Client& c = *clients[who];
            auto start = std::make_unique<BATTLE_StartLoading>();
            start->roomId = roomId;
            start->playerId = ids[who];
            post(c, std::move(start));
            auto points = std::make_unique<BATTLE_PositionsInMap>();
            points->roomId = roomId;
            points->pointCount = 6;
            points->pointXs = {260, 560, 820, 1180, 1440, 1740};
            points->pointYs = {184, 216, 255, 303, 248, 502};
            auto* places =
                dynamic_cast<BATTLE_PostionsForPlayers*>(c.ask(std::move(points), 70, 5));
            ASSERT_NE(places, nullptr);
            ASSERT_FALSE(places->isError());
            EXPECT_EQ(places->count, 2);
            EXPECT_NE(places->xs[0], places->xs[1]); // two fighters, two points
        }
        for (size_t who = 0; who < clients.size(); ++who) {
            auto finish = std::make_unique<BATTLE_FinishLoading>();
            finish->roomId = roomId;
            finish->playerId = ids[who];
            post(*clients[who], std::move(finish));
        }
        for (auto& c : clients)
            ASSERT_NE(waitFor<BATTLE_GotoBattle>(*c), nullptr);
        for (auto& c : clients)
            listen(*c);
    }
    /// The battle screen comes up: it asks for the chest table, which a battle on a map with
    /// chest places answers.
    void listen(Client& c) {
        auto ask = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
        ask->roomId = roomId;
        auto* table = dynamic_cast<BOSSMAPBATTLE_GetTreasureInfoOk*>(c.ask(std::move(ask), 71, 64));
        ASSERT_NE(table, nullptr);
        EXPECT_GE(table->treasureIds.size(), 4u);
        EXPECT_GE(table->positionXs.size(), 4u);
    }

    Client& of(int32_t playerId) { return *clients[playerId == ids[0] ? 0 : 1]; }
    Client& other(int32_t playerId) { return *clients[playerId == ids[0] ? 1 : 0]; }

    std::unique_ptr<BATTLE_Hurt> hurt(int32_t attacker, int32_t target, int32_t damage) {
        auto h = std::make_unique<BATTLE_Hurt>();
        h->roomId = roomId;
        h->playerId = attacker;
        h->count = 1;
        h->playerIds = {target};
        h->hurtvalue = {damage};
        return h;
    }
    void endTurn(int32_t current) {
        for (size_t who = 0; who < clients.size(); ++who) {
            auto end = std::make_unique<BATTLE_EndCurRound>();
            end->roomId = roomId;
            end->playerId = ids[who];
            end->currentPlayerId = current;
            post(*clients[who], std::move(end));
        }
    }

    /// Bert quits the battle; answers the game over that Anna's client then holds.
    BATTLE_GameOver* bertQuits() {
        const size_t before = clients[0]->count();
        auto quit = std::make_unique<BATTLE_QuitBattle>();
        quit->roomId = roomId;
        quit->playerId = ids[1];
        post(*clients[1], std::move(quit));
        if (!waitFor<BATTLE_PlayerLose>(*clients[0], before)) return nullptr;
        return waitFor<BATTLE_GameOver>(*clients[0], before);
    }

    /// Anna and Bert, players who have fought before (a first battle is the guide's, against
    /// bots), each in a one-against-one room of random pairing of their own.
    void twoRandomRooms(std::vector<int32_t>& rooms) {
        startSeeded(R"({"accounts": [
            {"account": "dev-a", "password": "dev-a", "guest": true,
             "actors": [{"name": "Anna", "tutorialDone": true, "games": 1}]},
            {"account": "dev-b", "password": "dev-b", "guest": true,
             "actors": [{"name": "Bert", "tutorialDone": true, "games": 1}]}]})");
        join("dev-a", "Anna");
        join("dev-b", "Bert");
        for (auto& c : clients) {
            auto create = std::make_unique<RoomCreateRoom>();
            create->battleMode = 1;
            create->playerNumMode = 1;
            create->startMode = 1;
            auto* room = dynamic_cast<RoomEnterRoomOk*>(c->ask(std::move(create), 60, 6));
            ASSERT_NE(room, nullptr);
            rooms.push_back(room->roomId);
        }
    }

    /// Moves the clock on in steps; the clients' heartbeats keep their links alive meanwhile.
    void passTime(int64_t ms) {
        for (int64_t done = 0; done < ms; done += 5000) {
            clock.advance(std::min<int64_t>(5000, ms - done));
            for (auto& c : clients) {
                auto beat = std::make_unique<SystemBattleShakeHands>();
                beat->roomId = roomId;
                post(*c, std::move(beat));
            }
            clients[0]->pumpFor(150);
        }
    }

    pq::ManualClock clock;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
    int32_t roomId = 0;
};

} // namespace

TEST_F(LocalServerBattle, BothClientsLoadInStepAndGetTheSameTurns) {
    pairTwo();
    // The percentage of one client reaches the other, not the sender.
    auto percent = std::make_unique<BATTLE_LoadingPercent>();
    percent->roomId = roomId;
    percent->playerId = ids[0];
    percent->fighterId = ids[0];
    percent->percent = 30;
    post(*clients[0], std::move(percent));
    auto* seen = waitFor<BATTLE_OtherLoadingPercent>(*clients[1]);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->fighterId, ids[0]);
    EXPECT_EQ(seen->percent, 30);

    // Nobody starts before everyone has finished loading.
    auto finish = std::make_unique<BATTLE_FinishLoading>();
    finish->roomId = roomId;
    finish->playerId = ids[0];
    post(*clients[0], std::move(finish));
    clients[0]->pumpFor(200);
    EXPECT_EQ(clients[0]->indexOf(70, 9), -1);

    loadAll();
    auto* goA = latest<BATTLE_GotoBattle>(*clients[0]);
    auto* goB = latest<BATTLE_GotoBattle>(*clients[1]);
    EXPECT_EQ(goA->wind, goB->wind);
    EXPECT_EQ(goA->currentPlayerId, goB->currentPlayerId);
    EXPECT_EQ(goA->randomNumbers1, goB->randomNumbers1);
    EXPECT_EQ(goA->randomNumbers2, goB->randomNumbers2);
    EXPECT_FALSE(goA->randomNumbers1.empty());
    EXPECT_FALSE(goA->randomNumbers2.empty());
    EXPECT_TRUE(goA->currentPlayerId == ids[0] || goA->currentPlayerId == ids[1]);

    // Ten turns: the fighters take turns, the wind stays within -6..6, the lists change, and a
    // turn begins only once both clients have told its end.
    int32_t current = goA->currentPlayerId;
    std::set<std::vector<int32_t>> lists;
    for (int turn = 0; turn < 10; ++turn) {
        const size_t before0 = clients[0]->count(), before1 = clients[1]->count();
        auto end = std::make_unique<BATTLE_EndCurRound>();
        end->roomId = roomId;
        end->playerId = ids[0];
        end->currentPlayerId = current;
        post(*clients[0], std::move(end));
        clients[0]->pumpFor(50);
        ASSERT_EQ(clients[0]->indexOf(70, 12, before0), -1) << "one report is not enough";
        auto end2 = std::make_unique<BATTLE_EndCurRound>();
        end2->roomId = roomId;
        end2->playerId = ids[1];
        end2->currentPlayerId = current;
        post(*clients[1], std::move(end2));
        auto* a = waitFor<BATTLE_CanStartCurRound>(*clients[0], before0);
        auto* b = waitFor<BATTLE_CanStartCurRound>(*clients[1], before1);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a->currentPlayerId, current);
        EXPECT_EQ(a->currentPlayerId, b->currentPlayerId);
        EXPECT_GE(a->wind, -6);
        EXPECT_LE(a->wind, 6);
        EXPECT_EQ(a->randomNumbers2, b->randomNumbers2);
        // Two fighters: every second turn starts a round.
        EXPECT_EQ(a->round, turn % 2 == 0 ? 0 : 1);
        lists.insert(a->randomNumbers2);
        current = a->currentPlayerId;
    }
    EXPECT_GT(lists.size(), 5u);
}

TEST_F(LocalServerBattle, ActionsReachTheOtherClientAndHurtsLowerHitPointsToADeath) {
    pairTwo();
    loadAll();
    const int32_t shooter = latest<BATTLE_GotoBattle>(*clients[0])->currentPlayerId;
    const int32_t target = shooter == ids[0] ? ids[1] : ids[0];
    Client& shooting = of(shooter);
    Client& watching = other(shooter);

    auto shot = std::make_unique<BATTLE_Shoot>();
    shot->roomId = roomId;
    shot->playerId = shooter;
    shot->setVelocityFloat(3.5f, 7.25f);
    shot->facing = 1;
    shot->setPointFloat(300.f, 200.f);
    shot->count = 2;
    shot->playerIds = {ids[0], ids[1]};
    shot->setCurPositionsFloat({300.f, 900.f}, {200.f, 210.f});
    const size_t before = shooting.count();
    post(shooting, std::move(shot));
    auto* relayed = waitFor<BATTLE_OtherShoot>(watching);
    ASSERT_NE(relayed, nullptr);
    EXPECT_EQ(relayed->senderId, shooter);
    EXPECT_EQ(relayed->playerId, shooter);
    EXPECT_FLOAT_EQ(relayed->velocityYFloat(), 7.25f);
    EXPECT_FLOAT_EQ(relayed->curPositionXFloat(1), 900.f);
    shooting.pumpFor(100);
    EXPECT_EQ(shooting.indexOf(70, 21, before), -1) << "the shooter does not hear its own shot";

    // Refused: a shot out of turn, a non-finite launch, a hurt reported by the target's client.
    auto early = std::make_unique<BATTLE_Shoot>();
    early->roomId = roomId;
    early->playerId = target;
    AbstractData* refused = watching.ask(std::move(early), 70, 20);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    auto broken = std::make_unique<BATTLE_PlayerMove>();
    broken->roomId = roomId;
    broken->playerId = shooter;
    broken->directions = {1};
    broken->setPositionFloat(std::numeric_limits<float>::quiet_NaN(), 1.f);
    refused = shooting.ask(std::move(broken), 70, 13);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    refused = watching.ask(hurt(shooter, target, 500), 70, 22);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());

    // The shooter's report lowers the target's hit points on both clients; the shooter's anger
    // rises.
    const int32_t full = latest<RoomMakePairOk>(shooting)->hp[target == ids[0] ? 0 : 1];
    const size_t mark = watching.count();
    post(shooting, hurt(shooter, target, 300));
    auto* hp = waitFor<BATTLE_UpdateHP>(watching, mark);
    ASSERT_NE(hp, nullptr);
    ASSERT_EQ(hp->count, 1);
    EXPECT_EQ(hp->playerIds[0], target);
    EXPECT_EQ(hp->hps[0], full - 300);
    auto* anger = waitFor<BATTLE_ChangeAngryValue>(watching, mark);
    ASSERT_NE(anger, nullptr);
    EXPECT_GT(anger->angryValue, 0);

    // A report beyond the hit points left stops at 0: the target dies and the battle is over.
    const size_t last = watching.count();
    post(shooting, hurt(shooter, target, 1000000));
    auto* dead = waitFor<BATTLE_SomeOneDead>(watching, last);
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->killerId, shooter);
    EXPECT_EQ(dead->playerIds, std::vector<int32_t>{target});
    EXPECT_TRUE(dead->firstKill);
    EXPECT_EQ(latest<BATTLE_UpdateHP>(watching, last)->hps[0], 0);
    for (auto& c : clients) {
        auto* over = waitFor<BATTLE_GameOver>(*c);
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->winnerCamp, shooter == ids[0] ? 0 : 1);
        ASSERT_EQ(over->count, 2);
        EXPECT_EQ(over->cardCount, 8);
        EXPECT_EQ(over->cardNames.size(), 8u);
        EXPECT_EQ(over->cardCounts.size(), 8u);
        EXPECT_EQ(over->expGained.size(), 2u);
        EXPECT_EQ(over->markedPlayerId, shooter);
    }

    // The money push follows the result.
    const int result = shooting.indexOf(70, 27);
    ASSERT_GE(result, 0);
    EXPECT_NE(shooting.waitFor(21, 47, static_cast<size_t>(result)), nullptr);
    // The result is in the store: experience and the card's gold.
    auto* over = latest<BATTLE_GameOver>(shooting);
    const size_t at = over->playerIds[0] == shooter ? 0 : 1;
    auto actor = pq::server::readActorById(server->store(), shooter);
    ASSERT_TRUE(actor.has_value());
    EXPECT_GT(over->expGained[at], over->expGained[1 - at]);
    EXPECT_EQ((*actor)["exp"].get<int>(), over->exp[at] + over->expGained[at]);
    // The rows' statistics: damage dealt, kills, and the gold the battle brought.
    EXPECT_EQ(over->statValues1[at], full);
    EXPECT_EQ(over->statValues1[1 - at], 0);
    EXPECT_EQ(over->statValues2[at], 1);
    EXPECT_EQ(over->statValues2[1 - at], 0);
    for (size_t i : {at, 1 - at}) {
        EXPECT_GT(over->statValues3[i], 0);
        EXPECT_EQ(over->statValues3[i], over->cardCounts[i]);
    }

    // The room is free again: coming back answers the room, and it can be paired again.
    auto back = std::make_unique<BATTLE_BackToRoom>();
    back->roomId = roomId;
    auto* room = dynamic_cast<RoomEnterRoomOk*>(shooting.ask(std::move(back), 60, 6));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->roomId, roomId);
}

TEST_F(LocalServerBattle, APlayerWhoLeavesLosesAndTheOtherWins) {
    pairTwo();
    loadAll();
    const size_t before = clients[0]->count();
    clients[1].reset(); // Bert's connection goes
    auto* lost = waitFor<BATTLE_PlayerLose>(*clients[0], before);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->playerId, ids[1]);
    auto* over = waitFor<BATTLE_GameOver>(*clients[0], before);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->winnerCamp, 0);
    const size_t bert = over->playerIds[0] == ids[1] ? 0 : 1;
    EXPECT_EQ(over->cardChoices[bert], -1) << "who left opens no card";
    EXPECT_EQ(over->expGained[bert], 0);
    EXPECT_EQ(over->statValues3[bert], 0) << "nor any gold";
}

TEST_F(LocalServerBattle, AQuitterGoesToTheHallAndLeavesTheRoom) {
    pairTwo();
    loadAll();
    auto* over = bertQuits();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->winnerCamp, 0);
    // Back in the room, the quitter's seat is free: the room can be played again.
    auto back = std::make_unique<BATTLE_BackToRoom>();
    back->roomId = roomId;
    auto* room = dynamic_cast<RoomEnterRoomOk*>(clients[0]->ask(std::move(back), 60, 6));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->playerIds[0], ids[0]);
    EXPECT_EQ(room->playerIds[3], 0);
}

TEST_F(LocalServerBattle, ATurnWithoutReportsEndsWhenItsTimeIsUp) {
    // A journey's seed sets the turn's time limit.
    startSeeded(R"({"battle": {"turnSeconds": 12}})");
    pairTwo();
    loadAll();
    const int32_t first = latest<BATTLE_GotoBattle>(*clients[0])->currentPlayerId;
    const size_t before = clients[0]->count();
    passTime(10000);
    EXPECT_EQ(clients[0]->indexOf(70, 12, before), -1);
    passTime(3000);
    auto* next = waitFor<BATTLE_CanStartCurRound>(*clients[0], before);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->currentPlayerId, first);
    // A late report of the turn that timed out does not end the new one.
    const size_t after = clients[0]->count();
    endTurn(first);
    clients[0]->pumpFor(300);
    EXPECT_EQ(clients[0]->indexOf(70, 12, after), -1);
}

TEST_F(LocalServerBattle, ASeededAngerComesWithTheFirstChangeOfTurn) {
    startSeeded(R"({"accounts": [{"account": "dev-a", "password": "dev-a", "guest": true,
                    "actors": [{"name": "Anna", "anger": 100}]}]})");
    pairTwo();
    loadAll();
    Client& bert = *clients[1];
    const size_t before = bert.count();
    endTurn(latest<BATTLE_GotoBattle>(bert)->currentPlayerId);
    auto* anger = waitFor<BATTLE_ChangeAngryValue>(bert, before);
    ASSERT_NE(anger, nullptr);
    EXPECT_EQ(anger->playerId, ids[0]);
    EXPECT_EQ(anger->angryValue, 100);
    EXPECT_GT(bert.indexOf(70, 17, before), bert.indexOf(70, 12, before));
    // Only once, and only for the fighter that was given one.
    const size_t later = bert.count();
    endTurn(latest<BATTLE_CanStartCurRound>(bert)->currentPlayerId);
    ASSERT_NE(waitFor<BATTLE_CanStartCurRound>(bert, later), nullptr);
    bert.pumpFor(100);
    EXPECT_EQ(bert.indexOf(70, 17, later), -1);
}

TEST_F(LocalServerBattle, ALonePlayersRivalsArePlayedByItsOwnClient) {
    Client& solo = join("dev-s", "Solo");
    auto quick = std::make_unique<RoomQuickGame>();
    auto* room = dynamic_cast<RoomEnterRoomOk*>(solo.ask(std::move(quick), 60, 6));
    ASSERT_NE(room, nullptr);
    roomId = room->roomId;
    auto pair = std::make_unique<RoomMakePair>();
    pair->roomId = roomId;
    post(solo, std::move(pair));
    auto* paired = waitFor<RoomMakePairOk>(solo);
    ASSERT_NE(paired, nullptr);
    ASSERT_EQ(paired->playerCount, 2);
    const int32_t bot = paired->playerIds[1];
    EXPECT_LT(bot, 0);
    EXPECT_EQ(paired->slotIds.size(), 16u);

    auto start = std::make_unique<BATTLE_StartLoading>();
    start->roomId = roomId;
    start->playerId = ids[0];
    auto* ai = dynamic_cast<BATTLE_AIControlCommon*>(solo.ask(std::move(start), 70, 1));
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->playerIds, std::vector<int32_t>{bot});
    EXPECT_EQ(ai->count, 1);

    // The items the loadout names are in the battle's lists.
    auto* skills = solo.askFor<PlayerGetSkillListOk>(std::make_unique<PlayerGetSkillList>());
    auto* props = solo.askFor<PlayerGetPropListOk>(std::make_unique<PlayerGetPropList>());
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(props, nullptr);
    for (int32_t id : paired->slotIds) {
        if (id == 0) continue;
        const bool listed = std::count(skills->ids.begin(), skills->ids.end(), id) +
                                std::count(props->ids.begin(), props->ids.end(), id) ==
                            1;
        EXPECT_TRUE(listed) << id;
    }

    auto finish = std::make_unique<BATTLE_FinishLoading>();
    finish->roomId = roomId;
    finish->playerId = ids[0];
    post(solo, std::move(finish));
    ASSERT_NE(waitFor<BATTLE_GotoBattle>(solo), nullptr);
    listen(solo);
    // The client plays the bot's turn: its shot and damage are taken from it.
    int32_t current = latest<BATTLE_GotoBattle>(solo)->currentPlayerId;
    if (current != bot) {
        const size_t before = solo.count();
        auto end = std::make_unique<BATTLE_EndCurRound>();
        end->roomId = roomId;
        end->playerId = ids[0];
        end->currentPlayerId = current;
        post(solo, std::move(end));
        ASSERT_NE(waitFor<BATTLE_CanStartCurRound>(solo, before), nullptr);
        current = latest<BATTLE_CanStartCurRound>(solo, before)->currentPlayerId;
    }
    ASSERT_EQ(current, bot);
    auto blast = std::make_unique<BATTLE_Hurt>();
    blast->roomId = roomId;
    blast->playerId = bot;
    blast->count = 1;
    blast->playerIds = {ids[0]};
    blast->hurtvalue = {120};
    const size_t before = solo.count();
    post(solo, std::move(blast));
    auto* hp = waitFor<BATTLE_UpdateHP>(solo, before);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->hps[0], paired->hp[0] - 120);
}

TEST_F(LocalServerBattle, TheResultCountsInThePlayersRecordsAndEarnsTitles) {
    pairTwo();
    loadAll();
    ASSERT_NE(bertQuits(), nullptr);
    // The wire's field 14 carries the wins, field 15 the games played.
    for (auto [who, wins] : {std::pair{0, 1}, {1, 0}}) {
        auto look = std::make_unique<PlayerLookPlayerInfo>();
        look->playerId = ids[static_cast<size_t>(who)];
        auto* info = clients[0]->askFor<PlayerLookPlayerInfoOk>(std::move(look));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->gameCount, wins) << who;
        EXPECT_EQ(info->winCount, 1) << who;
    }
    // The first battle earns the first title, and only that one.
    auto* titles = clients[0]->askFor<TitleGetTitleListOk>(std::make_unique<TitleGetTitleList>());
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->states.size(), 4u);
    EXPECT_EQ(titles->states[0], 2);
    EXPECT_EQ(titles->states[1], 1) << "ten wins make a sharpshooter";
}

TEST_F(LocalServerBattle, ARoomWaitingForARivalKeepsItsSessionAnsweringAndMeetsBotsWhenNoneCame) {
    std::vector<int32_t> rooms;
    ASSERT_NO_FATAL_FAILURE(twoRandomRooms(rooms));
    Client& anna = *clients[0];
    Client& bert = *clients[1];
    // Bert sits in his room and may start it, so Anna's room waits for him.
    auto pair = std::make_unique<RoomMakePair>();
    pair->roomId = rooms[0];
    post(anna, std::move(pair));
    ASSERT_NE(anna.waitFor(RoomMakePair().main, RoomMakePair().sub), nullptr) << "the countdown";
    auto* list = anna.askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr) << "the waiting session answers";
    EXPECT_LT(anna.indexOf(RoomMakePairOk().main, RoomMakePairOk().sub), 0)
        << "answered while the room still waits";
    anna.pumpFor(300);
    EXPECT_LT(anna.indexOf(RoomMakePairOk().main, RoomMakePairOk().sub), 0)
        << "no battle before the wait has run out";

    clock.advance(5000);
    auto* paired = waitFor<RoomMakePairOk>(anna);
    ASSERT_NE(paired, nullptr);
    EXPECT_EQ(paired->roomId, rooms[0]);
    EXPECT_EQ(std::count(paired->playerIds.begin(), paired->playerIds.end(), ids[1]), 0)
        << "Bert never started: bots fight Anna";
    EXPECT_EQ(std::count(paired->playerIds.begin(), paired->playerIds.end(), ids[0]), 1);
    bert.pumpFor(100);
    EXPECT_LT(bert.indexOf(RoomMakePairOk().main, RoomMakePairOk().sub), 0);
}

TEST_F(LocalServerBattle, TwoRoomsOfRandomPairingFightEachOtherAndComeBackToTheirRooms) {
    std::vector<int32_t> rooms;
    ASSERT_NO_FATAL_FAILURE(twoRandomRooms(rooms));
    Client& anna = *clients[0];
    Client& bert = *clients[1];
    // Anna's room waits; Bert's, started a moment later, takes her team as its rivals.
    for (size_t who = 0; who < 2; ++who) {
        auto pair = std::make_unique<RoomMakePair>();
        pair->roomId = rooms[who];
        post(*clients[who], std::move(pair));
    }
    std::vector<RoomMakePairOk*> paired;
    for (Client* c : {&anna, &bert}) {
        paired.push_back(waitFor<RoomMakePairOk>(*c));
        ASSERT_NE(paired.back(), nullptr);
        ASSERT_EQ(paired.back()->playerCount, 2);
    }
    EXPECT_EQ(paired[0]->roomId, paired[1]->roomId) << "one battle";
    std::vector<int32_t> fighters = paired[0]->playerIds;
    std::sort(fighters.begin(), fighters.end());
    std::vector<int32_t> players = ids;
    std::sort(players.begin(), players.end());
    EXPECT_EQ(fighters, players) << "no bots";
    EXPECT_NE(paired[0]->camps[0], paired[0]->camps[1]);

    roomId = paired[0]->roomId;
    loadAll();
    ASSERT_NE(bertQuits(), nullptr);
    // The battle is Bert's room's; Anna comes back to her own room, which can be paired again.
    EXPECT_EQ(roomId, rooms[1]);
    auto back = std::make_unique<BATTLE_BackToRoom>();
    back->roomId = roomId;
    auto* room = dynamic_cast<RoomEnterRoomOk*>(anna.ask(std::move(back), 60, 6));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->roomId, rooms[0]);
    auto* list = clients[0]->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < list->roomIds.size(); ++i)
        if (list->roomIds[i] == rooms[0]) EXPECT_EQ(list->battleStates[i], 0);
}
