/*
 * Checks the messages of main type 70, above all how positions and velocities travel as the bit
 * patterns of floats inside int fields. Byte lists written by hand, or built with Wire, are
 * decoded through handwire::received, and filled messages are compared with the bytes from
 * handwire::clientSends. The float accessors convert on access while the fields keep the raw ints,
 * so several tests look at both forms. The remaining tests fix the constructor defaults of every
 * class the factory knows and the behaviour when arrays are shorter than the number of fighters.
 */
#include "protocol/battle/BattleMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(BattleMessages, RelayedShotDecodesFromHandBytesWithFloatBits) {
    // The length covers the head: 8 + 5 * 5 for the first ints, 2 for the facing byte, 3 * 5 for
    // the point and count, and 3 * 7 for the arrays make 71. Tag 132 is an int array with a
    // two-byte count, so one element takes 3 + 4 = 7 bytes.
    const Bytes bytes = {0,   70,   21,   0,    0,    0, 71, 12, // head: 71 bytes, 12 values
                         4,   0,    0,    0,    5,               // roomId
                         4,   0,    0,    0,    7,               // senderId
                         4,   0,    0,    0,    8,               // playerId
                         4,   0x3F, 0xC0, 0,    0,               // velocityX 1.5f
                         4,   0xC0, 0,    0,    0,               // velocityY -2.0f
                         1,   1,                                 // facing
                         4,   0x42, 0xC8, 0,    0,               // pointX 100.0f
                         4,   0x3E, 0x80, 0,    0,               // pointY 0.25f
                         4,   0,    0,    0,    1,               // count
                         132, 0,    1,    0,    0,    0, 8,      // playerIds
                         132, 0,    1,    0x42, 0xC8, 0, 0,      // curPositionX 100.0f
                         132, 0,    1,    0x3E, 0x80, 0, 0};     // curPositionY 0.25f
    auto shot = handwire::received<BATTLE_OtherShoot>(bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->senderId, 7);
    EXPECT_EQ(shot->playerId, 8);
    EXPECT_EQ(shot->facing, 1);
    // The field itself holds the bits and not the number 1. Using it without the accessor would
    // give 1069547520 instead of 1.5.
    EXPECT_EQ(shot->velocityX, 0x3FC00000);
    EXPECT_EQ(shot->velocityXFloat(), 1.5f);
    EXPECT_EQ(shot->velocityYFloat(), -2.0f);
    EXPECT_EQ(shot->pointXFloat(), 100.0f);
    EXPECT_EQ(shot->pointYFloat(), 0.25f);
    EXPECT_EQ(shot->playerIds, (std::vector<int32_t>{8}));
    EXPECT_EQ(shot->curPositionXFloat(0), 100.0f);
    EXPECT_EQ(shot->curPositionYFloat(0), 0.25f);
    EXPECT_EQ(shot->curPositionXFloat(1), 0.0f); // no second fighter listed
}

TEST(BattleMessages, FlyReadsItsFlagBetweenFacingAndPoint) {
    // value6 is an extra int that the relayed shot does not have. If the reader skipped it, pointX
    // would receive the 1 and each later field would take its neighbour's value, so the point
    // coordinates are chosen to differ from it.
    const Bytes bytes = Wire(70, 23)
                            .i32(5)
                            .i32(8)
                            .i32(pq::floatToInt(3.0f))
                            .i32(pq::floatToInt(-1.0f))
                            .byte(0)
                            .i32(1) // value6
                            .i32(pq::floatToInt(20.5f))
                            .i32(pq::floatToInt(40.0f))
                            .i32(0)
                            .ints({})
                            .ints({})
                            .ints({})
                            .done();
    auto fly = handwire::received<BATTLE_Fly>(bytes);
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->facing, 0);
    EXPECT_EQ(fly->value6, 1);
    EXPECT_EQ(fly->pointXFloat(), 20.5f);
    EXPECT_EQ(fly->pointYFloat(), 40.0f);
}

TEST(BattleMessages, MoveSendsItsEndPositionAsFloatBits) {
    BATTLE_PlayerMove move;
    move.roomId = 5;
    move.playerId = 8;
    move.stepCount = 1;
    move.directions = {1};
    // Stores both coordinates as bits in one call. 1.5f becomes 3F C0 00 00 on the wire, where a
    // numeric conversion would send 1 and lose the fraction.
    move.setPositionFloat(1.5f, -2.0f);
    // The directions are a byte array with tag 129 and a four-byte length, so a single step costs
    // six bytes: 8 + 3 * 5 + 6 + 2 * 5 = 39.
    const Bytes expected = {0,   70,   13,   0, 0, 0, 39, 6, // head
                            4,   0,    0,    0, 5,           // roomId
                            4,   0,    0,    0, 8,           // playerId
                            4,   0,    0,    0, 1,           // stepCount
                            129, 0,    0,    0, 1, 1,        // directions
                            4,   0x3F, 0xC0, 0, 0,           // x 1.5f
                            4,   0xC0, 0,    0, 0};          // y -2.0f
    EXPECT_EQ(handwire::clientSends(move), expected);
    EXPECT_EQ(move.xFloat(), 1.5f);
    EXPECT_EQ(move.yFloat(), -2.0f);
}

