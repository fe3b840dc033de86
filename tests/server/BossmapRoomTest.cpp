// Boss-map rooms and the world-boss hall on the local server: the boss-map list with four
// rewards a map and each player's stars and cooling; a room's seats, stars and ready flags; the
// difficulty gate; the start that every member hears; paying to end a cooling; and the hall's
// state, ranking, start and cleared cool-down.
#include "ServerTestSupport.h"

#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

using namespace pqtest;

namespace {

// Anna has cleared map 1 on hard and rests on map 2; Bert is new.
const char* const kSeed = R"({
  "accounts": [
    {"account": "dev-a", "password": "dev-a", "guest": true, "actors": [
      {"name": "Anna", "level": 20, "ticket": 15, "tutorialDone": true,
       "bossmaps": {"1": {"stars": 2}, "2": {"stars": 1, "cooling": 3600}}}]},
    {"account": "dev-b", "password": "dev-b", "guest": true, "actors": [
      {"name": "Bert", "level": 20, "ticket": 0, "tutorialDone": true}]}
  ]
})";

// Index 0 is Anna and index 1 is Bert in both clients and ids, and every test counts on that
// order. Both players are logged in over their own connection, so a test can act as one and check
// what the other hears.
class LocalServerBossmaps : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(kSeed);
        // Only the first element names its type; the braced one after it is converted to the same
        // pair of strings.
        for (auto [device, name] : {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}}) {
            auto c = client();
            // A fatal assertion only returns from SetUp, but GoogleTest then skips the test body,
            // so no test runs with fewer than two clients.
            ASSERT_TRUE(c->logInAsGuest(device));
            auto* record = c->actorLogin(name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            // The pairs are message numbers, main then sub: 18/6 carries the room record, 18/8 the
            // quit confirmation, 18/24 the start and 18/25 the pairing. The waits below depend on
            // them.
            c->listen({{18, 6}, {18, 8}, {18, 24}, {18, 25}, {18, 26}});
            clients.push_back(std::move(c));
        }
    }
    BossmapRoomSendBossmapItems* maps(size_t who) {
        return clients[who]->askFor<BossmapRoomSendBossmapItems>(
            std::make_unique<BossmapRoomGetBossmapItems>());
    }
    // The base type is returned because the answer may be a refusal. Callers either check
    // isError() or cast to BossmapRoomEnterRoomOk, where a refusal shows up as null.
    AbstractData* create(size_t who, int32_t map, int32_t difficulty) {
        auto create = std::make_unique<BossmapRoomCreateRoom>();
        create->bossmapId = map;
        // A password of "-1" means none: the room is listed with that text and can be entered
        // without giving one.
        create->password = "-1";
        create->difficulty = difficulty;
        return clients[who]->ask(std::move(create), 18, 6);
    }
    BossmapRoomEnterRoomOk* latestRoom(size_t who) {
        BossmapRoomEnterRoomOk* latest = nullptr;
        for (size_t i = 0; i < clients[who]->count(); ++i)
            if (auto* r = dynamic_cast<BossmapRoomEnterRoomOk*>(clients[who]->at(i))) latest = r;
        return latest;
    }

    std::vector<std::unique_ptr<Client>> clients;
    // Player ids from the login records; ids[i] belongs to clients[i].
    std::vector<int32_t> ids;
};

} // namespace

TEST_F(LocalServerBossmaps, TheListCarriesFourRewardsAMapAndThePlayersProgress) {
    BossmapRoomSendBossmapItems* list = maps(0);
    ASSERT_NE(list, nullptr);
    // Fatal, because rows 0 and 1 are read below and a shorter list would be read out of range.
    ASSERT_GE(list->count, 2);
    const size_t n = static_cast<size_t>(list->count);
    // The reply is a table stored by column: entry i of each of these vectors describes the same
    // map, so all must have the same length.
    for (auto size :
         {list->bossmapIds.size(), list->images.size(), list->coldTimes.size(), list->open.size(),
          list->clearedDifficulties.size(), list->refreshPrices.size(), list->doubleModes.size(),
          list->requiredLevels.size()})
        EXPECT_EQ(size, n);
    // The icons lie in one flat vector, four after another for each map, so two maps need eight.
    EXPECT_EQ(list->rewardIcons.size(), 4 * n);
    EXPECT_EQ(std::count(list->bossmapIds.begin(), list->bossmapIds.end(), 100), 0)
        << "the world boss's field is no boss map";
    // Row 0 is map 1, and the seeded two stars come back as cleared difficulty 2.
    EXPECT_EQ(list->clearedDifficulties[0], 2);
    EXPECT_EQ(list->coldTimes[0], 0);
    // The cooling runs down from the seeded 3600 while the test logs in and asks, so the check
    // leaves a margin of 100 instead of expecting the exact value.
    EXPECT_GT(list->coldTimes[1], 3500) << "the seeded cooling";
    // Bert's seed has no bossmaps entry, which reads as zero stars.
    EXPECT_EQ(maps(1)->clearedDifficulties[0], 0);
}

