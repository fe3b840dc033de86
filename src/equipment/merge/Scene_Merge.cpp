/*
 * Runs the stone merging screen: up to four stones and an optional adhesive go from the materials
 * grid into slots, and the screen works out price and success rate, sends the merge and shows its
 * outcome. The price table's arrival builds the layout and asks for the item list and the merge
 * price. A grid tap goes through processItemClick, which checks the stone against those already
 * placed. The price and rate labels, the action button and its glow all rest on isCanMergeable, so
 * they agree on when a merge is possible. The tutorial's progress is kept in the global
 * equipmentOrigin, which several of these methods read or move on.
 */
#include "equipment/merge/Scene_Merge.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/strengthen/GemHoles.h"
#include "protocol/strengthen/StoneMerge.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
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
namespace merge = pq::stone_merge;

namespace {

// The order matters beyond the layout: the index picks the slot's glow animation, empty slots are
// filled from the lowest index, and index 0 holds the stone that decides price and rate.
constexpr Vec2 kPositions[] = {{80, 480}, {380, 480}, {80, 284}, {380, 284}};
constexpr Vec2 kAdhesivePosition{230, 480};
constexpr Vec2 kResultPosition{230, 294};
constexpr Vec2 kAnimationPosition{230, 386};
constexpr const char* kButtonStem = "gameResources/ui/strengthen/composite_big";
constexpr const char* kGlowOverlay = "gameResources/ui/strengthen/button_1_compositeAni_big.png";
constexpr int kHintSlot = 2;
// Novice rows the merge reply finishes, by tutorial step.
constexpr int kMergeScreen = 171, kMergeScreenDone = -200, kMergeStepDone = -150;
// The two -200 values do not clash: a "ScreenDone" value replaces a task's interface id, while a
// "StepDone" value goes into equipmentOrigin.
constexpr int kLaterStep = 15, kLaterScreen = 172, kLaterScreenDone = -250, kLaterStepDone = -200;

// What the grid offers on the materials tab. A kind added here needs handling in processItemClick
// too, which answers kinds other than the adhesive's and 6, 11, 12 and 13 with a notice.
const hall::ShowItem kFilter[] = {{6, 1},  {6, 2},  {6, 7},  {7, 2},  {11, 1},
                                  {11, 2}, {11, 3}, {11, 4}, {12, 1}, {12, 2},
                                  {12, 3}, {12, 4}, {13, 1}, {13, 2}, {13, 3}};

void notice(const char* key) {
    WuiHelper::showMessage(lookupClientText(key));
}

bool hintShowing() {
    return StrengthenFrame::featureHintNode() != nullptr;
}

/// The stone a row merges into: the list's merge result column.
int32_t mergesInto(const pq::StrengthenItemRow& row) {
    // A row that gives its own item id here has nothing higher to merge into; processItemClick
    // refuses it as top level.
    return row.column16;
}
/// The row's merge base rate, hundredths of a percent.
int32_t mergeRate(const pq::StrengthenItemRow& row) {
    return row.column14;
}

bool isFragment(const pq::StrengthenItemRow& row) {
    return merge::isFragment(row.kind, row.subKind);
}

} // namespace

Ptr<Scene> Scene_Merge::scene(int tag) {
    return pq::screenScene<Scene_Merge>(tag);
}

Ptr<Scene_Merge> Scene_Merge::node() {
    return Ptr<Scene_Merge>::adopt(new Scene_Merge());
}

Scene_Merge::Scene_Merge()
    : StrengthenFrame(hall::kMerge,
                      std::vector<hall::ShowItem>(std::begin(kFilter), std::end(kFilter))) {}

void Scene_Merge::onEnter() {
    StrengthenFrame::onEnter();
    // The price comes in a reply of its own, separate from the list, so the labels are worked out
    // again in case stones are already placed.
    on<StrengthenGetConsumeInfoOk>([this](StrengthenGetConsumeInfoOk& price) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        mergePrice_ = price.cost;
        updateLabelValue();
    });
    // The tutorial tasks are finished whatever the outcome, as a failed merge also arrives as this
    // reply with its success flag unset.
    on<StrengthenMergeOk>([this](StrengthenMergeOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        processMergeOk(reply);
        finishTutorialTasks();
    });
}

