/*
 * Raises the strengthen level of one item with up to three strengthening stones and, if wanted, a
 * lucky and a holy stone. The price table leads to the rate list and that to the item list, so the
 * rates are stored before the items are asked for. Grid taps fill the slots, and the rules and
 * labels read their state back from them. The button leads through payment to sendStrengthen(),
 * which sets pending_ and so blocks further requests until a result or a refusal. The result
 * updates the local list, puts the item back in its slot and shows an overlay.
 */
#include "equipment/strengthen/Scene_Strengthen.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/ResourceName.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/strengthen/StrengthenRules.h"
#include "protocol/system/DiamondOffer.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/TouchableSprite.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/OptionalTeach.h"
#include "widgets/PlayerMoney.h"

using namespace eng;
namespace hall = pq::hall;
namespace rules = pq::strengthen;

namespace {

constexpr Color3B kLabelColour{52, 21, 1};
constexpr float kLabelFont = 10;
constexpr int kHintSlot = 2;
constexpr Vec2 kEquipmentSlotAt{230, 294};
constexpr Vec2 kGrooveAt{230, 386};
// Indexed by stone slot from left to right. kStoneAnimations uses the same index, so a change of
// order here needs the same change there.
constexpr Vec2 kStoneAt[Scene_Strengthen::kStoneSlots] = {{80, 480}, {230, 480}, {380, 480}};
/// The stone animations of the three stone slots.
constexpr const char* kStoneAnimations[Scene_Strengthen::kStoneSlots] = {
    "strengthen2", "strengthen4", "strengthen3"};
// The guided strengthening steps of the new-player tutorial.
constexpr int kGuidePlaceStep = 23, kGuideTabStep = 24, kGuideStonesStep = 25, kGuideSendStep = 26,
              kGuideCloseStep = 27, kGuideOverStep = 40;
constexpr int kGuideTask = 200;
// Feature-tutorial steps of this screen.
constexpr int kHintEnterStep = 12, kHintPlaceStep = 13, kHintStoneStep = 15;
constexpr int kIslandTag = 106;

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void fading(const char* key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key),
                                                           WNotifyManager::kFadingText);
}

std::string rateText(int32_t rate) {
    // Rates are whole hundredths of a percent: 2550 becomes 25.5 before it is formatted.
    return Format(rules::rateTextFormat(), static_cast<double>(rate) * 0.01);
}

std::string arrow(const std::string& from, const std::string& to) {
    return from + " --> " + to;
}

} // namespace

Ptr<Scene> Scene_Strengthen::scene(int tag) {
    return pq::screenScene<Scene_Strengthen>(tag);
}

Ptr<Scene_Strengthen> Scene_Strengthen::node() {
    return Ptr<Scene_Strengthen>::adopt(new Scene_Strengthen());
}

// Kind and subkind of the materials. processItemClick() tells the subkinds apart: 1 goes to a
// strengthening slot, 2 to the lucky slot and 3 to the holy slot.
Scene_Strengthen::Scene_Strengthen()
    : StrengthenFrame(hall::kStrengthen, {{6, 1}, {6, 2}, {6, 3}}) {}

void Scene_Strengthen::onEnter() {
    StrengthenFrame::onEnter();
    on<StrengthenGetRateListOk>([this](StrengthenGetRateListOk& rates) {
        endLoading();
        rates_ = rates;
        // The items are asked for only after the rates are stored, because updateLabelValue()
        // shows nothing but placeholders while the rates are empty.
        Send(std::make_unique<StrengthenGetItemList>(), true, true);
    });
    on<StrengthenMergeOk>([this](StrengthenMergeOk& result) {
        endLoading();
        processStrengthenOk(result);
    });
    // sendStrengthen() sends one or the other of these two requests, so the errors of both are
    // listened for.
    onErrorsOf<StrengthenMerge>();
    onErrorsOf<StrengthenGuideMerge>();
}

void Scene_Strengthen::onRequestRefused() {
    // A refused request leaves the materials in their slots; the button waits for a change.
    StrengthenFrame::onRequestRefused();
    // Without this, setActionButtonIsEnabled() would keep the button off and
    // onStrengthenActionClick() would go on ignoring taps after a refusal.
    pending_.reset();
}

// Building -------------------------------------------------------------------------------------

void Scene_Strengthen::onPriceTable(SystemGetItemPriceAndVipOk&) {
    // Returns at once when the nodes are already built, while the rate list is asked for again
    // each time.
    initScene();
    Send(std::make_unique<StrengthenGetRateList>(), true, true);
}

