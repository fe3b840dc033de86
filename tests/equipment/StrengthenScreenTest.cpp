// The strengthening screen against a loopback server: the replies that build it, the rate and
// preview of what sits in the slots, the gold check with its diamond offer, the result applied
// to the item the request named, and what a refusal leaves.
#include "HallFixture.h"

#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "equipment/strengthen/Scene_Strengthen.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/TouchableSprite.h"
#include "ui/WDialog.h"
#include "widgets/RechargeTipLayer.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

using halltest::row;

// Each test calls open() to bring the screen up, fills the slots through placeWeapon and
// placeStones, then checks labels, list columns or the bytes sent. The replies of open() fix the
// list that the row numbers below refer to: 0 is the weapon under test, 1 a pile of four stones, 2
// one holy stone, 3 a weapon already at level 12.
class StrengthenScreenTest : public halltest::HallScreenTest<Scene_Strengthen> {
protected:
    /// Prices with a gold-per-diamond rate ("" leaves the key out), then rates at every level:
    /// price 5000, stone 9 at 103, weapon growth 10 % a level.
    void open(const std::string& rate = "1000", int32_t weaponLevel = 0, int32_t vip = 0,
              int32_t community = 0) {
        SystemGetItemPriceAndVipOk prices;
        prices.priceJson = rate.empty() ? "{\"13\":800}" : "{\"26\":" + rate + "}";
        deliver(std::move(prices));
        StrengthenGetRateListOk rates;
        // Thirteen entries cover levels 0 to 12, so 12 is the top. Rates count in hundredths of a
        // percent: neighbouring levels differ by 1000, or 10 %, which on the weapon's attack of 40
        // makes 4 a level.
        for (int level = 0; level < 13; ++level) {
            rates.column1.push_back(level);
            rates.costs.push_back(5000);
            rates.weaponRates.push_back(1000 * (level + 1));
            rates.column4.push_back(103);
        }
        deliver(std::move(rates));
        StrengthenGetItemListOk list;
        list.vipLevel = vip > 0 ? 3 : 0;
        list.vipAddition = vip;
        list.communityAddition = community;
        // The order matters: gridCell() and the list columns are indexed by these rows whichever
        // tab is showing, so on the materials tab the stones are still cell 1 and the holy stone
        // cell 2.
        list.appendRow(row(1001, 0, 0, 1, weaponLevel));
        list.appendRow(row(9, 6, 1, 4, 0));
        list.appendRow(row(16, 6, 3, 1, 0));
        list.appendRow(row(1002, 0, 0, 1, 12));
        deliver(std::move(list));
        // The replies above make the screen send requests of its own; they are read here and
        // dropped.
        sentMessages();
    }
    // Does not change the tab, so tests call it before placeStones, which leaves the materials tab
    // showing.
    void placeWeapon(int r = 0) { screen->onItemClick(screen->gridCell(r)); }
    // Taps the same pile n times, each tap taking the next free slot. Calls add up: 2 and then 1
    // fill all three.
    void placeStones(int n) {
        screen->onChangeItemSheet(pq::hall::kMaterialsTab);
        frames(2);
        for (int i = 0; i < n; ++i)
            screen->onItemClick(screen->gridCell(1));
    }
    // Flushes everything pending but returns only the StrengthenMerge messages. A test that checks
    // several message types must flush once and filter the same bytes, as the tutorial test does.
    std::vector<StrengthenMerge> sentRequests() {
        return uitest::sent<StrengthenMerge>(flushToPeer());
    }
};

// Each reply triggers the next request: prices bring 81/5, rates bring 81/1. The list itself is
// not delivered here, so the button has nothing to work on and stays off.
TEST_F(StrengthenScreenTest, TheScreenIsBuiltFromThePricesThenTheRatesThenTheList) {
    SystemGetItemPriceAndVipOk prices;
    prices.priceJson = "{\"26\":1000}";
    deliver(std::move(prices));
    EXPECT_TRUE(screen->built());
    auto pairs = sentPairs();
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{81, 5}), pairs.end());
    deliver(StrengthenGetRateListOk{});
    pairs = sentPairs();
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{81, 1}), pairs.end());
    EXPECT_FALSE(screen->strengthenButton()->isEnabled());
}

