#include "protocol/spree/SpreeMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

namespace {

TEST(SpreeMessages, GiftPackContentsFromHandBytes) {
    const Bytes gift = {0,   90, 2,   0,   0, 0,   29,  3, // head: 29 bytes, 3 values
                        134, 0,  1,   0,   3, 'g', 'e', 'm', 134, 0, 1,
                        0,   1,  'i', 132, 0, 1,   0,   0,   0,   4};
    auto got = receive<SpreeGetGiftOk>(gift);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->names, (std::vector<std::string>{"gem"}));
    EXPECT_EQ(got->icons, (std::vector<std::string>{"i"}));
    EXPECT_EQ(got->counts, (std::vector<int32_t>{4}));
}

} // namespace
