/*
 * Checks the star messages in both directions: a table and an upgrade result are decoded, and an
 * upgrade request is encoded and compared byte by byte.
 */
#include "protocol/star/StarMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(StarMessages, TableResultAndUpgradeBytes) {
    // Each column has its own values, so a swap in the reading order shows: the hp rates must come
    // from the fourth column and the attack rates from the sixth.
    auto table = decode<StarGetStarsInfoOk>(Wire()
                                                .ints({0, 0, 0})
                                                .ints({8000, 5000, 2000})
                                                .ints({100, 200, 300})
                                                .ints({10, 20, 30})
                                                .ints({11, 21, 31})
                                                .ints({12, 22, 32})
                                                .ints({30, 40, 50})
                                                .message(93, 2));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->successRates, (std::vector<int32_t>{8000, 5000, 2000}));
    EXPECT_EQ(table->hpRates, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(table->attackRates, (std::vector<int32_t>{12, 22, 32}));
    EXPECT_EQ(table->requiredLevels, (std::vector<int32_t>{30, 40, 50}));

    auto result = decode<StarUpgradeResult>({0, 93, 6, 0, 0, 0, 16, 2, 4, 0, 0, 0, 0, 6, 0, 0});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->result, 0);

    // Without an extra item the second slot goes out as -1.
    StarUpgrade upgrade;
    upgrade.itemId = 5;
    // Three ints of five bytes each, a tag and four value bytes, follow the 8-byte head, which
    // makes 23. The third is left at its default of 0.
    const Bytes expected = {0, 93, 5,    0,    0,    0,    23, 3, 4, 0, 0, 0,
                            5, 4,  0xFF, 0xFF, 0xFF, 0xFF, 4,  0, 0, 0, 0};
    EXPECT_EQ(sent(upgrade), expected);
}

} // namespace
