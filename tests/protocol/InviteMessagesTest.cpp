#include "protocol/invite/InviteMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(InviteMessages, BindResultIsNeverDecoded) {
    // Whatever arrives under 89/8, even another pair and status, leaves the object as built.
    for (const Bytes& arrived :
         {Wire().i32(5).message(89, 8), Wire().message(89, 8, 7), Wire().i32(-1).message(89, 9)}) {
        auto result = MessageFactory::CreateProtocol(89, 8);
        ASSERT_TRUE(dynamic_cast<InviteBindInviteResult*>(result.get()));
        ProtocolReader reader(arrived);
        result->protocolReaderToAbstractData(&reader);
        EXPECT_EQ(result->main, 89);
        EXPECT_EQ(result->sub, 8);
        EXPECT_EQ(result->status, 0);
        EXPECT_EQ(result->length, 0);
        EXPECT_EQ(static_cast<InviteBindInviteResult&>(*result).result, 0);
    }
}

TEST(InviteMessages, InviteInfoAndListRequest) {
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
    const Bytes expected = {0, 89, 3, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(first), expected);
}

} // namespace