void Scene_Strengthen::initScene() {
    if (built_) return;
    built_ = true;
    kvt_global& g = WKVT_GLOBAL;
    // Two separate tutorials can be waiting here. The guided one at step 23 stays there until
    // equipment is placed; the feature hints at step 12 move on to 13 as soon as the screen is
    // built.
    if (g.teachRunning && g.teachStep == kGuidePlaceStep) {
        showGuideStep(Rect{{480, 100}, {436, 430}}, "E_TEACH_STRENGTHEN_DIALOG_3", Vec2(150, 400));
    }
    if (g.equipmentOrigin == kHintEnterStep) {
        if (OptionalTeach* teach = featureHints())
            teach->setNextOptionalTeach(this, kHintEnterStep, kHintSlot);
        g.equipmentOrigin = kHintPlaceStep;
    }
    addTitle("gameResources/ui/strengthen/strengthen_title.png");
    for (int i = 0; i < kStoneSlots; ++i)
        stones_[static_cast<size_t>(i)] =
            addStoneSprite(kStoneAt[i], hall::kStrengthenStoneType,
                           "gameResources/ui/strengthen/strengthen_the_stone_bg.png",
                           "gameResources/ui/strengthen/strengthen_the_stone.png");
    holy_ = addStoneSprite(Vec2(80, 284), hall::kHolyStoneType,
                           "gameResources/ui/strengthen/holy_spirit_stone_bg.png",
                           "gameResources/ui/strengthen/holy_spirit_stone.png");
    lucky_ = addStoneSprite(Vec2(380, 284), hall::kLuckyStoneType,
                            "gameResources/ui/strengthen/birthstone_bg.png",
                            "gameResources/ui/strengthen/birthstone.png");
    if (TouchableSprite* slot = addPositionTouchableSprite(kCellPicture, kEquipmentSlotAt)) {
        if (Ptr<Node> empty = pq::plistSprite("gameResources/ui/strengthen/equipage_bg.png")) {
            empty->setPosition(Vec2(slot->contentSize().width / 2, slot->contentSize().height / 2));
            slot->addChild(empty, 0, kSlotBackgroundTag);
        }
        // The slot's callback captures this, and the weak handle keeps it from running on a screen
        // that is gone.
        pq::WeakLifeline weak = lifeline();
        slot->setTouchCallback(
            [this, weak](TouchableSprite*, void*) {
                if (pq::alive(weak)) onWeaponPositionClick();
            },
            nullptr);
        setEquipmentSlot(slot);
    }
    addStrengthenInfoLabel();
    pq::WeakLifeline weak = lifeline();
    addActionButton("gameResources/ui/strengthen/strengthen_big",
                    [this] { onStrengthenActionClick(); });
    // A groove left under this tag is removed first, so that two do not lie on top of each other.
    removeChildByTag(kGrooveTag, true);
    if (Ptr<Node> groove =
            WAnimationManagerQox::GetSampleAnimation("strengthen", "strengthen1", 0.1f)) {
        groove->setPosition(kGrooveAt);
        addChild(groove, 0, kGrooveTag);
    }
    setIntroduceEnabled(true);
}

// Builds one material slot with its stock, its tap and its two pictures for the empty state. Null
// comes back when the slot sprite cannot be made and is stored as it is, which is why the loops
// over the slots test for it.
TouchableSprite* Scene_Strengthen::addStoneSprite(Vec2 at, int purchaseType, const char* background,
                                                  const char* mark) {
    TouchableSprite* slot = addPositionTouchableSprite(kStoneSlotPicture, at);
    if (!slot) return nullptr;
    slot->setPurchaseType(purchaseType);
    giveStock(slot);
    // Taps stay off until onItemListArrived() has renewed the stock from the item list.
    slot->setTapEnabled(false);
    pq::WeakLifeline weak = lifeline();
    slot->setTouchCallback(
        [this, weak](TouchableSprite* tapped, void*) {
            if (pq::alive(weak)) onPositionTouchableSpriteClick(tapped);
        },
        nullptr);
    const Size size = slot->contentSize();
    if (Ptr<Node> back = pq::plistSprite(background)) {
        back->setPosition(Vec2(size.width / 2, size.height / 2));
        slot->addChild(back, 0, kSlotBackgroundTag);
    }
    // The mark carries the same tag as the background, so code that looks the pictures up by tag
    // has to expect more than one child.
    if (Ptr<Node> sign = pq::plistSprite(mark)) {
        sign->setPosition(Vec2(size.width / 2, size.height / 3));
        slot->addChild(sign, 0, kSlotBackgroundTag);
    }
    return slot;
}

