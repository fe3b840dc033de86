// The VIP screen's rules: what the gift-bag button does for a reply, what the VIP tip's buy
// button asks the buy dialog for, and what a monthly subscription's result
// does on the screen.
#include "ui/UiFixture.h"

#include "core/GameIPDConnect.h"
#include "core/Navigation.h"
#include "economy/vip/NewVipLayer.h"
#include "economy/vip/VipTipsBox.h"
#include "engine/Scene.h"
#include "protocol/purchase/PurchaseMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(VipScreen, TheGiftBagIsAskedForOnlyByAMemberWhoHasNotTakenIt) {
    struct Case {
        bool member, taken;
        NewVipLayer::GiftAction action;
    };
    const Case cases[] = {
        {true, false, NewVipLayer::GiftAction::Ask},
        {true, true, NewVipLayer::GiftAction::AlreadyTaken},
        {false, false, NewVipLayer::GiftAction::NotMember},
        {false, true, NewVipLayer::GiftAction::NotMember},
    };
    for (const Case& c : cases) {
        VipGetVipInfoOk info;
        info.isVip = c.member;
        info.giftReceived = c.taken;
        EXPECT_EQ(NewVipLayer::giftAction(info), c.action) << c.member << c.taken;
    }
}

/// Whatever the box's mode, its dialog is a plain purchase (the dialog's mode 1 would show the
/// exchange button); the mode only picks the item.
TEST(VipScreen, TheTipBuysTheMembershipCardWhenTheSmsListHasNoItem) {
    struct Case {
        int mode, smsItem, item;
    };
    for (const Case c : {Case{1, 0, 8}, {1, 485, 485}, {2, 485, 8}, {4, 0, 8}}) {
        const pq::BuyDialogRequest request = VipTipsBox::buyRequest(c.mode, c.smsItem);
        EXPECT_EQ(request.itemId, c.item) << c.mode << " " << c.smsItem;
        EXPECT_EQ(request.buyMode, 0) << c.mode;
        EXPECT_EQ(request.shopKind, 6);
        EXPECT_EQ(request.iconPath, "shopitems/expansioncard.png");
    }
}

class VipMonthlyTest : public uitest::UiTest {};

/// A monthly subscription's result is reported, and the membership read again, only when it
/// went through.
TEST_F(VipMonthlyTest, OnlyASubscriptionThatWentThroughIsReportedAndReadAgain) {
    GameIPDConnect::shareInstant()->orderMonthly = 1;
    connect();
    eng::Ptr<eng::Scene> scene = stage();
    scene->addChild(NewVipLayer::node());
    frames(2);
    serve({VipGetVipInfoOk{}.peerDataToBytes()});
    frames(2);
    flushToPeer();
    const size_t before = queued();

    PurchaseSMSProductBuySuccess result;
    result.value2 = 35;
    result.value3 = 0;
    // The SMS purchase handler hands the server's confirmation to the screen that waits.
    ZevudPassportDelegateHandler* sms = ZevudPassportDelegateHandler::GetDelegateHandler();
    sms->OnPurchaseSMSProductBuySuccess(&result);
    frames(2);
    EXPECT_TRUE(uitest::sent<VipGetVipInfo>(flushToPeer()).empty());
    EXPECT_EQ(queued(), before);

    result.value3 = 1;
    sms->OnPurchaseSMSProductBuySuccess(&result);
    frames(2);
    EXPECT_EQ(uitest::sent<VipGetVipInfo>(flushToPeer()).size(), 1u);
    EXPECT_EQ(queued(), before + 1);
    GameIPDConnect::shareInstant()->orderMonthly = 0;
}

} // namespace
