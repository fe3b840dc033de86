// The star, recast and gem inlay screens on stage: the step and its gates, the locks a recast
// sends, and the holes' candidates, prices and removal fee.
#include "GemScreensTestSupport.h"

#include "base/Format.h"
#include "core/kvt_global.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "equipment/mosaic/Scene_Mosaic.h"
#include "equipment/recast/Scene_Recast.h"
#include "equipment/star/Scene_UpStar.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/star/StarMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/RadioBox.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/Shop_Buy.h"

namespace {

using gemtest::row;
namespace hall = pq::hall;

// Entry 0 is the step from star 0 to 1, so an item of star 1 reads entry 1: a rate of 2000 shown
// as 20 %, and level 30. The attack rates are totals on the base attack and not increments: 1000
// gives 1100 at star 1 and 1300 at star 2.
StarGetStarsInfoOk starTable() {
    StarGetStarsInfoOk t;
    t.column1 = {0, 0, 0};
    t.successRates = {3000, 2000, 1000};
    t.costs = {1000, 2000, 4000};
    t.hpRates = {10, 20, 30};
    t.defenceRates = {10, 20, 30};
    t.attackRates = {10, 30, 60};
    t.requiredLevels = {5, 30, 40};
    return t;
}

class StarScreenTest : public gemtest::ScreenTest<Scene_UpStar> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        prices();
        pq::StrengthenItemRow weapon = row(1001, 0, 0, 1), top = row(1002, 0, 0, 1);
        weapon.attack = 1000;
        // 1100 is the base of 1000 with the 10 % of star 1, so the list and the table agree before
        // the step.
        weapon.extraAttack = 1100;
        weapon.starLevel = 1;
        top.starLevel = 3;
        pq::StrengthenItemRow lucky = row(15, 6, 2, 1);
        lucky.rateBonus = 2000;
        list({weapon, top, row(438, 6, 6, 2), lucky});
        sentMessages();
    }
};

TEST_F(StarScreenTest, WithoutTheTableNothingShowsAndNothingGoes) {
    tapRow(0);
    EXPECT_EQ(text(screen->stepLabel()), "? --> ?");
    tab(hall::kMaterialsTab);
    tapRow(2);
    // Weapon and stone are both placed, so the table is the one thing the button waits for. When
    // it arrives, the labels and the button follow without another tap.
    EXPECT_FALSE(screen->starButton()->isEnabled()) << "no star table yet";
    deliver(starTable());
    EXPECT_TRUE(screen->starButton()->isEnabled());
    EXPECT_EQ(text(screen->stepLabel()), "1 --> 2");
    EXPECT_EQ(text(screen->rateLabel()), "20%");
    EXPECT_EQ(text(screen->attributeLabel()), "1100 --> 1300");
    tapRow(3);
    // The lucky stone's bonus of 2000 is a factor of 1.2 on the rate and not 20 points on top: 20
    // % becomes 24 %.
    EXPECT_EQ(text(screen->rateLabel()), "24%") << "20 % cut first, then x 1.2";
    // Row 2 still has a unit left, so the refusal is about the occupied slot and not about the
    // stock.
    tapRow(2);
    EXPECT_TRUE(noticed("E_UPSTAR_SELECTEDUPSTARSTONE"));
}

using StarTutorialTest = gemtest::ScreenTest<Scene_UpStar>;

// The plain ScreenTest is the base here too, so no list has arrived before the steps are played.
TEST_F(StarTutorialTest, TheHallsHintReachesTheStarScreenAndTheListFinishesItsNoviceTask) {
    // The hall's hint of the strengthening card leaves the step at 12.
    playFeatureSteps(Scene_UpStar::kTutorialBuilt, Scene_UpStar::kTutorialPlaced,
                     row(1001, 0, 0, 1), 172, -200);
}

