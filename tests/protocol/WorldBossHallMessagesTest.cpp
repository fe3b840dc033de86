/*
 * Checks the family 97 messages in both directions, mostly from bytes built by hand. Received
 * bodies are decoded and then asked for the figures the screens show: damage shares, ranking rows
 * and the settlement. Outgoing requests are compared by value count or byte for byte. The cases
 * with zero boss hit points and with fewer damages than names fix what the helpers return when a
 * reply is incomplete.
 */
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(WorldBossHallMessages, SettlementDecodesFromHandBytes) {
    const Bytes bytes = {0, 97, 11, 0, 0,    0, 27, 5, // head: 27 bytes, 5 values
                         4, 0,  0,  0, 100,            // value1
                         4, 0,  0,  0, 5,              // value2
                         4, 0,  0,  4, 0xB0,           // hurtPercent 1200 (12.00%)
                         2, 1,                         // lastKill
                         2, 0};                        // won
    auto result = handwire::received<WorldBossHallSendSettlementInfo>(bytes);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value1, 100);
    EXPECT_EQ(result->hurtPercent, 1200);
    EXPECT_TRUE(result->lastKill);
    EXPECT_FALSE(result->won);

    // The global state's kept copy says "no result yet" until one is copied in.
    WorldBossHallSendSettlementInfo kept;
    // -1 marks a settlement that has not arrived, since 0 could be a real value. Assignment
    // replaces it and init() brings it back, so one kept object can serve several battles.
    EXPECT_EQ(kept.value1, -1);
    kept = *result;
    EXPECT_EQ(kept.sub, 11);
    EXPECT_EQ(kept.hurtPercent, 1200);
    kept.init();
    EXPECT_EQ(kept.value1, -1);
}

// Builds a 97/4 body of twelve values, the count that the table of directions expects for this
// pair. Only the boss's hit points, the names and the damages vary. The order of the calls is the
// wire order, so moving one shifts the values after it into the wrong fields.
Bytes hallState(int32_t bossHpMax, std::initializer_list<std::string_view> names,
                std::initializer_list<int32_t> hurts) {
    return Wire(97, 4)
        .i32(2)
        .ints({1, 2, 3})
        .i32(bossHpMax)
        .i32(7000)
        .strs({"a", "b", "c", "d"})
        .strs(names)
        .ints(hurts)
        .i32(250) // myHurt
        .i32(30)  // coolDown
        .strs({})
        .str("line\\nline")
        .i32(20) // clearCdPrice
        .done();
}

TEST(WorldBossHallMessages, HallStateSharesAndRankingRows) {
    auto hall = handwire::received<WorldBossHallGetRoomStateOk>(
        hallState(1000, {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"}, {9, 8}));
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->hallIds, (std::vector<int32_t>{1, 2, 3}));
    // The text holds a backslash and an n, not a line break, and decoding leaves the two
    // characters alone.
    EXPECT_EQ(hall->explainText, "line\\nline");
    EXPECT_EQ(hall->clearCdPrice, 20);
    // 250 of 1000 hit points is 25 percent.
    EXPECT_FLOAT_EQ(hall->myHurtPercent(), 25.0f);
    // Ten names arrive and eight rows are shown. The names decide the number of rows, and a row
    // without a damage reads 0.
    EXPECT_EQ(hall->rankRowCount(), 8);
    EXPECT_EQ(hall->rankHurtAt(1), 8);
    EXPECT_EQ(hall->rankHurtAt(2), 0); // fewer damages than names

    auto empty = handwire::received<WorldBossHallGetRoomStateOk>(hallState(0, {"n1"}, {5}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->myHurtPercent(), 0.0f); // no boss hit points: no share
    EXPECT_EQ(empty->rankRowCount(), 1);
}

TEST(WorldBossHallMessages, FightersListGivesEachShareOfTheBoss) {
    auto list = handwire::received<WorldBossHallGetHallStateOk>(
        Wire(97, 9).strs({"ann", "bo"}).ints({300}).done());
    ASSERT_TRUE(list);
    // The boss's hit points are passed in, as this reply carries only names and damages: 300 of
    // 1200 is 25 percent.
    EXPECT_FLOAT_EQ(list->hurtPercentAt(0, 1200), 25.0f);
    EXPECT_EQ(list->hurtPercentAt(1, 1200), 0.0f); // no damage sent for the second name
    EXPECT_EQ(list->hurtPercentAt(0, 0), 0.0f);
    // A negative damage keeps its sign; the share is not cut off at 0.
    EXPECT_FLOAT_EQ(pq::worldBossHurtPercent(-50, 200), -25.0f);
}

TEST(WorldBossHallMessages, OneWayBodiesCarryFieldsOnlyInTheirDirection) {
    struct Case {
        uint8_t sub;
        int sent, received;
    };
    // The columns are the sub number, the values sent and the values received. 97/7 carries
    // nothing either way.
    const Case cases[] = {{2, 0, 1}, {4, 0, 12}, {6, 0, 105}, {7, 0, 0}, {9, 0, 2}, {11, 0, 5}};
    for (const Case& c : cases) {
        auto counts = handwire::valueCounts(97, c.sub);
        EXPECT_EQ(counts.sent, c.sent) << "97/" << int(c.sub);
        EXPECT_EQ(counts.received, c.received) << "97/" << int(c.sub);
    }
    WorldBossHallGetRoomState roomState;
    WorldBossHallStart start;
    WorldBossHallGetHallState hallState;
    WorldBossHallAccelerate accelerate;
    // Byte 7 of the head is the value count. These four requests carry one value whichever side
    // writes them, unlike the replies above.
    for (AbstractData* request :
         std::initializer_list<AbstractData*>{&roomState, &start, &hallState, &accelerate}) {
        EXPECT_EQ(handwire::clientSends(*request).at(7), 1) << int(request->sub);
        EXPECT_EQ(handwire::serverSends(*request).at(7), 1) << int(request->sub);
    }
    WorldBossHallGetOpenState open;
    EXPECT_EQ(handwire::clientSends(open).size(), 8u);
}

TEST(WorldBossHallMessages, StartSendsTheHallOfTheLastRoomState) {
    WorldBossHallStart start;
    start.hallId = -1;
    const Bytes expected = {0, 97,   5,    0,    0,   0, 13, 1, // head: 13 bytes, 1 value
                            4, 0xFF, 0xFF, 0xFF, 0xFF};         // hallId -1: the current hall
    // -1 goes out as four 0xFF bytes, the big-endian two's complement form, which makes 8 + 5 = 13
    // bytes.
    EXPECT_EQ(handwire::clientSends(start), expected);
}

} // namespace