// Layout ---------------------------------------------------------------------------------------

void Scene_Merge::onPriceTable(SystemGetItemPriceAndVipOk&) {
    // The layout is built for the first price table only; the list and the merge price are asked
    // for each time one arrives.
    if (!built_) initScene();
    sendProtocol();
}

// Also run after a successful merge, so that the server's list replaces the one adjusted locally.
void Scene_Merge::sendProtocol() {
    Send(std::make_unique<StrengthenGetItemList>(), true, true);
    auto price = std::make_unique<StrengthenGetConsumeInfo>();
    price->function = pq::gem_holes::kMergePrice;
    Send(std::move(price), true, true);
}

void Scene_Merge::initScene() {
    built_ = true;
    kvt_global& g = WKVT_GLOBAL;
    // The step moves on even when there is no hint object, so the later tutorial checks do not
    // depend on the bubble having been shown.
    if (g.equipmentOrigin == kTutorialStep) {
        if (OptionalTeach* teach = featureHints())
            teach->setNextOptionalTeach(this, kTutorialStep, kHintSlot);
        g.equipmentOrigin = kTutorialNextStep;
    }
    addTitle("gameResources/ui/strengthen/composite_title.png");
    // The tap function outlives no check of its own: it tests the lifeline before it touches the
    // screen, which may be gone by then.
    pq::WeakLifeline weak = lifeline();
    auto materialTap = [this, weak](TouchableSprite* slot, void*) {
        if (pq::alive(weak)) onPositionTouchableSpriteClick(slot);
    };
    // A slot stays null when its picture cannot be made, which is why the loops over the slots
    // test for null. These four get no purchase type or stock; only the adhesive slot does.
    for (size_t i = 0; i < positions_.size(); ++i) {
        positions_[i] = addPositionTouchableSprite(kStoneSlotPicture, kPositions[i]);
        if (!positions_[i]) continue;
        WuiHelper::addSprite(
            positions_[i], Vec2(0.5f, 0.5f),
            Vec2(positions_[i]->contentSize().width / 2, positions_[i]->contentSize().height / 2),
            "gameResources/ui/strengthen/gem.png", kSlotBackgroundTag, 0);
        positions_[i]->setTouchCallback(materialTap, nullptr);
    }
    adhesive_ = addPositionTouchableSprite(kStoneSlotPicture, kAdhesivePosition);
    if (adhesive_) {
        const Vec2 centre(adhesive_->contentSize().width / 2, adhesive_->contentSize().height / 2);
        // Tapping a material slot reads its purchase type and stock, so both are set before the
        // slot gets its tap function.
        adhesive_->setPurchaseType(hall::kAdhesiveType);
        giveStock(adhesive_);
        // Both pictures share one tag and the frame shows or hides the first one with it, so the
        // back picture has to be added before the front one.
        WuiHelper::addSprite(adhesive_, Vec2(0.5f, 0.5f), centre,
                             "gameResources/ui/strengthen/adhesives_bg.png", kSlotBackgroundTag, 0);
        WuiHelper::addSprite(adhesive_, Vec2(0.5f, 0.5f), centre,
                             "gameResources/ui/strengthen/adhesives.png", kSlotBackgroundTag, 0);
        adhesive_->setTouchCallback(materialTap, nullptr);
    }
    result_ = addPositionTouchableSprite(kCellPicture, kResultPosition);
    // This cell only marks the place of the result: it takes no taps, and the finish overlay draws
    // the merged item at the same position.
    if (result_) result_->setTapEnabled(false);
    addHallLabel(this, lookupClientText("E_STRENGTHEN_SUCCESSRATE"), Vec2(100, 200), 1);
    rate_ = addHallLabel(this, "0.00%", Vec2(110, 200), 0);
    addHallLabel(this, lookupClientText("E_STRENGTHEN_NEEDGOLD"), Vec2(100, 170), 1);
    // This price_ is the label. The amount to pay is the frame's own number, written with setPrice
    // and read with price().
    price_ = addHallLabel(this, "0", Vec2(110, 170), 0);
    addHallLabel(this, lookupClientText("E_STRENGTHEN_VIP"), Vec2(380, 200), 1);
    vip_ = addHallLabel(this, "0.0%", Vec2(390, 200), 0);
    addHallLabel(this, lookupClientText("E_STRENGTHEN_COMMUNITY"), Vec2(380, 170), 1);
    community_ = addHallLabel(this, "0.0%", Vec2(390, 170), 0);
    addActionButton(kButtonStem, [this] { onMergeActionClick(); });
    // Clears every idle animation left under the tag, so that exactly one loops behind the slots.
    while (childByTag(kIdleAnimationTag))
        removeChildByTag(kIdleAnimationTag, true);
    if (Ptr<Node> idle = createAnime("strengthen", "composite1", -1, 0.1f)) {
        idle->setPosition(kAnimationPosition);
        addChild(idle, 0, kIdleAnimationTag);
    }
    setIntroduceEnabled(true);
}