TEST_F(StarScreenTest, TheLevelGateAndTheTopGrade) {
    deliver(starTable());
    WKVT_GLOBAL.account.actorInfo->level = 20;
    tapRow(0);
    tab(hall::kMaterialsTab);
    tapRow(2);
    noticed("");
    screen->onStrengthenActionClick();
    frames(2);
    EXPECT_TRUE(sent<StarUpgrade>().empty()) << "star 1 needs level 30";
    // The level stays at 20, so the rebirth alone opens the gate.
    WKVT_GLOBAL.account.actorInfo->rebirthRank = 1;
    screen->onStrengthenActionClick();
    frames(2);
    const auto steps = sent<StarUpgrade>();
    ASSERT_EQ(steps.size(), 1u) << "a reborn player passes";
    EXPECT_EQ(steps[0].itemId, 1001);
    // -1 stands for no lucky stone, since none was placed.
    EXPECT_EQ(steps[0].extraItemId, -1);
    EXPECT_EQ(steps[0].replaceWithGold, 0);
    StarUpgradeResult result;
    // Result 0 is success. The screen then writes star 2 and the attack of 1300 into its own list,
    // without asking for a new one.
    result.result = 0;
    deliver(std::move(result));
    EXPECT_EQ(screen->itemList().starLevels[0], 2);
    EXPECT_EQ(screen->itemList().extraAttacks[0], 1300);
    EXPECT_FALSE(StrengthenFrame::isSelectedItemInPosition(screen->stoneSlot()))
        << "the stone is used up";
    tab(hall::kWeaponsTab);
    // Star 3 is the last the table leads to. The item is still placed, but the next step is
    // unknown and the button stays off.
    tapRow(1);
    EXPECT_TRUE(noticed("E_UPSTAR_WEAPONTOPGRADE"));
    EXPECT_EQ(text(screen->stepLabel()), "3 --> ?");
    EXPECT_FALSE(screen->starButton()->isEnabled());
}

class RecastScreenTest : public gemtest::ScreenTest<Scene_Recast> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        prices();
        pq::StrengthenItemRow strong = row(1001, 0, 0, 1), weak = row(1002, 0, 0, 1);
        // The strong weapon has level 6 and two graded attributes, the weak one level 5 and none.
        // Row 2 is the recast stone, row 3 the lasting lock and row 4 the single-use lock.
        strong.strengthenLevel = 6;
        strong.skillText1 = "Attack +2%";
        strong.skillGrade1 = 1;
        strong.skillId1 = 101;
        strong.skillText2 = "Crit +4%";
        strong.skillGrade2 = 3;
        strong.skillId2 = 103;
        weak.strengthenLevel = 5;
        list({strong, weak, row(17, 6, 4, 3), row(381, 8, 14, 1), row(531, 8, 14, 1)});
        sentMessages();
    }
    void place(int weapon) {
        tab(hall::kWeaponsTab);
        tapRow(weapon);
        tab(hall::kMaterialsTab);
        // The stone stays in its slot when the weapon changes, so it is tapped only if the slot is
        // empty. The tabs are switched because a row can be tapped only where it is listed.
        if (!StrengthenFrame::isSelectedItemInPosition(screen->stoneSlot())) tapRow(2);
    }
};

TEST_F(RecastScreenTest, LocksDecideWhatTheRecastSends) {
    place(1);
    screen->onRecastActionClick();
    frames(2);
    EXPECT_TRUE(noticed("E_NOENOUGH_RECAST"));
    EXPECT_TRUE(sent<StrengthenPurify_New>().empty());

    place(0);
    EXPECT_TRUE(screen->lockButton(0)->isVisible()) << "both attributes have a grade";
    // A lock button takes the lasting lock first: it is asked for before the recast.
    screen->onLockButtonCallback(2);
    EXPECT_EQ(screen->lockItem(), 381);
    EXPECT_EQ(screen->lockedAttribute(), 2);
    screen->onRecastActionClick();
    frames(2);
    const auto locks = sent<StrengthenLockSkill>();
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].skillId, 103);
    EXPECT_TRUE(sent<StrengthenPurify_New>().empty());
    // The recast waits for this answer and then goes out by itself, with no second click. Its
    // materials are the stone and after it the lock item.
    deliver(StrengthenLockSkillOk{});
    const auto recasts = sent<StrengthenPurify_New>();
    ASSERT_EQ(recasts.size(), 1u);
    EXPECT_EQ(recasts[0].materialIds, (std::vector<int32_t>{17, 381}));
    EXPECT_EQ(recasts[0].lockedSkillId, 103);
    EXPECT_TRUE(screen->lastingLock());
}

