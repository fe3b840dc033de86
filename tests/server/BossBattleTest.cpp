// Boss-map battles on the local server, with fake clients: the pairing of every boss map as
// its monster set needs it, and one battle through the network from loading to the eggs.
#include "ServerTestSupport.h"

#include "base/Clock.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "server/BossBattles.h"
#include "server/BossMaps.h"
#include "server/Session.h"

#include <algorithm>
#include <map>
#include <set>

using namespace pqtest;
using pq::server::BossRoomStart;

namespace {

// Reads the main and sub numbers off a default-built M, so the caller names only the message
// class. The result is null when nothing fitting came or when the message is of another class.
// With from at 0, a message that arrived earlier can satisfy the wait; pass a count taken
// beforehand to accept only later ones.
template <typename M>
M* waitFor(Client& c, size_t from = 0) {
    M probe;
    return dynamic_cast<M*>(c.waitFor(probe.main, probe.sub, from));
}

// Counts over everything the client has received so far. To prove that a message was not sent,
// give it time to arrive first, by pumping or by waiting for a later message.
size_t countOf(Client& c, int main, int sub) {
    size_t n = 0;
    for (size_t i = 0; i < c.count(); ++i)
        n += c.at(i)->main == main && c.at(i)->sub == sub;
    return n;
}

// Pumps only the sending client and waits for no particular answer. What other clients receive is
// picked up by their own waits.
void post(Client& c, std::unique_ptr<AbstractData> request) {
    c.send(std::move(request));
    c.pumpFor(30);
}

/// One monster of a pairing, read back from its columns.
struct PairedMonster {
    int32_t id, type, x, y, ai;
    std::string set;
    std::vector<int32_t> summons;
};

// Most columns hold one entry per monster, but guaiSkills is a single run shared by all: each
// monster with a non-zero guaiHasSkills takes a count and then that many types. With flags 1, 0, 1
// and skills 2, 7, 8, 1, 9, the first monster gets 7 and 8, the second nothing, the third 9, and
// the cursor goes 0, 3, 5.
std::vector<PairedMonster> monstersOf(const BossmapRoomMakePairOk& p) {
    std::vector<PairedMonster> all;
    size_t at = 0;
    for (size_t i = 0; i < size_t(p.guaiCount); ++i) {
        PairedMonster m{p.guaiBattleIds[i], p.guaiIds[i],      p.guaiXs[i], p.guaiYs[i],
                        p.value56[i],       p.guaiSetNames[i], {}};
        if (p.guaiHasSkills[i] != 0) {
            const auto n = size_t(p.guaiSkills.at(at));
            m.summons.assign(p.guaiSkills.begin() + long(at + 1),
                             p.guaiSkills.begin() + long(at + 1 + n));
            // Steps over the count itself as well as the types it announced.
            at += 1 + n;
        }
        all.push_back(m);
    }
    // The cursor must end exactly at the end of the run; anything left over means that flags,
    // counts and types disagree.
    EXPECT_EQ(at, p.guaiSkills.size());
    return all;
}

// Finds the first monster of a set, either on the field or, with reserve true, among those waiting
// with battle id -1. The pointer leads into the given vector and is good only while that vector
// lives unchanged; null means no such monster.
const PairedMonster* monsterOf(const std::vector<PairedMonster>& all, const std::string& set,
                               bool reserve) {
    for (const PairedMonster& m : all)
        if (m.set == set && (m.id == -1) == reserve) return &m;
    return nullptr;
}

// Runs a server on a hand-driven clock with clients that stay connected for the whole test. The
// helpers work on the shared roomId, ids and clients, so a test that opens its own room must store
// that room's id in roomId before it calls endTurn.
class LocalServerBossBattle : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // Set before the server starts, so that no battle time is taken from another clock.
        pq::setClock(&clock);
        start();
    }
    void TearDown() override {
        // The clients go before the base class tears down its part. The clock is unhooked last,
        // because it is a member of this fixture and the global pointer must not outlive it.
        clients.clear();
        ServerFixture::TearDown();
        pq::setClock(nullptr);
    }
    Client& join(const std::string& device, const std::string& name) {
        auto c = client();
        auto* record = c->enterAs(device, name);
        EXPECT_NE(record, nullptr);
        // A failed entry is recorded as id 0, so that ids and clients keep the same length and one
        // index serves both.
        ids.push_back(record ? record->playerId : 0);
        // Pairs of main and sub number that the tests here wait for or count. A test that needs
        // more, such as the room or hall answers, adds them with its own listen call.
        c->listen({{18, 25},
                   {71, 1},
                   {71, 9},
                   {71, 12},
                   {71, 14},
                   {71, 21},
                   {71, 27},
                   {71, 29},
                   {71, 30},
                   {71, 50},
                   {71, 52},
                   {71, 56},
                   {71, 57},
                   {71, 64}});
        clients.push_back(std::move(c));
        // The reference stays valid when more clients join: the vector may move its unique_ptrs,
        // but not the clients they own.
        return *clients.back();
    }
    /// Both players are paired for a boss map; both hold the pairing.
    void pair(int32_t mapId) {
        // Only the first call brings the players in, so a test can pair the same two for one map
        // after another.
        if (clients.empty()) {
            join("dev-a", "Anna");
            join("dev-b", "Bert");
        }
        // Each pairing gets a room number of its own; the first is 5001.
        ++roomId;
        ASSERT_TRUE(pq::server::startBossBattle(server->game(), {roomId, mapId, 2, ids}));
        for (auto& c : clients) {
            // The pairing's class names no pair of its own.
            auto* p = dynamic_cast<BossmapRoomMakePairOk*>(c->waitFor(18, 25, seen[c.get()]));
            // Remembers how far this client has been read. The next call then waits from there and
            // cannot take the previous map's pairing for the new one; for a client not yet in the
            // map the start is 0.
            seen[c.get()] = c->count();
            ASSERT_NE(p, nullptr);
            pairing = *p;
        }
    }
    // Calls make once per client with that player's id, because each send gives its message away.
    // Clients are served in the order they joined, so Anna's message goes out before Bert's.
    void toAll(auto make) {
        for (size_t who = 0; who < clients.size(); ++who)
            post(*clients[who], make(ids[who]));
    }
    // Moves the clock on first and then ends the turn for every joined client, as the turn closes
    // only when all have reported. It works unchanged for a test with a single player.
    void endTurn() {
        clock.advance(1500);
        toAll([&](int32_t) {
            auto end = std::make_unique<BOSSMAPBATTLE_EndCurRound>();
            end->roomId = roomId;
            return end;
        });
    }

    pq::ManualClock clock;
    std::vector<std::unique_ptr<Client>> clients;
    // Player ids in the order of clients: ids[0] belongs to clients[0].
    std::vector<int32_t> ids;
    int32_t roomId = 5000;
    // A copy of the latest pairing, taken so that tests need not hold a pointer into a client's
    // messages.
    BossmapRoomMakePairOk pairing;
    std::map<Client*, size_t> seen;
};

} // namespace