void Scene_Strengthen::addStrengthenInfoLabel() {
    // A caption is anchored at its right edge and a value at its left edge. Captions end at x 80
    // or 360 and values begin at 90 or 370, so the gap of 10 stays the same however long the texts
    // are.
    auto caption = [this](const std::string& text, Vec2 at) {
        return WuiHelper::addLabel(this, text, at, kLabelColour, Vec2(1, 0.5f), kLabelFont);
    };
    auto value = [this](const std::string& text, Vec2 at) {
        return WuiHelper::addLabel(this, text, at, kLabelColour, Vec2(0, 0.5f), kLabelFont);
    };
    // Kept in a member, unlike the other captions, because resetAttackLabel() changes its text
    // with the item or the tab.
    attackCaption_ = caption(lookupClientText("E_STRENGTHEN_ATTACK"), Vec2(80, 200));
    attackCaption_->setTag(kAttackCaptionTag);
    attackLine_ = value("", Vec2(90, 200));
    caption(lookupClientText("E_FRIENDINFO_NEW_DEF") + ":", Vec2(80, 170));
    defenceLine_ = value("", Vec2(90, 170));
    caption(lookupClientText("E_STRENGTHEN_NEEDGOLD"), Vec2(80, 140));
    gold_ = value("0", Vec2(90, 140));
    caption(lookupClientText("E_STRENGTHEN_VIP"), Vec2(360, 200));
    vip_ = value("0.0%", Vec2(370, 200));
    caption(lookupClientText("E_STRENGTHEN_COMMUNITY"), Vec2(360, 170));
    community_ = value("0.0%", Vec2(370, 170));
    caption(lookupClientText("E_STRENGTHEN_SUCCESSRATE"), Vec2(360, 140));
    rate_ = value("0.00%", Vec2(370, 140));
    // The labels have to exist by now: both methods return without effect while the label they
    // test is null.
    resetAttackLabel();
    resetLabelValue();
}

void Scene_Strengthen::onItemListArrived() {
    // These two test their labels themselves, so they may be called before the screen is built.
    updateCommunityAddition();
    updateVipAddition();
    if (!built_) return;
    for (TouchableSprite* slot : {stones_[0], stones_[1], stones_[2], holy_, lucky_}) {
        if (!slot) continue;
        // The stock belongs to the list, so it is renewed with each new one. This is also where
        // the tap lock from addStoneSprite() is lifted.
        giveStock(slot);
        slot->setTapEnabled(true);
    }
}

// Taps -----------------------------------------------------------------------------------------

void Scene_Strengthen::processItemClick(TouchableSprite* cell) {
    const std::optional<pq::StrengthenItemRow> item = rowOf(cell);
    if (!item) return;
    const int row = cell->tag();
    kvt_global& g = WKVT_GLOBAL;
    // An item of kind 2 counts as equipment even on the materials tab; on the other tabs the kind
    // is not asked.
    const bool equipment = currentTab() != hall::kMaterialsTab || item->kind == 2;
    if (equipment) {
        // Tested before the slot is touched, so a tap on an item that cannot go higher leaves the
        // placed one where it is.
        if (!rules::canStrengthen(item->strengthenLevel))
            return fading("E_STRENGTHEN_WEAPONTOPGRADE");
        TouchableSprite* slot = equipmentSlot();
        if (!slot) return;
        // The old row is still in the tag at this point; it has to be used before the tag takes
        // the new row below.
        if (isSelectedItemInPosition(slot)) {
            // The item that sat there comes back to the grid (when it has a cell on this tab).
            showGridCell(slot->tag());
            removeTouchableSpriteItem(slot);
        }
        setPositionItemBgIsVisiable(slot, false);
        // equipment() reads the row through the tag, so the tag is set before the button and the
        // caption are worked out.
        slot->setTag(row);
        addTouchableSpriteItem(slot, row, true);
        hideGridCell(row);
        setActionButtonIsEnabled();
        // Placing equipment answers both tutorials independently: the guide goes from 23 to 24 and
        // the feature hints from 13 to 14.
        if (g.teachRunning && g.teachStep == kGuidePlaceStep) {
            showGuideStep(Rect{{730, 530}, {102, 60}}, "E_TEACH_STRENGTHEN_DIALOG_4",
                          Vec2(580, 400));
            g.teachStep = kGuideTabStep;
        }
        if (g.equipmentOrigin == kHintPlaceStep) {
            removeFeatureHint();
            if (OptionalTeach* teach = featureHints())
                teach->setNextOptionalTeach(this, kHintPlaceStep, kHintSlot);
            g.equipmentOrigin = kHintPlaceStep + 1;
        }
        // viewWeaponSkill() uses this row to name the item it asks about.
        selectedRow_ = row;
        resetAttackLabel();
    } else if (item->kind == hall::kMaterialKind && item->subKind == 1) {
        // Stones take the first free slot. With three in place a fourth is refused with a message,
        // and nothing in the slots changes.
        TouchableSprite* empty = getFirstEmptyQianghuaPostion();
        if (!empty) return fading("E_STRENGTHEN_NOADDSTRENGTEHNSTONE");
        dealClickOtherItem(cell, empty);
        // The guide goes on when the last slot gets its stone. Starting from empty slots, two taps
        // fill slots 0 and 1, and the third reaches stones_.back() and moves step 25 to 26.
        if (g.teachRunning && g.teachStep == kGuideStonesStep && empty == stones_.back()) {
            showGuideStep(Rect{{278, 16}, {144, 88}}, "E_TEACH_STRENGTHEN_DIALOG_6", Vec2(180, 100),
                          Size(120, 90), Vec2(348, 62));
            g.teachStep = kGuideSendStep;
        }
    } else if (item->kind == hall::kMaterialKind && item->subKind == 2) {
        if (isSelectedItemInPosition(lucky_)) return fading("E_STRENGTHEN_SELECTEDLUCKYSTONE");
        dealClickOtherItem(cell, lucky_);
    } else if (item->kind == hall::kMaterialKind && item->subKind == 3) {
        if (isSelectedItemInPosition(holy_)) return fading("E_STRENGTHEN_SELECTEDSHENGLINSTONE");
        dealClickOtherItem(cell, holy_);
    } else {
        return fading("E_STRENGTHEN_NOSELECTEDITEM");
    }
    // Reached after an accepted tap only, as the refusals above have already returned.
    isShowDialog(button_ && button_->isEnabled());
}