TEST_F(RecastScreenTest, ASingleUseLockGoesWithTheRecastAndIsHandedBackWithTheWeapon) {
    place(0);
    tapRow(4);
    // A lock placed from the grid starts on the first attribute, so the recast below names skill
    // 101. The unit leaves the list at once.
    EXPECT_EQ(screen->lockItem(), 531);
    EXPECT_EQ(count(4), 0);
    tapRow(3);
    EXPECT_TRUE(noticed("E_STRENGTHEN_USED_LOCK"));
    // Another weapon hands the placed lock back.
    tab(hall::kWeaponsTab);
    // The lock belongs to the weapon it was placed for. Without the hand-back its unit would be
    // lost, with no slot left to return it.
    tapRow(1);
    EXPECT_EQ(count(4), 1);
    EXPECT_EQ(screen->lockedAttribute(), 0);
    place(0);
    tapRow(4);
    screen->onRecastActionClick();
    frames(2);
    const auto recasts = sent<StrengthenPurify_New>();
    ASSERT_EQ(recasts.size(), 1u);
    EXPECT_EQ(recasts[0].materialIds, (std::vector<int32_t>{17, 531}));
    EXPECT_EQ(recasts[0].lockedSkillId, 101);
    StrengthenPurifyOk result;
    result.texts = {"Attack +2%", "Stamina +3%"};
    result.values = {1, 2};
    deliver(std::move(result));
    // 0 means no lock. This unit has been spent and does not go back to the list, unlike the one
    // given up by changing the weapon.
    EXPECT_EQ(screen->lockItem(), 0) << "the single-use lock is used up";
    EXPECT_EQ(screen->itemList().skillTexts2[0], "Stamina +3%");
}

class MosaicScreenTest : public gemtest::ScreenTest<Scene_Mosaic> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        prices();
        // Both prices come in the same message type with nothing but the cost set, so their order
        // tells them apart: first the inlay at 100, then the punch at 800.
        StrengthenGetConsumeInfoOk inlay, punch;
        inlay.cost = 100;
        punch.cost = 800;
        deliver(std::move(inlay));
        deliver(std::move(punch));
        pq::StrengthenItemRow weapon = row(1001, 0, 0, 1);
        // The three holes cover the three states: 0 is open and empty, 1 holds a gem and -1 is
        // locked.
        weapon.attackHoleState = 0;
        weapon.defendHoleState = 1;
        weapon.defendStoneName = "shopitems/gold.png";
        weapon.defendStoneLevel = 3;
        weapon.defendStoneKind = 12;
        weapon.defendStoneSubKind = 1;
        weapon.defendStoneValue = 25;
        weapon.specialHoleState = -1;
        pq::StrengthenItemRow attackGem = row(1102, 11, 1, 2), defendGem = row(1202, 12, 1, 1),
                              specialGem = row(1301, 13, 1, 1);
        // A gem's grade is carried in strengthenLevel, and the inlay price is worked out from it.
        attackGem.strengthenLevel = 2;
        attackGem.stoneValue = 70;
        defendGem.strengthenLevel = 2;
        defendGem.stoneValue = 60;
        specialGem.strengthenLevel = 1;
        list({weapon, attackGem, defendGem, specialGem, row(25, 6, 5, 2)});
        sentMessages();
        // The weapon goes into its slot first, as the gems tapped in the tests need holes to go
        // to. The materials tab then stays open for them.
        tapRow(0);
        tab(hall::kMaterialsTab);
    }
};