TEST(BattleMessages, FloatBitsConvertBitForBit) {
    // Negative zero has only the sign bit set, which is the smallest int32_t. A numeric cast would
    // give plain 0 and lose the sign.
    EXPECT_EQ(pq::floatToInt(-0.0f), INT32_MIN);
    EXPECT_EQ(pq::floatToInt(1.0f), 0x3F800000);
    // A NaN is unequal even to itself, so the value is tested with isnan, and the round trip on
    // the next line compares ints to prove that the low bit survives.
    EXPECT_TRUE(std::isnan(pq::intToFloat(0x7FC00001)));
    EXPECT_EQ(pq::floatToInt(pq::intToFloat(0x7FC00001)), 0x7FC00001);

    BATTLE_RebornPosition reborn;
    // The two lists differ in length on purpose. The setter accepts this, and an index that is
    // missing from one column, or negative, reads as 0.0f instead of going outside the vector.
    reborn.setCurPositionsFloat({1.0f, -0.5f}, {2.0f});
    EXPECT_EQ(reborn.curPositionX, (std::vector<int32_t>{0x3F800000, int32_t(0xBF000000)}));
    EXPECT_EQ(reborn.curPositionYFloat(0), 2.0f);
    EXPECT_EQ(reborn.curPositionYFloat(1), 0.0f);
    EXPECT_EQ(reborn.curPositionXFloat(-1), 0.0f);
}

TEST(BattleMessages, ConstructorsSetRoomIdAndTheNextFieldToMinusOne) {
    const std::set<int> onlyRoomId = {1, 4, 31, 53};
    const std::set<int> noRoomId = {47, 48, 49, 50, 51, 52, 54};
    int classes = 0;
    // A sub is one byte, so this visits every possible message of the type, and unused numbers are
    // skipped.
    for (int sub = 0; sub < 256; ++sub) {
        if (!MessageFactory::CreateProtocol(70, uint8_t(sub))) continue;
        ++classes;
        // Counts how many fields at the start of a new message are -1. Two is the default, so a
        // class added with fewer has to be entered in one of the sets above.
        const int expected = noRoomId.count(sub) ? 0 : onlyRoomId.count(sub) ? 1 : 2;
        EXPECT_EQ(handwire::leadingMinusOnes(70, uint8_t(sub)), expected) << "70/" << sub;
    }
    // Without this count the loop would also pass if the factory created nothing. It must be
    // raised when a message is added.
    EXPECT_EQ(classes, 49);
}

TEST(BattleMessages, FightersWithoutAnAiLevelGetLevelZero) {
    // Three fighters but only one AI level. The lookup has to compare the index with the level
    // column, not with the list of players, or index 1 would read past its end.
    auto control = handwire::received<BATTLE_AIControlCommon>(
        Wire(70, 1).i32(5).i32(3).ints({8, 9, 10}).ints({4}).done());
    ASSERT_TRUE(control);
    EXPECT_EQ(control->aiLevelAt(0), 4);
    EXPECT_EQ(control->aiLevelAt(1), 0);
    EXPECT_EQ(control->aiLevelAt(2), 0);
    control->aiLevels.clear();
    EXPECT_EQ(control->aiLevelAt(0), 0);
}

TEST(BattleMessages, ResultReadsItsPlayerAndCardColumns) {
    // The player columns hold two values each, one per player, and so do cardChoices and
    // challengeScores. The four card columns follow their own cardCount of 1, so the same index
    // must not be used for both groups.
    const Bytes bytes = Wire(70, 27)
                            .i32(5)
                            .i32(0)
                            .i32(8) // markedPlayerId
                            .i32(1) // winnerCamp
                            .i32(2) // count
                            .ints({8, 9})
                            .ints({60, 40})
                            .ints({1, 2})
                            .ints({3, 4})
                            .ints({5, 6})
                            .ints({120, 80}) // expGained
                            .ints({10, 20})
                            .ints({200, 200})
                            .ints({300, 300})
                            .ints({0, -1}) // cardChoices
                            .i32(1)        // cardCount
                            .ints({0})
                            .strs({"gem"})
                            .strs({"icon/gem.png"})
                            .ints({3})
                            .ints({15, 0}) // challengeScores
                            .done();
    auto over = handwire::received<BATTLE_GameOver>(bytes);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->winnerCamp, 1);
    EXPECT_EQ(over->count, 2);
    EXPECT_EQ(over->cardChoices, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(over->cardCount, 1);
    EXPECT_EQ(over->cardIcons.at(0), "icon/gem.png");
    EXPECT_EQ(over->challengeScores.at(0), 15);
}

TEST(BattleMessages, ShotSendsItsFacingAsOneByteAmongTheIntFields) {
    BATTLE_Shoot shot;
    shot.roomId = 5;
    shot.playerId = 8;
    shot.velocityX = 0x3FC00000;           // 1.5f
    // 0xC0000000 is above the largest int32_t, so it is written as unsigned and converted, which
    // keeps the bits of -2.0f.
    shot.velocityY = int32_t(0xC0000000u); // -2.0f
    shot.facing = 1;
    shot.pointX = 0x42C80000; // 100.0f
    shot.pointY = 0x43480000; // 200.0f
    shot.count = 1;
    shot.playerIds = {8};
    shot.curPositionX = {0x42C80000};
    shot.curPositionY = {0x43480000};
    // The shot has no senderId, unlike the relayed 70/21, so its body goes from roomId straight to
    // playerId. Facing must be written as a byte: as an int it would add three bytes and change
    // the length in the head.
    const Bytes expected = Wire(70, 20)
                               .i32(5)
                               .i32(8)
                               .i32(0x3FC00000)
                               .i32(int32_t(0xC0000000u))
                               .byte(1)
                               .i32(0x42C80000)
                               .i32(0x43480000)
                               .i32(1)
                               .ints({8})
                               .ints({0x42C80000})
                               .ints({0x43480000})
                               .done();
    EXPECT_EQ(handwire::clientSends(shot), expected);
}

} // namespace
