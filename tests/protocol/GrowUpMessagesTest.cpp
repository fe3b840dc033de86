/*
 * Checks the growth fund messages under main 88, where a request and its reply can share one class
 * but carry different fields and subs. Requests are compared byte for byte, and replies are
 * decoded from raw bytes or from a Wire chain. The tests also pin which sub an object holds when
 * constructed, when built by the factory and after decoding, since these can differ.
 */
#include "protocol/growup/GrowUpMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(GrowUpMessages, BuyAndCollectCarryDifferentFieldsEachWay) {
    // Sent: the chosen tier alone, under 88/3.
    GrowUpBuyData buy;
    // All three fields are filled, yet only this one may reach the wire: 8 bytes of head and a
    // 5-byte int give the length 13 with a value count of 1.
    buy.fundLevel = 2;
    buy.success = true;
    buy.message = "not sent";
    const Bytes expectedBuy = {0, 88, 3, 0, 0, 0, 13, 1, 4, 0, 0, 0, 2};
    EXPECT_EQ(sent(buy), expectedBuy);

    // Received: success and message under 88/4.
    auto bought = MessageFactory::CreateProtocol(88, 4);
    // The factory hands out the reply's sub here, unlike 88/6 below, which keeps 5 until a message
    // is decoded.
    EXPECT_EQ(bought->sub, 4);
    auto reply = decode<GrowUpBuyData>({0, 88, 4, 0, 0, 0, 16, 2, 2, 1, 6, 0, 3, 'y', 'e', 's'});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);
    EXPECT_EQ(reply->message, "yes");
    // The reply has no tier, so the field stays at its default of 0; a caller can't read the
    // bought tier from it.
    EXPECT_EQ(reply->fundLevel, 0);

    // Collecting sends the head alone under 88/5 and reads success and message from 88/6.
    GrowUpGetFund collect;
    const Bytes expectedCollect = {0, 88, 5, 0, 0, 0, 8, 0};
    EXPECT_EQ(sent(collect), expectedCollect);
    EXPECT_EQ(MessageFactory::CreateProtocol(88, 6)->sub, 5);
    auto collected = decode<GrowUpGetFund>({0, 88, 6, 0, 0, 0, 13, 2, 2, 0, 6, 0, 0});
    ASSERT_TRUE(collected);
    // Decoding replaced the 5 seen on the fresh object with the sub from the head.
    EXPECT_EQ(collected->sub, 6);
    EXPECT_FALSE(collected->success);
}

TEST(GrowUpMessages, FundStateAndTheConstructorPairs) {
    // A fresh object holds the request's sub 1, while the factory's object for 88/2 holds 2.
    EXPECT_EQ(GrowUpInfoData().sub, 1);
    EXPECT_EQ(MessageFactory::CreateProtocol(88, 2)->sub, 2);
    EXPECT_EQ(MessageFactory::CreateProtocol(88, 10)->sub, 9);

    // Thirteen values: three int lists, four bools, six ints. The bools alternate so that a shift
    // by one place fails the checks on the second and third.
    auto state = decode<GrowUpInfoData>(Wire()
                                            .ints({100, 5})
                                            .ints({300, 15})
                                            .ints({1000, 50})
                                            .boolean(true)
                                            .boolean(false)
                                            .boolean(true)
                                            .boolean(false)
                                            .i32(1)
                                            .i32(2)
                                            .i32(3)
                                            .i32(4)
                                            .i32(30)
                                            .i32(2)
                                            .message(88, 2));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->advanced, (std::vector<int32_t>{1000, 50}));
    EXPECT_FALSE(state->canBuyIntermediate);
    EXPECT_TRUE(state->canBuyAdvanced);
    EXPECT_EQ(state->accumulative, 4);
    EXPECT_EQ(state->buyLevelLimit, 30);
    EXPECT_EQ(state->fundStatus, 2);

    // Levels and diamonds alternate tier by tier, so 20 is the third list and 3 the sixth.
    auto explain = decode<GrowupGetExplainDataOk>(
        Wire().ints({10}).ints({1}).ints({20}).ints({2}).ints({30}).ints({3}).message(88, 10));
    ASSERT_TRUE(explain);
    EXPECT_EQ(explain->sub, 10);
    EXPECT_EQ(explain->intermediateLevels, (std::vector<int32_t>{20}));
    EXPECT_EQ(explain->advancedDiamonds, (std::vector<int32_t>{3}));
}

} // namespace