// Rules ----------------------------------------------------------------------------------------

int Scene_Merge::getCountOfMergeStone() const {
    int count = 0;
    for (TouchableSprite* position : positions_)
        if (isSelectedItemInPosition(position)) ++count;
    return count;
}

// Gives the lowest empty slot, so a gap left by a removed stone is filled first: with slots 0, 2
// and 3 taken it returns 1. The result is -1 when all are full.
int Scene_Merge::getFirstEmptyMergePostionIndex() const {
    for (size_t i = 0; i < positions_.size(); ++i)
        if (positions_[i] && !isSelectedItemInPosition(positions_[i])) return static_cast<int>(i);
    return -1;
}

// Takes the first filled slot, which need not be slot 0. With slot 0 emptied and slot 1 filled,
// slot 1 still decides what may be added, although isCanMergeable refuses the merge until slot 0
// is filled.
std::optional<pq::StrengthenItemRow> Scene_Merge::referenceStone() const {
    for (TouchableSprite* position : positions_)
        if (isSelectedItemInPosition(position))
            if (auto row = rowOf(position)) return row;
    return std::nullopt;
}

bool Scene_Merge::holdsRow(int row) const {
    for (TouchableSprite* position : positions_)
        if (isSelectedItemInPosition(position) && position->tag() == row) return true;
    return false;
}

bool Scene_Merge::isCanMergeable() const {
    // Without a stone in the first position there is no reference stone: nothing merges until
    // one that matches the others fills it again.
    if (!isSelectedItemInPosition(positions_[0])) return false;
    const auto first = rowOf(positions_[0]);
    if (!first) return false;
    // Fragments and whole stones need different counts. The first stone can speak for all because
    // processItemClick admits only stones with the same merge result.
    return getCountOfMergeStone() >= merge::stonesNeeded(isFragment(*first));
}

// The result is in hundredths of a percent, 0 while no merge is possible. The early return also
// guarantees that the first slot names a row, so `first` can be read unchecked. The base rate is
// the first stone's alone.
int32_t Scene_Merge::calculateMergeSuccessRate() const {
    if (!isCanMergeable()) return 0;
    const auto first = rowOf(positions_[0]);
    const StrengthenGetItemListOk& list = itemList();
    return merge::successRate(mergeRate(*first), getCountOfMergeStone(), isFragment(*first),
                              isSelectedItemInPosition(adhesive_), list.vipAddition,
                              list.communityAddition);
}

// Taps -----------------------------------------------------------------------------------------