TEST_F(LocalServerBossBattle, EveryBossMapPairsItsMonsterSetAsItsBossNeedsIt) {
    const auto& maps = *server->data().bossMaps;
    std::set<std::string> sets;
    for (const pq::server::BossMapData& map : maps) {
        // The world boss is not started through pair; it has its own start and is checked after
        // the loop.
        if (map.bossSet == "worldboss") continue;
        SCOPED_TRACE(map.bossSet);
        pair(map.id);
        sets.insert(map.bossSet);
        const BossmapRoomMakePairOk& p = pairing;
        EXPECT_EQ(p.roomId, roomId);
        EXPECT_NE(p.bossName.find("BOSS"), std::string::npos);
        EXPECT_EQ(p.battleMap, map.map);
        ASSERT_EQ(p.playerCount, 2);
        for (const auto* column : {&p.playerIds, &p.xs, &p.ys, &p.levels, &p.camps, &p.hp,
                                   &p.attack, &p.blastRadius, &p.petTypes, &p.critKinds})
            EXPECT_EQ(column->size(), 2u);
        EXPECT_EQ(p.slotIds.size(), 16u);
        EXPECT_EQ(p.playerIds, ids); // hero ids are the players' own
        const size_t n = size_t(p.guaiCount);
        for (const auto* column : {&p.guaiBattleIds, &p.guaiIds, &p.guaiXs, &p.guaiYs, &p.guaiCamps,
                                   &p.guaiPresent, &p.value56, &p.guaiHp, &p.guaiAttack,
                                   &p.guaiBlastRadius, &p.guaiHasSkills, &p.value96})
            EXPECT_EQ(column->size(), n);
        EXPECT_EQ(p.guaiSetNames.size(), n);
        // Five values per monster in one flat column, so three monsters make fifteen entries.
        EXPECT_EQ(p.guaiValues5.size(), 5 * n);
        EXPECT_GE(p.guaiBattleIdPool.size(), 6u);
        // Starts with the pool's ids, so the loop below catches a monster that shares its battle
        // id with the pool as well as with another monster. Waiting monsters all carry -1 and are
        // exempt.
        std::set<int32_t> seen(p.guaiBattleIdPool.begin(), p.guaiBattleIdPool.end());
        const std::vector<PairedMonster> all = monstersOf(p);
        for (size_t i = 0; i < n; ++i) {
            EXPECT_TRUE(all[i].id == -1 || seen.insert(all[i].id).second) << i;
            EXPECT_TRUE(all[i].ai == 1 || all[i].ai == 2) << i;
            EXPECT_EQ(p.guaiCamps[i], 1);
            EXPECT_NE(p.guaiPresent[i], 0);
            EXPECT_NE(p.guaiResources[i].find('='), std::string::npos);
            EXPECT_GT(p.guaiHp[i], 0);
            // Only monsters on the field need a usable position; those in reserve are left
            // unchecked.
            if (all[i].id != -1) EXPECT_TRUE(all[i].x > 0 && all[i].x < 2000 && all[i].y > 0);
            // Whatever type a monster can summon must be waiting in reserve, or the summons would
            // find nobody to bring in.
            for (int32_t type : all[i].summons)
                EXPECT_TRUE(std::any_of(
                    all.begin(), all.end(),
                    [&](const PairedMonster& m) { return m.id == -1 && m.type == type; }))
                    << "summons type " << type;
        }
        for (int32_t x : p.xs)
            EXPECT_TRUE(x > 0 && x < 2000);

        // What each boss's script needs of its set.
        const PairedMonster* first = &all.front();
        if (map.bossSet == "boss") {
            EXPECT_EQ(first->set, "boss");
            EXPECT_FALSE(first->summons.empty());
            // One waiting monster of each AI mode is needed, from a set whose name begins with
            // "monster"; rfind from position 0 is a test for that prefix.
            for (int ai : {1, 2})
                EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                        [&](const PairedMonster& m) {
                                            return m.id == -1 && m.ai == ai &&
                                                   m.set.rfind("monster", 0) == 0;
                                        }))
                    << "a waiting monster of AI mode " << ai;
        } else if (map.bossSet == "boss2-1") {
            // The second boss is not on the field at the start: it waits in reserve and is of a
            // different type from the first.
            const PairedMonster* second = monsterOf(all, "boss2-2", true);
            ASSERT_NE(second, nullptr);
            EXPECT_NE(second->type, first->type);
            EXPECT_GT(first->x, 1000);
            // The heroes all stand to the left of the boss.
            for (int32_t x : p.xs)
                EXPECT_LT(x, first->x);
            // Either type of a pair will do: 4 or 9 for the first, 5 or 10 for the second, each in
            // reserve with AI mode 2.
            for (auto types : {std::pair{4, 9}, std::pair{5, 10}})
                EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const PairedMonster& m) {
                    return m.id == -1 && m.ai == 2 &&
                           (m.type == types.first || m.type == types.second);
                }));
        } else if (map.bossSet == "boss3-1") {
            const PairedMonster* dawn = monsterOf(all, "boss3-1", false);
            const PairedMonster* dusk = monsterOf(all, "boss3-2", false);
            ASSERT_TRUE(dawn && dusk);
            EXPECT_EQ(dawn->ai, 1);
            EXPECT_EQ(dusk->ai, 1);
            // The two bosses must be able to call each other, both in the form on the field and in
            // the one in reserve. So the first summons of each boss3-1 is the type of boss3-2, and
            // the other way round.
            for (bool reserve : {false, true}) {
                const PairedMonster* a = monsterOf(all, "boss3-1", reserve);
                const PairedMonster* b = monsterOf(all, "boss3-2", reserve);
                ASSERT_TRUE(a && b);
                ASSERT_FALSE(a->summons.empty() || b->summons.empty());
                EXPECT_EQ(a->summons.front(), dusk->type);
                EXPECT_EQ(b->summons.front(), dawn->type);
            }
        } else if (map.bossSet == "boss4") {
            EXPECT_EQ(first->set, "boss4");
            const auto reserve = std::find_if(all.begin(), all.end(),
                                              [](const PairedMonster& m) { return m.id == -1; });
            ASSERT_NE(reserve, all.end());
            EXPECT_EQ(reserve->set, "tornado");
            EXPECT_EQ(reserve->type, first->type);
            EXPECT_EQ(reserve->ai, 1); // the tornado has turns
        } else if (map.bossSet == "boss5") {
            EXPECT_FALSE(first->summons.empty());
            const PairedMonster* dragon = monsterOf(all, "monster5", true);
            ASSERT_NE(dragon, nullptr);
            EXPECT_EQ(dragon->ai, 2);
        } else if (map.bossSet == "boss6") {
            EXPECT_EQ(first->x, 1275);
            EXPECT_LE(p.playerCount, 3);
        }
    }
    // The checks above run only for sets that the map data contains. Comparing the names met
    // ensures that none of the six branches was skipped and that no set without a branch slipped
    // in.
    EXPECT_EQ(sets,
              (std::set<std::string>{"boss", "boss2-1", "boss3-1", "boss4", "boss5", "boss6"}));

    // The world boss: battle type 5 and the hall's hit points.
    const pq::server::WorldBossStanding hall =
        pq::server::worldBossStanding(server->game(), 0, ids[0]);
    EXPECT_GT(hall.hpMax, 0);
    EXPECT_EQ(hall.hp, hall.hpMax);
    WorldBossHallStartOk reply;
    // The session is looked up under the server's client list lock and used after it, as its
    // own handlers do: the battle tables send to sessions while they hold their own lock.
    pq::server::Session* own = nullptr;
    server->game().forEachSession([&](pq::server::Session& session) {
        if (session.presence().playerId == ids[0]) own = &session;
    });
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(pq::server::startWorldBossBattle(*own, 0, reply));
    EXPECT_EQ(reply.battleType, 5);
    EXPECT_EQ(reply.playerCount, 1);
    ASSERT_EQ(reply.guaiCount, 1);
    EXPECT_EQ(reply.guaiSetNames[0], "worldboss");
    EXPECT_EQ(reply.guaiHp[0], hall.hp);
    // Far enough from the heroes that it does more than trample.
    EXPECT_GT(reply.guaiXs[0] - reply.xs[0], 550);
}

