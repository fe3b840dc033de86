// The VIP state and the daily gift bag: growth from the seed and from recharges sets the level
// on the shared ladder, a member takes the bag once a day, and a non-member is refused.
#include "ServerTestSupport.h"

#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "protocol/vip/VipMessages.h"

namespace {

using pqtest::ServerFixture;

// Holds no state of its own, so each test sends its own seed through startSeeded() before it opens
// a client. The seeds differ in their membership: the first test starts with "vipDays" set, the
// second leaves it out.
class LocalServerVip : public ServerFixture {
protected:
    // Asks anew on each call and keeps nothing, so the answer shows the effect of whatever the
    // client sent before it. A pointer from an earlier call stands for the earlier state.
    VipGetVipInfoOk* info(pqtest::Client& c) {
        return c.askFor<VipGetVipInfoOk>(std::make_unique<VipGetVipInfo>());
    }
};

TEST_F(LocalServerVip, AMemberTakesTheGiftBagOnceADay) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "gold": 100, "vipDays": 5,
                    "vipGrowth": 450}})");
    auto c = client();
    ASSERT_NE(c->enterAs("device-v", "Member"), nullptr);
    VipGetVipInfoOk* state = info(*c);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVip);
    // 450 points from the seed give level 2, and so do the 330 points of the next test: both lie
    // on the same step of the ladder.
    EXPECT_EQ(state->vipLevel, 2);
    EXPECT_EQ(state->growthPoints, 450);
    EXPECT_EQ(state->growthNeeded, 600);
    EXPECT_FALSE(state->giftReceived);
    EXPECT_EQ(state->infoText, "Your membership runs for 5 more days.");

    AbstractData* taken = c->ask(std::make_unique<VipReceiveGiftBag>(), 52, 2);
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->isError());
    AbstractData* again = c->ask(std::make_unique<VipReceiveGiftBag>(), 52, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isError()) << "one bag a day";
    EXPECT_TRUE(info(*c)->giftReceived);
    // The seed's 100 gold plus one bag of 200 makes 300. A second bag paid out in spite of its
    // error would show here as 500.
    EXPECT_EQ(c->actorLogin("Member")->gold, 300);
}

TEST_F(LocalServerVip, ANonMemberIsRefusedUntilItBuysTheCardAndARechargeAddsGrowth) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "ticket": 100}})");
    auto c = client();
    AccountRoleActorLoginOk* role = c->enterAs("device-n", "Guest");
    ASSERT_NE(role, nullptr);
    EXPECT_FALSE(info(*c)->isVip);
    AbstractData* refused = c->ask(std::make_unique<VipReceiveGiftBag>(), 52, 2);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());

    // The membership card bought in the shop makes a member.
    auto card = std::make_unique<TrateBuyItems>();
    card->optionIds = {81};
    card->itemIds = {8};
    TrateBuyItemsOk* bought = c->askFor<TrateBuyItemsOk>(std::move(card));
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(bought->success);
    EXPECT_TRUE(info(*c)->isVip);
    EXPECT_EQ(info(*c)->infoText, "Your membership runs for 30 more days.");

    // The listening starts before the receipt goes out, and the receipt's own answer is awaited
    // under 74/4, one of the two pairs named here.
    c->listen({{74, 4}, {74, 5}});
    auto receipt = std::make_unique<PurchaseSendProductCheckInfo>();
    receipt->transactionId = "store-vip";
    receipt->receipt = "pq.diamonds.30";
    ASSERT_NE(c->ask(std::move(receipt), 74, 4), nullptr);
    VipGetVipInfoOk* grown = info(*c);
    EXPECT_EQ(grown->growthPoints, 330) << "the card's diamonds are a spend, not growth";
    EXPECT_EQ(grown->vipLevel, 2);
}

} // namespace
