// The gem inlay screen's holes: punching a locked hole (a drill and gold), buying a missing
// drill, and taking a gem out, for free or for diamonds.
#include "equipment/mosaic/Scene_Mosaic.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/strengthen/GemHoles.h"
#include "ui/RadioBox.h"
#include "ui/TouchableSprite.h"
#include "ui/WuiHelper.h"
#include "widgets/PlayerMoney.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/Shop_Buy.h"

using namespace eng;
namespace gems = pq::gem_holes;

namespace {

constexpr int kDrillShopKind = 6;
constexpr float kResultTimeScale = 0.5f;

// StoneMessage and UnPunchMessage drop their question when another notice is at the front of the
// queue. Nothing is put off until later, so the player has to tap the hole again.
bool noticeWaiting() {
    return WNotifyManager::shareNotifyManager()->frontMsg() != nullptr;
}

const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

int32_t drills(const StrengthenGetItemListOk& list) {
    return list.getPunchDrillNumer();
}

} // namespace

// Runs `onOk` only when the box reports 0 as its closed value and this screen still lives. The
// callers pass lambdas that capture a bare `this`, so the lifeline check here is the one that
// keeps them from touching a destroyed screen.
void Scene_Mosaic::tipsBox(const char* key, std::function<void()> onOk) {
    pq::WeakLifeline weak = lifeline();
    Ptr<RechargeTipLayer> box = RechargeTipLayer::createTipsBox(
        lookupClientText(key), "", "", RechargeTipLayer::kMessageOnly, RechargeTipLayer::kOkButton,
        weak, [weak, onOk = std::move(onOk)](int, int closed, int) {
            if (closed == 0 && pq::alive(weak) && onOk) onOk();
        });
    // The box hangs on the running scene, not on this layer, so it can outlast the screen. With no
    // running scene it is simply not shown.
    if (Scene* scene = Director::instance().runningScene(); box && scene) scene->addChild(box);
}

void Scene_Mosaic::StoneMessage() {
    if (noticeWaiting()) return;
    tipsBox("E_NOPUNCH", [this]() { onStoneCallback(); });
}

// The queue is looked at a second time because a notice may have come in while the question stood
// open.
void Scene_Mosaic::onStoneCallback() {
    if (!noticeWaiting()) PunchMessage();
}

void Scene_Mosaic::onBuyGoldCallback() {
    showBuyGoldLayer();
}

void Scene_Mosaic::onBuyPunchStoneCallback() {
    buyPunchStone();
}

// Checks in a fixed order: equipment in the slot, then a drill, then the gold, each failure ending
// in its own message or shop offer. Gold equal to the price is enough: with a cost of 800, a
// player holding 800 gets the confirmation and one holding 799 gets the gold box. Nothing is sent
// from here; that waits for onPunchCallback.
void Scene_Mosaic::PunchMessage() {
    if (!isSelectedItemInPosition(equipmentSlot())) {
        WuiHelper::showMessage(lookupClientText("E_FIRST_INPUT_EQUIPMENT"));
        return;
    }
    const AccountRoleActorLoginOk* player = role();
    if (drills(itemList()) <= 0)
        return tipsBox("E_NOPUNCHSTONE", [this]() { onBuyPunchStoneCallback(); });
    if (!player || player->gold < punchPrice_.cost)
        return tipsBox("E_SHOP_NOGOLD", [this]() { onBuyGoldCallback(); });
    pq::WeakLifeline weak = lifeline();
    Ptr<RechargeTipLayer> box = RechargeTipLayer::createTipsBox(
        Format(lookupClientText("E_PUNCH_NEED_GOLD"), 1, punchPrice_.cost), "", "",
        RechargeTipLayer::kMessageOnly, RechargeTipLayer::kOkButton, weak,
        [this, weak](int, int closed, int) {
            if (closed == 0 && pq::alive(weak)) onPunchCallback();
        });
    if (Scene* scene = Director::instance().runningScene(); box && scene) scene->addChild(box);
}

