/*
 * Decodes the two lottery replies, the draw result from literal bytes and the wheel from a Wire
 * builder, and then looks up rewards on the decoded wheel. The wheel's columns arrive as separate
 * arrays that may differ in length, so the lookup has to cope with a missing cell as well as with
 * an index off the wheel.
 */
#include "protocol/lottery/LotteryMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(LotteryMessages, DrawReplyFromHandBytes) {
    // The length adds up as 8 for the head, three integers of 5 bytes and 3 for a string with no
    // characters.
    const Bytes draw = {0, 83, 4, 0, 0,  0, 26, 4, // head: 26 bytes, 4 values
                        4, 0,  0, 0, 3,            // rewardIndex 3
                        4, 0,  0, 0, 0,            // drawCount 0
                        4, 0,  0, 0, 12,           // hearts 12
                        6, 0,  0};                 // empty message
    auto reply = decode<LotteryReceiveRewardOk>(draw);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rewardIndex, 3);
    EXPECT_EQ(reply->drawCount, 0);
    EXPECT_EQ(reply->hearts, 12);
    EXPECT_EQ(reply->message, "");
}

TEST(LotteryMessages, RewardIndexIsCheckedAgainstTheWheel) {
    auto wheel = decode<LotterySendRewardList>(Wire()
                                                   .strs({"gold", "gem", "key"})
                                                   .strs({"g.png", "e.png"})
                                                   .ints({100, 2, 1})
                                                   .i32(5)
                                                   .i32(12)
                                                   .i32(40)
                                                   .message(83, 2));
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->drawCount, 5);
    EXPECT_EQ(wheel->accumulated, 40);
    // Three rows count although only two icons came, so a short icon column does not shorten the
    // wheel.
    ASSERT_EQ(wheel->rewardCount(), 3u);

    // Reward numbers start at 1, so 1 reads array element 0.
    auto first = wheel->reward(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "gold");
    EXPECT_EQ(first->icon, "g.png");
    EXPECT_EQ(first->count, 100);
    auto last = wheel->reward(3); // the icon column is short
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "key");
    EXPECT_EQ(last->icon, "");
    EXPECT_EQ(last->count, 1);
    // 0 and 4 sit directly beside the valid range 1..3.
    for (int outside : {0, -1, 4, 1 << 30})
        EXPECT_FALSE(wheel->reward(outside)) << outside;
}

} // namespace
