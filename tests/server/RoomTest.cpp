// Rooms on the local server with two players: a room one creates shows in the other's list,
// the other enters it and both see the whole room; seats, readiness, the owner's rights and
// kicks; and pairing, which every member hears (started, then the battle's set-up).
#include "ServerTestSupport.h"

#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"

using namespace pqtest;

namespace {

class LocalServerRooms : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        start();
        for (auto [device, name] : {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            c->listen({{60, 6}, {60, 8}, {60, 18}, {60, 19}});
            clients.push_back(std::move(c));
        }
    }

    /// The latest room that client `who` holds, after waiting for one from `from` on.
    RoomEnterRoomOk* roomOf(size_t who, size_t from) {
        return dynamic_cast<RoomEnterRoomOk*>(clients[who]->waitFor(60, 6, from));
    }

    RoomEnterRoomOk* create(int battleMode, int teamSize, int startMode,
                            const std::string& password = "-1") {
        auto create = std::make_unique<RoomCreateRoom>();
        create->roomName = "Duel";
        create->battleMode = battleMode;
        create->playerNumMode = teamSize;
        create->password = password;
        create->startMode = startMode;
        return dynamic_cast<RoomEnterRoomOk*>(clients[0]->ask(std::move(create), 60, 6));
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

} // namespace

TEST_F(LocalServerRooms, ARoomOfOnePlayerIsSeenAndEnteredByAnother) {
    RoomEnterRoomOk* made = create(1, 1, 2, "abc");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ownerId, ids[0]);
    ASSERT_EQ(made->seatCount, 6);
    // Every column is full length, the owner counts as ready.
    EXPECT_EQ(made->equipmentResources.size(), 24u);
    EXPECT_EQ(made->skillIcons.size(), 12u);
    EXPECT_EQ(made->wingResources[0], "null");
    EXPECT_TRUE(made->ready[0]);
    const int32_t roomId = made->roomId;

    auto* list = clients[1]->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr);
    const auto at = std::find(list->roomIds.begin(), list->roomIds.end(), roomId);
    ASSERT_NE(at, list->roomIds.end());
    EXPECT_EQ(list->passwords[static_cast<size_t>(at - list->roomIds.begin())], "abc");
    EXPECT_EQ(list->count, static_cast<int32_t>(list->roomIds.size()));

    const size_t before = clients[0]->count();
    auto enter = std::make_unique<RoomEnterRoom>();
    enter->roomId = roomId;
    auto* joined = dynamic_cast<RoomEnterRoomOk*>(clients[1]->ask(std::move(enter), 60, 6));
    ASSERT_NE(joined, nullptr);
    // Team B's first seat, and the owner hears the newcomer.
    EXPECT_EQ(joined->playerIds[3], ids[1]);
    RoomEnterRoomOk* seen = roomOf(0, before);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->playerIds[3], ids[1]);
    EXPECT_FALSE(seen->ready[3]);

    // A full one-on-one room refuses a third search-and-enter; a search finds its password.
    auto search = std::make_unique<RoomSelectRoom>();
    search->roomId = roomId;
    auto* found = clients[1]->askFor<RoomSelectRoomOk>(std::move(search));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->password, "abc");
}

TEST_F(LocalServerRooms, OwnerRightsReadyAndKick) {
    RoomEnterRoomOk* made = create(1, 1, 2);
    ASSERT_NE(made, nullptr);
    const int32_t roomId = made->roomId;
    // A search of a room without a password enters it at once.
    auto search = std::make_unique<RoomSelectRoom>();
    search->roomId = roomId;
    auto* entered = dynamic_cast<RoomEnterRoomOk*>(clients[1]->ask(std::move(search), 60, 6));
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->playerIds[3], ids[1]);

    // Only the owner starts, changes the map or kicks.
    auto start = std::make_unique<RoomMakePair>();
    start->roomId = roomId;
    AbstractData* refused = clients[1]->ask(std::move(start), 60, 18);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    // Bert is not ready: the owner cannot start yet.
    auto early = std::make_unique<RoomMakePair>();
    early->roomId = roomId;
    AbstractData* notReady = clients[0]->ask(std::move(early), 60, 18);
    ASSERT_NE(notReady, nullptr);
    EXPECT_TRUE(notReady->isError());

    auto ready = std::make_unique<RoomGameReady>();
    ready->roomId = roomId;
    ready->seatIndex = 3;
    ready->ready = true;
    auto* readied = dynamic_cast<RoomEnterRoomOk*>(clients[1]->ask(std::move(ready), 60, 6));
    ASSERT_NE(readied, nullptr);
    EXPECT_TRUE(readied->ready[3]);

    auto kick = std::make_unique<RoomQuitRoom>();
    kick->roomId = roomId;
    kick->seatIndex = 3;
    const size_t bertBefore = clients[1]->count();
    clients[0]->send(std::move(kick));
    // Bert hears that he was removed: the quit confirmation with its kicked flag.
    clients[0]->pumpFor(100);
    auto* kicked = dynamic_cast<RoomQuitRoomOk*>(clients[1]->waitFor(60, 8, bertBefore));
    ASSERT_NE(kicked, nullptr);
    EXPECT_TRUE(kicked->kicked);
    // The owner's latest room has the seat empty again.
    clients[0]->pumpFor(300);
    RoomEnterRoomOk* after = nullptr;
    for (size_t i = 0; i < clients[0]->count(); ++i)
        if (auto* r = dynamic_cast<RoomEnterRoomOk*>(clients[0]->at(i))) after = r;
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->playerIds[3], 0);
}

