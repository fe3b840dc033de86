/*
 * Checks the messages of main type 71, where monsters act beside the players and many bodies carry
 * a second group of columns for them. Bytes are decoded with handwire::received, and messages are
 * encoded with clientSends or serverSends. Several tests encode a request, replace the sub in byte
 * 2 and decode the result as the relayed message, which proves that both classes agree on their
 * fields. Others cover bodies that exist in one direction only, constructor defaults, and AI level
 * columns shorter than the list of actors.
 */
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(BossmapBattleMessages, HurtReportDecodesFromHandBytes) {
    // An empty array still takes three bytes, its tag and a count of 0, and still counts as one of
    // the ten values. The damage of 256 arrives as 0, 0, 1, 0, so a reader with the wrong byte
    // order or one that took only the last byte would fail.
    const Bytes bytes = {0,   71, 22, 0, 0,  0, 58, 10, // head: 58 bytes, 10 values
                         4,   0,  0,  0, 5,             // roomId
                         4,   0,  0,  0, 1,             // charaType: a monster
                         4,   0,  0,  0, 40,            // charaId
                         4,   0,  0,  0, 1,             // playerCount
                         132, 0,  1,  0, 0,  0, 8,      // playerIds
                         132, 0,  1,  0, 0,  1, 0,      // hurtvalue 256
                         4,   0,  0,  0, 0,             // guaiCount
                         132, 0,  0,                    // guaiBattleIds
                         132, 0,  0,                    // guaiHurtvalue
                         4,   0,  0,  0, 0};            // skillRate
    auto hurt = handwire::received<BOSSMAPBATTLE_Hurt>(bytes);
    ASSERT_TRUE(hurt);
    EXPECT_EQ(hurt->charaType, 1);
    EXPECT_EQ(hurt->charaId, 40);
    EXPECT_EQ(hurt->playerIds, (std::vector<int32_t>{8}));
    EXPECT_EQ(hurt->hurtvalue, (std::vector<int32_t>{256}));
    EXPECT_TRUE(hurt->guaiBattleIds.empty());
    EXPECT_EQ(hurt->skillRate, 0);

    hurt->setGuaiBattleIds({41, 42});
    hurt->setGuaiHurtvalue({7, 9});
    EXPECT_EQ(hurt->guaiHurtvalue, (std::vector<int32_t>{7, 9}));
}

TEST(BossmapBattleMessages, AWalkIsAStepCountAndOneDirectionByte) {
    // A monster walking 30 steps to the left from (640.5, 102): one direction byte, not 30.
    const Bytes bytes = Wire(71, 14)
                            .i32(5)  // roomId
                            .i32(1)  // charaType: a monster
                            .i32(40) // charaId
                            .i32(30) // stepCount
                            .bytes({1})
                            .i32(pq::floatToInt(640.5f))
                            .i32(pq::floatToInt(102.0f))
                            .done();
    // The direction array has one element although stepCount is 30. Code that replays a walk must
    // repeat that direction and must not index the array by step.
    auto walk = handwire::received<BOSSMAPBATTLE_OtherPlayerMove>(bytes);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->charaType, 1);
    EXPECT_EQ(walk->charaId, 40);
    EXPECT_EQ(walk->stepCount, 30);
    EXPECT_EQ(walk->directions, std::vector<uint8_t>{1});
    EXPECT_EQ(walk->xFloat(), 640.5f);
    EXPECT_EQ(walk->yFloat(), 102.0f);

    // What the walking client sends is the same bytes under its own sub.
    BOSSMAPBATTLE_PlayerMove sent;
    sent.roomId = 5;
    sent.charaType = 1;
    sent.charaId = 40;
    sent.stepCount = 30;
    sent.directions = {1};
    sent.setPositionFloat(640.5f, 102.0f);
    // Both messages have the same body and therefore the same length and value count, so changing
    // the sub is enough to turn one into the other.
    Bytes expected = bytes;
    expected[2] = BOSSMAPBATTLE_PlayerMove::kSub;
    EXPECT_EQ(handwire::clientSends(sent), expected);
}

