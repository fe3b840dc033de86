/*
 * Moves the strengthen level of one item onto another for diamonds: the target takes the source's
 * level and the source drops to 0. The price table's arrival builds the layout and requests the
 * item list; taps on grid cells then fill the source slot first and the target slot second.
 * eligiblePair is the shared gate: the cost, the blinking preview, the button glow and the request
 * all depend on it. A press stores the pair in sent_, and the reply applies the result from that
 * copy rather than from the slots. Each filled slot keeps its item's row in its tag, with -1 for
 * an emptied slot.
 */
#include "equipment/transfer/Scene_Transfer.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/strengthen/PropertyTransfer.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/TouchableSprite.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/PlayerMoney.h"
#include "widgets/RechargeTipLayer.h"

using namespace eng;
namespace hall = pq::hall;
namespace transfer = pq::property_transfer;

namespace {

constexpr Vec2 kSourcePosition{120, 450};
constexpr Vec2 kTargetPosition{350, 450};
constexpr Vec2 kArrowPosition{195, 430};
constexpr Vec2 kCostPosition{40, 300};
constexpr const char* kButtonStem = "gameResources/ui/strengthen/transfer_big";
constexpr const char* kTitle = "gameResources/ui/strengthen/transfer_title.png";
constexpr const char* kArrow = "gameResources/ui/strengthen/arrow.png";
constexpr const char* kResult = "gameResources/ui/strengthen/transfer_success.png";
constexpr const char* kGlowOverlay = "gameResources/ui/strengthen/button_1_transferAni_big.png";

// Counts as 0 while no actor info is held, so any positive price then leads to the recharge tip
// instead of a request.
int32_t diamonds() {
    return WKVT_GLOBAL.account.actorInfo ? WKVT_GLOBAL.account.actorInfo->ticket : 0;
}

/// The level mark of a slot, or null.
Node* levelMark(TouchableSprite* slot) {
    return slot ? slot->childByTag(StrengthenFrame::kLevelTag) : nullptr;
}

// Replaces the mark instead of editing it. The loop clears every child with the level tag, so
// marks cannot pile up over repeated calls, and the new mark is looked up again because the old
// node is gone.
void showLevel(TouchableSprite* slot, int level, uint8_t opacity) {
    if (!slot) return;
    while (slot->childByTag(StrengthenFrame::kLevelTag))
        slot->removeChildByTag(StrengthenFrame::kLevelTag, true);
    StrengthenFrame::addWeaponLevel(slot, level);
    if (Node* mark = levelMark(slot)) mark->setOpacity(opacity);
}

// The tag is what lets stopActionByTag end the blink later without touching other actions on the
// node. A null node is accepted, so callers can pass the result of levelMark directly.
void runTagged(Node* node, Ptr<Action> action) {
    if (!node || !action) return;
    action->setTag(Scene_Transfer::kBlinkTag);
    node->runAction(action.get());
}

} // namespace

Ptr<Scene> Scene_Transfer::scene(int tag) {
    return pq::screenScene<Scene_Transfer>(tag);
}

Ptr<Scene_Transfer> Scene_Transfer::node() {
    return Ptr<Scene_Transfer>::adopt(new Scene_Transfer());
}

Scene_Transfer::Scene_Transfer() : StrengthenFrame(hall::kTransfer) {}

void Scene_Transfer::onEnter() {
    StrengthenFrame::onEnter();
    on<StrengthenChangePropertyOk>([this](StrengthenChangePropertyOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        processTransferOk();
    });
}

// Layout ---------------------------------------------------------------------------------------

void Scene_Transfer::onPriceTable(SystemGetItemPriceAndVipOk&) {
    // The table can arrive more than once: the layout is built only the first time, while the item
    // list is requested on each arrival.
    if (!built_) initScene();
    Send(std::make_unique<StrengthenGetItemList>(), true, true);
}

void Scene_Transfer::initScene() {
    built_ = true;
    addTitle(kTitle);
    pq::WeakLifeline weak = lifeline();
    // The slots keep this callback, so it tests the lifeline before using the captured scene
    // pointer.
    auto slotTap = [this, weak](TouchableSprite* slot, void*) {
        if (pq::alive(weak)) onWeaponPositionClick(slot);
    };
    source_ = addPositionTouchableSprite(kCellPicture, kSourcePosition);
    target_ = addPositionTouchableSprite(kCellPicture, kTargetPosition);
    for (TouchableSprite* slot : {source_, target_})
        if (slot) slot->setTouchCallback(slotTap, nullptr);
    if (Ptr<Node> arrow =
            pq::sheetLoop(WKVT_GLOBAL.getLocalResFile(kArrow), 4, Size(88, 49), 0.2f, false)) {
        arrow->setAnchorPoint(Vec2(0, 0));
        arrow->setPosition(kArrowPosition);
        while (childByTag(kArrowTag))
            removeChildByTag(kArrowTag, true);
        addChild(arrow, 0, kArrowTag);
    }
    const float size = pq::ui::contentScale() == 2 ? 12 : 24;
    cost_ = Label::create("", "Helvetica", size);
    cost_->setAnchorPoint(Vec2(0, 0));
    cost_->setPosition(kCostPosition);
    addChild(cost_, 0);
    addActionButton(kButtonStem, [this] { onTransferActionClick(); });
    setIntroduceEnabled(true);
    // The cost label was created empty; this call gives it its first text.
    updateLabelValue();
}

