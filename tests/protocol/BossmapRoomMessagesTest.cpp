/*
 * Checks the messages of main code 18 against bodies spelled out value by value. Incoming messages
 * go through handwire::received and are compared field by field; outgoing ones are compared with
 * literal bytes from handwire::clientSends. The order of the Wire calls is the wire order, so
 * moving one changes the layout under test. battleSetUp builds one body that serves two pairs, and
 * the closing table ties each listed sub code to its number of values in each direction.
 */
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "HandWire.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(BossmapRoomMessages, InvitationDecodesFromHandBytes) {
    // An int32 takes five bytes, tag 4 and four big-endian bytes; a string takes tag 6, a two-byte
    // length and its characters. The head is 8 bytes, so the total is 8 + 5 + (3 + 2) = 18.
    const Bytes bytes = {0, 18, 23, 0,   0,  0, 18, 2, // head: 18 bytes, 2 values
                         4, 0,  0,  0,   31,           // roomId
                         6, 0,  2,  'Y', 'u'};         // inviterName
    auto m = handwire::received<BossmapRoomBeInvite>(bytes);
    // ASSERT rather than EXPECT: the test must end here when decoding fails, because the next
    // lines dereference the result.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->roomId, 31);
    EXPECT_EQ(m->inviterName, "Yu");
}

TEST(BossmapRoomMessages, EnterRoomReadsTheMapNameBetweenSeatColumns) {
    // The filled lists are parallel columns, so index 3 in each belongs to the seat of player 503.
    // An empty list still counts as one of the 28 values; dropping it would shift those after it.
    const Bytes bytes = Wire(18, 6)
                            .i32(31)  // roomId
                            .i32(0)   // value2
                            .i32(4)   // bossmapId
                            .i32(501) // ownerId
                            .i32(4)   // seatCount
                            .bools({true, true, true, false})
                            .ints({501, 502, 0, 503})
                            .strs({"a", "b", "", "c"})
                            .ints({20, 21, 0, 22})
                            .bools({false, true, false, true})
                            .ints({0, 1, 0, 1})
                            .strs({"p1", "p2", "p3", "p4"})
                            .ints({100, 200, 0, 300})
                            .str("x")          // value14
                            .str("Frost Cave") // bossmapName
                            .ints({1, 2, 0, 3})
                            .ints({0, 5, 0, 1}) // vipLevel
                            .strs({"null", "w", "", "null"})
                            .strs({"", "[1]t", "", ""})
                            .ints({2, 3, 0, 1}) // qualifyingTier
                            .ints({})
                            .ints({})
                            .ints({0, 1, 0, 0})
                            .bools({false, false, false, true})
                            .i32(2) // difficulty
                            .ints({1, -1, 0, 2})
                            .bools({})
                            .bools({false, true, false, false})
                            .done();
    auto room = handwire::received<BossmapRoomEnterRoomOk>(bytes);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->weaponProficiency.at(3), 300);
    // Two strings stand next to each other among the columns. Their different texts reveal a swap,
    // and strengthenLevel right after them shows that reading stayed in step.
    EXPECT_EQ(room->value14, "x");
    EXPECT_EQ(room->bossmapName, "Frost Cave");
    EXPECT_EQ(room->strengthenLevel.at(3), 3);
    EXPECT_EQ(room->titles.at(1), "[1]t");
    EXPECT_EQ(room->qualifyingTier, (std::vector<int32_t>{2, 3, 0, 1}));
    EXPECT_EQ(room->difficulty, 2);
    EXPECT_EQ(room->clearedDifficulties.at(1), -1);
    // This is the last of the 28 values and follows an empty list of the same type, so a reader
    // that skips the empty one fails here.
    EXPECT_EQ(room->vipProtected.at(1), true);

    EXPECT_EQ(room->onGetPlayerIndexByID(503), 3);
    EXPECT_EQ(room->onGetPlayerIndexByID(7), -1);
    // The expected counts agree with a split at half of seatCount: seats 0 and 1 hold 501 and 502,
    // seats 2 and 3 hold 0 and 503. Id 0 marks an empty seat and is not counted.
    EXPECT_EQ(room->onGetPlayerNumByTeam(0), 2);
    EXPECT_EQ(room->onGetPlayerNumByTeam(1), 1);
    EXPECT_EQ(room->onGetPlayerReadyNumByTeam(0), 1);
    EXPECT_EQ(room->onGetPlayerReadyNumByTeam(1), 1);
    // A team without seats gives -1, which callers can tell from an empty team's 0.
    EXPECT_EQ(room->onGetPlayerNumByTeam(3), -1);
    // Half of 40 is 20, past the four column entries, so all three players fall to team 0 and none
    // to team 1. seatCount arrives separately from the columns, so counting has to stop at their
    // end as well.
    room->seatCount = 40; // more seats than columns
    EXPECT_EQ(room->onGetPlayerNumByTeam(0), 3);
    EXPECT_EQ(room->onGetPlayerNumByTeam(1), 0);
}