// The order matters: map 2 must be refused while it cools before the payment, and the same player
// must get in after it. The star rule seen here is that difficulty d needs d - 1 stars: 3 with
// none is refused, 2 with one passes.
TEST_F(LocalServerBossmaps, DifficultyAndCoolingGateTheRoomsAndDiamondsEndACooling) {
    AbstractData* hell = create(1, 1, 3);
    ASSERT_NE(hell, nullptr);
    EXPECT_TRUE(hell->isError()) << "no stars: no hell";
    // Difficulty 1 needs no stars, so the cooling is the only thing that can refuse this room.
    AbstractData* cooling = create(0, 2, 1);
    ASSERT_NE(cooling, nullptr);
    EXPECT_TRUE(cooling->isError()) << "map 2 cools";

    auto broke = std::make_unique<BossmapRoomDoFast>();
    broke->bossmapId = 2;
    clients[1]->listen(18, 30);
    // Bert never fought on map 2, so he has no cooling there and the request succeeds with his
    // ticket count of 0.
    AbstractData* free = clients[1]->ask(std::move(broke), 18, 30);
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->isError()) << "a cooling that is over costs nothing, even with no diamonds";

    auto fast = std::make_unique<BossmapRoomDoFast>();
    fast->bossmapId = 2;
    AbstractData* paid = clients[0]->ask(std::move(fast), 18, 30);
    ASSERT_NE(paid, nullptr);
    ASSERT_FALSE(paid->isError());
    // The list is asked for again, since the answer to the payment is only checked for success.
    EXPECT_EQ(maps(0)->coldTimes[1], 0);
    AbstractData* room = create(0, 2, 2);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isError()) << "one star opens hard once the cooling is paid";
}

