/*
 * Pins how the family 84 messages read and write, including where the two directions differ.
 * Received bytes are built with Wire or by hand and decoded into typed messages, and outgoing ones
 * are compared byte for byte. Some types start with a sub number other than the one they were
 * created for, and decoding replaces it with the number from the head.
 */
#include "protocol/wedding/WeddingMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(WeddingMessages, MaritalStateReadsThirteenFieldsAndWritesEleven) {
    auto state = decode<WeddingGetMaritalStatusOK>(Wire()
                                                       .i32(2)
                                                       .i32(88)
                                                       .str("Bo")
                                                       .i32(3)
                                                       .ints({100})
                                                       .ints({520})
                                                       .str("d")
                                                       .i32(1)
                                                       .i32(2)
                                                       .i32(3)
                                                       .i32(4)
                                                       .i32(1)
                                                       .i32(1)
                                                       .message(84, 2));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->coupleName, "Bo");
    EXPECT_EQ(state->marryDiamonds, (std::vector<int32_t>{520}));
    EXPECT_EQ(state->weddingItems4, 4);
    EXPECT_EQ(state->marryUnder15, 1);
    EXPECT_EQ(state->canGiveDiamond, 1);

    // The two fields that are read but not written get a 7, a value absent from the expected
    // bytes, so writing either one would show up.
    WeddingGetMaritalStatusOK own;
    own.marryUnder15 = 7;
    own.canGiveDiamond = 7;
    const Bytes out = sent(own);
    // Stops the test before out[7], the value count, is read from a buffer shorter than a head.
    ASSERT_GE(out.size(), 8u);
    EXPECT_EQ(out[7], 11);
    // The length is 8 + 47 = 55: six integers of 5 bytes, and two strings and two integer arrays
    // that take 3 bytes each when empty.
    const Bytes expected = {0, 84, 2, 0, 0, 0, 55, 11,  4, 0, 0,   0, 0, 4, 0, 0, 0, 0, 6,
                            0, 0,  4, 0, 0, 0, 0,  132, 0, 0, 132, 0, 0, 6, 0, 0, 4, 0, 0,
                            0, 0,  4, 0, 0, 0, 0,  4,   0, 0, 0,   0, 4, 0, 0, 0, 0};
    EXPECT_EQ(out, expected);
}

TEST(WeddingMessages, PushesKeepTheirConstructorPairsUntilDecoded) {
    // The factory finds the type by the pair asked for, yet the new object still carries its
    // constructor's sub. Code that compares sub must therefore use a decoded message.
    EXPECT_EQ(MessageFactory::CreateProtocol(84, 11)->sub, 9);
    EXPECT_EQ(MessageFactory::CreateProtocol(84, 13)->sub, 14);
    auto removed = decode<WeddingRemoveEngagementToCouple>(
        {0, 84, 11, 0, 0, 0, 17, 2, 6, 0, 1, 'A', 4, 0, 0, 0, 1});
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->sub, 11);
    EXPECT_EQ(removed->name, "A");
    EXPECT_EQ(removed->isDivorce, 1);
    auto gift = decode<WeddingGiveDiamondOK>(Wire().i32(99).str("B").i32(7).message(84, 13));
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->sub, 13);
    EXPECT_EQ(gift->diamondCount, 99);
    EXPECT_EQ(gift->receiverId, 7);
}

} // namespace