TEST_F(LocalServerBossBattle, ABattleFromLoadingToTheEggs) {
    // The monster columns start with the boss, so the front entry's battle id is the target for
    // the blow below.
    pair(1);
    const std::vector<PairedMonster> all = monstersOf(pairing);
    const int32_t boss = all.front().id;
    Client& anna = *clients[0];
    Client& bert = *clients[1];
    toAll([&](int32_t id) {
        auto start = std::make_unique<BOSSMAPBATTLE_StartLoading>();
        start->roomId = roomId;
        start->playerId = id;
        return start;
    });
    ASSERT_NE(waitFor<BOSSMAPBATTLE_AIControlCommon>(anna), nullptr);
    toAll([&](int32_t id) {
        auto finish = std::make_unique<BOSSMAPBATTLE_FinishLoading>();
        finish->roomId = roomId;
        finish->playerId = id;
        return finish;
    });
    for (auto& c : clients)
        ASSERT_NE(waitFor<BOSSMAPBATTLE_GotoBattle>(*c), nullptr);
    // Only Anna's client plays the monsters.
    EXPECT_EQ(countOf(bert, 71, 1), 0u);
    // Anna shoots before Bert's battle screen listens: Bert hears it once it does.
    auto shot = std::make_unique<BOSSMAPBATTLE_Shoot>();
    shot->roomId = roomId;
    shot->charaId = ids[0];
    post(anna, std::move(shot));
    // Asking for the treasure info is what shows that a client's battle screen is listening; the
    // shot held for Bert reaches him after that.
    toAll([&](int32_t) {
        auto ask = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
        ask->roomId = roomId;
        return ask;
    });
    ASSERT_NE(waitFor<BOSSMAPBATTLE_GetTreasureInfoOk>(bert), nullptr);
    ASSERT_NE(waitFor<BOSSMAPBATTLE_OtherShoot>(bert), nullptr);
    // Gives a shot wrongly echoed to Anna time to arrive before the count is taken.
    anna.pumpFor(50);
    EXPECT_EQ(countOf(anna, 71, 21), 0u); // never back to the sender

    // Anna's shot takes the boss down; the end follows the turn's barrier.
    auto h = std::make_unique<BOSSMAPBATTLE_Hurt>();
    h->roomId = roomId;
    h->charaId = ids[0];
    h->guaiCount = 1;
    h->guaiBattleIds = {boss};
    // Far more than the boss has left, yet the hit points reported below stop at 0 and do not go
    // negative.
    h->guaiHurtvalue = {1000000};
    post(anna, std::move(h));
    auto* hp = waitFor<BOSSMAPBATTLE_UpdateHP>(bert);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->guaiHps, (std::vector<int32_t>{0}));
    ASSERT_NE(waitFor<BOSSMAPBATTLE_SomeOneDead>(bert), nullptr);
    endTurn();
    auto* over = waitFor<BOSSMAPBATTLE_GameOver>(bert);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->lost, 0);
    EXPECT_EQ(over->rewardCount, 12);
    EXPECT_GE(over->stars[0], 1);

    // A paid egg: Bert sees it open.
    const size_t before = bert.count();
    post(anna, std::make_unique<BOSSMAPBATTLE_Reward>());
    ASSERT_NE(waitFor<BOSSMAPBATTLE_RewardOk>(anna), nullptr);
    auto* seen = waitFor<BOSSMAPBATTLE_OtherRewardOk>(bert, before);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->playerId, ids[0]);
}