void Scene_Strengthen::onWeaponPositionClick() {
    TouchableSprite* slot = equipmentSlot();
    if (!isSelectedItemInPosition(slot)) return;
    WuiHelper::clickNodeScale(slot, 1.0f);
    // Kept before the tag becomes -1, because the row is still needed to bring the item back to
    // the grid.
    const int row = slot->tag();
    removeTouchableSpriteItem(slot);
    setPositionItemBgIsVisiable(slot, true);
    slot->setTag(-1);
    removeHiddenRow(row);
    setActionButtonIsEnabled();
    updateLabelValue();
    // The row leaves the hidden rows whichever tab is open, but its cell is shown again at once
    // only off the materials tab.
    if (currentTab() != hall::kMaterialsTab) showGridCell(row);
    playAnimation();
}

TouchableSprite* Scene_Strengthen::getFirstEmptyQianghuaPostion() const {
    // Gaps are filled from the left: with slots 0 and 2 taken the result is slot 1. Null slots are
    // skipped, and null comes back when none is free.
    for (TouchableSprite* slot : stones_)
        if (slot && !isSelectedItemInPosition(slot)) return slot;
    return nullptr;
}

// Rules ----------------------------------------------------------------------------------------

std::optional<pq::StrengthenItemRow> Scene_Strengthen::equipment() const {
    // Callers see an empty slot and a row that cannot be read in the same way, as no value.
    TouchableSprite* slot = equipmentSlot();
    if (!isSelectedItemInPosition(slot)) return std::nullopt;
    return rowOf(slot);
}

bool Scene_Strengthen::isCanStrengthenable() const {
    // One strengthening stone is enough. Lucky and holy stones do not count, so with those alone
    // the button stays off.
    const std::optional<pq::StrengthenItemRow> item = equipment();
    if (!item || !rules::canStrengthen(item->strengthenLevel)) return false;
    for (TouchableSprite* slot : stones_)
        if (isSelectedItemInPosition(slot)) return true;
    return false;
}

int32_t Scene_Strengthen::calculateStrengthenSuccessRate() const {
    // Passing this test also means that equipment() on the next line has a value.
    if (!isCanStrengthenable()) return 0;
    const int level = equipment()->strengthenLevel;
    std::vector<int32_t> ids;
    // Each filled slot gives one id, so two slots holding the same item put its id in twice.
    for (TouchableSprite* slot : stones_)
        if (const std::optional<pq::StrengthenItemRow> stone =
                isSelectedItemInPosition(slot) ? rowOf(slot) : std::nullopt)
            ids.push_back(stone->itemId);
    const int32_t sum = rules::stoneSum(rates_, ids, level).value_or(0);
    // Stays empty without a lucky stone, which is not the same as a stone whose bonus is 0.
    std::optional<int32_t> lucky;
    if (isSelectedItemInPosition(lucky_))
        if (const std::optional<pq::StrengthenItemRow> stone = rowOf(lucky_))
            lucky = stone->rateBonus;
    return rules::successRate(sum, lucky, itemList().vipAddition, itemList().communityAddition);
}