TEST_F(LocalServerBossmaps, ARoomOfTwoReadiesStartsAndEveryoneHearsIt) {
    // Anna uses map 1 because her map 2 is still cooling in this test; each test starts again from
    // the seed.
    auto* made = dynamic_cast<BossmapRoomEnterRoomOk*>(create(0, 1, 1));
    ASSERT_NE(made, nullptr);
    EXPECT_GE(made->roomId, 5001);
    // Fatal, because seats up to index 3 are read next. The record has six seats, of which only 0
    // to 2 are open.
    ASSERT_EQ(made->seatCount, 6);
    EXPECT_TRUE(made->seatOpen[2]);
    EXPECT_FALSE(made->seatOpen[3]) << "one team of three";
    EXPECT_TRUE(made->ready[0]) << "the owner counts as ready";
    EXPECT_EQ(made->clearedDifficulties[0], 2);
    // An empty seat is -1 so that it differs from a seated player without stars, who shows 0, as
    // Bert does after joining.
    EXPECT_EQ(made->clearedDifficulties[1], -1) << "an empty seat";
    // Four entries for each of the six seats, the empty ones included.
    EXPECT_EQ(made->equipmentResources.size(), 24u);
    const int32_t roomId = made->roomId;

    auto* rooms =
        clients[1]->askFor<BossmapRoomGetRoomListOk>(std::make_unique<BossmapRoomGetRoomList>());
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->count, static_cast<int32_t>(rooms->roomIds.size()));
    // The list is stored by column too, so the position of the id gives the row to read in the
    // other vectors.
    const auto at = std::find(rooms->roomIds.begin(), rooms->roomIds.end(), roomId);
    ASSERT_NE(at, rooms->roomIds.end());
    const size_t row = static_cast<size_t>(at - rooms->roomIds.begin());
    EXPECT_EQ(rooms->passwords[row], "-1");
    EXPECT_EQ(rooms->playerCounts[row], 1);
    EXPECT_FALSE(rooms->full[row]);
    // The bots' rooms show the hall's rows but take no one: one fights, one is full.
    for (size_t i = 0; i < rooms->roomIds.size(); ++i)
        if (i != row) EXPECT_TRUE(rooms->states[i] == 1 || rooms->full[i]) << i;

    // A search of a room without a password enters it at once.
    auto search = std::make_unique<BossmapRoomSelectRoom>();
    search->roomId = roomId;
    // The search is answered with the room record itself, under the same 18/6 pair as a creation.
    auto* joined = dynamic_cast<BossmapRoomEnterRoomOk*>(clients[1]->ask(std::move(search), 18, 6));
    ASSERT_NE(joined, nullptr);
    // Bert takes the first free seat after the owner, and the later ready message and its check
    // use seat 1.
    EXPECT_EQ(joined->playerIds[1], ids[1]);
    EXPECT_EQ(joined->clearedDifficulties[1], 0);

    auto change = std::make_unique<BossmapRoomUpdateRoom>();
    change->roomId = roomId;
    change->value2 = -1;
    change->password = "-1";
    change->value4 = change->value5 = -1;
    // Anna's two stars would allow hard, so a refusal can only come from Bert's zero: the gate
    // looks at every member, not just the owner.
    change->difficulty = 2;
    AbstractData* refused = clients[0]->ask(std::move(change), 18, 12);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError()) << "Bert has not cleared normal";

    auto early = std::make_unique<BossmapRoomMakePair>();
    early->roomId = roomId;
    // Bert sits in the room but has not sent his ready flag, so the owner's start must fail. The
    // same request succeeds further down, once he has.
    AbstractData* notReady = clients[0]->ask(std::move(early), 18, 24);
    ASSERT_NE(notReady, nullptr);
    EXPECT_TRUE(notReady->isError());

    auto ready = std::make_unique<BossmapRoomGameReady>();
    ready->roomId = roomId;
    ready->seatIndex = 1;
    ready->ready = true;
    // The new flag comes back in a fresh room record; the one held in joined is not read again.
    auto* readied = dynamic_cast<BossmapRoomEnterRoomOk*>(clients[1]->ask(std::move(ready), 18, 6));
    ASSERT_NE(readied, nullptr);
    EXPECT_TRUE(readied->ready[1]);

    // Taken before the start is sent, so the waits below look only at messages that came after it.
    const size_t bertBefore = clients[1]->count();
    auto start = std::make_unique<BossmapRoomMakePair>();
    start->roomId = roomId;
    AbstractData* started = clients[0]->ask(std::move(start), 18, 24);
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->isError());
    EXPECT_NE(clients[1]->waitFor(18, 24, bertBefore), nullptr) << "Bert's countdown starts too";
    AbstractData* paired = clients[1]->waitFor(18, 25, bertBefore);
    ASSERT_NE(paired, nullptr) << "the battle pairs the room";
    // Checked after the pairing has arrived: an index of -1 means that no 18/26 came to Bert since
    // the start.
    EXPECT_EQ(clients[1]->indexOf(18, 26, bertBefore), -1);

    auto* busy =
        clients[0]->askFor<BossmapRoomGetRoomListOk>(std::make_unique<BossmapRoomGetRoomList>());
    ASSERT_NE(busy, nullptr);
    // A room that fights stays in the list and only its state changes, so it must still be found
    // here.
    const auto fighting = std::find(busy->roomIds.begin(), busy->roomIds.end(), roomId);
    ASSERT_NE(fighting, busy->roomIds.end());
    EXPECT_EQ(busy->states[static_cast<size_t>(fighting - busy->roomIds.begin())], 1)
        << "listed as fighting";
}

