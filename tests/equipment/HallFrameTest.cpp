// The frame that every hall screen stands on, through a small screen of one material slot:
// the list fills the grid by tab, a material moves into a slot and back whatever tab shows, a
// new list empties the slots, and an empty slot offers its material or names it.
#include "HallFixture.h"

#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "equipment/hall/Scene_SelectStrengthen.h"
#include "equipment/hall/StrengthenFrame.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/TouchableSprite.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/ShopRules.h"
#include "widgets/Shop_Buy.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

using halltest::row;

/// A hall screen with one holy-stone slot, which takes whatever material is tapped.
class OneSlotScreen : public StrengthenFrame {
public:
    // The frame is built for kStrengthen, so the rules of that screen apply: without a remembered
    // tab it opens on tab 0, where a row of kind 0 such as item 1001 is listed.
    OneSlotScreen() : StrengthenFrame(pq::hall::kStrengthen) {}
    static Ptr<OneSlotScreen> node() { return Ptr<OneSlotScreen>::adopt(new OneSlotScreen()); }
    TouchableSprite* slot = nullptr;
    void onItemListArrived() override {
        // Lists arrive more than once in a test, while the slot is built at the first arrival and
        // then kept. Built again each time, a second sprite would cover the first at the same
        // place, and the tests' pointer would move to the new one.
        if (!slot) {
            slot = addPositionTouchableSprite(kCellPicture, eng::Vec2(230, 294));
            // The purchase type is what an empty slot offers or names when tapped. It does not
            // restrict what may be placed, since processItemClick passes on whatever cell was
            // tapped.
            slot->setPurchaseType(pq::hall::kHolyStoneType);
            // The callback captures the screen as a bare pointer. The weak lifeline next to it is
            // asked first, so a tap that comes after the screen is gone leaves the pointer
            // untouched.
            pq::WeakLifeline weak = lifeline();
            slot->setTouchCallback(
                [this, weak](TouchableSprite* tapped, void*) {
                    if (pq::alive(weak)) onPositionTouchableSpriteClick(tapped);
                },
                nullptr);
        }
        // It stands outside the condition so that a later list also refreshes a slot that already
        // exists. A slot left with its first stock would go on naming a holy stone that the new
        // list no longer has.
        giveStock(slot);
    }
    // No kind, level or duplicate check stands between the tap and the slot, so the tests see the
    // frame's own bookkeeping without the rules of a real screen.
    void processItemClick(TouchableSprite* cell) override { dealClickOtherItem(cell, slot); }
};

class HallFrameTest : public halltest::HallScreenTest<OneSlotScreen> {
protected:
    // Row 0 is a weapon, row 1 is item 9 with the given count and row 2 is one item 16, the holy
    // stone. Tags and counts below use these row numbers, so a change of order here changes what
    // the tests check.
    void deliverList(int32_t stones) {
        StrengthenGetItemListOk list;
        list.appendRow(row(1001, 0, 0, 1));
        list.appendRow(row(9, 6, 1, stones));
        list.appendRow(row(16, 6, 3, 1));
        deliver(std::move(list));
    }
    // The argument is a row of the whole list, not a place in the grid: with the materials shown,
    // cellOf(1) is the first cell, because row 0 stands on the weapons tab.
    TouchableSprite* cellOf(int r) { return screen->gridCell(r); }
    /// The hall's buy dialog of a material as the prompt's OK opens it, its price request taken.
    Shop_Buy* openBuyDialog(int type) {
        // The type is a static member shared by the frames, so it has to be set before the answer
        // 2 opens the dialog. The flush then drops the price request, and a caller gets null if no
        // Shop_Buy stands under the tag.
        StrengthenFrame::m_buyType = type;
        screen->goldReplaceAnswer(2);
        frames(1);
        flushToPeer();
        return dynamic_cast<Shop_Buy*>(
            eng::Director::instance().runningScene()->childByTag(StrengthenFrame::kBuyDialogTag));
    }
    // at() throws on a row outside the list, a negative one included because the cast makes it
    // huge, so a wrong row ends the test instead of reading stray memory.
    int32_t count(int r) { return screen->itemList().counts.at(static_cast<size_t>(r)); }
};