TEST_F(LocalServerBossBattle, ATurnNobodyEndsRunsOut) {
    pair(1);
    // Loading is reported as finished without having been reported as started, and the battle
    // still begins.
    toAll([&](int32_t id) {
        auto finish = std::make_unique<BOSSMAPBATTLE_FinishLoading>();
        finish->roomId = roomId;
        finish->playerId = id;
        return finish;
    });
    ASSERT_NE(waitFor<BOSSMAPBATTLE_GotoBattle>(*clients[1]), nullptr);
    toAll([&](int32_t) {
        auto ask = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
        ask->roomId = roomId;
        return ask;
    });
    // Nobody sends an end of turn here: the clock alone carries Anna's turn past its limit, and
    // the turn goes to Bert.
    clock.advance(41000);
    auto* turn = waitFor<BOSSMAPBATTLE_CanStartCurRound>(*clients[1]);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->currentCharaId, ids[1]);
}

TEST_F(LocalServerBossBattle, ALostBattleLeadsBackToItsRoom) {
    Client& anna = join("dev-a", "Anna");
    // The room's own answers are not among those join listens for.
    anna.listen({{18, 6}, {18, 24}, {18, 26}});
    auto create = std::make_unique<BossmapRoomCreateRoom>();
    create->bossmapId = 1;
    create->password = "-1";
    create->difficulty = 1;
    auto* room = dynamic_cast<BossmapRoomEnterRoomOk*>(anna.ask(std::move(create), 18, 6));
    ASSERT_NE(room, nullptr);
    // The battle runs under the number the server gave the room, and endTurn reads it from this
    // field.
    roomId = room->roomId;
    auto start = std::make_unique<BossmapRoomMakePair>();
    start->roomId = roomId;
    post(anna, std::move(start));
    auto* paired = dynamic_cast<BossmapRoomMakePairOk*>(anna.waitFor(18, 25));
    ASSERT_NE(paired, nullptr);
    const int32_t boss = monstersOf(*paired).front().id;
    // The player id is left unset in these messages; the server carries on to the battle all the
    // same.
    auto load = std::make_unique<BOSSMAPBATTLE_StartLoading>();
    load->roomId = roomId;
    post(anna, std::move(load));
    auto finish = std::make_unique<BOSSMAPBATTLE_FinishLoading>();
    finish->roomId = roomId;
    post(anna, std::move(finish));
    ASSERT_NE(waitFor<BOSSMAPBATTLE_GotoBattle>(anna), nullptr);
    auto ask = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
    ask->roomId = roomId;
    post(anna, std::move(ask));

    // Anna's client plays the boss too: the boss's blow fells her.
    auto blow = std::make_unique<BOSSMAPBATTLE_Hurt>();
    blow->roomId = roomId;
    // Turns the blow round: with charaType 1, charaId is the monster's battle id and the player
    // columns name who is hit.
    blow->charaType = 1;
    blow->charaId = boss;
    blow->playerCount = 1;
    blow->playerIds = {ids[0]};
    blow->hurtvalue = {1000000};
    post(anna, std::move(blow));
    ASSERT_NE(waitFor<BOSSMAPBATTLE_SomeOneDead>(anna), nullptr);
    endTurn();
    auto* over = waitFor<BOSSMAPBATTLE_GameOver>(anna);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->lost, 1);
    EXPECT_EQ(over->rewardCount, 0);

    // Creating the room already brought one message of the pair (18, 6), so the wait must begin
    // after it or it would find the old answer.
    const size_t before = anna.count();
    auto back = std::make_unique<BOSSMAPBATTLE_BackToRoom>();
    back->roomId = roomId;
    post(anna, std::move(back));
    auto* again = dynamic_cast<BossmapRoomEnterRoomOk*>(anna.waitFor(18, 6, before));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isError());
    EXPECT_EQ(again->roomId, roomId);
}