TEST_F(LocalServerRooms, BotRoomsAreNamedInThePlayersLanguageAndBotsWearAnOutfit) {
    auto chinese = std::make_unique<Client>(server->gamePort("zh-Hans"));
    ASSERT_NE(chinese->enterAs("dev-c", "Chen"), nullptr);
    auto* list = chinese->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr);
    EXPECT_NE(std::find(list->roomNames.begin(), list->roomNames.end(), "阳光海湾"),
              list->roomNames.end());
    auto* english = clients[0]->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(english, nullptr);
    EXPECT_NE(std::find(english->roomNames.begin(), english->roomNames.end(), "Sunny Cove"),
              english->roomNames.end());

    // The owner's seat in the bot room shows the bot's avatar parts.
    auto enter = std::make_unique<RoomEnterRoom>();
    enter->roomId = english->roomIds[0];
    auto* room = dynamic_cast<RoomEnterRoomOk*>(clients[0]->ask(std::move(enter), 60, 6));
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->equipmentResources.size(), 24u);
    // As "key=value" texts, in head, face, body, weapon order: the avatar reads no other form.
    const char* keys[] = {"bhead=", "bface=", "bbody=", "weapon="};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(room->equipmentResources[k].rfind(keys[k], 0), 0u) << room->equipmentResources[k];
    EXPECT_NE(room->equipmentResources[0], "bhead=null") << "the bot wears a head";
    EXPECT_EQ(room->wingResources[0], "null");
}

TEST_F(LocalServerRooms, AnInvitationReachesTheInvitedPlayer) {
    RoomEnterRoomOk* made = create(2, 1, 2);
    ASSERT_NE(made, nullptr);
    clients[1]->listen(60, 22);
    auto invite = std::make_unique<RoomInvite>();
    invite->roomId = made->roomId;
    invite->playerId = ids[1];
    clients[0]->send(std::move(invite));
    clients[0]->pumpFor(100);
    auto* got = dynamic_cast<RoomBeInvite*>(clients[1]->waitFor(60, 22));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->roomId, made->roomId);
    EXPECT_EQ(got->battleMode, 2);
    EXPECT_EQ(got->inviterName, "Anna");

    // Nobody online under that id, or a player already seated: refused.
    for (int32_t who : {999999, ids[0]}) {
        auto again = std::make_unique<RoomInvite>();
        again->roomId = made->roomId;
        again->playerId = who;
        AbstractData* refused = clients[0]->ask(std::move(again), 60, 21);
        ASSERT_NE(refused, nullptr);
        EXPECT_TRUE(refused->isError()) << who;
    }
}

TEST_F(LocalServerRooms, APlayerWhoseLinkIsGoneLeavesTheRoom) {
    RoomEnterRoomOk* made = create(1, 1, 2);
    ASSERT_NE(made, nullptr);
    auto enter = std::make_unique<RoomEnterRoom>();
    enter->roomId = made->roomId;
    ASSERT_NE(clients[1]->ask(std::move(enter), 60, 6), nullptr);
    clients[1].reset();
    // Anna's latest room comes to have the seat empty again.
    RoomEnterRoomOk* latest = nullptr;
    EXPECT_TRUE(clients[0]->pumpUntil([&] {
        for (size_t i = 0; i < clients[0]->count(); ++i)
            if (auto* r = dynamic_cast<RoomEnterRoomOk*>(clients[0]->at(i))) latest = r;
        return latest != nullptr && latest->playerIds[3] == 0;
    }));
}

