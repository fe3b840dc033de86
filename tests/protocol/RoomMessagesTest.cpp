#include "protocol/room/RoomMessages.h"
#include "HandWire.h"
#include "protocol/Columns.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(RoomMessages, InvitationDecodesFromHandBytes) {
    const Bytes bytes = {0, 60, 22, 0,   0,  0, 23, 3, // head: 23 bytes, 3 values
                         4, 0,  0,  1,   2,            // roomId 258
                         4, 0,  0,  0,   3,            // battleMode 3
                         6, 0,  2,  'L', 'i'};         // inviterName
    auto m = handwire::received<RoomBeInvite>(bytes);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->roomId, 258);
    EXPECT_EQ(m->battleMode, 3);
    EXPECT_EQ(m->inviterName, "Li");
}

/// A room of six seats: seats 0-2 are team 0, 3-5 team 1.
Bytes roomOfSix() {
    return Wire(60, 6)
        .i32(77)  // roomId
        .i32(1)   // battleMode
        .i32(2)   // channel
        .i32(3)   // playerNumMode
        .i32(9)   // mapId
        .i32(501) // ownerId
        .i32(2)   // startMode
        .i32(6)   // seatCount
        .bools({true, true, true, true, true, false})
        .ints({501, 0, 502, 503, -1, 504})
        .strs({"a", "", "b", "c", "", "d"})
        .ints({10, 0, 11, 12, 0, 13})
        .bools({true, false, false, true, false, true})
        .ints({0, 0, 1, 1, 0, 1})
        .strs({"p1", "p2", "p3", "p4"})
        .ints({5000})
        .ints({3})
        .ints({4})
        .strs({"null"})
        .strs({"[1]x"})
        .ints({2})
        .ints({7, 8})
        .ints({1, 2})
        .ints({0})
        .bools({false})
        .bools({true})
        .i32(1) // serverMode
        .bools({false, true})
        .done();
}

TEST(RoomMessages, EnterRoomReadsChannelBeforePlayersPerTeamAndEveryColumn) {
    auto room = handwire::received<RoomEnterRoomOk>(roomOfSix());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomId, 77);
    EXPECT_EQ(room->channel, 2);
    EXPECT_EQ(room->playerNumMode, 3);
    EXPECT_EQ(room->ownerId, 501);
    EXPECT_EQ(room->seatCount, 6);
    EXPECT_EQ(room->names.at(5), "d");
    EXPECT_EQ(room->equipmentResources.size(), 4u);
    EXPECT_EQ(room->wingResources.at(0), "null");
    EXPECT_EQ(room->skillValues, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(room->serverMode, 1);
    EXPECT_EQ(room->vipProtected, (std::vector<bool>{false, true}));
}

TEST(RoomMessages, SeatQueriesSplitTheSeatsIntoTwoTeams) {
    auto room = handwire::received<RoomEnterRoomOk>(roomOfSix());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->onGetPlayerIndexByID(503), 3);
    EXPECT_EQ(room->onGetPlayerIndexByID(999), -1);
    // Team 0: ids 501, 0, 502 and ready true, false, false. Team 1: 503, -1, 504 / true, -, true.
    EXPECT_EQ(room->onGetPlayerNumByTeam(0), 2);
    EXPECT_EQ(room->onGetPlayerReadyNumByTeam(0), 1);
    EXPECT_FALSE(room->onGetAllReadyByTeam(0));
    EXPECT_EQ(room->onGetPlayerNumByTeam(1), 2);
    EXPECT_EQ(room->onGetPlayerReadyNumByTeam(1), 2);
    EXPECT_TRUE(room->onGetAllReadyByTeam(1));
    EXPECT_EQ(room->onGetPlayerNumByTeam(2), -1);
    EXPECT_EQ(room->onGetPlayerReadyNumByTeam(-1), -1);
    EXPECT_FALSE(room->onGetAllReadyInMixMode()); // 4 players, 3 ready

    // An odd seat count gives the middle seat to team 1.
    room->seatCount = 5;
    room->playerIds = {1, 2, 3, 4, 5};
    EXPECT_EQ(room->onGetPlayerNumByTeam(0), 2);
    EXPECT_EQ(room->onGetPlayerNumByTeam(1), 3);
}

