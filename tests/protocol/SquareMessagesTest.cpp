#include "protocol/square/SquareMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

namespace {

TEST(SquareMessages, LinkReplies) {
    auto square = receive<SquareSendInfo>({0, 91, 2, 0, 0, 0, 15, 1, 6, 0, 4, 'h', 't', 't', 'p'});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->link, "http");
    auto partner = receive<PARTNER_GetURLOk>(HandWire().str("https://a").str("b").message(91, 4));
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->link, "https://a");
    EXPECT_EQ(partner->value2, "b");
}

} // namespace