void Scene_Merge::processItemClick(TouchableSprite* cell) {
    // The checks run from general to specific, and each refusal shows its notice and leaves slots
    // and counts untouched; a unit moves only in dealClickOtherItem.
    if (currentTab() != hall::kMaterialsTab) return notice("E_STRENGTHEN_SELECTITEM");
    const auto row = rowOf(cell);
    if (!row) return;
    if (row->kind == merge::kAdhesiveKind) {
        if (row->subKind != merge::kAdhesiveSubKind) return notice("E_STRENGTHEN_SELECTSUIPIAN");
        if (isSelectedItemInPosition(adhesive_)) return notice("E_STRENGTHEN_SELECTEDADHESIVE");
        return dealClickOtherItem(cell, adhesive_);
    }
    if (row->kind != 6 && row->kind != 11 && row->kind != 12 && row->kind != 13)
        return notice("E_STRENGTHEN_SELECTSUIPIAN");
    if (!merge::isMergeable(row->kind, row->subKind)) return notice("E_STRENGTHEN_SELECTITEM");
    const int p = getFirstEmptyMergePostionIndex();
    if (p < 0) return notice("E_STRENGTHEN_NOADDSTONE");
    const auto reference = referenceStone();
    // Slot 0 is tested by item id because there may be no reference stone yet; with one, the test
    // on the merge result below applies as well.
    if (p == 0 && merge::isTopLevelStone(row->itemId)) return notice("E_STONE_TOP_LEVEL");
    // The first stone returns here, so the tutorial hint at the end moves on only from the second
    // stone onward.
    if (!reference) return dealClickOtherItem(cell, positions_[0]);
    if (mergesInto(*row) == row->itemId) return notice("E_STONE_TOP_LEVEL");
    // Merge results are compared, not item ids: two different items that both merge into the same
    // stone may lie together.
    if (mergesInto(*row) != mergesInto(*reference))
        return notice(isFragment(*reference) ? "E_MERGE_SAMESTONE" : "E_STRENGTHEN_SAMELEVELSTONE");
    // Each fragment must come from another row of the list, while whole stones may be taken
    // repeatedly from one row.
    if (isFragment(*reference) && holdsRow(cell->tag())) return notice("E_MERGE_ELSESTONE");
    dealClickOtherItem(cell, positions_[static_cast<size_t>(p)]);
    if (WKVT_GLOBAL.equipmentOrigin == kTutorialNextStep) {
        removeFeatureHint();
        if (OptionalTeach* teach = featureHints())
            teach->setNextOptionalTeach(this, kTutorialNextStep, kHintSlot);
    }
}

// Labels, button and animations ----------------------------------------------------------------

void Scene_Merge::resetLabelValue() {
    // The VIP and community labels are left alone, since they follow the list and not the slots.
    if (rate_) rate_->setString("0.00%");
    if (price_) price_->setString("0");
}

void Scene_Merge::updateLabelValue() {
    if (!isCanMergeable()) {
        // The frame's price is cleared together with the label, so no amount from an earlier set
        // of stones remains for the payment.
        setPrice(0);
        return resetLabelValue();
    }
    setPrice(mergePrice_);
    if (price_) price_->setString(Format("%d", mergePrice_));
    // The factor turns hundredths of a percent into percent: a rate of 2550 is shown as "25.50%".
    if (rate_) rate_->setString(Format("%4.2f%%", calculateMergeSuccessRate() * 0.01));
}

void Scene_Merge::updateVipAddition() {
    const StrengthenGetItemListOk& list = itemList();
    // When the condition fails the label keeps its text, at first "0.0%". An addition of 500 is
    // shown as "5.0%".
    if (vip_ && list.rowCount() > 0 && list.vipLevel >= 1)
        vip_->setString(Format("%3.1f%%", list.vipAddition * 0.01));
}

void Scene_Merge::updateCommunityAddition() {
    const StrengthenGetItemListOk& list = itemList();
    if (community_ && list.rowCount() > 0 && list.communityAddition > 0)
        community_->setString(Format("%3.1f%%", list.communityAddition * 0.01));
}