// Drill and gold are checked again, since either may have changed while the confirmation was open.
// The slot is checked again in sendPunch.
void Scene_Mosaic::onPunchCallback() {
    const AccountRoleActorLoginOk* player = role();
    if (drills(itemList()) <= 0)
        return tipsBox("E_NOPUNCHSTONE", [this]() { onBuyPunchStoneCallback(); });
    if (!player || player->gold < punchPrice_.cost)
        return tipsBox("E_SHOP_NOGOLD", [this]() { onBuyGoldCallback(); });
    sendPunch(0, 0);
}

// One request serves three actions: (0, 0) punches, (1, 0) takes the gem out for free and (1, 1)
// takes it out for diamonds. The hole is the one held in confirmHole_, which has to be set before
// any of the questions is asked. An empty slot sends nothing.
void Scene_Mosaic::sendPunch(int operation, int payment) {
    const auto row = rowOf(equipmentSlot());
    if (!row || !isSelectedItemInPosition(equipmentSlot())) return;
    auto request = std::make_unique<StrengthenPunch>();
    request->itemId = row->itemId;
    request->hole = confirmHole_;
    request->remove = operation;
    request->payDiamonds = payment;
    // Kept for the reply: processPunchOk_Punch finds the row by this id, as the row number may
    // have shifted or the slot may hold something else by then.
    sentItem_ = row->itemId;
    Send(std::move(request), true, true);
}

void Scene_Mosaic::buyPunchStone() {
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = 0;
    dialog->setIconPath("shopitems/punch_1.png");
    dialog->itemId = gems::kPunchDrillId;
    dialog->shopKind = kDrillShopKind;
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(Vec2(480, 320));
    // A dialog left under the same tag goes first, so two never stand on top of each other.
    removeChildByTag(kShopDialogTag, true);
    addChild(dialog, 0, kShopDialogTag);
    markRenewalPending();
    drillPurchase_ = true;
    // A dialog closed without a purchase leaves nothing waiting for the next list.
    pq::WeakLifeline weak = lifeline();
    // Shared by the two callbacks, which run after this function has returned. After a purchase
    // the close callback leaves both marks set, and updatePunchStone clears them once the list
    // with the new drill is in.
    auto bought = std::make_shared<bool>(false);
    dialog->registerBuySuccessCallback([bought]() { *bought = true; }, weak);
    dialog->setCloseCallback([this, weak, bought](UI_PushSceneFrame*) {
        if (*bought || !pq::alive(weak)) return;
        drillPurchase_ = false;
        clearRenewalPending();
    });
}

// Takes only the drill's row from the fresh list, so the rest of the screen's list stays as it is.
// If the screen has a drill row at 0 and the fresh list says 5, the count becomes 5; if it has no
// drill row, the fresh one is added.
void Scene_Mosaic::updatePunchStone(const StrengthenGetItemListOk& list) {
    StrengthenGetItemListOk& mine = itemList();
    const std::optional<int> fresh = pq::hall::rowOfItem(list, gems::kPunchDrillId);
    const std::optional<int> own = pq::hall::rowOfItem(mine, gems::kPunchDrillId);
    if (own) {
        if (fresh) {
            const int32_t count = list.counts[static_cast<size_t>(*fresh)];
            mine.counts[static_cast<size_t>(*own)] = count;
            if (count > 0) removeHiddenRow(*own);
        }
    } else if (fresh) {
        mine.addItemByIndex(&list, static_cast<size_t>(*fresh));
    }
    keepPristine();
    refreshItems();
    clearRenewalPending();
    drillPurchase_ = false;
    // The punch the player first wanted goes on without another tap. PunchMessage checks the gold
    // again, which covers gold spent in the meantime.
    if (drills(mine) > 0) PunchMessage();
}

void Scene_Mosaic::UnPunchMessage() {
    if (noticeWaiting()) return;
    const auto gem = slotHole(confirmHole_);
    // The fee follows the gem's grade, with grade 0 when the hole has no gem data. It is kept in a
    // member because onUnPunchCallback compares the balance with the same figure the player was
    // shown.
    removalFee_ = static_cast<int32_t>(gems::removalFee(gem ? gem->grade : 0));
    Ptr<RadioBox> box = RadioBox::node();
    box->setDesString(lookupClientText("E_SELECT_UNPUNCH_TYPE"));
    box->pushStringOption(lookupClientText("E_FREE_REMOVE"));
    box->pushStringOption(Format(lookupClientText("E_NEED_GOLD_IS_RRMOVE"), removalFee_));
    // Options count from 0 in the order they were pushed, so this preselects the paid removal.
    box->selectOption(1);
    pq::WeakLifeline weak = lifeline();
    box->registerOKCallback(
        [this, weak](void*, int selected, int, int) {
            if (pq::alive(weak)) onUnPunchCallback(selected);
        },
        nullptr);
    addChild(box, 10);
}