TEST_F(MosaicScreenTest, CandidatesPriceTheirGradesAndTheInlaySendsOnlyThem) {
    EXPECT_EQ(screen->getAttackPositionState(), 0);
    EXPECT_TRUE(screen->showsPicture(2)) << "the inlaid defend gem";
    tapRow(1);
    EXPECT_EQ(count(1), 1);
    tapRow(1);
    EXPECT_EQ(count(1), 1) << "the same gem twice changes nothing";
    tapRow(2);
    EXPECT_EQ(screen->price(), 400) << "grades 2 and 2 at 100";
    EXPECT_TRUE(screen->mosaicButton()->isEnabled());
    // This label belongs to the gem already inlaid, with its value of 25, and not to the candidate
    // with 60.
    EXPECT_EQ(text(screen->valueLabel(2, 0)), lookupClientText("E_FRIENDINFO_NEW_ARMOR") + "25↓");
    // With a candidate over the inlaid gem, a tap on the hole takes back the candidate and does
    // not ask about removal. The price falls by its grade, 2 x 100.
    screen->onHoleClick(2);
    EXPECT_EQ(count(2), 1) << "a tap on the candidate gives it back";
    EXPECT_EQ(screen->price(), 200);
    screen->onMosaicActionClick();
    frames(2);
    const auto inlays = sent<StrengthenMosaic>();
    ASSERT_EQ(inlays.size(), 1u);
    // The inlaid defend gem is not sent again: the request names new candidates alone.
    EXPECT_EQ(inlays[0].stoneIds, (std::vector<int32_t>{1102}));
    EXPECT_EQ(inlays[0].replaceWithGold, 0);
    deliver(StrengthenMosaicOk{});
    EXPECT_EQ(screen->itemList().attackHoleStates[0], 1);
    EXPECT_FALSE(screen->mosaicButton()->isEnabled());
}

TEST_F(MosaicScreenTest, LockedHolesAndPaidRemovalsAskFirst) {
    tapRow(3);
    EXPECT_TRUE(sent<StrengthenPunch>().empty()) << "a locked hole asks before it punches";
    // The value is in hundredths of a percent here, so 150 reads 1.50%.
    EXPECT_EQ(Scene_Mosaic::getTextByStoneType(11, 4, 150, false),
              lookupClientText("E_FRIENDINFO_NEW_CRI") + "1.50%");
    noticed("");
    // One diamond below the fee of 300, so the paid removal must end in a recharge offer.
    WKVT_GLOBAL.account.actorInfo->ticket = 299;
    screen->onHoleClick(2);
    EXPECT_EQ(screen->removalFee(), 300);
    RadioBox* choice = nullptr;
    // The box is kept by no accessor, so it is searched among the screen's children by its type.
    for (const auto& child : screen->children())
        if (auto* box = dynamic_cast<RadioBox*>(child.get())) choice = box;
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->selectedOption(), 1) << "the paid removal is preselected";
    choice->onOk();
    frames(2);
    EXPECT_TRUE(sent<StrengthenPunch>().empty()) << "299 diamonds do not pay 300";
    bool recharge = false;
    for (const auto& child : screen->children())
        recharge = recharge || dynamic_cast<RechargeTipLayer*>(child.get()) != nullptr;
    EXPECT_TRUE(recharge);
}

