/*
 * Checks the draw messages in both directions. Replies go through decode and are compared field by
 * field, while a request goes through sent and is compared byte for byte. A frame is a status
 * byte, the main and sub ids, a four-byte length, a count of values and then the values, each
 * behind a type tag.
 */
#include "protocol/draw/DrawMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(DrawMessages, ItemListAndDrawFromHandBytes) {
    auto items = decode<DrawGetItemListOk>(Wire()
                                               .i32(10)
                                               .i32(2)
                                               .i32(5)
                                               .i32(6)
                                               .strs({"i/a.png", "i/b.png"})
                                               .strs({"A", "B"})
                                               .ints({1, 3})
                                               .ints({0, 0})
                                               .str("ui/star.png")
                                               .i32(77)
                                               .message(95, 4));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->drawPrice, 10);
    EXPECT_EQ(items->position, 2);
    EXPECT_EQ(items->refreshPrice, 5);
    EXPECT_EQ(items->refreshCost, 6);
    EXPECT_EQ(items->counts, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(items->currencyIcon, "ui/star.png");
    EXPECT_EQ(items->balance, 77);

    // The length 22 covers the whole frame: 8 bytes up to the count, 5 for each of the two
    // integers, and 4 for the string's tag, its two-byte length and 'x'.
    auto draw =
        decode<DrawOk>({0, 95, 8, 0, 0, 0, 22, 3, 4, 0, 0, 0, 20, 4, 0, 0, 0, 3, 6, 0, 1, 'x'});
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->drawPrice, 20);
    EXPECT_EQ(draw->position, 3);
    EXPECT_EQ(draw->message, "x");

    DrawGetReward reward;
    reward.rewardId = 2;
    reward.drawType = 1;
    const Bytes expected = {0, 95, 6, 0, 0, 0, 18, 2, 4, 0, 0, 0, 2, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(reward), expected);
}

} // namespace