TEST_F(LocalServerBossmaps, KicksAndLeavingSendTheQuitConfirmation) {
    auto* made = dynamic_cast<BossmapRoomEnterRoomOk*>(create(0, 1, 1));
    ASSERT_NE(made, nullptr);
    auto enter = std::make_unique<BossmapRoomEnterRoom>();
    enter->roomId = made->roomId;
    // Bert must be seated before the kick, or seat 1 would have nobody to remove.
    ASSERT_NE(clients[1]->ask(std::move(enter), 18, 6), nullptr);
    const size_t bertBefore = clients[1]->count();
    // One message serves both purposes and the seat decides: the owner naming Bert's seat kicks
    // him, while naming her own seat 0 makes her leave.
    auto kick = std::make_unique<BossmapRoomQuitRoom>();
    kick->roomId = made->roomId;
    kick->seatIndex = 1;
    // The two sides hear different things: the owner gets the updated room under 18/6, the removed
    // player a quit confirmation under 18/8.
    AbstractData* after = clients[0]->ask(std::move(kick), 18, 6);
    ASSERT_NE(after, nullptr);
    ASSERT_FALSE(after->isError());
    auto* kicked = dynamic_cast<BossmapRoomQuitRoomOk*>(clients[1]->waitFor(18, 8, bertBefore));
    ASSERT_NE(kicked, nullptr);
    EXPECT_TRUE(kicked->kicked);
    auto leave = std::make_unique<BossmapRoomQuitRoom>();
    leave->roomId = made->roomId;
    leave->seatIndex = 0;
    auto* left = clients[0]->askFor<BossmapRoomQuitRoomOk>(std::move(leave));
    ASSERT_NE(left, nullptr);
    // The same confirmation type answers a player who leaves by choice; only this flag tells the
    // two cases apart.
    EXPECT_FALSE(left->kicked);
    auto* none =
        clients[0]->askFor<BossmapRoomGetRoomListOk>(std::make_unique<BossmapRoomGetRoomList>());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(std::count(none->roomIds.begin(), none->roomIds.end(), made->roomId), 0)
        << "an empty room closes";
}

TEST_F(LocalServerBossmaps, TheWorldBossHallAnswersItsStateRankingAndStart) {
    // The lambda is called on the spot to build and fill the request, because askFor takes it
    // finished.
    auto* state = clients[0]->askFor<WorldBossHallGetRoomStateOk>([] {
        auto ask = std::make_unique<WorldBossHallGetRoomState>();
        ask->hallId = -1;
        return ask;
    }());
    ASSERT_NE(state, nullptr);
    ASSERT_FALSE(state->hallIds.empty());
    EXPECT_GE(state->bossResources.size(), 4u);
    EXPECT_GT(state->bossHpMax, 0);
    EXPECT_EQ(state->rankPlayerName.size(), state->rankHurt.size());
    EXPECT_EQ(state->coolDown, 0);

    // Nothing to clear: the state answers the acceleration, and no diamond goes.
    auto accelerate = std::make_unique<WorldBossHallAccelerate>();
    accelerate->hallId = 0;
    // The answer is the hall state, not a type of its own, so a refusal would fail the type or the
    // isError() check.
    auto* again = clients[1]->askFor<WorldBossHallGetRoomStateOk>(std::move(accelerate));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isError());

    auto* ranking = clients[0]->askFor<WorldBossHallGetHallStateOk>([] {
        auto ask = std::make_unique<WorldBossHallGetHallState>();
        ask->hallId = -1;
        return ask;
    }());
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->playerNames.size(), ranking->hurts.size());

    auto start = std::make_unique<WorldBossHallStart>();
    // The start names the hall that the state reply reported, not the -1 used to ask for it.
    start->hallId = state->hallId;
    clients[0]->listen({{97, 6}, {97, 7}});
    const size_t before = clients[0]->count();
    // Sent without waiting for one fixed pair, since the answer may come as 97/6 or 97/7. The wait
    // ends on either, so a wrong answer fails at the check below and not by running out of time.
    clients[0]->send(std::move(start));
    ASSERT_TRUE(clients[0]->pumpUntil([&] {
        return clients[0]->indexOf(97, 6, before) >= 0 || clients[0]->indexOf(97, 7, before) >= 0;
    }));
    EXPECT_GE(clients[0]->indexOf(97, 6, before), 0) << "the battle starts";
}