void Scene_Merge::setActionButtonIsEnabled() {
    const bool mergeable = isCanMergeable();
    if (button_) button_->setEnabled(mergeable);
    // When a stone is taken out again the bubble returns to the earlier step's hint, but
    // equipmentOrigin stays, so adding a stone brings the next hint back. Without a bubble, as
    // after the merge was sent, nothing is shown anew.
    if (!mergeable && WKVT_GLOBAL.equipmentOrigin == kTutorialNextStep && hintShowing()) {
        removeFeatureHint();
        if (OptionalTeach* teach = featureHints())
            teach->setNextOptionalTeach(this, kTutorialStep, kHintSlot);
    }
}

void Scene_Merge::palyGrooveAnimation() {
    removeActionAnimation();
    // A single stone gets no glow. The old glows are removed before this test, so going from two
    // stones to one clears them.
    if (getCountOfMergeStone() < 2) return;
    for (size_t i = 0; i < positions_.size(); ++i) {
        if (!isSelectedItemInPosition(positions_[i])) continue;
        // "composite1" is the idle animation, so slot 0 uses "composite2" and slot 3 "composite5".
        // Their tags run from 1001 to 1004, the frame's range for slot animations.
        const std::string name = "composite" + std::to_string(i + 2);
        if (Ptr<Node> glow = createAnime("strengthen", name, -1, 0.1f)) {
            glow->setPosition(kAnimationPosition);
            addChild(glow, 0, kFirstSlotAnimationTag + static_cast<int>(i));
        }
    }
}

void Scene_Merge::palyButtonAnimation() {
    if (isCanMergeable() && button_)
        addButtonAnimation(kButtonGlowSheet, kGlowOverlay, button_.get());
    else
        removeButtonAnimation();
}

void Scene_Merge::showIntroduceContent() {
    if (Ptr<AdvisingCenterLayer> box = AdvisingCenterLayer::layerWithString(
            lookupClientText("E_STRENGTHEN_MERGEINTRODUCE"), false, false))
        addChild(box, 2);
    // The bubble is hidden, not removed, while the introduction is open; hintShowing is asked
    // first because the bubble's node is used without a further test.
    if (WKVT_GLOBAL.equipmentOrigin == kTutorialNextStep && hintShowing())
        WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot)->setVisible(false);
}

// The merge ------------------------------------------------------------------------------------

void Scene_Merge::onMergeActionClick() {
    if (!isCanMergeable()) return;
    WMusic::shareMusic().PlaySound(kClickSound);
    // The price was set by updateLabelValue for the stones now in the slots. The callback gets 0
    // for payment in gold and 1 for payment in diamonds.
    payGoldOrOffer(price(), [this](int32_t replaceWithGold) { sendMerge(replaceWithGold); });
}

void Scene_Merge::sendMerge(int32_t replaceWithGold) {
    // Tested again because the diamond offer may be answered later, when the slots may have
    // changed since the tap.
    if (!isCanMergeable()) return;
    auto request = std::make_unique<StrengthenMerge>();
    request->targetItemId = StrengthenMerge::kNoTarget;
    // The adhesive's id goes in front of the stones' ids, which follow in slot order; without an
    // adhesive the list starts with the first stone.
    if (isSelectedItemInPosition(adhesive_))
        if (auto row = rowOf(adhesive_)) request->materialIds.push_back(row->itemId);
    for (TouchableSprite* position : positions_)
        if (isSelectedItemInPosition(position))
            if (auto row = rowOf(position)) request->materialIds.push_back(row->itemId);
    request->replaceWithGold = replaceWithGold;
    replaceWithGold_ = replaceWithGold;
    Send(std::move(request), true, true);
    // Keeps a second tap from sending the same stones again while the reply is awaited.
    if (button_) button_->setEnabled(false);
    if (WKVT_GLOBAL.equipmentOrigin == kTutorialNextStep) removeFeatureHint();
}