void Scene_Strengthen::updateLabelValue() {
    if (!built_) return;
    const std::optional<pq::StrengthenItemRow> item = equipment();
    // Without the rates there is neither a price nor a growth column to work from.
    if (!item || rates_.column1.empty()) return resetLabelValue();
    const int level = item->strengthenLevel;
    const std::optional<int32_t> cost = rules::price(rates_, level);
    // onStrengthenActionClick() hands this stored value to the payment through price(), so it has
    // to follow the item in the slot.
    setPrice(cost.value_or(0));
    gold_->setString(cost ? std::to_string(*cost) : "?");
    const std::optional<int> column = rules::growthColumn(item->kind, item->subKind);
    const std::vector<int32_t>* growth = column ? rules::column(rates_, *column) : nullptr;
    // A level the table does not reach shows "?" rather than a guess.
    auto next = [&](int32_t current, int32_t base) {
        // The change runs from the present level to the next and is added in 64 bits, so a large
        // sum does not overflow. At level 6, with a current bonus of 120 and a change of 15, the
        // line reads "120 --> 135".
        const std::optional<int32_t> change = rules::valueChange(base, growth, level, level + 1);
        return arrow(std::to_string(current),
                     change ? std::to_string(int64_t{current} + *change) : std::string("?"));
    };
    // The first line is shared: weapons, kinds 0 and 1, show attack there, and pieces with a
    // growth column show HP. resetAttackLabel() sets the caption that goes with it.
    if (item->kind == 0 || item->kind == 1) {
        attackLine_->setString(next(item->extraAttack, item->attack));
        defenceLine_->setString(arrow("0", "0"));
    } else if (growth) {
        attackLine_->setString(next(item->extraHp, item->baseHp));
        defenceLine_->setString(next(item->extraDefence, item->baseDefence));
    } else {
        attackLine_->setString(arrow("0", "0"));
        defenceLine_->setString(arrow(std::to_string(item->extraDefence), "0"));
    }
    rate_->setString(rateText(calculateStrengthenSuccessRate()));
}

void Scene_Strengthen::resetLabelValue() {
    // The labels are created together, so one test covers the four. The VIP and community lines
    // are left alone because they depend on the list and not on the placed item.
    if (!attackLine_) return;
    attackLine_->setString("? --> ?");
    defenceLine_->setString("? --> ?");
    rate_->setString("0.00%");
    gold_->setString("0");
}

void Scene_Strengthen::resetAttackLabel() {
    // A placed item decides the caption. With an empty slot the weapons and outfit tabs do, and on
    // another tab the last caption stays.
    if (!attackCaption_) return;
    if (const std::optional<pq::StrengthenItemRow> item = equipment()) {
        const bool weapon = item->kind == 0 || item->kind == 1;
        attackCaption_->setString(
            lookupClientText(weapon ? "E_STRENGTHEN_ATTACK" : "E_STRENGTHEN_SHENGMING"));
    } else if (currentTab() == hall::kWeaponsTab) {
        attackCaption_->setString(lookupClientText("E_STRENGTHEN_ATTACK"));
    } else if (currentTab() == hall::kOutfitTab) {
        attackCaption_->setString(lookupClientText("E_STRENGTHEN_SHENGMING"));
    }
}

void Scene_Strengthen::updateVipAddition() {
    // The addition is in hundredths of a percent, so 500 shows as "5.0%". Below VIP level 1, or
    // with an empty list, the label keeps its text.
    if (vip_ && itemList().rowCount() > 0 && itemList().vipLevel >= 1)
        vip_->setString(Format("%3.1f%%", static_cast<double>(itemList().vipAddition) * 0.01));
}

void Scene_Strengthen::updateCommunityAddition() {
    // Same unit as the VIP line; without an addition the label is left as it is.
    if (community_ && itemList().rowCount() > 0 && itemList().communityAddition > 0)
        community_->setString(
            Format("%3.1f%%", static_cast<double>(itemList().communityAddition) * 0.01));
}

void Scene_Strengthen::setActionButtonIsEnabled() {
    if (!button_) return;
    // pending_ keeps the button off while a request is out, even if the slots change in the
    // meantime.
    const bool able = isCanStrengthenable() && !pending_;
    // processStrengthenOk() fills the labels just before it calls this. For an item that has
    // reached the last level, this line turns them back into placeholders.
    if (equipment() && !rules::canStrengthen(equipment()->strengthenLevel)) resetLabelValue();
    button_->setEnabled(able);
    if (!able) isShowDialog(false);
}

