/*
 * Checks the team and pairing messages of main code 98. Replies are decoded through
 * handwire::received, from literal bytes or from a Wire body, and their fields compared. The seat
 * helpers of GetBattleTeamInfo are tried on a fresh object, on a decoded one and on ids set by
 * hand. A table then fixes the number of values per direction, and the pairing test sends one
 * message and decodes those same bytes again.
 */
#include "protocol/challenge/ChallengeMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(ChallengeMessages, InvitationDecodesFromHandBytes) {
    const Bytes bytes = {0, 98,   9,    0,    0,   0, 30, 4, // head: 30 bytes, 4 values
                         4, 0,    0,    0,    12,            // teamId
                         6, 0,    2,    'Y',  'u',           // inviterName
                         6, 0,    1,    'T',                 // teamName
                         4, 0xFF, 0xFF, 0xFF, 0xFF};         // value4 -1
    // The last value has all four bytes at 0xFF, which is -1 in two's complement; reading it as
    // unsigned would give 4294967295.
    auto invite = handwire::received<ChallengeBeInvite>(bytes);
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->teamId, 12);
    EXPECT_EQ(invite->inviterName, "Yu");
    EXPECT_EQ(invite->teamName, "T");
    EXPECT_EQ(invite->value4, -1);
}

TEST(ChallengeMessages, OwnTeamStartsWithThreeSeatsAndFindsTheLastSeatOfAnId) {
    // A new object already has three seats but no ids. The lookups therefore have to stop at the
    // end of playerIds and not trust seatCount: the index is -1 and the count 0.
    GetBattleTeamInfo fresh;
    EXPECT_EQ(fresh.maxMembers, 3);
    EXPECT_EQ(fresh.seatCount, 3);
    EXPECT_TRUE(fresh.teamName.empty());
    EXPECT_EQ(fresh.onGetPlayerIndexByID(8), -1);
    EXPECT_EQ(fresh.onGetPlayerNum(), 0);

    // 25 values in fixed order. The columns that don't matter here are sent empty but not left
    // out, because teamName is found only by its place as value 23.
    const Bytes bytes = Wire(98, 5)
                            .i32(12)  // teamId
                            .i32(0)   // value2
                            .i32(3)   // maxMembers
                            .i32(501) // ownerId
                            .i32(3)   // seatCount
                            .bools({true, true, true})
                            .ints({501, 8, 8})
                            .strs({"a", "b", "b"})
                            .ints({20, 21, 21})
                            .bools({true, true, false})
                            .ints({0, 1, 1})
                            .strs({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .strs({})
                            .strs({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .ints({})
                            .bools({})
                            .str("Tigers")
                            .i32(2) // applyNums
                            .bools({})
                            .done();
    auto team = handwire::received<GetBattleTeamInfo>(bytes);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->teamName, "Tigers");
    EXPECT_EQ(team->applyNums, 2);
    // Id 8 sits in seats 1 and 2, and the later one is returned. A search that stops at the first
    // match would give 1.
    EXPECT_EQ(team->onGetPlayerIndexByID(8), 2);
    EXPECT_EQ(team->onGetPlayerIndexByID(501), 0);
    EXPECT_EQ(team->onGetPlayerNum(), 3);
    // Only ids above zero count as players: of 501, 0 and -4 just the first remains, although
    // there are still three seats.
    team->playerIds = {501, 0, -4};
    EXPECT_EQ(team->onGetPlayerNum(), 1);
}

TEST(ChallengeMessages, RequestsAndRepliesCarryFieldsOnlyInTheirDirection) {
    struct Case {
        uint8_t sub;
        int sent, received;
    };
    // Each row holds the sub code, then the values the client sends and those it receives. 98/5
    // must stay at the 25 values built above, and 98/9 at the four of the invitation.
    const Case cases[] = {
        {1, 0, 0},  {2, 0, 8},  {3, 1, 0},  {4, 0, 6},  {5, 0, 25}, {6, 0, 6},  {7, 1, 0},
        {8, 2, 0},  {9, 0, 4},  {10, 3, 0}, {11, 0, 2}, {12, 2, 0}, {13, 0, 0}, {14, 0, 1},
        {15, 3, 3}, {17, 2, 2}, {18, 0, 4}, {19, 3, 3}, {20, 0, 0}, {21, 2, 2}, {22, 0, 0},
        {23, 0, 0}, {24, 0, 3}, {25, 0, 1}, {26, 2, 2}, {27, 1, 0}, {28, 0, 0},
    };
    for (const Case& c : cases) {
        auto counts = handwire::valueCounts(98, c.sub);
        EXPECT_EQ(counts.sent, c.sent) << "98/" << int(c.sub);
        EXPECT_EQ(counts.received, c.received) << "98/" << int(c.sub);
    }
}

TEST(ChallengeMessages, PairingRequestIsAnsweredOnItsOwnPair) {
    ChallengeMakePair pair;
    pair.teamId = 12;
    pair.challengeValue = 3;
    const Bytes expected = {0, 98, 26, 0, 0, 0, 18, 2, 4, 0, 0, 0, 12, 4, 0, 0, 0, 3};
    EXPECT_EQ(handwire::clientSends(pair), expected);
    // Request and answer share 98/26 and the same two fields, so the bytes just sent also serve as
    // the reply. A change to one direction has to be made in the other.
    auto answer = handwire::received<ChallengeMakePair>(expected);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->teamId, 12);
    EXPECT_EQ(answer->challengeValue, 3);
}

} // namespace