// Rules ----------------------------------------------------------------------------------------

bool Scene_Transfer::isSameTypeItem(int32_t kindA, int32_t kindB) {
    return transfer::sameType(kindA, kindB);
}

// Gives a pair only when both slots are filled, both rows can be read and the transfer rules
// accept the two kinds and levels. The result carries the rows together with the slot tags, so a
// caller can keep it after the slots change.
std::optional<Scene_Transfer::Pair> Scene_Transfer::eligiblePair() const {
    if (!isSelectedItemInPosition(source_) || !isSelectedItemInPosition(target_))
        return std::nullopt;
    const auto source = rowOf(source_);
    const auto target = rowOf(target_);
    if (!source || !target ||
        !transfer::eligible(source->kind, source->strengthenLevel, target->kind,
                            target->strengthenLevel))
        return std::nullopt;
    return Pair{*source, *target, source_->tag(), target_->tag()};
}

void Scene_Transfer::updateLabelValue() {
    const auto pair = eligiblePair();
    const int64_t cost = pair ? transfer::cost(pair->source.kind, pair->source.strengthenLevel,
                                               pair->target.kind, pair->target.strengthenLevel)
                              : 0;
    // This price is what a press compares with the player's diamonds, so it has to be refreshed
    // whenever the pair changes. Without an eligible pair it is 0.
    setPrice(static_cast<int32_t>(cost));
    if (cost_) cost_->setString(Format(lookupClientText("E_NOTIFY_STREANTH_NEEDDIAMOND"), cost));
}

// Previews the outcome as well as switching the button. With a source at level 7 and a target at
// level 2, the target's mark is rebuilt as 7 and fades in repeatedly while the source's 7 fades
// out. Without a pair, the blinking stops and both marks return to full opacity, the target
// showing its own 2 again.
void Scene_Transfer::setActionButtonIsEnabled() {
    const auto pair = eligiblePair();
    if (button_) button_->setEnabled(pair.has_value());
    if (pair) {
        showLevel(target_, pair->source.strengthenLevel, 0);
        if (Node* mark = levelMark(source_)) {
            // The source keeps its mark between calls, so the earlier blink must end before a new
            // one starts. The target needs no such step, as showLevel has just given it a fresh
            // mark.
            mark->stopActionByTag(kBlinkTag);
            runTagged(mark, RepeatForever::create(FadeOut::create(kBlinkSeconds).get()));
        }
        runTagged(levelMark(target_), RepeatForever::create(FadeIn::create(kBlinkSeconds).get()));
        return;
    }
    stopBlinking();
    if (Node* mark = levelMark(source_)) mark->setOpacity(255);
    if (isSelectedItemInPosition(target_))
        if (const auto target = rowOf(target_)) showLevel(target_, target->strengthenLevel, 255);
}

void Scene_Transfer::stopBlinking() {
    for (TouchableSprite* slot : {source_, target_})
        if (Node* mark = levelMark(slot)) mark->stopActionByTag(kBlinkTag);
}

// Taps -----------------------------------------------------------------------------------------

void Scene_Transfer::processItemClick(TouchableSprite* cell) {
    const auto tapped = rowOf(cell);
    if (!tapped) return;
    // An item of another type starts a new choice: both slots are emptied and the tapped item
    // becomes the source below. An item of the same type goes to the target if that is free, and a
    // third one is ignored.
    if (isSelectedItemInPosition(source_)) {
        const auto source = rowOf(source_);
        if (source && !isSameTypeItem(source->kind, tapped->kind)) {
            emptySlot(source_);
            if (isSelectedItemInPosition(target_)) emptySlot(target_);
            setActionButtonIsEnabled();
        }
    }
    if (!isSelectedItemInPosition(source_))
        placeItem(cell, source_);
    else if (!isSelectedItemInPosition(target_))
        placeItem(cell, target_);
}

// Takes the row from the cell's tag, stores it in the slot's tag and hides the item's grid cell.
// emptySlot reverses these steps and relies on that tag to find the row.
void Scene_Transfer::placeItem(TouchableSprite* cell, TouchableSprite* slot) {
    if (!slot) return;
    const int row = cell->tag();
    addTouchableSpriteItem(slot, row, true);
    setPositionItemBgIsVisiable(slot, false);
    slot->setTag(row);
    hideGridCell(row);
    addHiddenRow(row);
}

void Scene_Transfer::emptySlot(TouchableSprite* slot) {
    // Read before the tag is overwritten with -1 below, since the row is still needed to bring the
    // grid cell back.
    const int row = slot->tag();
    if (Node* mark = levelMark(slot)) mark->stopActionByTag(kBlinkTag);
    removeTouchableSpriteItem(slot);
    setPositionItemBgIsVisiable(slot, true);
    slot->setTag(-1);
    if (row < 0) return;
    removeHiddenRow(row);
    // The cell exists only on the tab that lists the item.
    showGridCell(row);
}