void Scene_Strengthen::isShowDialog(bool enabled) {
    kvt_global& g = WKVT_GLOBAL;
    // Only feature step 15 has a hint that depends on the button: 15 while it is on, 14 while
    // something is missing. equipmentOrigin keeps its value, so the hint can change again with the
    // slots.
    if (g.equipmentOrigin != kHintStoneStep) return;
    removeFeatureHint();
    if (OptionalTeach* teach = featureHints())
        teach->setNextOptionalTeach(this, enabled ? kHintStoneStep : kHintStoneStep - 1, kHintSlot);
}

void Scene_Strengthen::palyGrooveAnimation() {
    // The old animations go first, or they would pile up with each call. Without equipment nothing
    // is played afterwards.
    removeActionAnimation();
    if (!isSelectedItemInPosition(equipmentSlot())) return;
    // Each filled stone slot has its own animation, drawn at the groove and not at the slot. The
    // tag follows the slot: with slots 0 and 2 filled, the offsets 0 and 2 are used.
    for (int i = 0; i < kStoneSlots; ++i) {
        if (!isSelectedItemInPosition(stones_[static_cast<size_t>(i)])) continue;
        if (Ptr<Node> stone = createAnime("strengthen", kStoneAnimations[i], -1, 0.1f)) {
            stone->setPosition(kGrooveAt);
            addChild(stone, 0, kFirstSlotAnimationTag + i);
        }
    }
}

void Scene_Strengthen::palyButtonAnimation() {
    // The button's own state counts as well, so the glow stays away while a request is out
    // although the slots are still filled.
    if (!isCanStrengthenable() || !button_ || !button_->isEnabled()) return removeButtonAnimation();
    addButtonAnimation(kButtonGlowSheet,
                       "gameResources/ui/strengthen/button_1_strengthenAni_big.png", button_.get());
}

void Scene_Strengthen::showIntroduceContent() {
    if (Ptr<AdvisingCenterLayer> box = AdvisingCenterLayer::layerWithString(
            lookupClientText("E_STRENGTHEN_STRENGTHENINTRODUCE"), false, false))
        addChild(box, kPromptZOrder);
    if (WKVT_GLOBAL.optionalTeach)
        if (Node* hint = WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot)) hint->setVisible(false);
}

// The request ----------------------------------------------------------------------------------

std::vector<int32_t> Scene_Strengthen::materialIds() const {
    // The order is stones, holy stone, lucky stone, with no gap for an empty slot. The equipment
    // is not in this list; it goes into the request as targetItemId.
    std::vector<int32_t> ids;
    for (TouchableSprite* slot : {stones_[0], stones_[1], stones_[2], holy_, lucky_})
        if (isSelectedItemInPosition(slot))
            if (const std::optional<pq::StrengthenItemRow> stone = rowOf(slot))
                ids.push_back(stone->itemId);
    return ids;
}

void Scene_Strengthen::onStrengthenActionClick() {
    WMusic::shareMusic().PlaySound(kClickSound);
    if (!isCanStrengthenable() || pending_) return;
    kvt_global& g = WKVT_GLOBAL;
    const AccountRoleActorLoginOk* role = g.account.actorInfo.get();
    // In the guided tutorial, or without role data, the payment is skipped and the request goes
    // out at once. Otherwise the callback's value picks the path: 0 pays in gold, another value
    // sends the request with payWithDiamonds set.
    if (!g.teachRunning && role)
        return payGoldOrOffer(
            price(),
            [this](int32_t replaceWithGold) {
                if (replaceWithGold != 0) return onActionGoldBeReplace();
                sendAtOnce();
            },
            kPromptZOrder);
    sendAtOnce();
}

void Scene_Strengthen::sendAtOnce() {
    sendStrengthen(false);
    // Has an effect only at guide step 26; outside the guided tutorial it returns at once.
    guideClose();
    if (WKVT_GLOBAL.equipmentOrigin == kHintStoneStep) removeFeatureHint();
}

void Scene_Strengthen::goldReplaceAnswer(int code) {
    if (code == 2) onActionGoldBeReplace();
}

void Scene_Strengthen::onActionGoldBeReplace() {
    // Tested again because this runs on an answer to an offer: since the tap the slots may have
    // changed or a request may have gone out.
    if (!isCanStrengthenable() || pending_) return;
    sendStrengthen(true);
    if (WKVT_GLOBAL.equipmentOrigin == kHintStoneStep) removeFeatureHint();
}

