/*
 * Shows the next star step of one placed item and sends the request for it. Once the prices
 * arrive, the screen is built and the rates, the item list and the star table are requested. Grid
 * taps fill the slots, and the equipment slot's tag is the item's row in the list. currentStep()
 * works the step out afresh from the slots and table_, and the labels, the button and the request
 * rest on it. sent_ carries the item and the step from the request to the reply, where a success
 * rewrites the local list and an overlay shows the outcome.
 */
#include "equipment/star/Scene_UpStar.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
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
namespace star = pq::star_step;

namespace {

constexpr Vec2 kEquipmentPosition{230, 394};
constexpr Vec2 kStonePosition{80, 384};
constexpr Vec2 kLuckyPosition{380, 384};
constexpr Vec2 kResultPosition{230, 395};
constexpr const char* kButtonStem = "gameResources/ui/strengthen/rising_star_big";
constexpr const char* kGlowOverlay = "gameResources/ui/strengthen/button_1_rising_star_big.png";
constexpr const char* kUnknownStep = "? --> ?";
constexpr int kHintSlot = 2;

// Kind and subkind of the two stones this screen takes. processItemClick() tests the same pairs,
// so another material needs a change in both places.
const hall::ShowItem kFilter[] = {{star::kStarStoneKind, star::kStarStoneSubKind},
                                  {star::kLuckyStoneKind, star::kLuckyStoneSubKind}};

void notice(const std::string& text) {
    WuiHelper::showMessage(text);
}

// May be null; onStrengthenActionClick() drops the tap in that case.
const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

/// What a star step shows of an item of the list.
star::Item stepItem(const pq::StrengthenItemRow& row) {
    // The values are matched by position, so their order has to follow star::Item. For attack,
    // defence and HP alike the current bonus stands before the base value.
    return star::Item{row.kind,         row.subKind,     row.starLevel, row.extraAttack, row.attack,
                      row.extraDefence, row.baseDefence, row.extraHp,   row.baseHp};
}

} // namespace

Ptr<Scene> Scene_UpStar::scene(int tag) {
    return pq::screenScene<Scene_UpStar>(tag);
}

Ptr<Scene_UpStar> Scene_UpStar::node() {
    return Ptr<Scene_UpStar>::adopt(new Scene_UpStar());
}

Scene_UpStar::Scene_UpStar()
    : StrengthenFrame(hall::kUpStar,
                      std::vector<hall::ShowItem>(std::begin(kFilter), std::end(kFilter))) {}

void Scene_UpStar::onEnter() {
    // The base class goes first: the off calls below can take away only handlers that are already
    // registered.
    StrengthenFrame::onEnter();
    // The star screen has no skill locks: those replies stay unread here.
    off<StrengthenLockSkillOk>();
    off<StrengthenUnlockSkillOk>();
    on<StrengthenGetRateListOk>([this](StrengthenGetRateListOk& rates) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        rates_ = rates;
    });
    on<StarGetStarsInfoOk>([this](StarGetStarsInfoOk& table) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // currentStep() has no value until the table is here. An item may already lie in the slot
        // by then, so the labels and the button are worked out again at once.
        table_ = std::make_unique<StarGetStarsInfoOk>(table);
        updateLabelValue();
        setActionButtonIsEnabled();
    });
    on<StarGetStarsRemarkOk>([this](StarGetStarsRemarkOk& remark) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        if (Node* bubble = WKVT_GLOBAL.optionalTeach
                               ? WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot)
                               : nullptr)
            bubble->setVisible(false);
        // An empty remark from the server falls back to the client's own text.
        const std::string text =
            remark.remark.empty() ? lookupClientText("E_UPSTAR_SHUOMING") : remark.remark;
        if (Ptr<AdvisingCenterLayer> box = AdvisingCenterLayer::layerWithString(text, false, false))
            addChild(box, 2);
    });
    on<StarUpgradeResult>([this](StarUpgradeResult& result) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        processStrengthenOk(result);
    });
}

