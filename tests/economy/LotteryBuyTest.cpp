// The lottery's ticket purchase against a loopback peer: a refused purchase offers the recharge
// box whatever the option's currency and keeps the dialog, and a purchase asks for the stored
// items, whose ticket row becomes the chances before the dialog closes.
#include "widgets/GuideFixture.h"

#include "core/kvt_global.h"
#include "economy/lottery/Lottery_Buy.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "widgets/RechargeTipLayer.h"

using namespace eng;

namespace {

using uitest::sent;

// A single option for item 284 with price type 1 and a gold price of 500. The ticket price columns
// are filled as well, so it is the price type that makes this a gold option.
TrateGetItemPriceOk goldOption() {
    TrateGetItemPriceOk reply;
    reply.optionCount = 1;
    reply.itemIds = {284};
    reply.optionIds = {2841};
    reply.days = {-1};
    reply.counts = {1};
    reply.priceTypes = {1};
    reply.ticketPrices = {5};
    reply.ticketFullPrices = {5};
    reply.goldPrices = {500};
    reply.goldFullPrices = {500};
    reply.medalPrices = {0};
    reply.medalFullPrices = {0};
    return reply;
}

// The count follows the ids alone. The counts may be shorter, which the last test uses to send a
// row without its number.
PlayerGetStoreEquipmentOk stored(std::vector<int32_t> ids, std::vector<int32_t> counts) {
    PlayerGetStoreEquipmentOk items;
    items.count = static_cast<int32_t>(ids.size());
    items.itemIds = std::move(ids);
    items.itemCounts = std::move(counts);
    return items;
}

// SetUp carries the dialog as far as a purchase in flight: prices asked for and answered, the buy
// button pressed, one buy request sent. A test only supplies the outcome and checks what follows.
class LotteryBuyTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Lottery_Buy> dialog;

    void SetUp() override {
        UiTest::SetUp();
        for (const char* form : {".png", "_sel.png", "_not.png"})
            guidetest::extraPicture(std::string("gameResources/ui/shop/buy") + form, 120, 50);
        guidetest::extraPicture("gameResources/ui/shop/shop_transparent.png", 400, 220);
        auto role = std::make_unique<AccountRoleActorLoginOk>();
        // Two chances to start with, a value that none of the stored counts in the tests repeats.
        role->heart = 2;
        WKVT_GLOBAL.account.actorInfo = std::move(role);
        connect();
        scene = stage();
        dialog = Lottery_Buy::node();
        // Item, shop kind and icon are set before the dialog joins the scene, because its price
        // request is already out after the first frame.
        dialog->itemId = Lottery_Buy::kTicketItem;
        dialog->shopKind = 6;
        dialog->setIconPath("shopitems/lottery.png");
        scene->addChild(dialog, 100);
        frames(1);
        EXPECT_EQ(sent<TrateGetItemPrice>(flushToPeer()).size(), 1u);
        reply(goldOption());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // dialog whose purchase never began.
        ASSERT_TRUE(dialog->buyButton()->isEnabled());
        dialog->onClickGlobalMenu(dialog->buyButton());
        frames(1);
        ASSERT_EQ(sent<TrateBuyItems>(flushToPeer()).size(), 1u);
    }
    void TearDown() override {
        dialog.reset();
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        UiTest::TearDown();
    }
    static TrateBuyItemsOk outcome(bool success) {
        TrateBuyItemsOk reply;
        reply.success = success;
        reply.message = success ? "Bought." : "Not enough.";
        return reply;
    }
};

TEST_F(LotteryBuyTest, ARefusedPurchaseOffersDiamondsWhateverTheCurrency) {
    reply(outcome(false));
    EXPECT_NE(uitest::find<RechargeTipLayer>(scene.get()), nullptr) << "a gold option too";
    EXPECT_TRUE(dialog->parent()) << "the dialog stays";
    EXPECT_TRUE(dialog->buyButton()->isEnabled()) << "the player may try again";
    // Stored items are asked for only after a success; nothing was bought here.
    EXPECT_TRUE(sent<PlayerGetStoreEquipment>(flushToPeer()).empty());
}

TEST_F(LotteryBuyTest, TheStoredTicketRowBecomesTheChancesAndTheDialogCloses) {
    reply(outcome(true));
    const auto asked = sent<PlayerGetStoreEquipment>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].storeType, Lottery_Buy::kStoreType);
    // The ticket is the second row on purpose. Matched by item id, 284 gives 7 chances; taking the
    // first row would give 9.
    reply(stored({26, 284}, {9, 7}));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->heart, 7);
    EXPECT_FALSE(dialog->parent()) << "closed by the stored items";
}

TEST_F(LotteryBuyTest, StoredItemsWithoutATicketLeaveTheChancesAndStillClose) {
    reply(outcome(true));
    flushToPeer();
    // One id and no counts: the missing entry must not be read, the chances stay at 2, and the
    // dialog closes all the same.
    reply(stored({26}, {}));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->heart, 2);
    EXPECT_FALSE(dialog->parent());
}

} // namespace