// Option 0 is the free removal and needs no balance. Otherwise the tickets must cover the fee:
// with a fee of 20, a balance of 20 sends the request and 19 opens the recharge box.
void Scene_Mosaic::onUnPunchCallback(int option) {
    if (option == 0) return sendPunch(1, 0);
    const AccountRoleActorLoginOk* player = role();
    if (!player || player->ticket < removalFee_) {
        addChild(RechargeTipLayer::node(), 10);
        return;
    }
    sendPunch(1, 1);
}

// Handles both punching and removal. A removal with result 1 returns early and leaves the hole and
// the list untouched; the other outcomes go on to the common part below, which leaves the hole
// open and empty.
void Scene_Mosaic::processPunchOk_Punch(const StrengthenPunchOk& reply) {
    if (money()) money()->ResetData();
    Ptr<ActionFinishLayer> overlay = ActionFinishLayer::node();
    overlay->setMissingTimeScale(kResultTimeScale);
    if (reply.removed == 0) {
        overlay->setResultFilePath("gameResources/ui/strengthen/punch_success.png");
        updateOtherItemNumberByItemId(gems::kPunchDrillId, -1);
    } else if (reply.removeResult == 1) {
        overlay->setResultFilePath("gameResources/ui/strengthen/disassembly_failure.png");
        addChild(overlay, 1);
        return;
    } else if (reply.removeResult == 0) {
        overlay->setResultFilePath("gameResources/ui/strengthen/disassembly_success.png");
        // A gem the list already knows just gains one. Otherwise there is no row to count up, so
        // the whole list is requested and the gem's id is kept in pendingGemId_.
        if (pq::hall::rowOfItem(itemList(), reply.returnedItemId)) {
            updateOtherItemNumberByItemId(reply.returnedItemId, 1);
        } else {
            pendingGemId_ = reply.returnedItemId;
            Send(std::make_unique<StrengthenGetItemList>(), true, false);
        }
    } else {
        overlay->setResultFilePath("gameResources/ui/strengthen/disassembly_failure2.png");
    }
    addChild(overlay, 1);
    const int number = reply.hole;
    if (reply.removed != 0)
        if (MosaicPositionSprite* sprite = hole(number)) {
            WuiHelper::clickNodeScale(sprite, 1.0f);
            // Loops because more than one child may carry the icon tag, and a single call might
            // leave a picture behind.
            while (sprite->childByTag(kIconTag))
                sprite->removeChildByTag(kIconTag, true);
        }
    // The hole changes on the item the request named, wherever its row now is.
    StrengthenGetItemListOk& list = itemList();
    // The hole number comes from the reply, so anything outside 1 to kHoles changes no row and no
    // label.
    if (number >= 1 && number <= kHoles) {
        for (size_t row = 0; row < list.rowCount(); ++row) {
            if (list.itemIds[row] != sentItem_) continue;
            // Picks the writer for the hole's own columns: 1 attack, 2 defend, 3 special. The
            // zeros and the empty text clear the gem and kOpen marks the hole as punched, which
            // fits a fresh punch as well as a removal.
            auto write = number == 1   ? &StrengthenGetItemListOk::updateAttackDataAfterMosaicOk
                         : number == 2 ? &StrengthenGetItemListOk::updateDefendDataAfterMosaicOk
                                       : &StrengthenGetItemListOk::updateSpecialDataAfterMosaicOk;
            (list.*write)(0, 0, 0, 0, "", gems::kOpen, row);
        }
        if (MosaicPositionSprite* sprite = hole(number)) sprite->clearGem();
        updateHoleLabel(number);
        updatePositionStone(number);
        showHoleHints(number, true, "E_MOSAIC_PUT_DIAMOND");
    }
    keepPristine();
    setActionButtonIsEnabled();
}
