// The stone-merging and transfer screens on stage: what a tap puts where and what the screen
// refuses with which notice, the rate and price they show, and the requests they send.
#include "GemScreensTestSupport.h"

#include "base/Format.h"
#include "core/kvt_global.h"
#include "engine/Menu.h"
#include "equipment/merge/Scene_Merge.h"
#include "equipment/transfer/Scene_Transfer.h"
#include "protocol/account/AccountMessages.h"

namespace {

using gemtest::row;
namespace hall = pq::hall;

pq::StrengthenItemRow stone(int32_t id, int32_t count, int32_t rate, int32_t into,
                            int32_t subKind = 1) {
    // The rate is in hundredths of a percent, so 3000 is 30 %. column16 is the item that a merge
    // yields, and stones with different values there do not go together.
    pq::StrengthenItemRow r = row(id, 6, subKind, count);
    r.column14 = rate;
    r.column16 = into;
    return r;
}

class MergeScreenTest : public gemtest::ScreenTest<Scene_Merge> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        prices();
        // The price reply comes before any stone is placed, and 500 is what the price label and
        // the gold check below work with.
        StrengthenGetConsumeInfoOk price;
        price.cost = 500;
        deliver(std::move(price));
        // 0 stone x3, 1 another stone, 2 a top-level stone, 3-6 four fragments, 7 adhesive.
        list({stone(9, 3, 3000, 10), stone(11, 2, 2000, 12), stone(13, 2, 0, 13),
              stone(1401, 2, 2500, 10, 7), stone(1402, 1, 2500, 10, 7), stone(1403, 1, 2500, 10, 7),
              stone(1404, 1, 2500, 10, 7), row(24, 7, 2, 2)});
        tab(hall::kMaterialsTab);
        // The messages of the set-up are taken here, so a test finds only what its own taps send.
        sentMessages();
    }
    bool enabled() { return screen->mergeButton()->isEnabled(); }
};

TEST_F(MergeScreenTest, TwoStonesShowTheRateAndTheAdhesiveRaisesIt) {
    tapRow(0);
    EXPECT_FALSE(enabled()) << "one stone alone";
    EXPECT_EQ(text(screen->rateLabel()), "0.00%");
    tapRow(0);
    EXPECT_TRUE(enabled());
    // Two stones of 3000 make 6000, and 5 % of the 4000 still lacking to 10000 adds 200: 6200
    // shows as 62.00%.
    EXPECT_EQ(text(screen->rateLabel()), "62.00%");
    EXPECT_EQ(text(screen->priceLabel()), "500");
    EXPECT_EQ(count(0), 1) << "each stone placed takes a unit";
    tapRow(7);
    EXPECT_EQ(text(screen->rateLabel()), "90.50%") << "9000 + 1000 x 5 %";
    tapRow(7);
    EXPECT_TRUE(noticed("E_STRENGTHEN_SELECTEDADHESIVE"));
    screen->onMergeActionClick();
    frames(2);
    const auto merges = sent<StrengthenMerge>();
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].targetItemId, -1);
    // One adhesive and two stones are listed unit by unit, so item 9 appears twice and no count is
    // sent.
    EXPECT_EQ(merges[0].materialIds, (std::vector<int32_t>{24, 9, 9})) << "the adhesive first";
    EXPECT_EQ(merges[0].replaceWithGold, 0);
    // The button stays off while the request is open, which keeps a second tap from asking for the
    // same merge again.
    EXPECT_FALSE(enabled()) << "until the answer";
}