TEST(BossmapBattleMessages, ResultHasItsCountAsTheFourthField) {
    // Only three ints stand before the count, while the result of type 70 has four, so the two
    // bodies cannot share a reader.
    const Bytes bytes = Wire(71, 27)
                            .i32(5)
                            .i32(8) // markedPlayerId
                            .i32(0) // lost
                            .i32(1) // count
                            .ints({8})
                            .ints({100})
                            .ints({1})
                            .ints({2})
                            .ints({3})
                            .ints({90})
                            .ints({10})
                            .ints({200})
                            .ints({250})
                            .ints({3}) // stars
                            .i32(2)    // rewardCount
                            .ints({8, 8})
                            .strs({"egg", "coin"})
                            .strs({"i/egg.png", "i/coin.png"})
                            .ints({1, 50})
                            .ints({0})
                            .done();
    auto over = handwire::received<BOSSMAPBATTLE_GameOver>(bytes);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->lost, 0);
    EXPECT_EQ(over->count, 1);
    EXPECT_EQ(over->stars, (std::vector<int32_t>{3}));
    // The reward columns are as long as rewardCount and not as count: here one player and two
    // rewards. Index 1 joins the coin icon with its amount of 50.
    EXPECT_EQ(over->rewardCount, 2);
    EXPECT_EQ(over->rewardIcons.at(1), "i/coin.png");
    EXPECT_EQ(over->rewardCounts.at(1), 50);
}

TEST(BossmapBattleMessages, ShotCarriesFighterAndMonsterPlacementsAsFloatBits) {
    BOSSMAPBATTLE_Shoot shot;
    shot.setVelocityFloat(0.5f, -8.0f);
    shot.setPlayerIds({8});
    // This setter takes raw ints, so the caller converts the float first. setGuaiCurPositionsFloat
    // below takes floats and converts them itself, and converting twice would spoil the value.
    shot.setcurPositionX({pq::floatToInt(12.5f)});
    shot.setGuaiBattleIds({41});
    shot.setGuaiCurPositionsFloat({300.0f}, {-4.0f});

    // The relay has exactly the fields of the shot.
    Bytes relayed = handwire::clientSends(shot);
    // Byte 2 of the head is the sub. decoding the shot's own bytes as the relay fails if either
    // class changes a field without the other.
    relayed[2] = BOSSMAPBATTLE_OtherShoot::kSub;
    auto other = handwire::received<BOSSMAPBATTLE_OtherShoot>(relayed);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->velocityYFloat(), -8.0f);
    EXPECT_EQ(other->curPositionXFloat(0), 12.5f);
    EXPECT_EQ(other->curPositionYFloat(0), 0.0f); // that column was left empty
    EXPECT_EQ(other->guaiBattleIds, (std::vector<int32_t>{41}));
    EXPECT_EQ(other->guaiCurPositionXFloat(0), 300.0f);
    EXPECT_EQ(other->guaiCurPositionYFloat(0), -4.0f);
}

TEST(BossmapBattleMessages, SummonedPositionsKeepWhateverTheBossSent) {
    // The position fields are plain ints to the message code, and the sender decides what they
    // mean. This one holds whole pixels, the next one the bits of floats.
    BOSSMAPBATTLE_BuildGuai pixels;
    pixels.guaiCurPositionX = {640};
    pixels.guaiCurPositionY = {-20};
    BOSSMAPBATTLE_BuildGuai floats;
    floats.setGuaiCurPositionsFloat({640.5f}, {-20.0f});
    // Both forms must come through unchanged, so neither class may convert on the way. A receiver
    // has to know which form it got: read as float bits, the pixel value 640 would be about 9e-43.
    for (BOSSMAPBATTLE_BuildGuai* build : {&pixels, &floats}) {
        Bytes wire = handwire::clientSends(*build);
        wire[2] = BOSSMAPBATTLE_OtherBuildGuai::kSub;
        auto other = handwire::received<BOSSMAPBATTLE_OtherBuildGuai>(wire);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->guaiCurPositionX, build->guaiCurPositionX);
        EXPECT_EQ(other->guaiCurPositionY, build->guaiCurPositionY);
    }
    EXPECT_EQ(floats.guaiCurPositionXFloat(0), 640.5f);
}

