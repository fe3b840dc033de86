#include "protocol/rebirth/RebirthMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(RebirthMessages, DescriptionAndPerfectRequest) {
    auto desc = decode<RebirthDescResponse>(
        Wire().i32(1).i32(5).i32(2).i32(3).str("next").i32(900).i32(500).message(92, 2));
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->rebirthCount, 1);
    EXPECT_EQ(desc->stonesNeeded, 3);
    EXPECT_EQ(desc->description, "next");
    EXPECT_EQ(desc->perfectPrice, 500);

    RebirthRequest perfect;
    perfect.perfect = 1;
    const Bytes expected = {0, 92, 3, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(perfect), expected);
}

} // namespace
