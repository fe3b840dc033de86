/*
 * Decodes two replies of family 73, an SMS code list and a version number, and checks that the
 * values land in the right fields.
 */
#include "protocol/error/ErrorMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(ErrorMessages, SmsCodeListAndVersionDecode) {
    // The ten lists are columns of one table, so the same index in each describes one entry. The
    // bytes carry order and no names: prices has to come from the second list, itemNames from the
    // fifth and remarks2 from the tenth. Adding or moving a field in the message shifts the
    // columns after it.
    auto codes = decode<PurchaseGetSmsCodeListOk>(Wire()
                                                      .ints({5, 6})
                                                      .ints({200, 600})
                                                      .strs({"a", "b"})
                                                      .ints({26, 27})
                                                      .strs({"gem", "key"})
                                                      .strs({"g.png", "k.png"})
                                                      .ints({0, 0})
                                                      .ints({1, 1})
                                                      .strs({"r1a", "r1b"})
                                                      .strs({"r2a", "r2b"})
                                                      .message(73, 13));
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->prices, (std::vector<int32_t>{200, 600}));
    EXPECT_EQ(codes->itemNames, (std::vector<std::string>{"gem", "key"}));
    EXPECT_EQ(codes->remarks2, (std::vector<std::string>{"r2a", "r2b"}));

    auto version = decode<ErrorChekckVersionOk>({0, 73, 4, 0, 0, 0, 13, 1, 4, 0, 0, 0, 18});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->version, 18);
}

} // namespace