TEST_F(MergeScreenTest, RefusalsNameTheirReasonAndPlaceNothing) {
    struct Case {
        std::vector<int> taps;
        const char* key;
    };
    // The taps are list rows. Row 2 yields itself, 13, and so is top-level, while rows 0 and 1
    // yield 10 and 12. Row 3 has two units, so its second tap is refused by the rule and not for
    // lack of stock. Rows 3 to 6 fill all four positions before the fifth tap.
    const Case cases[] = {
        {{2}, "E_STONE_TOP_LEVEL"},                   // a top-level stone first
        {{0, 1}, "E_STRENGTHEN_SAMELEVELSTONE"},      // stones of different results
        {{3, 3}, "E_MERGE_ELSESTONE"},                // the same fragment twice
        {{3, 1}, "E_MERGE_SAMESTONE"},                // a stone after a fragment
        {{3, 4, 5, 6, 0}, "E_STRENGTHEN_NOADDSTONE"}, // a fifth stone
    };
    for (const Case& c : cases) {
        // Each round starts with empty positions. Emptying them also gives the units back to their
        // rows, so an earlier case cannot leave a later one short of stones.
        for (int i = 0; i < 4; ++i)
            if (StrengthenFrame::isSelectedItemInPosition(screen->position(i)))
                screen->onPositionTouchableSpriteClick(screen->position(i));
        frames(2);
        noticed("");
        for (int r : c.taps)
            tapRow(r);
        EXPECT_TRUE(noticed(c.key)) << c.key << " after " << c.taps.size() << " taps";
    }
    // Fragments are not multiplied by their count: four of 2500 make 2875.
    for (int i = 0; i < 4; ++i)
        if (StrengthenFrame::isSelectedItemInPosition(screen->position(i)))
            screen->onPositionTouchableSpriteClick(screen->position(i));
    frames(2);
    for (int r : {3, 4, 5, 6})
        tapRow(r);
    // The four fragments count as one rate of 2500, and 5 % of the remaining 7500 adds 375.
    EXPECT_EQ(text(screen->rateLabel()), "28.75%");
}

TEST_F(MergeScreenTest, AnEmptiedFirstPositionMergesNothingUntilAMatchingStoneFillsIt) {
    tapRow(0);
    tapRow(0);
    tapRow(0);
    ASSERT_TRUE(enabled());
    // The first position holds the reference stone. The two stones left behind still have rates,
    // but without it the chance is 0 and the button is off.
    screen->onPositionTouchableSpriteClick(screen->position(0));
    frames(2);
    EXPECT_FALSE(enabled()) << "no reference stone";
    EXPECT_EQ(screen->calculateMergeSuccessRate(), 0);
    tapRow(1);
    EXPECT_TRUE(noticed("E_STRENGTHEN_SAMELEVELSTONE")) << "the others decide what may refill it";
    // All three units were placed, so this tap uses the one that came back when the position was
    // emptied.
    tapRow(0);
    EXPECT_TRUE(enabled());
    EXPECT_EQ(text(screen->rateLabel()), "90.50%") << "three stones of 3000";
}

TEST_F(MergeScreenTest, MissingGoldOffersDiamondsAndARefusalKeepsTheStones) {
    // Diamonds have to cover the whole price and not just the gold that is short. The 400 lacking
    // would need 4 diamonds, which the player has, but 500 needs 5.
    WKVT_GLOBAL.account.actorInfo->gold = 100;
    WKVT_GLOBAL.account.actorInfo->ticket = 4;
    tapRow(0);
    tapRow(0);
    screen->onMergeActionClick();
    frames(2);
    EXPECT_TRUE(sent<StrengthenMerge>().empty()) << "4 diamonds do not cover 500 gold at 100";
    RechargeTipLayer* box = onStage<RechargeTipLayer>();
    ASSERT_NE(box, nullptr) << "the not-enough box";
    EXPECT_EQ(box->buttonKind(), RechargeTipLayer::kRechargeButton);
    box->removeFromParent(true);
    // Nothing was sent and the stones are still placed, so with enough gold a second click is all
    // it takes.
    WKVT_GLOBAL.account.actorInfo->gold = 1000;
    screen->onMergeActionClick();
    frames(2);
    ASSERT_EQ(sent<StrengthenMerge>().size(), 1u);
    refuse(81, 3);
    EXPECT_FALSE(enabled());
    // Two of three units remain in the slots after the refusal, so the list must go on counting
    // one.
    EXPECT_EQ(count(0), 1) << "the stones stay placed, their units taken";
}

