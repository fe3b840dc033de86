// The recharge-reward panel against a loopback peer: it takes SMS purchase results while it
// shows (and asks its list again on one), and lets them go when it leaves; each list makes the
// chest's cells afresh; a chest that can be claimed turns the recharge button into the claim
// button and back after the claim.
#include "widgets/GuideFixture.h"

#include "core/ZevudPassportDelegateHandler.h"
#include "economy/rewards/Layer_Reward.h"
#include "engine/MenuItem.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/reward/RewardMessages.h"

using namespace eng;

namespace {

using uitest::sent;

// Puts the panel on stage and takes its opening list request off the wire, so a test counts only
// the requests it causes itself.
class RechargeRewardPanelTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Layer_Reward> panel;

    void SetUp() override {
        UiTest::SetUp();
        for (const char* picture : {"reward_recharge.png", "reward_recharge_sel.png",
                                    "button_first_charge.png", "button_first_charge_sel.png"})
            guidetest::extraPicture(std::string("gameResources/ui/reward/") + picture, 200, 70);
        connect();
        scene = stage();
        panel = Layer_Reward::node();
        scene->addChild(panel);
        frames(2);
        ASSERT_EQ(sent<RewardGetRewardList>(flushToPeer()).size(), 1u);
    }
    void TearDown() override {
        // The fixture's own references go before the base class takes down what they run on.
        panel.reset();
        scene.reset();
        UiTest::TearDown();
    }
};

TEST_F(RechargeRewardPanelTest, SmsPurchaseResultsComeToThePanelWhileItShows) {
    ZevudPassportDelegateHandler* sms = ZevudPassportDelegateHandler::GetDelegateHandler();
    EXPECT_EQ(sms->purchaseReceiver(), panel.get());
    // The result is handed straight to the handler, without the peer, so the request counted below
    // comes from the panel's reaction alone.
    PurchaseSMSProductBuySuccess result;
    sms->OnPurchaseSMSProductBuySuccess(&result);
    frames(2);
    EXPECT_EQ(sent<RewardGetRewardList>(flushToPeer()).size(), 1u) << "the list is asked again";

    // The fixture still holds the panel here, so it is leaving the scene, not being destroyed,
    // that clears the receiver.
    panel->removeFromParent(true);
    frames(1);
    EXPECT_EQ(sms->purchaseReceiver(), nullptr);
}

TEST_F(RechargeRewardPanelTest, AClaimableChestClaimsOnceAndTheButtonRechargesAgain) {
    EXPECT_EQ(panel->chestCells().size(), 4u) << "the chest's places wait empty for the list";
    RewardGetRewardListOk uncounted;
    // Three icons and no counts at all: the icons decide the number of cells, and the "-1" entry
    // gets one too.
    uncounted.incentiveIcons = {"shopitems/gold.png", "-1", "shopitems/gold.png"};
    reply(std::move(uncounted));
    EXPECT_EQ(panel->chestCells().size(), 3u) << "a cell an item, left empty without counts";

    RewardGetRewardListOk list;
    list.incentiveIcons = {"shopitems/gold.png", "-1"};
    list.incentiveNames = {"Gold", ""};
    list.incentiveDescriptions = {"", ""};
    list.incentiveCounts = {500, -1};
    list.firstCharge = true;
    reply(std::move(list));
    // Two cells, not five: the second list replaces the cells of the first.
    EXPECT_EQ(panel->chestCells().size(), 2u);
    // The same button object serves both purposes and is used again after the claim; its tag tells
    // which one is in force.
    MenuItem* button = panel->rechargeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tag(), Layer_Reward::kClaim);
    EXPECT_TRUE(button->isEnabled());

    panel->onClickGlobalMenu(button);
    // The claim goes out on the click, before the peer has answered anything.
    const auto claims = sent<RewardGetReward>(flushToPeer());
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].kind, 0);
    RewardGetRewardOk claimed;
    // A result of -1 is still taken as a completed claim, and the button returns to recharging.
    claimed.result = -1;
    reply(std::move(claimed));
    EXPECT_EQ(button->tag(), Layer_Reward::kRecharge);
    EXPECT_TRUE(button->isEnabled());
    // The claim is followed by one fresh request for the list.
    EXPECT_EQ(sent<RewardGetRewardList>(flushToPeer()).size(), 1u);
}

} // namespace