TEST_F(HallFrameTest, TheGridShowsTheTabsRowsAndPadsTheLines) {
    const auto pairs = sentPairs();
    // This is read before the test delivers a list, so the pair must have gone out while the
    // screen was being set up.
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{80, 13}), pairs.end());
    deliverList(2);
    std::vector<TouchableSprite*> cells = screen->gridCells();
    // One weapon is listed, yet the grid is padded to nine cells. A filled cell carries its row as
    // tag, and a padding cell carries -1.
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0]->tag(), 0);
    EXPECT_EQ(cells[1]->tag(), -1);
    screen->onChangeItemSheet(pq::hall::kMaterialsTab);
    frames(2);
    cells = screen->gridCells();
    ASSERT_EQ(cells.size(), 9u);
    // Rows 1 and 2 fill the first two cells. The tags stay list rows and do not restart at 0 for
    // the tab, which is how a tap finds its row.
    EXPECT_EQ(cells[0]->tag(), 1);
    EXPECT_EQ(cells[1]->tag(), 2);
    EXPECT_NE(cells[0]->childByTag(StrengthenFrame::kCountTag), nullptr);
}

TEST_F(HallFrameTest, AScreenOpenedOnTheMaterialsTabTakesThatTabsTutorialStep) {
    // Strengthening again after a purchase: the hint to open the materials tab moves on.
    WKVT_GLOBAL.equipmentOrigin = 14;
    Ptr<OneSlotScreen> again = OneSlotScreen::node();
    // The remembered tab is set before addChild, so the screen already knows it when it comes on
    // stage and chooses its opening tab.
    again->setRememberedTab(pq::hall::kMaterialsTab);
    scene->addChild(again);
    frames(2);
    EXPECT_EQ(again->currentTab(), pq::hall::kMaterialsTab);
    EXPECT_EQ(WKVT_GLOBAL.equipmentOrigin, 15);
}

TEST_F(HallFrameTest, AUnitGoesBackToItsOwnRowWhateverTabShows) {
    deliverList(2);
    screen->onChangeItemSheet(pq::hall::kMaterialsTab);
    frames(2);
    screen->onItemClick(cellOf(1));
    // Placing takes one unit from the row at once: 2 becomes 1 with no message from the server.
    EXPECT_EQ(count(1), 1);
    EXPECT_TRUE(StrengthenFrame::isSelectedItemInPosition(screen->slot));
    // Emptied while the weapons show, the slot still gives its stone back.
    screen->onChangeItemSheet(pq::hall::kWeaponsTab);
    frames(2);
    // The slot's tag holds row 1, where the unit came from, so the return works by row although
    // the weapons tab shows no cell for it. Afterwards the tag is -1, the mark of an empty slot.
    screen->onPositionTouchableSpriteClick(screen->slot);
    EXPECT_EQ(count(1), 2);
    EXPECT_FALSE(StrengthenFrame::isSelectedItemInPosition(screen->slot));
    EXPECT_EQ(screen->slot->tag(), -1);
}

TEST_F(HallFrameTest, TheLastUnitHidesItsCellUntilTheSlotGivesItBack) {
    deliverList(1);
    screen->onChangeItemSheet(pq::hall::kMaterialsTab);
    frames(2);
    screen->onItemClick(cellOf(1));
    frames(2);
    // At count 0 the row stays in the list and its cell stays in the grid with its children
    // hidden. Removing the row would shift the later ones and make the tags held by slots point at
    // other items.
    EXPECT_EQ(count(1), 0);
    EXPECT_FALSE(StrengthenFrame::isNodeChildrenIsVisible(cellOf(1)));
    screen->onPositionTouchableSpriteClick(screen->slot);
    frames(2);
    EXPECT_EQ(count(1), 1);
    EXPECT_TRUE(StrengthenFrame::isNodeChildrenIsVisible(cellOf(1)));
}

TEST_F(HallFrameTest, ANewListEmptiesTheSlotsSoTheyNameNoStaleRow) {
    deliverList(2);
    screen->onChangeItemSheet(pq::hall::kMaterialsTab);
    frames(2);
    screen->onItemClick(cellOf(1));
    ASSERT_EQ(screen->slot->tag(), 1);
    // The list comes again, its rows in another order.
    StrengthenGetItemListOk list;
    // Row 1 was item 9 and is now the weapon. A slot that kept its tag of 1 would hand its stone
    // back to the weapon's count.
    list.appendRow(row(16, 6, 3, 1));
    list.appendRow(row(1001, 0, 0, 1));
    deliver(std::move(list));
    EXPECT_FALSE(StrengthenFrame::isSelectedItemInPosition(screen->slot));
    EXPECT_EQ(screen->slot->tag(), -1);
    EXPECT_TRUE(screen->hiddenRows().empty());
}