void Scene_Strengthen::sendStrengthen(bool payWithDiamonds) {
    const std::optional<pq::StrengthenItemRow> item = equipment();
    if (!item) return;
    Pending pending;
    // Noted at sending time, because the slots can change before the result. The holy flag is
    // needed for the level after a failure, and the row is a shortcut that is checked against the
    // id later.
    pending.row = equipmentSlot()->tag();
    pending.itemId = item->itemId;
    pending.holy = isSelectedItemInPosition(holy_);
    // The guided tutorial has its own request, in which no payment is set. A payment with diamonds
    // takes the normal request even while the tutorial runs.
    if (WKVT_GLOBAL.teachRunning && !payWithDiamonds) {
        auto request = std::make_unique<StrengthenGuideMerge>();
        request->targetItemId = item->itemId;
        request->materialIds = materialIds();
        Send(std::move(request), true, true);
    } else {
        auto request = std::make_unique<StrengthenMerge>();
        request->targetItemId = item->itemId;
        request->materialIds = materialIds();
        request->replaceWithGold = payWithDiamonds ? 1 : 0;
        Send(std::move(request), true, true);
    }
    // From here until a result or a refusal, no second request can start.
    pending_ = pending;
    if (button_) button_->setEnabled(false);
    removeButtonAnimation();
}

// The result -----------------------------------------------------------------------------------

void Scene_Strengthen::processStrengthenOk(const StrengthenMergeOk& result) {
    // A result that no request is waiting for changes nothing.
    if (!pending_) return;
    const Pending pending = *pending_;
    pending_.reset();
    // The item the request named, wherever the slots stand now.
    const std::optional<int> row =
        pending.row >= 0 && static_cast<size_t>(pending.row) < itemList().rowCount() &&
                itemList().itemIds[static_cast<size_t>(pending.row)] == pending.itemId
            ? std::optional<int>(pending.row)
            : hall::rowOfItem(itemList(), pending.itemId);
    // Clears the equipment slot, the hidden rows and the labels along with the stones. The rest of
    // the method builds them up again around the item the request named, so when its row is not
    // found the screen stays cleared.
    actionFinishedClear();
    if (money()) money()->ResetData();
    if (!row) return;
    // A copy, so item and level keep their old values while the list changes below.
    const pq::StrengthenItemRow item = itemList().row(static_cast<size_t>(*row));
    const int level = item.strengthenLevel;
    const bool weapon = item.kind == 0 || item.kind == 1;
    Ptr<StrengthenSuccessLayer> overlay = StrengthenSuccessLayer::node();
    // The overlay is tested at each use: without it the list and the slots are still brought up to
    // date.
    if (overlay) {
        overlay->setShowItem(result.success);
        overlay->setItemPosition(kEquipmentSlotAt);
        overlay->setHolyStone(pending.holy);
        overlay->setPreviousLevel(level);
        // A server-named picture that could leave the resources shows the empty slot's look.
        overlay->setItemFilePath(pq::isContainedName(item.icon) &&
                                         item.icon.find('\0') == std::string::npos
                                     ? "gameResources/" + item.icon
                                     : std::string("gameResources/ui/strengthen/equipage_bg.png"));
        overlay->setMissingTimeScale(0.5f);
        pq::WeakLifeline weak = lifeline();
        overlay->setSkillAnswer([this](int code) { viewWeaponSkill(code); }, weak);
    }
    int after = level;
    // A success adds one level, for example 6 to 7. After a failure the rule decides from the old
    // level and from whether a holy stone lay in its slot when the request went out.
    if (result.success) {
        after = level + 1;
        if (overlay) {
            overlay->setNewLevel(after);
            overlay->setResultFilePath("gameResources/ui/strengthen/strengthen_success.png");
            overlay->setWeapon(weapon);
        }
    } else {
        after = rules::levelAfterFailure(level, pending.holy);
        if (overlay)
            overlay->setResultFilePath("gameResources/ui/strengthen/strengthen_failure.png");
    }
    if (after != level) {
        itemList().updateStrengthenLevel(static_cast<size_t>(*row), after);
        // Both levels are passed on because the list already holds the new one, and the old one
        // could no longer be read from it.
        updateAttributes(*row, level, after);
    }
    // The item stays in the equipment slot with its new level.
    if (TouchableSprite* slot = equipmentSlot()) {
        // actionFinishedClear() set the tag to -1. equipment() needs the row back before the
        // labels and the button are worked out.
        slot->setTag(*row);
        setPositionItemBgIsVisiable(slot, false);
        addTouchableSpriteItem(slot, *row, true);
    }
    // The hidden rows were cleared as well, so the placed item's row is entered again before the
    // items are refreshed.
    addHiddenRow(*row);
    selectedRow_ = *row;
    refreshItems();
    keepPristine();
    updateLabelValue();
    // The stone slots are empty now, so the button stays off until another stone is placed.
    setActionButtonIsEnabled();
    if (overlay) addChild(overlay, kResultZOrder);
}

