// The VIP screen's rules: what the gift-bag button does for a reply, and which item the VIP
// tip's buy button offers when the SMS list lacks its code.
#include "economy/vip/NewVipLayer.h"
#include "economy/vip/VipTipsBox.h"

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

TEST(VipScreen, TheTipOffersTheMembershipCardWhenTheSmsListHasNoItem) {
    EXPECT_EQ(VipTipsBox::itemToBuy(1, 0), 8) << "no code 4 in the list";
    EXPECT_EQ(VipTipsBox::itemToBuy(1, 485), 485);
    EXPECT_EQ(VipTipsBox::itemToBuy(2, 485), 8);
    EXPECT_EQ(VipTipsBox::itemToBuy(4, 0), 8);
}

} // namespace