TEST_F(StrengthenScreenTest, TheRateAndPreviewFollowWhatSitsInTheSlots) {
    // The additions are in hundredths of a percent too: 1000 shows as 10.0%, 500 as 5.0%, and
    // together they make the factor 1.15 used below.
    open("1000", 0, 1000, 500);
    EXPECT_EQ(screen->vipLabel()->string(), "10.0%");
    EXPECT_EQ(screen->communityLabel()->string(), "5.0%");
    placeWeapon();
    EXPECT_FALSE(screen->strengthenButton()->isEnabled()) << "no stone yet";
    EXPECT_EQ(screen->attackLine()->string(), "40 --> 44");
    EXPECT_EQ(screen->goldLabel()->string(), "5000");
    // Two stones at 103 each give 206. The product, 236.9, is cut to 236 and not rounded.
    placeStones(2);
    // 206 is below the threshold: 206 x 1.15.
    EXPECT_EQ(screen->rateLabel()->string(), "2.36%");
    // The third stone passes the threshold and brings in the second formula. The fraction is
    // dropped after each step: 793.55 becomes 793, and 911.95 becomes 911. Carrying 793.55 forward
    // would show 9.12%.
    placeStones(1);
    // 309 + 9691 x 0.05 = 793, then 793 x 1.15 = 911.
    EXPECT_EQ(screen->rateLabel()->string(), "9.11%");
    EXPECT_TRUE(screen->strengthenButton()->isEnabled());
    // A fourth stone finds no slot.
    screen->onItemClick(screen->gridCell(1));
    EXPECT_TRUE(noticeSays("All three stone slots are full."));
}

TEST_F(StrengthenScreenTest, AHolyStoneAloneIsNoStrengtheningAndTheTopLevelIsRefused) {
    open();
    // Row 3 is at level 12, the last one in the rate list, so the tap gives a notice and leaves
    // the slot empty.
    placeWeapon(3);
    EXPECT_TRUE(noticeSays("This item is at the top level already."));
    EXPECT_FALSE(StrengthenFrame::isSelectedItemInPosition(screen->equipmentSlot()));
    placeWeapon();
    screen->onChangeItemSheet(pq::hall::kMaterialsTab);
    frames(2);
    screen->onItemClick(screen->gridCell(2));
    EXPECT_TRUE(StrengthenFrame::isSelectedItemInPosition(screen->holySlot()));
    EXPECT_FALSE(screen->strengthenButton()->isEnabled());
}

TEST_F(StrengthenScreenTest, MissingGoldIsOfferedInDiamondsAndNothingIsSentUntilOk) {
    open("1000");
    WKVT_GLOBAL.account.actorInfo->gold = 100;
    // Exactly the price of the offer, so having just enough must count as enough; the next test
    // has one diamond less.
    WKVT_GLOBAL.account.actorInfo->ticket = 5;
    placeWeapon();
    placeStones(1);
    screen->onStrengthenActionClick();
    frames(1);
    RechargeTipLayer* offer = uitest::find<RechargeTipLayer>(scene.get());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->buttonKind(), 2);
    EXPECT_EQ(offer->messageLabel()->string(), "Short of Gold: pay 5 diamonds?");
    EXPECT_TRUE(sentRequests().empty());
    // The answers are given straight to the screen: 3 declines, 2 accepts. After declining, the
    // slots are still filled, so the same request can be accepted next.
    screen->goldReplaceAnswer(3);
    EXPECT_TRUE(sentRequests().empty()) << "declined";
    screen->goldReplaceAnswer(2);
    const std::vector<StrengthenMerge> sent = sentRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].targetItemId, 1001);
    EXPECT_EQ(sent[0].materialIds, (std::vector<int32_t>{9}));
    EXPECT_EQ(sent[0].replaceWithGold, 1);
    // The button goes off as soon as the request is out, before any answer arrives.
    EXPECT_FALSE(screen->strengthenButton()->isEnabled());
}