void Scene_UpStar::onExit() {
    // Without the table currentStep() has no value, so no step can be shown or sent until
    // onPriceTable() has asked for the table again and it has come.
    table_.reset();
    StrengthenFrame::onExit();
}

// Layout ---------------------------------------------------------------------------------------

void Scene_UpStar::onPriceTable(SystemGetItemPriceAndVipOk&) {
    // built_ keeps a second arrival of the prices from adding the nodes twice, while the three
    // requests below go out each time.
    if (!built_) initScene();
    Send(std::make_unique<StrengthenGetRateList>(), true, true);
    Send(std::make_unique<StrengthenGetItemList>(), true, true);
    Send(std::make_unique<StarGetStarsInfo>(), true, true);
}

void Scene_UpStar::initScene() {
    built_ = true;
    kvt_global& g = WKVT_GLOBAL;
    // Entering at feature step 12 shows its hint and moves the step to 13, which placeEquipment()
    // waits for.
    if (g.equipmentOrigin == kTutorialBuilt) {
        if (OptionalTeach* teach = featureHints())
            teach->setNextOptionalTeach(this, kTutorialBuilt, kHintSlot);
        g.equipmentOrigin = kTutorialPlaced;
    }
    addTitle("gameResources/ui/strengthen/rising_star_title.png");
    // The slot callbacks capture this, so they also hold a weak handle and do nothing once the
    // screen is gone.
    pq::WeakLifeline weak = lifeline();
    TouchableSprite* equipment = addPositionTouchableSprite(kCellPicture, kEquipmentPosition);
    if (equipment) {
        addSlotBackgrounds(equipment, "gameResources/ui/strengthen/equipage_bg.png", nullptr);
        equipment->setTouchCallback(
            [this, weak](TouchableSprite* slot, void*) {
                if (pq::alive(weak)) onWeaponPositionClick(slot);
            },
            nullptr);
        setEquipmentSlot(equipment);
    }
    auto materialTap = [this, weak](TouchableSprite* slot, void*) {
        if (pq::alive(weak)) onPositionTouchableSpriteClick(slot);
    };
    stone_ = addPositionTouchableSprite(kStoneSlotPicture, kStonePosition);
    lucky_ = addPositionTouchableSprite(kStoneSlotPicture, kLuckyPosition);
    addSlotBackgrounds(stone_, "gameResources/ui/strengthen/rising_star_ston_bg.png",
                       "gameResources/ui/strengthen/rising_star_ston.png");
    addSlotBackgrounds(lucky_, "gameResources/ui/strengthen/birthstone_bg.png",
                       "gameResources/ui/strengthen/birthstone.png");
    if (stone_) stone_->setPurchaseType(hall::kStarStoneType);
    if (lucky_) lucky_->setPurchaseType(hall::kLuckyStoneType);
    for (TouchableSprite* slot : {stone_, lucky_}) {
        if (!slot) continue;
        slot->setTouchCallback(materialTap, nullptr);
        // Taps stay off until recountStones() has given the slots their stock, which happens when
        // the item list arrives or after a result.
        slot->setTapEnabled(false);
    }
    const std::string language = pq::ui::language();
    // A colon is added for these three languages; in the others the text is used as it stands.
    const bool colon = language == "zh-Hans" || language == "ja" || language == "zh-Hant";
    addHallLabel(this, lookupClientText("E_UPSTAR_LV") + (colon ? ":" : ""), Vec2(110, 250), 1);
    step_ = addHallLabel(this, "", Vec2(120, 250), 0);
    addHallLabel(this, lookupClientText("E_STRENGTHEN_SUCCESSRATE"), Vec2(110, 220), 1);
    rate_ = addHallLabel(this, "", Vec2(120, 220), 0);
    addHallLabel(this, lookupClientText("E_STRENGTHEN_NEEDGOLD"), Vec2(110, 190), 1);
    cost_ = addHallLabel(this, "", Vec2(120, 190), 0);
    attributeCaption_ = addHallLabel(this, "", Vec2(325, 250), 1);
    attributeCaption_->setTag(kAttributeCaptionTag);
    attribute_ = addHallLabel(this, "", Vec2(335, 250), 0);
    hpCaption_ = addHallLabel(this, lookupClientText("E_FRIENDINFO_HP") + ":", Vec2(325, 220), 1);
    hp_ = addHallLabel(this, "", Vec2(335, 220), 0);
    resetLabelValue();
    resetAttackLabel();
    addActionButton(kButtonStem, [this] { onStrengthenActionClick(); });
    setIntroduceEnabled(true);
}