TEST_F(MosaicScreenTest, HoleRepliesWriteTheHoleIntoTheListItself) {
    // The locked special hole: the question, the offer of one drill and 800 gold, the punch.
    auto okOnBox = [&] {
        RechargeTipLayer* box = uitest::find<RechargeTipLayer>(scene.get());
        ASSERT_NE(box, nullptr);
        box->onRecharge(nullptr);
        frames(1);
    };
    noticed("");
    screen->onHoleClick(3);
    okOnBox();
    okOnBox();
    const auto punches = sent<StrengthenPunch>();
    ASSERT_EQ(punches.size(), 1u);
    EXPECT_EQ(punches[0].hole, 3);
    EXPECT_EQ(punches[0].remove, 0);
    StrengthenPunchOk punched;
    punched.hole = 3;
    deliver(std::move(punched));
    // The hole goes from locked, -1, to open and empty, 0, not straight to filled, so the hint now
    // asks for a gem.
    EXPECT_EQ(screen->getSpecialPositionState(), 0);
    EXPECT_EQ(screen->hole(3)->childByTag(MosaicFrame::kLockTag), nullptr);
    EXPECT_EQ(count(4), 1) << "one of the two drills is used";
    EXPECT_EQ(text(screen->lowerHint(3)), lookupClientText("E_MOSAIC_PUT_DIAMOND"));
    // A free removal of the defend gem.
    screen->onHoleClick(2);
    RadioBox* choice = nullptr;
    for (const auto& child : screen->children())
        if (auto* box = dynamic_cast<RadioBox*>(child.get())) choice = box;
    ASSERT_NE(choice, nullptr);
    // Option 0 is the free removal. It has to be chosen, because the paid one is preselected.
    choice->selectOption(0);
    choice->onOk();
    frames(2);
    const auto removals = sent<StrengthenPunch>();
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].remove, 1);
    EXPECT_EQ(removals[0].payDiamonds, 0);
    // It fails and the gem stays, with its picture and its label.
    const std::string shown = text(screen->valueLabel(2, 0));
    StrengthenPunchOk stays;
    stays.hole = 2;
    // This field marks the reply as one to a removal; the punch reply above left it at its
    // default. removeResult then says how it went, 1 for failed and 0 for taken out.
    stays.removed = 1;
    stays.returnedItemId = 1203;
    stays.removeResult = 1;
    // A copy is delivered, so the same fields can serve again for the successful reply.
    deliver(StrengthenPunchOk(stays));
    EXPECT_EQ(screen->getDefendPositionState(), 1);
    EXPECT_TRUE(screen->showsPicture(2));
    EXPECT_EQ(text(screen->valueLabel(2, 0)), shown);
    // The failed reply also names an item, 1203, but nothing came out, so no list may be asked
    // for.
    EXPECT_TRUE(sent<StrengthenGetItemList>().empty());
    // Taken out: a gem the list lacks is asked for once, and only its row is added.
    StrengthenPunchOk out = stays;
    out.removeResult = 0;
    deliver(std::move(out));
    EXPECT_EQ(screen->getDefendPositionState(), 0);
    EXPECT_FALSE(screen->showsPicture(2));
    EXPECT_EQ(text(screen->valueLabel(2, 0)), "");
    EXPECT_EQ(sent<StrengthenGetItemList>().size(), 1u);
    // The answer brings two rows, and the screen must take only the gem it waits for. The five
    // rows become six, and item 1401 is ignored.
    list({row(1203, 12, 1, 1), row(1401, 12, 2, 5)});
    const StrengthenGetItemListOk& mine = screen->itemList();
    ASSERT_EQ(mine.rowCount(), 6u);
    // The row is added at the end, so the row numbers held by slots and cells stay valid.
    EXPECT_EQ(mine.itemIds[5], 1203);
    EXPECT_EQ(mine.counts[5], 1);
    EXPECT_EQ(screen->getDefendPositionState(), 0) << "the slot keeps its equipment";
}

TEST_F(MosaicScreenTest, AnInlaidGemWithoutItsPictureStillShowsAndCanBeTakenOut) {
    for (const char* picture : {"../../outside.png", "shopitems/no_such_gem.png"}) {
        SCOPED_TRACE(picture);
        pq::StrengthenItemRow weapon = screen->itemList().row(0);
        weapon.defendStoneName = picture;
        list({weapon});
        // The new list has emptied the slots, so the weapon has to be placed again before its
        // holes show.
        tab(hall::kWeaponsTab);
        tapRow(0);
        EXPECT_TRUE(screen->showsPicture(2)) << "a stand-in shows the gem";
        noticed("");
        screen->onHoleClick(2);
        EXPECT_NE(uitest::find<RadioBox>(screen.get()), nullptr) << "its removal is offered";
        while (RadioBox* box = uitest::find<RadioBox>(screen.get()))
            box->removeFromParent(true);
    }
}