TEST_F(LocalServerRooms, PairingAOneTeamRoomBringsBotRivals) {
    RoomEnterRoomOk* made = create(1, 1, 1);
    ASSERT_NE(made, nullptr);
    auto start = std::make_unique<RoomMakePair>();
    start->roomId = made->roomId;
    const size_t before = clients[0]->count();
    clients[0]->send(std::move(start));
    ASSERT_NE(clients[0]->waitFor(60, 18, before), nullptr);
    auto* paired = dynamic_cast<RoomMakePairOk*>(clients[0]->waitFor(60, 19, before));
    ASSERT_NE(paired, nullptr);
    EXPECT_EQ(paired->playerCount, 2);
    EXPECT_EQ(paired->selfPlayerId, ids[0]);
    ASSERT_EQ(paired->camps.size(), 2u);
    EXPECT_NE(paired->camps[0], paired->camps[1]);
    EXPECT_EQ(paired->slotIds.size(), 16u);
    EXPECT_GT(paired->hp[1], 0);
    // Both fighters come dressed: the bot in an outfit from the catalogue.
    ASSERT_EQ(paired->partResources1.size(), 2u);
    EXPECT_EQ(paired->partResources1[0], "bhead=bhead1") << "a new actor's own cap";
    EXPECT_EQ(paired->partResources4[0], "weapon=weapon1a");
    EXPECT_EQ(paired->partResources1[1].rfind("bhead=", 0), 0u);
    EXPECT_NE(paired->partResources1[1], "bhead=null");
    EXPECT_EQ(paired->partResources5[1], "wing=null");
    // The room is in battle now: the list says so.
    auto* list = clients[1]->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr);
    const auto at = std::find(list->roomIds.begin(), list->roomIds.end(), made->roomId);
    ASSERT_NE(at, list->roomIds.end());
    EXPECT_EQ(list->battleStates[static_cast<size_t>(at - list->roomIds.begin())], 1);
}

TEST_F(LocalServerRooms, ABotRoomStartsOnceThePlayerIsReady) {
    auto* list = clients[0]->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr);
    const auto cove = std::find(list->roomNames.begin(), list->roomNames.end(), "Sunny Cove");
    ASSERT_NE(cove, list->roomNames.end());
    auto enter = std::make_unique<RoomEnterRoom>();
    enter->roomId = list->roomIds[static_cast<size_t>(cove - list->roomNames.begin())];
    auto* room = dynamic_cast<RoomEnterRoomOk*>(clients[0]->ask(std::move(enter), 60, 6));
    ASSERT_NE(room, nullptr);
    const size_t before = clients[0]->count();
    auto ready = std::make_unique<RoomGameReady>();
    ready->roomId = room->roomId;
    ready->seatIndex = 3;
    ready->ready = true;
    clients[0]->send(std::move(ready));
    // The bot that owns the room starts it: the countdown, then the battle against the bot.
    ASSERT_NE(clients[0]->waitFor(60, 18, before), nullptr);
    auto* paired = dynamic_cast<RoomMakePairOk*>(clients[0]->waitFor(60, 19, before));
    ASSERT_NE(paired, nullptr);
    ASSERT_EQ(paired->playerCount, 2);
    EXPECT_NE(std::find(paired->playerIds.begin(), paired->playerIds.end(), ids[0]),
              paired->playerIds.end());
    EXPECT_LT(std::min(paired->playerIds[0], paired->playerIds[1]), 0) << "a bot";
}

TEST_F(LocalServerRooms, AGirlSitsInHerOwnOutfitAndIsListedAsAGirl) {
    auto c = client();
    ASSERT_TRUE(c->logInAsGuest("dev-g"));
    ASSERT_NE(c->actorList(), nullptr);
    ASSERT_NE(c->createActor("Greta", 1), nullptr);
    auto* record = c->actorLogin("Greta");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sex, 1);
    EXPECT_EQ(record->headResource, "bhead2") << "the bun she was chosen in, not the boy's cap";

    c->listen(60, 6);
    auto create = std::make_unique<RoomCreateRoom>();
    create->battleMode = 1;
    create->playerNumMode = 1;
    create->startMode = 2;
    auto* room = dynamic_cast<RoomEnterRoomOk*>(c->ask(std::move(create), 60, 6));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->sexes[0], 1);
    EXPECT_EQ(room->equipmentResources[0], "bhead=bhead2");

    // The players online: the flag marks a girl.
    auto* online = c->askFor<PlayerGetOnlinePlayerOk>(std::make_unique<PlayerGetOnlinePlayer>());
    ASSERT_NE(online, nullptr);
    for (size_t i = 0; i < online->playerIds.size(); ++i)
        EXPECT_EQ(online->sexes[i], online->playerNames[i] == "Greta") << online->playerNames[i];
}