void Scene_UpStar::resetLabelValue() {
    if (step_) step_->setString(kUnknownStep);
    if (rate_) rate_->setString("0.00%");
    if (cost_) cost_->setString("0");
    if (attribute_) attribute_->setString(kUnknownStep);
    if (hp_) hp_->setString(kUnknownStep);
}

// The placed item decides between attack and defence; with an empty slot the open tab does, and a
// tab other than weapons or outfit leaves the caption as it was. The HP line is hidden for
// weapons.
void Scene_UpStar::resetAttackLabel() {
    if (!attributeCaption_) return;
    bool weapon = false;
    if (const auto row = rowOf(equipmentSlot()); row && isSelectedItemInPosition(equipmentSlot())) {
        weapon = star::showsAttack(row->kind);
    } else if (currentTab() == hall::kWeaponsTab) {
        weapon = true;
    } else if (currentTab() != hall::kOutfitTab) {
        return;
    }
    attributeCaption_->setString(
        lookupClientText(weapon ? "E_FRIENDINFO_NEW_ATK" : "E_FRIENDINFO_NEW_DEF") + ":");
    hpCaption_->setVisible(!weapon);
    hp_->setVisible(!weapon);
}

// Rules ----------------------------------------------------------------------------------------

std::optional<star::Step> Scene_UpStar::currentStep() const {
    // No value means there is nothing to show or send: the table is absent, the slot is empty, its
    // row cannot be read or the table has no such step.
    if (!table_ || !isSelectedItemInPosition(equipmentSlot())) return std::nullopt;
    const auto row = rowOf(equipmentSlot());
    if (!row) return std::nullopt;
    // 1.0 stands for no lucky stone; a stone in the slot replaces it with the factor for its rate
    // bonus.
    float lucky = 1.0f;
    if (isSelectedItemInPosition(lucky_))
        if (const auto stone = rowOf(lucky_)) lucky = star::luckyFactor(true, stone->rateBonus);
    return star::next(*table_, stepItem(*row), lucky);
}

bool Scene_UpStar::isCanStrengthenable() const {
    // The lucky slot plays no part here, as that stone is optional.
    if (!isSelectedItemInPosition(equipmentSlot()) || !isSelectedItemInPosition(stone_))
        return false;
    const auto row = rowOf(equipmentSlot());
    // Without the star table the step cannot be shown, and so not made.
    return row && row->starLevel < star::kTopGrade && currentStep().has_value();
}

