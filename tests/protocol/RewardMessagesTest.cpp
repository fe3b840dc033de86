#include "protocol/reward/RewardMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(RewardMessages, RewardListAndDrawResult) {
    auto list = decode<RewardGetRewardListOk>(Wire()
                                                  .strs({"i/a.png", "-1"})
                                                  .strs({"A", ""})
                                                  .strs({"first", ""})
                                                  .ints({1, -1})
                                                  .i32(600)
                                                  .i32(60)
                                                  .i32(6000)
                                                  .i32(3)
                                                  .strs({"l.png"})
                                                  .strs({"L"})
                                                  .strs({"lucky"})
                                                  .ints({41})
                                                  .ints({2})
                                                  .boolean(true)
                                                  .boolean(false)
                                                  .message(87, 2));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->incentiveCounts, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(list->rechargeAccumulative, 600);
    EXPECT_EQ(list->rechargeTimes, 3);
    EXPECT_EQ(list->lotteryIds, (std::vector<int32_t>{41}));
    EXPECT_TRUE(list->firstCharge);
    EXPECT_FALSE(list->canDrawLottery);

    auto won = decode<RewardGetRewardOk>({0, 87, 4, 0, 0, 0, 13, 1, 4, 0xFF, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(won);
    EXPECT_EQ(won->result, -1);
}

} // namespace