TEST(RoomMessages, MixModeNeedsTwoReadyPlayers) {
    RoomEnterRoomOk room;
    room.seatCount = 4;
    room.playerIds = {7, 0, 0, 0};
    room.ready = {true, false, false, false};
    EXPECT_FALSE(room.onGetAllReadyInMixMode());
    room.playerIds = {7, 0, 8, 0};
    room.ready = {true, false, true, false};
    EXPECT_TRUE(room.onGetAllReadyInMixMode());
    room.ready = {true, false, false, false};
    EXPECT_FALSE(room.onGetAllReadyInMixMode());
}

TEST(RoomMessages, SeatQueriesStayInsideColumnsThatDisagreeWithTheSeatCount) {
    struct Case {
        int32_t seatCount;
        std::vector<int32_t> ids;
        std::vector<bool> ready;
        int team0, team1, ready1;
    };
    const Case cases[] = {
        {6, {1, 2}, {}, 2, 0, 0},                          // columns shorter than the seats
        {INT_MAX, {1, 0, 3}, {true, true, true}, 2, 0, 0}, // a forged count
        {-6, {1, 2, 3}, {true}, 0, 0, 0},                  // a negative count
        {2, {1, 2, 3, 4}, {true, true, true}, 1, 1, 1},    // columns longer than the seats
        {0, {}, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RoomEnterRoomOk room;
        room.seatCount = c.seatCount;
        room.playerIds = c.ids;
        room.ready = c.ready;
        SCOPED_TRACE(c.seatCount);
        EXPECT_EQ(room.onGetPlayerNumByTeam(0), c.team0);
        EXPECT_EQ(room.onGetPlayerNumByTeam(1), c.team1);
        EXPECT_EQ(room.onGetPlayerReadyNumByTeam(1), c.ready1);
    }
}

TEST(RoomMessages, PairingReplyReadsAllSixtySevenFieldsInOrderAndCopies) {
    const Bytes bytes = Wire(60, 19)
                            .i32(900)   // roomId
                            .i32(4)     // battleType
                            .str("m12") // battleMap
                            .i32(2)     // playerCount
                            .ints({11, 12})
                            .ints({0, 0})
                            .strs({"ann", "bo"})
                            .ints({30, 31})
                            .ints({0, 1})
                            .strs({"h1", "h2"})
                            .strs({"b1", "b2"})
                            .strs({"l1", "l2"})
                            .strs({"w1", "w2"})
                            .ints({1, 0})
                            .ints({0, 1})     // camps
                            .ints({900, 800}) // hp
                            .ints({100, 100})
                            .ints({100, 120})
                            .ints({50, 60}) // attack
                            .ints({1, 2})
                            .ints({2500, 0}) // critRate
                            .ints({40, 50})
                            .ints({0, 2})
                            .ints({30, 35})
                            .ints({1, 2, 3, 4, 5, 6, 7, 8})
                            .ints({1, 1, 1, 1, 2, 2, 2, 2})
                            .strs({"i/a.png"})
                            .strs({})
                            .strs({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .ints({1, 0}) // bonusCounts
                            .ints({10})
                            .ints({500})
                            .ints({})
                            .ints({})
                            .strs({"f1", "f2"})
                            .strs({"[2]hero", ""}) // titles
                            .strs({"", ""})
                            .ints({11})
                            .strs({"blade"})
                            .ints({7})
                            .ints({1})
                            .ints({2})
                            .ints({3})
                            .boolean(true) // value51
                            .ints({100, 0})
                            .ints({200, 0})
                            .ints({9000, 9000})
                            .ints({0, 0})
                            .ints({3, 0}) // rebirthRanks
                            .ints({10000, 0})
                            .ints({15, 0}) // petIds
                            .strs({})
                            .ints({0, 0})
                            .ints({4, 0})
                            .ints({5000, 0})
                            .ints({2000, 0})
                            .ints({0, 0})
                            .strs({"", ""})
                            .strs({"north", "south"})
                            .i32(12) // selfPlayerId
                            .done();
    ASSERT_EQ(bytes[7], 67);
    auto pair = handwire::received<RoomMakePairOk>(bytes);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->battleMap, "m12");
    EXPECT_EQ(pair->camps, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(pair->slotIds.size(), 8u);
    EXPECT_EQ(pair->itemIcons, (std::vector<std::string>{"i/a.png"}));
    EXPECT_EQ(pair->bonusValues, (std::vector<int32_t>{500}));
    EXPECT_EQ(pair->titles.at(0), "[2]hero");
    EXPECT_EQ(pair->weaponSkillNames, (std::vector<std::string>{"blade"}));
    EXPECT_TRUE(pair->value51);
    EXPECT_EQ(pair->rebirthRanks, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(pair->petIds.at(0), 15);
    EXPECT_EQ(pair->serverNames.at(1), "south");
    EXPECT_EQ(pair->selfPlayerId, 12);

    // The battle state record keeps a copy, head included.
    RoomMakePairOk kept(*pair);
    EXPECT_EQ(kept.main, 60);
    EXPECT_EQ(kept.sub, 19);
    EXPECT_EQ(kept.length, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(kept.serverNames, pair->serverNames);
    // Columns past `playerCount` or past their end read as the caller's default.
    EXPECT_EQ(pq::columnAt(kept.hp, 1), 800);
    EXPECT_EQ(pq::columnAt(kept.hp, 2), 0);
    EXPECT_EQ(pq::columnAt(kept.critThresholds, -1, 10000), 10000);
}

TEST(RoomMessages, OneWayBodiesCarryFieldsOnlyInTheirDirection) {
    struct Case {
        uint8_t sub;
        int sent, received;
    };
    const Case cases[] = {
        {3, 0, 0},  {6, 0, 28}, {8, 0, 1},   {9, 0, 6},  {13, 3, 0}, {14, 2, 0},
        {15, 0, 2}, {18, 2, 2}, {19, 0, 67}, {20, 0, 0}, {21, 2, 0}, {22, 0, 3},
    };
    for (const Case& c : cases) {
        auto counts = handwire::valueCounts(60, c.sub);
        EXPECT_EQ(counts.sent, c.sent) << "60/" << int(c.sub);
        EXPECT_EQ(counts.received, c.received) << "60/" << int(c.sub);
    }
}

TEST(RoomMessages, SearchSendsTheRoomNumberWithTheNoPasswordText) {
    RoomSelectRoom search;
    search.roomId = 12345;
    const Bytes expected = {0, 60, 14, 0,    0,    0, 18, 2, // head
                            4, 0,  0,  0x30, 0x39,           // roomId
                            6, 0,  2,  '-',  '1'};           // password "-1"
    EXPECT_EQ(handwire::clientSends(search), expected);
    EXPECT_EQ(RoomSelectRoomOk().password, "-1");
}

TEST(RoomMessages, PairingRequestIsAnsweredOnItsOwnPair) {
    auto answer = handwire::received<RoomMakePair>(Wire(60, 18).i32(77).i32(1).done());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->roomId, 77);
    EXPECT_EQ(answer->serverMode, 1);
}

TEST(RoomMessages, CreateAndSettingsRequestsFollowTheirTables) {
    RoomCreateRoom create;
    create.roomName = "ab";
    create.battleMode = 1;
    create.playerNumMode = 2;
    create.password = "-1";
    create.startMode = 1;
    create.innerMode = 1;
    EXPECT_EQ(handwire::clientSends(create),
              Wire(60, 1).str("ab").i32(1).i32(2).str("-1").i32(1).i32(1).done());

    // A popup closing over the room: every setting unchanged, so the server sends the room again.
    RoomUpdateRoom again;
    again.roomId = 31;
    again.battleMode = again.playerNumMode = again.mapId = again.ownerId = again.startMode = -1;
    again.password = "-1";
    again.serverMode = 0;
    EXPECT_EQ(handwire::clientSends(again),
              Wire(60, 12).i32(31).i32(-1).i32(-1).str("-1").i32(-1).i32(-1).i32(-1).i32(0).done());
}

} // namespace
