/*
 * Builds received invite messages by hand, decodes them and compares the resulting fields, then
 * compares one request with the exact bytes it should send. The bind result goes through
 * handwire::received, which hands back the count of unread bytes, while the others go through
 * decode, which fails on leftovers. The Wire calls must follow the field order of the message,
 * since the values carry tags but no names.
 */
#include "protocol/invite/InviteMessages.h"
#include "HandWire.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(InviteMessages, BindResultIsNeverReadAndListPageIsDecoded) {
    // A received bind result is left unread: its result stays 0 and its head the object's own,
    // so a server that writes 5 there still reads as a plain success.
    const Bytes bound = {0, 89, 8, 0, 0, 0, 13, 1, 4, 0, 0, 0, 5};
    size_t leftover = 0;
    // All 13 bytes are still unread afterwards, so not even the 8-byte head was consumed. That is
    // why length stays 0 although the wire says 13, while main and sub still show 89 and 8.
    auto result = handwire::received<InviteBindInviteResult>(bound, &leftover);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->result, 0);
    EXPECT_EQ(result->length, 0);
    EXPECT_EQ(result->main, 89);
    EXPECT_EQ(result->sub, 8);
    EXPECT_EQ(leftover, bound.size());

    auto page = decode<InviteGetInviteListOk>(
        Wire().strs({"Sunny Cove"}).strs({"Tove2"}).i32(1).i32(3).message(89, 4));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->names, (std::vector<std::string>{"Sunny Cove"}));
    EXPECT_EQ(page->texts2, (std::vector<std::string>{"Tove2"}));
    EXPECT_EQ(page->pageCount, 3);
}

TEST(InviteMessages, InviteInfoAndListRequest) {
    // The first integer, 2, has no check here; invitedCount is the second one, 5.
    auto info = decode<InviteGetInviteInfoOk>(Wire()
                                                  .str("AB12")
                                                  .i32(2)
                                                  .i32(5)
                                                  .strs({"gem"})
                                                  .strs({"g.png"})
                                                  .ints({3})
                                                  .str("invite friends")
                                                  .boolean(false)
                                                  .str("")
                                                  .message(89, 2));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->inviteCode, "AB12");
    EXPECT_EQ(info->invitedCount, 5);
    EXPECT_EQ(info->rewardCounts, (std::vector<int32_t>{3}));
    EXPECT_EQ(info->infoText, "invite friends");
    EXPECT_FALSE(info->canReceive);
    EXPECT_EQ(info->inviterCode, "");

    InviteGetInviteList first;
    // Length 13 is the 8-byte head plus one tagged integer of 5 bytes, so a request nobody filled
    // in asks with the value 1.
    const Bytes expected = {0, 89, 3, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(first), expected);
}

} // namespace