// step->attack and its fellows are totals after the step, not gains. With star level 1, extra
// attack 40 and a step attack of 55, the lines read "1 --> 2" and "40 --> 55".
void Scene_UpStar::updateLabelValue() {
    if (!isSelectedItemInPosition(equipmentSlot())) {
        setPrice(0);
        return resetLabelValue();
    }
    const auto row = rowOf(equipmentSlot());
    if (!row) return resetLabelValue();
    const bool weapon = star::showsAttack(row->kind);
    const bool armour = star::showsDefence(row->kind, row->subKind);
    // An item that is neither weapon nor armour shows 0 on both sides of the arrow.
    const int32_t current = weapon ? row->extraAttack : armour ? row->extraDefence : 0;
    if (const auto step = currentStep()) {
        setPrice(step->cost);
        step_->setString(Format("%d --> %d", step->from, step->from + 1));
        rate_->setString(Format("%d%%", step->shownRate));
        cost_->setString(Format("%d", step->cost));
        const int32_t after = weapon ? step->attack : armour ? step->defence : 0;
        attribute_->setString(Format("%d --> %d", current, after));
        if (armour) hp_->setString(Format("%d --> %d", row->extraHp, step->hp));
        return;
    }
    setPrice(0);
    // The top grade has no next step: the current values stay on the left and a question mark
    // takes the right side.
    if (row->starLevel >= star::kTopGrade) {
        step_->setString(Format("%d --> ?", row->starLevel));
        rate_->setString("0.00%");
        cost_->setString("0");
        attribute_->setString(Format("%d --> ?", current));
        if (armour) hp_->setString(Format("%d --> ?", row->extraHp));
        return;
    }
    // The star table has not arrived, or lacks the row: nothing to show yet.
    resetLabelValue();
}

void Scene_UpStar::setActionButtonIsEnabled() {
    const bool enabled = isCanStrengthenable();
    if (button_) button_->setEnabled(enabled);
    if (!enabled) isShowDialog(false);
}

// Acts only at feature step 15 and shows hint 15 when the step can be made, hint 14 when something
// is missing. equipmentOrigin stays at 15, so the hint can change back and forth as the slots fill
// and empty.
void Scene_UpStar::isShowDialog(bool enabled) {
    if (WKVT_GLOBAL.equipmentOrigin != kTutorialButton) return;
    removeFeatureHint();
    if (OptionalTeach* teach = featureHints())
        teach->setNextOptionalTeach(this, enabled ? kTutorialButton : 14, kHintSlot);
}

// Taps -----------------------------------------------------------------------------------------

void Scene_UpStar::processItemClick(TouchableSprite* cell) {
    const auto row = rowOf(cell);
    if (!row) return;
    // Off the materials tab an item goes to the equipment slot whatever its kind. On it the kind
    // and subkind pick the slot, and a filled slot refuses a second stone with a notice instead of
    // exchanging it.
    if (currentTab() != hall::kMaterialsTab) {
        placeEquipment(cell);
    } else if (row->kind == star::kStarStoneKind && row->subKind == star::kStarStoneSubKind) {
        if (isSelectedItemInPosition(stone_))
            return notice(lookupClientText("E_UPSTAR_SELECTEDUPSTARSTONE"));
        dealClickOtherItem(cell, stone_);
    } else if (row->kind == star::kLuckyStoneKind && row->subKind == star::kLuckyStoneSubKind) {
        if (isSelectedItemInPosition(lucky_))
            return notice(lookupClientText("E_STRENGTHEN_SELECTEDLUCKYSTONE"));
        dealClickOtherItem(cell, lucky_);
    } else {
        notice(lookupClientText("E_UPSTAR_NOSELECTEDITEM"));
    }
    isShowDialog(isCanStrengthenable());
}

void Scene_UpStar::placeEquipment(TouchableSprite* cell) {
    const int row = cell->tag();
    const auto item = rowOf(cell);
    // From star level 3 upward a notice appears, yet the item is still placed;
    // isCanStrengthenable() decides whether a step can be made.
    if (item && item->starLevel > 2) notice(lookupClientText("E_UPSTAR_WEAPONTOPGRADE"));
    // The old item has to leave first, because its row is read from the tag that is overwritten
    // below.
    if (isSelectedItemInPosition(equipmentSlot())) emptyEquipmentSlot();
    TouchableSprite* slot = equipmentSlot();
    addTouchableSpriteItem(slot, row, true);
    setPositionItemBgIsVisiable(slot, false);
    // From here on rowOf(slot) finds the new item, which the button and the caption below rely on.
    slot->setTag(row);
    // Hiding has two halves, the cell in the grid and the entry among the hidden rows;
    // emptyEquipmentSlot() undoes both.
    hideGridCell(row);
    addHiddenRow(row);
    setActionButtonIsEnabled();
    kvt_global& g = WKVT_GLOBAL;
    if (g.equipmentOrigin == kTutorialPlaced) {
        removeFeatureHint();
        if (OptionalTeach* teach = featureHints())
            teach->setNextOptionalTeach(this, kTutorialPlaced, kHintSlot);
        g.equipmentOrigin = 14;
    }
    resetAttackLabel();
}