void Scene_Strengthen::updateAttributes(int row, int from, int to) {
    StrengthenGetItemListOk& list = itemList();
    const size_t at = static_cast<size_t>(row);
    const pq::StrengthenItemRow item = list.row(at);
    const std::optional<int> column = rules::growthColumn(item.kind, item.subKind);
    const std::vector<int32_t>* growth = column ? rules::column(rates_, *column) : nullptr;
    // Uses the same rule as the preview in updateLabelValue(), so a weapon shown as "120 --> 135"
    // is stored with 135. After a fall in level the call is the same with from above to. Without a
    // known change, or with a column too short for the row, the figure stays as it is.
    auto change = [&](std::vector<int32_t>& current, int32_t base) {
        const std::optional<int32_t> delta = rules::valueChange(base, growth, from, to);
        if (!delta || at >= current.size()) return;
        current[at] += *delta;
    };
    // Weapons change in attack, other kinds in defence and HP, each worked out from its own base
    // value.
    if (item.kind == 0 || item.kind == 1) {
        change(list.extraAttacks, item.attack);
    } else {
        change(list.extraDefence, item.baseDefence);
        change(list.extraHp, item.baseHp);
    }
}

void Scene_Strengthen::actionFinishedClear() {
    for (TouchableSprite* slot : {stones_[0], stones_[1], stones_[2], holy_, lucky_}) {
        if (!slot) continue;
        removeTouchableSpriteItem(slot);
        setPositionItemBgIsVisiable(slot, true);
        slot->setTag(-1);
        // The stock is given after the item has gone and the tag no longer names a row.
        giveStock(slot);
    }
    // The equipment is taken out too; processStrengthenOk() puts it back once it has the item's
    // row.
    if (TouchableSprite* slot = equipmentSlot()) {
        removeTouchableSpriteItem(slot);
        setPositionItemBgIsVisiable(slot, true);
        slot->setTag(-1);
    }
    if (button_) button_->setEnabled(false);
    clearHiddenRows();
    resetLabelValue();
    removeActionAnimation();
    removeButtonAnimation();
}

void Scene_Strengthen::viewWeaponSkill(int code) {
    // Answers other than 2 do nothing. The row is tested against the present list, which may be
    // shorter than when the row was noted.
    if (code != 2 || selectedRow_ < 0 || static_cast<size_t>(selectedRow_) >= itemList().rowCount())
        return;
    auto ask = std::make_unique<PlayerGetStrengthenInfo>();
    ask->itemId = itemList().itemIds[static_cast<size_t>(selectedRow_)];
    Send(std::move(ask), false, false);
}

// Tutorial -------------------------------------------------------------------------------------

void Scene_Strengthen::guideClose() {
    kvt_global& g = WKVT_GLOBAL;
    // Takes effect once, since it needs step 26 and leaves step 27 behind.
    if (!g.teachRunning || g.teachStep != kGuideSendStep) return;
    // The Chinese bubble stands a little lower and smaller.
    const std::string& language = pq::ui::language();
    const bool chinese = language == "zh-Hans" || language == "zh-Hant";
    showGuideStep(Rect{{870, 554}, {84, 78}}, "E_TEACH_STRENGTHEN_DIALOG_7",
                  Vec2(480, chinese ? 495 : 510), Size(65, 65), Vec2(915, 590),
                  chinese ? 0.8f : 1.0f);
    if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get()) tasks->finish(kGuideTask);
    // Step 27 makes the next tap on the return button end the guide, in onReturnClick().
    g.teachStep = kGuideCloseStep;
}

void Scene_Strengthen::onReturnClick() {
    kvt_global& g = WKVT_GLOBAL;
    // The guide is taken down and its state closed before the island opens, and the base class's
    // way back is not used. At any other step the tap is handled by the base class.
    if (g.teachRunning && g.teachStep == kGuideCloseStep) {
        guideNodes().remove();
        g.teachRunning = false;
        g.teachStep = kGuideOverStep;
        pq::navigation().island.open(kIslandTag);
        return;
    }
    StrengthenFrame::onReturnClick();
}
