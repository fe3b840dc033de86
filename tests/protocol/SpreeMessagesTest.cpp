/*
 * Decodes a gift pack from literal bytes and checks its three parallel columns.
 */
#include "protocol/spree/SpreeMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(SpreeMessages, GiftPackContentsFromHandBytes) {
    // The length counts the 8-byte head too: 8 + 8 (names) + 6 (icons) + 7 (counts) = 29. Array
    // counts and text lengths take two bytes, high byte first.
    const Bytes gift = {0,   90, 2,   0,   0, 0,   29,  3, // head: 29 bytes, 3 values
                        134, 0,  1,   0,   3, 'g', 'e', 'm', 134, 0, 1,
                        0,   1,  'i', 132, 0, 1,   0,   0,   0,   4};
    auto got = decode<SpreeGetGiftOk>(gift);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->names, (std::vector<std::string>{"gem"}));
    EXPECT_EQ(got->icons, (std::vector<std::string>{"i"}));
    EXPECT_EQ(got->counts, (std::vector<int32_t>{4}));
}

} // namespace
