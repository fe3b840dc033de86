/*
 * Checks the battle record and the battlefield's event queues directly, with no scene or frames
 * running. Pairing messages set up the record, turn messages then replace its wind, actor and
 * random numbers, and the cursors index into those numbers. The queue test steps by hand through
 * take, end and clear, because an event stays current until it is ended explicitly. The table sort
 * is checked for order and stability.
 */
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/BattleField.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"

#include <gtest/gtest.h>

// With type 3 the key picks the mode: "-1" gives 0, a key containing BOSS gives 2 and any other
// key here gives 1. Type 5 keeps mode 5 whatever the key. The type becomes 1 for every key but
// "-1", which leaves it as sent.
TEST(WBattleGlobal, BossPairingSetsModeAndType) {
    struct Case {
        const char* key;
        int type;
        int mode, typeAfter;
    } cases[] = {
        {"-1", 3, 0, 3},     {"BOSS_1", 3, 2, 1}, {"xxBOSSyy", 0, 2, 1},
        {"forest", 3, 1, 1}, {"-1", 5, 5, 5},     {"BOSS", 5, 5, 1},
    };
    for (const Case& c : cases) {
        WBattleGlobal record;
        BossmapRoomMakePairOk pair;
        pair.bossName = c.key;
        pair.battleType = c.type;
        pair.guaiBattleIdPool = {7, 8};
        record.initInBossMap(pair);
        EXPECT_EQ(record.battleMode, c.mode) << c.key << " " << c.type;
        EXPECT_EQ(record.battleType, c.typeAfter) << c.key << " " << c.type;
        EXPECT_EQ(record.getGuaiBattleId(), 7);
        EXPECT_EQ(record.getGuaiBattleId(), 8);
        // The pool hands out its ids in order, and 0 means none are left.
        EXPECT_EQ(record.getGuaiBattleId(), 0);
    }
}

TEST(WBattleGlobal, TurnMessagesClampWindAndCursorsFollowTheRound) {
    WBattleGlobal record;
    BATTLE_GotoBattle go;
    go.wind = 9;
    go.currentPlayerId = 12;
    record.applyGotoBattle(go);
    EXPECT_EQ(record.windLevel, 9); // the go-to-battle message is kept as sent
    EXPECT_EQ(record.curActorId, 12);
    EXPECT_EQ(record.roundFlag, 1);

    BATTLE_CanStartCurRound turn;
    turn.wind = -8;
    turn.currentPlayerId = -1;
    turn.randomNumbers2 = {1, 2, 3, 4, 5, 6, 7};
    record.applyCanStartCurRound(turn);
    EXPECT_EQ(record.windLevel, -6);
    EXPECT_EQ(record.prevActorId, 12);
    EXPECT_EQ(record.curActorFlag, -1);
    record.moveCursors(9);
    // Nine steps over seven numbers wrap to 9 % 7 = 2, the third number. A direct lookup does not
    // wrap: 70 is past the end and returns the given default.
    EXPECT_EQ(record.roundCursor, 2);
    EXPECT_EQ(record.number2At(record.roundCursor), 3);
    EXPECT_EQ(record.number2At(70, -5), -5);

    // An empty list leaves no length to wrap by, so the cursors rest at 0 and lookups give their
    // default.
    turn.randomNumbers2.clear();
    record.applyCanStartCurRound(turn);
    record.moveCursors(9, true);
    EXPECT_EQ(record.roundCursor, 0);
    EXPECT_EQ(record.bossCursor, 0);
    EXPECT_EQ(record.lastNumber2(-1), -1);
}

TEST(WBattleGlobal, InitForgetsTheLastBattle) {
    WBattleGlobal record;
    record.roundCursor = 5;
    record.setSettlement(std::make_unique<BATTLE_GameOver>());
    RoomMakePairOk pair;
    pair.battleType = 4;
    pair.battleMap = "meadow";
    record.init(pair);
    EXPECT_EQ(record.roundCursor, 0);
    EXPECT_EQ(record.getSettlement(), nullptr);
    EXPECT_EQ(record.battleMode, 4);
    EXPECT_EQ(record.mapName, "meadow");
    // Reusing the record shows that mode 4 does not linger: type 2 maps to mode 0.
    pair.battleType = 2;
    record.init(pair);
    EXPECT_EQ(record.battleMode, 0);
}

namespace {
struct TestField : BattleField {
    eng::Node* fieldNode() override { return nullptr; }
    float fieldHeight() const override { return 800; }
};
} // namespace

TEST(BattleField, EventQueuesKeepTheirContract) {
    TestField field;
    field.SendEventToQueue(std::make_unique<WBEvent>(1, WBEvent::Main));
    field.SendEventToQueue(std::make_unique<WBEvent>(2, WBEvent::Main));
    field.SendEventToQueue(WBEvent::make(3, 42, WBEvent::Second));
    field.EndCurrentMsg(); // nothing to end

    WBEvent* first = field.takeNextEvent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, 1);
    EXPECT_EQ(field.takeNextEvent(), nullptr); // still playing
    auto second = field.takeSecondEvent();     // channel 1 is handled meanwhile
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second->dataAs<int>(), 42);
    // The payload remembers its type, so asking for a float where an int was stored yields null.
    EXPECT_EQ(second->dataAs<float>(), nullptr);

    field.ClearEventQueue();
    EXPECT_EQ(field.m_currentEvent.get(), first); // the current event stays
    field.EndCurrentMsg();
    EXPECT_EQ(field.takeNextEvent(), nullptr); // the queue was cleared
    EXPECT_EQ(field.m_currentEvent, nullptr);
}

TEST(BattleField, TreasureTableSortsStably) {
    std::vector<BattleField::TreasureInfo> table;
    int code = 0;
    for (int weight : {1888, 999, 900, 200, 814, 200}) {
        BattleField::TreasureInfo row;
        row.weight = weight;
        row.codeA = code++;
        table.push_back(row);
    }
    BattleField::BubbleSort(table);
    std::vector<int> weights;
    for (auto& row : table)
        weights.push_back(row.weight);
    EXPECT_EQ(weights, (std::vector<int>{200, 200, 814, 900, 999, 1888}));
    // The two rows of weight 200 carry codes 3 and 5 from their input positions; code 3 coming
    // first shows that equal weights keep their order.
    EXPECT_EQ(table[0].codeA, 3);
}