TEST_F(LocalServerBossBattle, TheWorldBossIsFoughtThroughItsHall) {
    Client& anna = join("dev-a", "Anna");
    anna.listen({{97, 4}, {97, 6}, {97, 7}, {97, 11}});
    auto fight = std::make_unique<WorldBossHallStart>();
    auto* start = dynamic_cast<WorldBossHallStartOk*>(anna.ask(std::move(fight), 97, 6));
    ASSERT_NE(start, nullptr);
    ASSERT_FALSE(start->isError());
    EXPECT_EQ(start->battleType, 5);
    // The hall's battle has a room number from the server, needed by every later message and by
    // endTurn.
    roomId = start->roomId;
    const int32_t boss = start->guaiBattleIds.at(0);
    const int32_t hp = start->guaiHp.at(0);
    auto load = std::make_unique<BOSSMAPBATTLE_StartLoading>();
    load->roomId = roomId;
    post(anna, std::move(load));
    auto finish = std::make_unique<BOSSMAPBATTLE_FinishLoading>();
    finish->roomId = roomId;
    post(anna, std::move(finish));
    ASSERT_NE(waitFor<BOSSMAPBATTLE_GotoBattle>(anna), nullptr);
    auto ask = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
    ask->roomId = roomId;
    post(anna, std::move(ask));

    auto blow = std::make_unique<BOSSMAPBATTLE_Hurt>();
    blow->roomId = roomId;
    blow->charaId = ids[0];
    blow->guaiCount = 1;
    blow->guaiBattleIds = {boss};
    // One point more than the boss has. The ranking below must still credit exactly hp: for a boss
    // with 5000, a blow of 5001 counts as 5000.
    blow->guaiHurtvalue = {hp + 1};
    post(anna, std::move(blow));
    endTurn();
    auto* result = waitFor<WorldBossHallSendSettlementInfo>(anna);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->won);
    EXPECT_TRUE(result->lastKill);
    // 10000 is the whole of the damage, as Anna was the only one to strike.
    EXPECT_EQ(result->hurtPercent, 10000);
    EXPECT_EQ(countOf(anna, 71, 27), 0u); // the hall's result instead

    auto* hall = dynamic_cast<WorldBossHallGetRoomStateOk*>(
        anna.ask(std::make_unique<WorldBossHallGetRoomState>(), 97, 4));
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->bossHp, 0);
    EXPECT_EQ(hall->rankPlayerName, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(hall->rankHurt, (std::vector<int32_t>{hp}));
    // A beaten boss is fought no more.
    AbstractData* again = anna.ask(std::make_unique<WorldBossHallStart>(), 97, 7);
    // The refusal comes under (97, 7), not under the (97, 6) of a successful start, so its arrival
    // alone is the proof.
    EXPECT_NE(again, nullptr);
}