// Empties the slots without giving the items back to the grid's counts, since the merge has used
// them up. The hidden rows are dropped too, because no slot holds a row any more.
void Scene_Merge::actionFinishedClear() {
    for (TouchableSprite* slot :
         {positions_[0], positions_[1], positions_[2], positions_[3], adhesive_}) {
        if (!isSelectedItemInPosition(slot)) continue;
        removeTouchableSpriteItem(slot);
        setPositionItemBgIsVisiable(slot, true);
    }
    if (button_) button_->setEnabled(false);
    clearHiddenRows();
    resetLabelValue();
    removeActionAnimation();
    removeButtonAnimation();
}

void Scene_Merge::processMergeOk(StrengthenMergeOk& reply) {
    actionFinishedClear();
    if (money()) money()->ResetData();
    Ptr<ActionFinishLayer> overlay = ActionFinishLayer::node();
    overlay->setShowItem(reply.success);
    overlay->setItemPosition(kResultPosition);
    overlay->setItemFilePath("gameResources/" + reply.message);
    overlay->setMissingTimeScale(0.5f);
    if (reply.success) {
        // The new stone enters the working list before the grid is refreshed, so it shows at once
        // and not only when the requested list arrives.
        updateOtherItemNumber(reply);
        refreshItems();
        overlay->setResultFilePath("gameResources/ui/strengthen/composite_success.png");
        sendProtocol();
    } else {
        overlay->setResultFilePath("gameResources/ui/strengthen/composite_failure.png");
    }
    // Runs after a failure too, and after the new stone was added on success, so the pristine list
    // matches what the player now sees.
    keepPristine();
    addChild(overlay, 99);
    // A tag names a list row, so each emptied slot goes back to -1. The adhesive slot then gets
    // the stock as it stands after the merge.
    for (TouchableSprite* position : positions_)
        if (position) position->setTag(-1);
    if (adhesive_) adhesive_->setTag(-1);
    giveStock(adhesive_);
}

// Raises the first row that has the merged item's id, for example from 3 to 4, and clears its
// expired mark. An item the list lacks is added from the reply as a new row.
void Scene_Merge::updateOtherItemNumber(StrengthenMergeOk& reply) {
    StrengthenGetItemListOk& list = itemList();
    for (size_t row = 0; row < list.rowCount(); ++row) {
        if (list.itemIds[row] != reply.itemId) continue;
        addOtherItemNumber(static_cast<int>(row), 1);
        if (row < list.expired.size()) list.expired[row] = false;
        return;
    }
    list.addItem(&reply);
}

// The frame has already emptied the slots and taken the list, so both additions and the adhesive's
// stock are read from the new one.
void Scene_Merge::onItemListArrived() {
    updateVipAddition();
    updateCommunityAddition();
    giveStock(adhesive_);
}

void Scene_Merge::finishTutorialTasks() {
    kvt_global& g = WKVT_GLOBAL;
    struct Ending {
        int step, screen, screenDone, stepDone;
    };
    // At most one ending runs per reply: the first one leaves equipmentOrigin at -150, which is
    // not the later step.
    for (const Ending& end :
         {Ending{kTutorialNextStep, kMergeScreen, kMergeScreenDone, kMergeStepDone},
          Ending{kLaterStep, kLaterScreen, kLaterScreenDone, kLaterStepDone}}) {
        if (g.equipmentOrigin != end.step) continue;
        if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get()) {
            // The two lists are read in parallel, so the loop stops at the shorter one.
            for (size_t i = 0; i < tasks->interfaceIds.size() && i < tasks->taskIds.size(); ++i) {
                if (tasks->interfaceIds[i] != end.screen) continue;
                auto finish = std::make_unique<TaskTiroFinish>();
                finish->taskId = tasks->taskIds[i];
                if (NetSocketConnection* link = g.getConnection()) link->send(std::move(finish));
                // The row no longer matches its screen id, so a later merge does not finish the
                // same task again.
                tasks->interfaceIds[i] = end.screenDone;
            }
        }
        g.equipmentOrigin = end.stepDone;
    }
}