// The row is read before the tag becomes -1, since it is needed to bring the grid cell back. A
// negative tag names no row, so nothing is shown again. The callers refresh the button and the
// caption themselves.
void Scene_UpStar::emptyEquipmentSlot() {
    TouchableSprite* slot = equipmentSlot();
    const int row = slot->tag();
    removeTouchableSpriteItem(slot);
    setPositionItemBgIsVisiable(slot, true);
    slot->setTag(-1);
    if (row < 0) return;
    removeHiddenRow(row);
    showGridCell(row);
}

void Scene_UpStar::onWeaponPositionClick(TouchableSprite* slot) {
    if (!isSelectedItemInPosition(slot)) return;
    WuiHelper::clickNodeScale(slot, 1.0f);
    // The slot is emptied first because the button, the labels and the caption are worked out from
    // it.
    emptyEquipmentSlot();
    setActionButtonIsEnabled();
    updateLabelValue();
    resetAttackLabel();
    playAnimation();
}

// The step -------------------------------------------------------------------------------------

void Scene_UpStar::onStrengthenActionClick() {
    WMusic::shareMusic().PlaySound(kClickSound);
    const auto step = currentStep();
    const AccountRoleActorLoginOk* player = role();
    if (!step || !player || !isCanStrengthenable()) return;
    // A step with a value implies that table_ is set, so it can be dereferenced here. A level that
    // is still missing ends the tap with a notice, before any payment is offered.
    if (const auto level =
            star::missingLevel(*table_, step->from, player->level, player->rebirthRank))
        return notice(Format(lookupClientText("E_UPSTAR_LVLESS_NEW"), *level));
    // The step is not handed to the callback: sendStep() works it out again, so the request
    // matches what the slots hold when the payment is settled.
    payGoldOrOffer(step->cost, [this](int32_t replaceWithGold) { sendStep(replaceWithGold); });
}

void Scene_UpStar::sendStep(int32_t replaceWithGold) {
    const auto step = currentStep();
    const auto row = rowOf(equipmentSlot());
    if (!step || !row || !isCanStrengthenable()) return;
    auto request = std::make_unique<StarUpgrade>();
    request->itemId = row->itemId;
    // The rising-star stone is required but not named in the request; the extra item is the lucky
    // stone, or kNoExtraItem when its slot is empty.
    request->extraItemId = StarUpgrade::kNoExtraItem;
    if (isSelectedItemInPosition(lucky_))
        if (const auto stone = rowOf(lucky_)) request->extraItemId = stone->itemId;
    request->replaceWithGold = replaceWithGold;
    // Copied now, because the slot may hold another item, or none, when the result comes.
    sent_ = Sent{row->itemId, row->icon, *step};
    Send(std::move(request), true, true);
    // Switched off at once so that a second tap does not repeat the request.
    if (button_) button_->setEnabled(false);
    if (WKVT_GLOBAL.equipmentOrigin == kTutorialButton) removeFeatureHint();
}

// Empties the two stone slots after a success and a failure alike, and leaves the equipment in
// place. The stock is counted last, when the slots are free again.
void Scene_UpStar::actionFinishedClear() {
    for (TouchableSprite* slot : {stone_, lucky_}) {
        if (!isSelectedItemInPosition(slot)) continue;
        removeTouchableSpriteItem(slot);
        setPositionItemBgIsVisiable(slot, true);
        slot->setTag(-1);
    }
    if (button_) button_->setEnabled(false);
    removeActionAnimation();
    removeButtonAnimation();
    recountStones();
}