TEST_F(MosaicScreenTest, ADrillBoughtForALockedHoleIsAddedAndThePunchOfferedAgain) {
    // The same weapon, but no drill in the list.
    list({screen->itemList().row(0), screen->itemList().row(3)});
    tab(hall::kWeaponsTab);
    tapRow(0);
    sentMessages();
    auto okOnBox = [&] {
        RechargeTipLayer* box = uitest::find<RechargeTipLayer>(scene.get());
        ASSERT_NE(box, nullptr);
        box->onRecharge(nullptr);
        frames(1);
    };
    // Leads from the locked hole through both questions to the shop dialog, and gives null if the
    // dialog did not open.
    auto openDrillDialog = [&] {
        noticed("");
        screen->onHoleClick(3);
        okOnBox(); // punch the hole?
        okOnBox(); // no drill: buy one?
        return uitest::find<Shop_Buy>(screen.get());
    };
    Shop_Buy* dialog = openDrillDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemId, 25);
    // Closed unbought: the next list is a list like any other, not the drill's.
    dialog->onClose();
    frames(1);
    list({screen->itemList().row(0), screen->itemList().row(1), row(1501, 11, 2, 3)});
    // All three rows are taken, item 1501 too, and no punch is offered.
    EXPECT_EQ(screen->itemList().rowCount(), 3u);
    EXPECT_EQ(uitest::find<RechargeTipLayer>(scene.get()), nullptr);
    // Bought: the list asked again after the purchase brings the drill row, and the punch is
    // offered again.
    tab(hall::kWeaponsTab);
    tapRow(0);
    dialog = openDrillDialog();
    ASSERT_NE(dialog, nullptr);
    sentMessages();
    TrateBuyItemsOk bought;
    bought.success = true;
    deliver(std::move(bought));
    // The purchase reply names no row, so the screen has to ask for the list to learn of the
    // drill.
    EXPECT_EQ(sent<StrengthenGetItemList>().size(), 1u);
    pq::StrengthenItemRow drill = row(25, 6, 5, 1);
    // The weapon is in this answer as well and must not be doubled: three rows and the drill make
    // four. The slots are not emptied this time, which keeps the weapon in its place.
    list({screen->itemList().row(0), drill});
    ASSERT_EQ(screen->itemList().rowCount(), 4u) << "only the drill row is added";
    EXPECT_EQ(screen->itemList().itemIds[3], 25);
    EXPECT_EQ(screen->getSpecialPositionState(), -1) << "the weapon stays in its slot";
    RechargeTipLayer* offer = uitest::find<RechargeTipLayer>(scene.get());
    ASSERT_NE(offer, nullptr);
    // The offer is worded for one drill and the 800 gold of the second price reply.
    EXPECT_EQ(offer->messageLabel()->string(),
              Format(lookupClientText("E_PUNCH_NEED_GOLD"), 1, 800));
}

TEST_F(MosaicScreenTest, TheResultOverlayPausesInTheMiddleAndLeavesAfterItsTime) {
    // The inlay's overlay keeps the default time scale 2: 1 s in, 4 s shown, 0.6 s out.
    tapRow(1);
    screen->onMosaicActionClick();
    frames(2);
    deliver(StrengthenMosaicOk{});
    // The overlay is searched again at each use because it removes itself; a pointer kept from the
    // start would dangle at the end. The typed null gives both returns the same type, which the
    // lambda needs.
    auto overlay = [&] {
        for (const auto& child : screen->children())
            if (auto* found = dynamic_cast<ActionFinishLayer*>(child.get())) return found;
        return static_cast<ActionFinishLayer*>(nullptr);
    };
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FLOAT_EQ(overlay()->timeScale(), 2.0f);
    const double step = director.animationInterval();
    // Seconds become a whole number of frames, rounded to the nearest, so the checks follow the
    // director's own step. The waits add up: 2.4, 4.0, 5.4 and 5.8 s.
    auto seconds = [&](double s) { frames(static_cast<int>(s / step + 0.5)); };
    const eng::Size win = director.winSize();
    seconds(2.4);
    ASSERT_NE(overlay()->resultSprite(), nullptr);
    // At 2.4 s the sprite is past its entry and stands still, so a tolerance of one pixel is
    // enough.
    EXPECT_NEAR(overlay()->resultSprite()->position().x, win.width / 2, 1) << "paused mid-screen";
    EXPECT_EQ(overlay()->shade()->opacity(), ActionFinishLayer::kShadeOpacity);
    seconds(1.6);
    // At 4.0 s the sprite is already off the screen while the overlay itself lives on to 5.6 s.
    EXPECT_LT(overlay()->resultSprite()->position().x, 0) << "gone to the left before the fade";
    seconds(1.4);
    EXPECT_NE(overlay(), nullptr) << "still fading at 5.4 s";
    seconds(0.4);
    EXPECT_EQ(overlay(), nullptr) << "removed after 5.6 s";
}

} // namespace