TEST(BossmapBattleMessages, ReceivedMonsterRemovalReadsNothing) {
    // Receives the number of body bytes that decoding did not consume.
    size_t leftover = 0;
    auto kill = handwire::received<BOSSMAPBATTLE_KillGuai>(
        Wire(71, 61).i32(5).ints({41, 42}).done(), &leftover);
    ASSERT_TRUE(kill);
    // The values stay as the constructor left them although the wire holds room 5 and two
    // monsters, since the reading side of this class takes no fields.
    EXPECT_EQ(kill->roomId, -1);
    EXPECT_TRUE(kill->guaiBattleIds.empty());
    // The whole body is left over: 5 bytes for the int, and 3 + 2 * 4 = 11 for the array of two.
    EXPECT_EQ(leftover, 5u + 11u);

    // The writing side does have fields, so the same object sends both values: 8 + 5 + 7 = 20
    // bytes.
    kill->roomId = 5;
    kill->guaiBattleIds = {41};
    const Bytes expected = {0, 71, 61, 0, 0, 0, 20, 2, 4, 0, 0, 0, 5, 132, 0, 1, 0, 0, 0, 41};
    EXPECT_EQ(handwire::clientSends(*kill), expected);
}

TEST(BossmapBattleMessages, OneWayBodiesCarryFieldsOnlyInTheirDirection) {
    // Holds how many values a message writes and how many it reads. The two differ for most of
    // these subs: 71/61 writes 2 and reads none, while 71/64 reads 12 and writes none.
    struct Case {
        uint8_t sub;
        int sent, received;
    };
    const Case cases[] = {
        {55, 0, 0}, {56, 0, 0},  {59, 11, 11}, {60, 0, 11},
        {61, 2, 0}, {64, 0, 12}, {66, 0, 5},   {68, 0, 5},
    };
    for (const Case& c : cases) {
        auto counts = handwire::valueCounts(71, c.sub);
        EXPECT_EQ(counts.sent, c.sent) << "71/" << int(c.sub);
        EXPECT_EQ(counts.received, c.received) << "71/" << int(c.sub);
    }
    // Requests that the sending code builds itself, outside the factory.
    BOSSMAPBATTLE_GetTreasureInfo info;
    BOSSMAPBATTLE_TreasureContact contact;
    BOSSMAPBATTLE_RequestSynchroClients synchro;
    // Byte 7 of the head is the number of values, so this compares the two directions without
    // listing the body. The same object writes its fields as a client and only a head with 0
    // values as a server.
    EXPECT_EQ(handwire::clientSends(info).at(7), 1);
    EXPECT_EQ(handwire::serverSends(info).at(7), 0);
    EXPECT_EQ(handwire::clientSends(contact).at(7), 5);
    EXPECT_EQ(handwire::serverSends(contact).at(7), 0);
    EXPECT_EQ(handwire::clientSends(synchro).at(7), 5);
    EXPECT_EQ(handwire::serverSends(synchro).at(7), 0);
}

TEST(BossmapBattleMessages, ConstructorsSetRoomIdAndSomeSecondFieldsToMinusOne) {
    // Here one leading -1 is the default, unlike type 70 where it is two. A new class needs an
    // entry only if its second field also starts at -1, or if it has no roomId.
    const std::set<int> secondToo = {3, 5, 8, 10, 18, 19, 32, 40, 62};
    const std::set<int> noRoomId = {55, 56, 57, 64, 68};
    int classes = 0;
    for (int sub = 0; sub < 256; ++sub) {
        if (!MessageFactory::CreateProtocol(71, uint8_t(sub))) continue;
        ++classes;
        // The sets must not overlap: a sub in both would be taken as having no roomId, because
        // that set is asked first.
        const int expected = noRoomId.count(sub) ? 0 : secondToo.count(sub) ? 2 : 1;
        EXPECT_EQ(handwire::leadingMinusOnes(71, uint8_t(sub)), expected) << "71/" << sub;
    }
    EXPECT_EQ(classes, 57); // 71/63, 71/65 and 71/67 are built by their senders
}

TEST(BossmapBattleMessages, ActorsWithoutAnAiLevelGetLevelZero) {
    // Players and monsters have separate level columns, and each lookup is bounded by its own. The
    // player has no level and gets 0, though the monster column holds a 3; of the two monsters
    // only the first has a level, so the second gets 0.
    auto control = handwire::received<BOSSMAPBATTLE_AIControlCommon>(
        Wire(71, 1).i32(5).i32(1).ints({8}).ints({}).i32(2).ints({41, 42}).ints({3}).done());
    ASSERT_TRUE(control);
    EXPECT_EQ(control->aiLevelAt(0), 0);
    EXPECT_EQ(control->guaiAiLevelAt(0), 3);
    EXPECT_EQ(control->guaiAiLevelAt(1), 0);
}

} // namespace
