#include "protocol/purchase/PurchaseMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(PurchaseMessages, RequestsTakeTheChannelIdWhenTheyAreBuilt) {
    EXPECT_EQ(PurchaseGetProductIdList().channelId, 0);
    pqtest::RecordingHooks hooks;
    hooks.channel = 1234;
    EXPECT_EQ(PurchaseGetProductIdList().channelId, 1234);

    PurchaseSendProductCheckInfo check;
    check.transactionId = "t1";
    check.roleId = 7;
    check.receipt = "r";
    const Bytes expected = {0, 74, 3, 0, 0, 0, 27, 4,   6, 0, 2, 't', '1', 4,
                            0, 0,  0, 7, 6, 0, 1,  'r', 4, 0, 0, 4,   0xD2};
    EXPECT_EQ(sent(check), expected);
}

TEST(PurchaseMessages, ReceivedClassesAndTheirPairs) {
    // 74/3 is served with the product list's class, which keeps 74/2.
    auto checked = MessageFactory::CreateProtocol(74, 3);
    ASSERT_TRUE(dynamic_cast<PurchaseSendProductIdList*>(checked.get()));
    EXPECT_EQ(checked->sub, 2);

    // The failure's constructor stores the success pair; the head replaces it.
    EXPECT_EQ(MessageFactory::CreateProtocol(74, 5)->sub, 4);
    auto failed =
        decode<PurchaseBuyFailed>({0, 74, 5, 0, 0, 0, 18, 2, 6, 0, 2, 't', '1', 4, 0, 0, 0, 2});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->sub, 5);
    EXPECT_EQ(failed->transactionId, "t1");
    EXPECT_EQ(failed->reason, 2);

    // Pairs the client only sends, and the SMS order pair of the small factory, are not built
    // from a received pair: a peer's 74/6 or 74/7 is dropped like any unknown pair.
    for (uint8_t sub : {6, 7, 16, 17})
        EXPECT_EQ(MessageFactory::CreateProtocol(74, sub), nullptr) << "74/" << int(sub);

    auto serial =
        decode<PurchaseRequestSmsCodeSerialidOk>(Wire().i32(99).i32(0).i32(8).message(74, 15));
    ASSERT_TRUE(serial);
    EXPECT_EQ(serial->serialId, 99);
    EXPECT_EQ(serial->purpose, 8);
}

} // namespace