TEST(BossmapRoomMessages, LeavingSendsTheTwoFieldsOfTheRoomRequest) {
    BossmapRoomQuitRoom quit;
    quit.roomId = 9;
    quit.seatIndex = 1;
    const Bytes expected = {0, 18, 7, 0, 0, 0, 18, 2, 4, 0, 0, 0, 9, 4, 0, 0, 0, 1};
    EXPECT_EQ(handwire::clientSends(quit), expected);
    // The bytes just checked now feed the receiving side, where the factory picks the class from
    // the pair. The head has to be read first, since the body starts where it ends.
    auto atServer = MessageFactory::CreateProtocol(18, 7);
    ProtocolReader reader(expected);
    reader.readProtocolHead(atServer.get());
    atServer->readPeerData(&reader);
    // The cast to a reference throws std::bad_cast if the factory builds another class for 18/7,
    // so the type is checked along with the value.
    EXPECT_EQ(dynamic_cast<RoomQuitRoom&>(*atServer).seatIndex, 1);
    // Nothing left over means that the reader took exactly the fields the client wrote.
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(BossmapRoomMessages, TwinNamesOfTheMapListAreOneType) {
    // Checked at compile time: if either pair of names became separate types, this test would no
    // longer build.
    static_assert(std::is_same_v<BossMapGetListOk, BossmapRoomSendBossMapList>);
    static_assert(std::is_same_v<BossMapGetList, BossmapRoomGetBossMapList>);
    // The neighbouring columns differ on purpose. The fourth value ends in .png and the fifth in
    // .map, and the two boolean lists hold opposite values, so mapFiles and unlocked can't pass
    // with the wrong column.
    const Bytes bytes = Wire(18, 19)
                            .i32(1)
                            .ints({4})
                            .strs({"Frost"})
                            .strs({"frost.png"})
                            .strs({"frost.map"})
                            .strs({""})
                            .strs({"cold"})
                            .bools({true})
                            .ints({60})
                            .bools({false})
                            .ints({0})
                            .done();
    auto list = handwire::received<BossMapGetListOk>(bytes);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->mapFiles.at(0), "frost.map");
    EXPECT_EQ(list->coldTimes.at(0), 60);
    EXPECT_EQ(list->unlocked.at(0), false);
}

/// The 105 fields of a boss-map battle set-up: one fighter and two monsters.
Bytes battleSetUp(uint8_t main, uint8_t sub) {
    // The pair is a parameter because the same body is sent under 18/25 and 97/6. The numbers at
    // the line ends are field positions; keep them right when changing a line, as the decoder
    // depends on position alone.
    Wire w(main, sub);
    w.i32(700).i32(5).str("BOSS_ice").str("m3").str("-1");                          // 1-5
    w.i32(1).ints({8}).ints({0}).ints({120}).ints({340});                           // 6-10
    w.strs({"ann"}).ints({30}).ints({1});                                           // 11-13
    w.strs({"h"}).strs({"b"}).strs({"l"}).strs({"w"});                              // 14-17
    w.ints({1}).ints({0}).ints({900}).ints({100}).ints({100}).ints({50}).ints({0}); // 18-24
    w.ints({2500}).ints({40}).ints({2}).ints({30});                                 // 25-28
    w.ints({1, 2, 3, 4, 5, 6, 7, 8}).ints({1, 1, 1, 1, 0, 0, 0, 0});                // 29-30
    w.strs({}).strs({}).strs({});                                                   // 31-33
    // Each of these lists holds its own position, so a read that slips by one field shows up as a
    // wrong number, as value40 does below.
    for (int i = 34; i <= 40; ++i)
        w.ints({i});
    // From here the monster columns have two entries, matching the count of 2 that leads them.
    w.i32(2).ints({41, -1}).ints({1001, 1002}).ints({500, 600}).ints({300, 310});  // 41-45
    w.strs({"yeti", "imp"}).ints({1, 1}).ints({0, 0});                             // 46-48
    w.strs({}).strs({}).strs({}).strs({"yeti:a", "imp:b"});                        // 49-52
    w.ints({0, 0}).ints({1, 0}).ints({40, 12}).ints({0, 0});                       // 53-56
    w.ints({50000, 800}).ints({100, 100}).ints({100, 100}).ints({60, 10});         // 57-60
    w.ints({90, 20}).ints({45, 20}).ints({1000, 0}).ints({0, 0});                  // 61-64
    w.strs({}).strs({}).strs({"ice", "ice"}).ints({1, 0}).ints({2, 71, 72});       // 65-69
    w.i32(77).ints({43, 44, 45});                                                  // 70-71
    w.ints({1}).ints({7}).ints({300}).ints({}).ints({});                           // 72-76
    w.strs({"f"}).strs({""}).strs({""});                                           // 77-79
    w.ints({8}).strs({"blade"}).ints({7}).ints({1}).ints({2}).ints({3});           // 80-85
    w.ints({100}).ints({200}).ints({9000}).ints({0}).ints({3}).ints({10000});      // 86-91
    w.i32(92);                                                                     // 92
    w.ints({1, 2}).ints({3, 4}).ints({5, 6}).ints({7, 8});                         // 93-96
    w.ints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});                                       // 97
    w.ints({15}).strs({}).ints({2}).ints({4}).ints({5000}).ints({2000}).ints({0}); // 98-104
    w.strs({"effects9"});                                                          // 105
    return w.done();
}