TEST_F(HallFrameTest, AnEmptySlotNamesAnOwnedMaterialAndOffersAMissingOne) {
    deliverList(2);
    // A holy stone is owned: the player is told to pick it, nothing is sent.
    sentPairs();
    screen->onPositionTouchableSpriteClick(screen->slot);
    EXPECT_TRUE(noticeSays("You have Holy stone: pick it from the grid on the right."));
    // The tap records the slot's material even when the player owns it and no purchase is offered.
    EXPECT_EQ(StrengthenFrame::m_buyType, pq::hall::kHolyStoneType);
    // Without one the purchase is offered.
    StrengthenGetItemListOk list;
    // With the weapon alone in the list, the same slot that named its material a moment ago must
    // now offer it.
    list.appendRow(row(1001, 0, 0, 1));
    deliver(std::move(list));
    screen->onPositionTouchableSpriteClick(screen->slot);
    frames(1);
    EXPECT_NE(uitest::find<RechargeTipLayer>(scene.get()), nullptr);
    // This covers both taps, since the messages were last taken before the first one. The offer is
    // a prompt and asks the server for nothing yet.
    EXPECT_TRUE(sentPairs().empty());
}

} // namespace

namespace {

TEST_F(HallFrameTest, TheHallsBuyDialogSellsTheStarStoneWithTheRequestOfItsShopKind) {
    // An exchange sends the chosen option's second id column alone; a buy and a promotion send
    // the second, then the first.
    struct Case {
        int shopKind;
        // Used for the ordinary and promotion kinds, which send the same message type under 3 and
        // 9, so the search needs the number. The exchange request is found by its own type.
        uint8_t sub;
    };
    StrengthenFrame::m_buyType = pq::hall::kStarStoneType;
    for (const Case& c : {Case{pq::shop::kOrdinaryShop, 3}, Case{pq::shop::kExchangeShop, 5},
                          Case{pq::shop::kPromotionShop, 9}}) {
        SCOPED_TRACE(c.shopKind);
        // Bytes of the previous round are dropped here, so that exactly one price request can be
        // expected after the dialog opens.
        flushToPeer();
        screen->openMaterialBuyDialog(c.shopKind);
        frames(1);
        auto* dialog = dynamic_cast<Shop_Buy*>(
            eng::Director::instance().runningScene()->childByTag(StrengthenFrame::kBuyDialogTag));
        ASSERT_NE(dialog, nullptr);
        auto asked = uitest::sent<TrateGetItemPrice>(flushToPeer());
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].itemId, 438) << "the rising-star stone's shop item";
        EXPECT_EQ(asked[0].buyMode, c.shopKind);
        TrateGetItemPriceOk prices;
        // One option is described, so each column below has one entry. Price type 1 is gold, and
        // 3000 is both the price and the full price, so the option carries no discount.
        prices.optionCount = 1;
        prices.itemIds = {438};
        prices.optionIds = {4381};
        prices.days = {-1};
        prices.counts = {-1};
        prices.priceTypes = {1};
        prices.goldPrices = prices.goldFullPrices = {3000};
        prices.ticketPrices = prices.ticketFullPrices = prices.medalPrices =
            prices.medalFullPrices = {0};
        deliver(std::move(prices));
        // The reply has to arrive before the tap: without options the button stays off, and the
        // tap would prove nothing about the request.
        ASSERT_TRUE(dialog->buyButton()->isEnabled());
        tap(centreOf(dialog->buyButton()));
        frames(1);
        const std::vector<uint8_t> bytes = flushToPeer();
        if (c.shopKind == pq::shop::kExchangeShop) {
            auto swaps = uitest::sent<TrateBuyExchange>(bytes);
            ASSERT_EQ(swaps.size(), 1u);
            EXPECT_EQ(swaps[0].optionIds, std::vector<int32_t>{4381});
            // The two requests exclude each other; an exchange that also sent a normal purchase
            // would ask for the item twice.
            EXPECT_TRUE(uitest::sent<TrateBuyItems>(bytes).empty());
        } else {
            auto buys = uitest::sent<TrateBuyItems>(bytes, c.sub);
            ASSERT_EQ(buys.size(), 1u);
            EXPECT_EQ(buys[0].quantity, 1);
            EXPECT_EQ(buys[0].optionIds, std::vector<int32_t>{4381});
            EXPECT_EQ(buys[0].itemIds, std::vector<int32_t>{438});
        }
        // The next round looks the dialog up by the same tag, so one left on stage could be found
        // in place of the new one.
        dialog->removeFromParent(true);
    }
}