class TransferScreenTest : public gemtest::ScreenTest<Scene_Transfer> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        prices();
        // Rows 0 and 2 have equal levels, row 1 has level 0 and the other weapon kind, and row 3
        // is an outfit item. The tests tap these row numbers.
        pq::StrengthenItemRow weaponA = row(1001, 0, 0, 1), weaponB = row(1002, 1, 0, 1),
                              weaponC = row(1003, 0, 0, 1), cap = row(3001, 4, 1, 1);
        weaponA.strengthenLevel = 5;
        weaponB.strengthenLevel = 0;
        weaponC.strengthenLevel = 5;
        cap.strengthenLevel = 3;
        list({weaponA, weaponB, weaponC, cap});
        sentMessages();
    }
};

TEST_F(TransferScreenTest, ALowerItemOfTheTypeTakesTheLevelForDiamonds) {
    tapRow(0);
    tapRow(2);
    EXPECT_FALSE(screen->transferButton()->isEnabled()) << "equal levels";
    EXPECT_EQ(screen->price(), 0);
    // Emptying the target lets the next tap fill it while the source keeps row 0.
    screen->onWeaponPositionClick(screen->targetSlot());
    frames(1);
    tapRow(1);
    EXPECT_TRUE(screen->transferButton()->isEnabled()) << "weapon kinds 0 and 1";
    EXPECT_EQ(screen->price(), 300);
    tapRow(2);
    EXPECT_EQ(screen->targetSlot()->tag(), 1) << "a third item changes nothing";
    // One diamond short of the price sends nothing, and exactly 300 passes: the check is not
    // strict.
    WKVT_GLOBAL.account.actorInfo->ticket = 299;
    screen->onTransferActionClick();
    frames(2);
    EXPECT_TRUE(sent<StrengthenChangeProperty>().empty());
    WKVT_GLOBAL.account.actorInfo->ticket = 300;
    screen->onTransferActionClick();
    frames(2);
    const auto transfers = sent<StrengthenChangeProperty>();
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].fromItemId, 1001);
    EXPECT_EQ(transfers[0].toItemId, 1002);
    // The player empties the slots before the answer: the answer still moves the levels.
    screen->onWeaponPositionClick(screen->sourceSlot());
    deliver(StrengthenChangePropertyOk{});
    // The levels of rows 0 and 1 go from 5 and 0 to 0 and 5 although the source slot is empty by
    // now. The pair therefore has to be remembered from the request and cannot be read from the
    // slots.
    EXPECT_EQ(screen->itemList().strengthenLevels[1], 5);
    EXPECT_EQ(screen->itemList().strengthenLevels[0], 0);
}

using MergeTutorialTest = gemtest::ScreenTest<Scene_Merge>;

// Built on the plain ScreenTest and not on MergeScreenTest, whose SetUp would already have
// delivered a price and a list before the steps begin.
TEST_F(MergeTutorialTest, TheHallsMergeHintLeadsOnAndTheListFinishesItsNoviceTask) {
    // The hall's hint of the merge card leaves the step at 17 when the card is entered.
    playFeatureSteps(Scene_Merge::kTutorialStep, Scene_Merge::kTutorialNextStep,
                     stone(9, 3, 3000, 10), 171, -150);
}

TEST_F(TransferScreenTest, AnItemOfAnotherTypeEmptiesBothSlots) {
    tapRow(0);
    tapRow(1);
    // The cap is listed on the outfit tab, so the tab has to change before its row can be tapped.
    // The weapons stay in their slots meanwhile.
    tab(hall::kOutfitTab);
    tapRow(3);
    // The tapped cap becomes the new source. With no target there is nothing to transfer, and the
    // cost falls back to 0.
    EXPECT_EQ(screen->sourceSlot()->tag(), 3);
    EXPECT_FALSE(StrengthenFrame::isSelectedItemInPosition(screen->targetSlot()));
    EXPECT_EQ(text(screen->costLabel()),
              Format(lookupClientText("E_NOTIFY_STREANTH_NEEDDIAMOND"), int64_t{0}));
}

} // namespace