void Scene_Transfer::onWeaponPositionClick(TouchableSprite* slot) {
    if (!isSelectedItemInPosition(slot)) return;
    WuiHelper::clickNodeScale(slot, 1.0f);
    emptySlot(slot);
    // The slot must already be empty here, so that the button, the marks and the cost are worked
    // out without the returned item.
    setActionButtonIsEnabled();
    updateLabelValue();
    playAnimation();
}

void Scene_Transfer::onTransferActionClick() {
    const auto pair = eligiblePair();
    if (!pair) return;
    // With a price of 50 and 30 diamonds, the recharge tip opens and nothing is sent; the slots
    // and their blinking stay as they are.
    if (diamonds() < price()) {
        if (Node* parent = this->parent()) parent->addChild(RechargeTipLayer::node(), 10);
        return;
    }
    WMusic::shareMusic().PlaySound(kClickSound);
    // Freezes the marks at the starting points of the reply's fades: the source fully visible, the
    // target hidden.
    stopBlinking();
    if (Node* mark = levelMark(source_)) mark->setOpacity(255);
    if (Node* mark = levelMark(target_)) mark->setOpacity(0);
    std::unique_ptr<AbstractData> request = CreateProtocol(81, 9);
    // A view into the request, which still owns the object; the ids must be filled in before the
    // request is moved into Send.
    auto* change = dynamic_cast<StrengthenChangeProperty*>(request.get());
    if (!change) return;
    change->fromItemId = pair->source.itemId;
    change->toItemId = pair->target.itemId;
    sent_ = pair;
    Send(std::move(request), true, true);
    if (button_) button_->setEnabled(false);
}

// The reply ------------------------------------------------------------------------------------

void Scene_Transfer::processTransferOk() {
    removeActionAnimation();
    if (button_) button_->setEnabled(false);
    if (money()) money()->ResetData();
    // Without a stored pair there is no level to move, so only the button, animation and money
    // updates above take effect. Clearing sent_ below keeps a repeated reply from applying the
    // same transfer twice.
    if (!sent_) return;
    Pair done = *sent_;
    sent_.reset();
    // Taken before the source's level is zeroed. A source at 7 and a target at 2 end as 0 and 7,
    // both in the list and in the local copy handed to the overlay.
    const int32_t level = done.source.strengthenLevel;
    // The rows are found again by item id: the list the request saw may have been replaced.
    StrengthenGetItemListOk& list = itemList();
    for (size_t row = 0; row < list.rowCount(); ++row) {
        if (list.itemIds[row] == done.target.itemId) list.updateStrengthenLevel(row, level);
        if (list.itemIds[row] == done.source.itemId) list.updateStrengthenLevel(row, 0);
    }
    keepPristine();
    done.target.strengthenLevel = level;
    done.source.strengthenLevel = 0;
    pq::WeakLifeline weak = lifeline();
    // The result overlay waits until the target's new level has faded in; with no mark to fade it
    // plays at once. The callback holds its own copy of the pair, because the local one is gone by
    // then, and checks the lifeline first.
    if (Node* mark = levelMark(target_)) {
        mark->setOpacity(0);
        mark->runAction(
            Sequence::create({FadeIn::create(kBlinkSeconds), CallFunc::create([this, weak, done]() {
                                  if (pq::alive(weak)) playTransferOkAnimation(done);
                              })})
                .get());
    } else {
        playTransferOkAnimation(done);
    }
    if (Node* mark = levelMark(source_)) mark->runAction(FadeOut::create(kBlinkSeconds).get());
    refreshItems();
    updateLabelValue();
}

void Scene_Transfer::playTransferOkAnimation(const Pair& done) {
    // The source's level is now 0, so its faded mark is removed before the overlay appears.
    if (source_)
        while (source_->childByTag(kLevelTag))
            source_->removeChildByTag(kLevelTag, true);
    Ptr<ActionFinishLayer> overlay = ActionFinishLayer::node();
    overlay->setShowItem(true);
    overlay->setResultFilePath(kResult);
    overlay->setItemPosition(kTargetPosition);
    overlay->setItemFilePath("gameResources/" + done.target.icon);
    overlay->setNewLevel(done.target.strengthenLevel);
    addChild(overlay, 1);
}

// Animations and explanation -------------------------------------------------------------------

void Scene_Transfer::palyGrooveAnimation() {
    removeActionAnimation();
}

// The glow is added only while the pair is eligible, the same condition that enables the button.
void Scene_Transfer::palyButtonAnimation() {
    if (eligiblePair() && button_)
        addButtonAnimation(kButtonGlowSheet, kGlowOverlay, button_.get());
}

void Scene_Transfer::showIntroduceContent() {
    if (Ptr<AdvisingCenterLayer> box = AdvisingCenterLayer::layerWithString(
            lookupClientText("E_STRENGTHEN_CHANGEPROPERTY"), false, false))
        addChild(box, 2);
}