TEST(BossmapRoomMessages, BattleSetUpReadsAllFieldsAndServesTheWorldBossStart) {
    const Bytes boss = battleSetUp(18, 25);
    // Byte 7 of the head is the value count. It is asserted before decoding, so a field lost in
    // the builder isn't mistaken for a decoding error.
    ASSERT_EQ(boss[7], 105);
    // 255/255 stands until a head is read; the decoded message below then takes 18/25 from the
    // wire.
    BossmapRoomMakePairOk fresh;
    EXPECT_EQ(fresh.main, 255); // stores no pair of its own
    EXPECT_EQ(fresh.sub, 255);

    auto pair = handwire::received<BossmapRoomMakePairOk>(boss);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->main, 18);
    EXPECT_EQ(pair->sub, 25);
    EXPECT_EQ(pair->bossName, "BOSS_ice");
    EXPECT_EQ(pair->map_icon, "-1");
    EXPECT_EQ(pair->ys, (std::vector<int32_t>{340}));
    EXPECT_EQ(pair->value40, (std::vector<int32_t>{40}));
    EXPECT_EQ(pair->guaiCount, 2);
    EXPECT_EQ(pair->guaiBattleIds, (std::vector<int32_t>{41, -1}));
    EXPECT_EQ(pair->guaiResources.at(1), "imp:b");
    EXPECT_EQ(pair->guaiHp.at(0), 50000);
    // Not a column with one entry per monster: three numbers arrive for two monsters.
    EXPECT_EQ(pair->guaiSkills, (std::vector<int32_t>{2, 71, 72}));
    EXPECT_EQ(pair->value70, 77);
    EXPECT_EQ(pair->guaiBattleIdPool.size(), 3u);
    EXPECT_EQ(pair->weaponSkillNames.at(0), "blade");
    EXPECT_EQ(pair->value92, 92);
    EXPECT_EQ(pair->value96, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(pair->guaiValues5.size(), 10u);
    EXPECT_EQ(pair->petIds.at(0), 15);
    // The last of the 105 fields; a missed or doubled list earlier would leave something else
    // here.
    EXPECT_EQ(pair->petEffects.at(0), "effects9");

    EXPECT_EQ(WorldBossHallStartOk().sub, 6);
    // Unlike the boss-map class, this one starts with its own sub code. The body is unchanged, so
    // battleType is again the second value, 5.
    auto start = handwire::received<WorldBossHallStartOk>(battleSetUp(97, 6));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->battleType, 5);
    EXPECT_EQ(start->petEffects, pair->petEffects);
}

TEST(BossmapRoomMessages, CoolDownsChangeOnlyForListedMaps) {
    BossmapRoomSendBossmapItems items;
    items.coldTimes = {30, 40};
    items.setColdTimeOfIndex(1, 39);
    // Index 2 equals the size and -1 lies below it. Both calls must leave the list alone and not
    // grow it.
    items.setColdTimeOfIndex(2, 1);
    items.setColdTimeOfIndex(-1, 1);
    EXPECT_EQ(items.coldTimes, (std::vector<int32_t>{30, 39}));

    // The list keeps a copy of the last reply, head included.
    BossmapRoomSendBossmapItems kept;
    items.length = 99;
    // 99 is an arbitrary mark in the head; it shows that assignment carries the head over along
    // with the body fields.
    kept = items;
    EXPECT_EQ(kept.length, 99);
    EXPECT_EQ(kept.coldTimes, items.coldTimes);
}

TEST(BossmapRoomMessages, OneWayBodiesCarryFieldsOnlyInTheirDirection) {
    // The counts are seen from the client: sent is what it writes, received what it reads. A pair
    // used both ways, such as 18/7, has both numbers, while 18/25 has only the 105 it receives.
    struct Case {
        uint8_t sub;
        int sent, received;
    };
    const Case cases[] = {
        {3, 0, 0},  {4, 10, 10}, {6, 0, 28}, {7, 2, 2},  {8, 0, 1},   {13, 0, 0}, {14, 1, 1},
        {18, 0, 0}, {19, 0, 11}, {21, 0, 5}, {22, 2, 0}, {23, 0, 2},  {24, 1, 0}, {25, 0, 105},
        {26, 0, 0}, {27, 0, 0},  {30, 0, 0}, {31, 0, 0}, {32, 0, 11},
    };
    for (const Case& c : cases) {
        auto counts = handwire::valueCounts(18, c.sub);
        // The cast makes a failure print the sub code as a number; a uint8_t would be streamed as
        // a character.
        EXPECT_EQ(counts.sent, c.sent) << "18/" << int(c.sub);
        EXPECT_EQ(counts.received, c.received) << "18/" << int(c.sub);
    }
}

} // namespace
