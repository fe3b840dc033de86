/*
 * Checks the bulletin messages of main code 11, first the field types of each pair in both
 * directions, then one full reply decoded from literal bytes.
 */
#include "MessageTestSupport.h"

#include "protocol/bulletin/BulletinMessages.h"

namespace {

using namespace pqtest;

TEST(BulletinMessages, FieldsInEachDirection) {
    // The first text gives the fields read from the wire, the second those written; each s is a
    // string. So 11/8 reads six strings and writes nothing.
    expectShapes({
        byPair(11, 1, "", ""),
        byPair(11, 2, "s", "s"),
        byPair(11, 3, "", ""),
        byPair(11, 4, "s", "s"),
        byPair(11, 5, "", ""),
        byPair(11, 6, "s", "s"),
        byPair(11, 7, "", ""),
        byPair(11, 8, "ssssss", ""),
    });
}

TEST(BulletinMessages, WeiboSettingsFromTheWire) {
    const Bytes wire = {0, 11, 8, 0,   0, 0, 32, 6,   6, 0, 1, 'p', 6, 0, 1, 'q',
                        6, 0,  1, 'k', 6, 0, 1,  's', 6, 0, 1, 'r', 6, 0, 1, 'a'};
    auto weibo = decode<BulletintGetWeiboInfoOk>(wire);
    ASSERT_TRUE(weibo);
    // All six fields are strings, so only their different letters can reveal two read in the wrong
    // order.
    EXPECT_EQ(weibo->value1, "p");
    EXPECT_EQ(weibo->value2, "q");
    EXPECT_EQ(weibo->appKey, "k");
    EXPECT_EQ(weibo->appSecret, "s");
    EXPECT_EQ(weibo->appRedirectURI, "r");
    EXPECT_EQ(weibo->appAccount, "a");
}

} // namespace