TEST_F(StrengthenScreenTest, TooFewDiamondsOrNoRateOffersOnlyTheRechargeBox) {
    for (const char* rate : {"1000", ""}) {
        SCOPED_TRACE(rate);
        // The framework sets the fixture up once per test, so each round closes the current screen
        // and builds a new one; the framework's own TearDown closes the last.
        TearDown();
        SetUp();
        open(rate);
        WKVT_GLOBAL.account.actorInfo->gold = 100;
        // 5000 gold at 1000 a diamond need 5; without a rate no offer can be made.
        WKVT_GLOBAL.account.actorInfo->ticket = 4;
        placeWeapon();
        placeStones(1);
        screen->onStrengthenActionClick();
        frames(1);
        RechargeTipLayer* box = uitest::find<RechargeTipLayer>(scene.get());
        ASSERT_NE(box, nullptr);
        // Kind 1 is the recharge box alone, where the diamond offer above was kind 2.
        EXPECT_EQ(box->buttonKind(), 1);
        EXPECT_TRUE(sentRequests().empty());
    }
}

TEST_F(StrengthenScreenTest, AFailureCostsTheRequestedItemALevelAboveFourUnlessHoly) {
    struct Case {
        int level;
        bool holy;
        int after;
    };
    // Level 5 is the lowest that loses a level and 4 the highest that does not; at 7 the holy
    // stone keeps the level.
    for (const Case& c : {Case{5, false, 4}, Case{4, false, 4}, Case{7, true, 7}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        open("1000", c.level);
        placeWeapon();
        placeStones(1);
        // Works only because placeStones left the materials tab showing.
        if (c.holy) screen->onItemClick(screen->gridCell(2));
        screen->onStrengthenActionClick();
        ASSERT_EQ(sentRequests().size(), 1u);
        // The player empties the slot before the answer: the answer is still the weapon's.
        screen->onWeaponPositionClick();
        StrengthenMergeOk failed;
        failed.success = false;
        deliver(std::move(failed));
        EXPECT_EQ(screen->itemList().strengthenLevels.at(0), c.after);
        // The attack follows the level: 5 to 4 gives 40 - 4 = 36, while an unchanged level leaves
        // 40.
        EXPECT_EQ(screen->itemList().extraAttacks.at(0), 40 + (c.after - c.level) * 4);
        // This layer presents failures as well, despite its name.
        EXPECT_NE(uitest::find<StrengthenSuccessLayer>(scene.get()), nullptr);
        // A failed attempt still uses up the stones, unlike a refusal, which leaves them in place.
        EXPECT_FALSE(StrengthenFrame::isSelectedItemInPosition(screen->stoneSlots()[0]));
    }
}

TEST_F(StrengthenScreenTest, ASuccessRaisesTheLevelAndTheItemStaysInItsSlot) {
    open("1000", 11);
    placeWeapon();
    placeStones(3);
    screen->onStrengthenActionClick();
    ASSERT_EQ(sentRequests().size(), 1u);
    StrengthenMergeOk done;
    done.success = true;
    deliver(std::move(done));
    EXPECT_EQ(screen->itemList().strengthenLevels.at(0), 12);
    EXPECT_EQ(screen->itemList().extraAttacks.at(0), 44);
    // The slot's tag is the list row of the item it holds, so 0 means the weapon is still there.
    EXPECT_EQ(screen->equipmentSlot()->tag(), 0);
    EXPECT_EQ(screen->itemList().counts.at(1), 1) << "three of the four stones are used";
    EXPECT_FALSE(screen->strengthenButton()->isEnabled()) << "level 12 is the top";
}

// A refusal is an error message, not a StrengthenMergeOk with success false: no result is applied,
// so the slots keep what they held.
TEST_F(StrengthenScreenTest, ARefusalLeavesTheMaterialsInTheirSlotsAndTheButtonOff) {
    open();
    placeWeapon();
    placeStones(2);
    screen->onStrengthenActionClick();
    ASSERT_EQ(sentRequests().size(), 1u);
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = 81;
    error.sub = 3;
    error.errorText = "Refused.";
    serve({error.peerDataToBytes()});
    frames(3);
    EXPECT_TRUE(StrengthenFrame::isSelectedItemInPosition(screen->stoneSlots()[1]));
    EXPECT_FALSE(screen->strengthenButton()->isEnabled());
}

TEST_F(StrengthenScreenTest, TheGuidedTutorialLeadsFromTheWeaponToTheStonesToTheCloseButton) {
    kvt_global& g = WKVT_GLOBAL;
    // The novice row of the guide's strengthening: task 7 on interface 200.
    novice({{7, 1, 200}, {8, 1, 171}});
    language("zh-Hans");
    // The guide's state must be in place before open(), since the lock is expected as soon as the
    // screen is built.
    g.teachRunning = true;
    g.teachStep = 23;
    // The guide's strengthening costs nothing: the short gold is not checked.
    g.account.actorInfo->gold = 0;
    open();
    EXPECT_TRUE(screen->guideNodes().shown()) << "the lock over the grid";
    placeWeapon();
    EXPECT_EQ(g.teachStep, 24);
    placeStones(2);
    // Opening the tab moves the step from 24 to 25; the two stones placed after it do not move it
    // again. Only the third, filling the last slot, does.
    EXPECT_EQ(g.teachStep, 25) << "the materials tab";
    placeStones(1);
    EXPECT_EQ(g.teachStep, 26) << "the last stone slot filled";
    screen->onStrengthenActionClick();
    // Flushed once, because three message types are looked for in the same bytes.
    const std::vector<uint8_t> bytes = flushToPeer();
    auto guided = uitest::sent<StrengthenGuideMerge>(bytes);
    ASSERT_EQ(guided.size(), 1u);
    EXPECT_EQ(guided[0].targetItemId, 1001);
    EXPECT_EQ(guided[0].materialIds, (std::vector<int32_t>{9, 9, 9}));
    EXPECT_TRUE(uitest::sent<StrengthenMerge>(bytes).empty());
    // Its novice row goes without a message; the other stays.
    EXPECT_TRUE(uitest::sent<TaskTiroFinish>(bytes).empty());
    EXPECT_EQ(WKVT_GLOBAL.account.noviceTasks->taskIds, std::vector<int32_t>{8});
    EXPECT_EQ(uitest::find<RechargeTipLayer>(scene.get()), nullptr);
    EXPECT_EQ(g.teachStep, 27);
    // In Chinese the bubble at the close button stands lower and smaller, once it has popped in.
    frames(40);
    auto* bubble = uitest::find<WDialog>(screen.get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->dialogPosition(), eng::Vec2(480, 495));
    EXPECT_FLOAT_EQ(bubble->scale(), 0.8f);
    // The close button now ends the guide instead of going back to the hall.
    screen->onReturnClick();
    EXPECT_FALSE(g.teachRunning);
    EXPECT_EQ(g.teachStep, 40);
    EXPECT_FALSE(screen->guideNodes().shown());
}

} // namespace

namespace {

// Calls the layer's two static rules directly, without a screen. The level passed to losesLevel is
// the one before the attempt, so 5 loses and 4 does not, matching the screen test above.
TEST(StrengthenOverlay, ItEndsWithTheLostLevelNoticeOrTheNewSkillBoxAsTheResultSays) {
    // Levels 6 and 10 give a weapon a skill; armour and other levels none.
    for (auto [weapon, level, offers] :
         {std::tuple{true, 6, true}, {true, 10, true}, {true, 7, false}, {false, 6, false}})
        EXPECT_EQ(StrengthenSuccessLayer::offersSkill(weapon, level), offers) << level;
    // A failure from above level 4 without a holy stone is the one that costs a level.
    for (auto [success, holy, before, loses] : {std::tuple{false, false, 5, true},
                                                {false, false, 4, false},
                                                {false, true, 9, false},
                                                {true, false, 9, false}})
        EXPECT_EQ(StrengthenSuccessLayer::losesLevel(success, holy, before), loses) << before;
}

} // namespace