void Scene_UpStar::processStrengthenOk(const StarUpgradeResult& result) {
    // Done before sent_ is looked at, so a result without a recorded request still empties the
    // stone slots and refreshes the money.
    actionFinishedClear();
    if (money()) money()->ResetData();
    const bool success = result.result == 0;
    if (!sent_) return resetLabelValue();
    // Copied and reset at once, so one request answers for one result.
    const Sent done = *sent_;
    sent_.reset();
    if (success) {
        StrengthenGetItemListOk& list = itemList();
        // The row is found by item id, since the slot may have changed. The list is a set of
        // parallel columns, and the size checks cover a column shorter than the row count. A step
        // from 2 writes star level 3, and the step's totals overwrite the old bonuses instead of
        // being added to them.
        for (size_t row = 0; row < list.rowCount(); ++row) {
            if (list.itemIds[row] != done.itemId) continue;
            if (row < list.starLevels.size()) list.starLevels[row] = done.step.from + 1;
            if (row < list.extraAttacks.size() && star::showsAttack(list.kinds[row]))
                list.extraAttacks[row] = done.step.attack;
            if (star::showsDefence(list.kinds[row], list.subKinds[row])) {
                if (row < list.extraDefence.size()) list.extraDefence[row] = done.step.defence;
                if (row < list.extraHp.size()) list.extraHp[row] = done.step.hp;
            }
        }
        // The slot shows the new grade's decoration when it still holds the item.
        TouchableSprite* slot = equipmentSlot();
        if (const auto shown = rowOf(slot);
            shown && isSelectedItemInPosition(slot) && shown->itemId == done.itemId) {
            // Several children can share a tag, so each tag is cleared until none is left. The
            // item is then drawn again from the same row, whose star level was raised above.
            for (int tag : {kIconTag, kLevelTag, kStarPlateTag, kStarFrameTag})
                while (slot->childByTag(tag))
                    slot->removeChildByTag(tag, true);
            addTouchableSpriteItem(slot, slot->tag(), true);
        }
        keepPristine();
    }
    // With the item still in its slot, a success brings up the following step. A failure shows the
    // same step again, now without the lucky stone's factor because that slot has been emptied.
    updateLabelValue();
    Ptr<ActionFinishLayer> overlay = ActionFinishLayer::node();
    overlay->setShowItem(success);
    overlay->setItemPosition(kResultPosition);
    overlay->setResultFilePath(success ? "gameResources/ui/strengthen/rising_star_success.png"
                                       : "gameResources/ui/strengthen/rising_star_failure.png");
    overlay->setMissingTimeScale(0.5f);
    overlay->setItemFilePath("gameResources/" + done.icon);
    addChild(overlay, 1);
}

void Scene_UpStar::recountStones() {
    for (TouchableSprite* slot : {stone_, lucky_}) {
        if (!slot) continue;
        giveStock(slot);
        // Lifts the tap lock set in initScene(), as the stock is now known.
        slot->setTapEnabled(true);
    }
}

void Scene_UpStar::onItemListArrived() {
    recountStones();
    resetAttackLabel();
}

// Animations and explanation -------------------------------------------------------------------

void Scene_UpStar::palyGrooveAnimation() {
    // No groove animation is played on this screen; the override just takes away what is left of
    // one.
    removeActionAnimation();
}

void Scene_UpStar::palyButtonAnimation() {
    if (isCanStrengthenable() && button_)
        addButtonAnimation(kButtonGlowSheet, kGlowOverlay, button_.get());
    else
        removeButtonAnimation();
}

void Scene_UpStar::showIntroduceContent() {
    // The text comes from the server, and the StarGetStarsRemarkOk handler opens the box when the
    // reply is here.
    Send(std::make_unique<StarGetStarsRemark>(), true, true);
}