TEST_F(HallFrameTest, TheHallsDiscountNoteReadsTheLastOptionInTheFirstOptionsCurrency) {
    // A gold option, then a diamond option: the note compares the diamond option's gold prices.
    struct Case {
        int32_t lastGold, lastGoldFull, lastTickets, lastTicketsFull;
        bool note;
    };
    WKVT_GLOBAL.account.actorInfo->vipLevel = 1;
    // The first option is of type 1, gold, so the last option's gold columns are compared. In the
    // first case 2700 is below 3000 and the note shows. In the second, gold is 3000 of 3000 and
    // there is no note, although the last option's own tickets fell from 30 to 27.
    for (const Case& c : {Case{2700, 3000, 30, 30, true}, Case{3000, 3000, 27, 30, false}}) {
        SCOPED_TRACE(c.note);
        Shop_Buy* dialog = openBuyDialog(pq::hall::kHolyStoneType);
        ASSERT_NE(dialog, nullptr);
        TrateGetItemPriceOk prices;
        prices.optionCount = 2;
        prices.itemIds = {16, 16};
        prices.optionIds = {161, 162};
        prices.days = prices.counts = {-1, -1};
        prices.priceTypes = {1, 0};
        // The first option is never discounted, 1000 of 1000 and 10 of 10, so a note can come from
        // the last option alone.
        prices.goldPrices = {1000, c.lastGold};
        prices.goldFullPrices = {1000, c.lastGoldFull};
        prices.ticketPrices = {10, c.lastTickets};
        prices.ticketFullPrices = {10, c.lastTicketsFull};
        prices.medalPrices = prices.medalFullPrices = {0, 0};
        deliver(std::move(prices));
        EXPECT_EQ(dialog->discountNote() != nullptr, c.note);
        dialog->removeFromParent(true);
    }
}

TEST_F(HallFrameTest, AnEmptyPriceListLeavesTheHallsBuyButtonOff) {
    Shop_Buy* dialog = openBuyDialog(pq::hall::kHolyStoneType);
    ASSERT_NE(dialog, nullptr);
    // A default reply holds no options. The dialog must accept it, keep its list empty and leave
    // nothing that could be bought.
    deliver(TrateGetItemPriceOk{});
    EXPECT_TRUE(dialog->options().empty());
    EXPECT_FALSE(dialog->buyButton()->isEnabled());
    dialog->removeFromParent(true);
}

TEST_F(HallFrameTest, AFailedPurchaseOffersARechargeOnlyToAFrameOfItsOwnScene) {
    for (int mode : {StrengthenFrame::kSceneEntry, StrengthenFrame::kLayerEntry}) {
        SCOPED_TRACE(mode);
        // Both modes get the same refusal; the entry mode alone decides whether the recharge
        // prompt may appear over the scene.
        screen->setEntryMode(mode);
        TrateBuyItemsOk refused;
        refused.success = false;
        deliver(std::move(refused));
        EXPECT_EQ(uitest::find<RechargeTipLayer>(scene.get()) != nullptr,
                  mode == StrengthenFrame::kSceneEntry);
        // The prompts of the first round are cleared because the second expects none, and a
        // leftover would be taken for a new one.
        while (RechargeTipLayer* prompt = uitest::find<RechargeTipLayer>(scene.get()))
            prompt->removeFromParent(true);
    }
}

TEST_F(HallFrameTest, OverAnotherSceneTheFrameAndTheHallCloseOnlyThemselves) {
    screen->setEntryMode(StrengthenFrame::kLayerEntry);
    screen->onReturnClick();
    EXPECT_EQ(screen->parent(), nullptr);
    // The local Ptr keeps the hall alive after it has left the scene, so its parent can still be
    // read below.
    eng::Ptr<Scene_SelectStrengthen> hall = Scene_SelectStrengthen::node();
    // The mode is set before the hall joins the scene. In layer mode closing detaches the hall,
    // and the running scene stays the one the test made.
    hall->SetStrengIndex(Scene_SelectStrengthen::kLayerMode);
    scene->addChild(hall);
    frames(2);
    hall->onCloseClick();
    EXPECT_EQ(hall->parent(), nullptr);
    EXPECT_EQ(eng::Director::instance().runningScene(), scene.get()) << "no scene change";
}

TEST_F(HallFrameTest, TheGuidedTutorialEntersStrengtheningFromTheHall) {
    // This is a reference, not a copy, so the steps read below are the ones the hall writes into
    // the global.
    kvt_global& g = WKVT_GLOBAL;
    g.teachRunning = true;
    g.teachStep = 22;
    eng::Ptr<Scene_SelectStrengthen> hall = Scene_SelectStrengthen::node();
    scene->addChild(hall);
    frames(2);
    // Another card changes nothing; the strengthening card takes the guide on.
    hall->onClickEnter(pq::hall::kMosaic);
    EXPECT_EQ(g.teachStep, 22);
    hall->onClickEnter(pq::hall::kStrengthen);
    EXPECT_EQ(g.teachStep, 23);
}

} // namespace
