/*
 * Decodes two link replies, one from literal bytes and one built with Wire.
 */
#include "protocol/square/SquareMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(SquareMessages, LinkReplies) {
    // Length 15 is the 8-byte head plus 7 for the text: tag, two length bytes, four characters.
    auto square = decode<SquareSendInfo>({0, 91, 2, 0, 0, 0, 15, 1, 6, 0, 4, 'h', 't', 't', 'p'});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->link, "http");
    auto partner = decode<PARTNER_GetURLOk>(Wire().str("https://a").str("b").message(91, 4));
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->link, "https://a");
    EXPECT_EQ(partner->value2, "b");
}

} // namespace
