/*
 * Runs the recast of a weapon: the player moves a weapon and a stone from the grid into two slots,
 * may lock one of the weapon's two attributes, and sends the request. The price table triggers the
 * layout and the first item list; after a recast another list is requested to refresh the weapon's
 * row. Item lists answer several different requests, so the pending flags decide what is done with
 * one. The lock is described by three fields that must change together: locked_ is the attribute
 * (0 for none, 1 or 2), lockItem_ the id of the lock item, and lasting_ tells that the weapon
 * itself carries the lock. Placing a lock lowers its count in the local list at once, and taking
 * it off before the recast raises it again.
 */
#include "equipment/recast/Scene_Recast.h"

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
#include "protocol/strengthen/RecastRules.h"
#include "protocol/system/SystemMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/TouchableSprite.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/Shop_Buy.h"

using namespace eng;
namespace hall = pq::hall;
namespace recast = pq::recast;

namespace {

constexpr Vec2 kWeaponPosition{115, 450};
constexpr Vec2 kStonePosition{335, 450};
constexpr Vec2 kAnimationPosition{230, 450};
// The label boxes hang from their top left corner, so at a content scale of 1 the second box runs
// from y 240 down to 120. Its middle is 180, the height of the second lock button. Move the two
// tables together.
constexpr Vec2 kLockPositions[] = {{380, 315}, {380, 180}};
constexpr Vec2 kLabelPositions[] = {{40, 370}, {40, 240}};
// The narrow width leaves room for the lock button. At a content scale of 1 a box starting at x 40
// ends at 320, short of the button at 380, while the wide one would reach 440.
constexpr float kPlainWidth = 400, kLockableWidth = 280, kLabelHeight = 120;
constexpr const char* kButtonStem = "gameResources/ui/strengthen/purification_of_big";
constexpr const char* kLockButton = "gameResources/ui/strengthen/Lock_bg.png";
constexpr const char* kLockPicture = "gameResources/shopitems/lock_1.png";
constexpr const char* kGlowOverlay =
    "gameResources/ui/strengthen/button_1_purificationAni_of_big.png";
constexpr int kLockKind = 8, kLockSubKind = 14;
constexpr int kLockShopKind = 6;

const hall::ShowItem kFilter[] = {{recast::kStoneKind, recast::kStoneSubKind},
                                  {kLockKind, kLockSubKind}};

void notice(const char* key) {
    WuiHelper::showMessage(lookupClientText(key));
}

// Tells whether a message is still at the front of the queue. The lock buttons and the recast
// button ignore taps while it is, so a question is answered before the state it asks about
// changes.
bool noticeWaiting() {
    return WNotifyManager::shareNotifyManager()->frontMsg() != nullptr;
}

Color3B colourOf(int32_t grade) {
    switch (recast::colourOfGrade(grade)) {
    case recast::Colour::Purple: return Color3B{219, 0, 191};
    case recast::Colour::Green: return Color3B{0, 225, 9};
    case recast::Colour::White: break;
    }
    return Color3B{255, 255, 255};
}

void showAttribute(Label* label, const std::string& text, int32_t grade) {
    if (!label) return;
    label->setString(text);
    label->setColor(colourOf(grade));
}

} // namespace

Ptr<Scene> Scene_Recast::scene(int tag) {
    return pq::screenScene<Scene_Recast>(tag);
}

Ptr<Scene_Recast> Scene_Recast::node() {
    return Ptr<Scene_Recast>::adopt(new Scene_Recast());
}

Scene_Recast::Scene_Recast()
    : StrengthenFrame(hall::kRecast,
                      std::vector<hall::ShowItem>(std::begin(kFilter), std::end(kFilter))) {}

void Scene_Recast::onEnter() {
    StrengthenFrame::onEnter();
    // The tests run from the narrowest case to the widest: a bought lock, a renewed item, the
    // refresh after a recast, and finally a plain list that replaces the old one.
    on<StrengthenGetItemListOk>([this](StrengthenGetItemListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // Buying a lock also marks a renewal as pending, so this case must be tested before the
        // general renewal below, which would empty both slots.
        if (renewalPending() && lockPurchasePending_) {
            updateLocker(list);
            return;
        }
        if (renewalPending()) {
            // An expired item was renewed: both slots start again.
            if (isSelectedItemInPosition(equipmentSlot())) onWeaponPositionClick(equipmentSlot());
            emptyStoneSlot();
        }
        // The refresh does not go through takeItemList(), so the weapon stays in its slot while
        // its row is brought up to date.
        if (weaponRefreshPending_) return updateWeaponData(list);
        takeItemList(list);
    });
    on<StrengthenPurifyOk>([this](StrengthenPurifyOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        processRecastOk(reply);
    });
    // The second half of a recast that had to fix the lock first. lasting_ is set before sending,
    // because sendRecastProtocol() uses it to decide which lock id goes into the request.
    on<StrengthenLockSkillOk>([this](StrengthenLockSkillOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        lasting_ = true;
        sendRecastProtocol();
    });
    on<StrengthenUnlockSkillOk>([this](StrengthenUnlockSkillOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // No new list is requested after an unlock, so the lock is cleared in the local row here.
        // The lock item is not counted back to the stock. The column of locked ids can be shorter
        // than the list, hence the check on its size.
        StrengthenGetItemListOk& list = itemList();
        if (const auto shown = weapon())
            for (size_t row = 0; row < list.rowCount(); ++row)
                if (list.itemIds[row] == shown->itemId && row < list.lockedSkillIds.size())
                    list.lockedSkillIds[row] = 0;
        lasting_ = false;
        lockItem_ = 0;
        Lock(0);
        notice("E_STRENGTHEN_UNLOCK_OK");
    });
}

void Scene_Recast::onExit() {
    StrengthenFrame::onExit();
    WNotifyManager::shareNotifyManager()->clearAllNotify();
}

// A flag left set would send the next item list down the wrong branch of the handler in onEnter(),
// for instance into updateWeaponData() although no recast had succeeded.
void Scene_Recast::onRequestRefused() {
    StrengthenFrame::onRequestRefused();
    // A recast that failed leaves nothing pending.
    weaponRefreshPending_ = false;
    lockPurchasePending_ = false;
}

// Layout ---------------------------------------------------------------------------------------

void Scene_Recast::onPriceTable(SystemGetItemPriceAndVipOk&) {
    // The layout is built for the first price table only, while the item list is requested for
    // each one.
    if (!built_) initScene();
    Send(std::make_unique<StrengthenGetItemList>(), true, true);
}

void Scene_Recast::initScene() {
    built_ = true;
    addTitle("gameResources/ui/strengthen/purification_of_title_sel.png");
    // The callbacks below hold this lifeline and test it before they touch the scene, as a
    // widget's callback could otherwise run after the scene is gone.
    pq::WeakLifeline weak = lifeline();
    TouchableSprite* slot = addPositionTouchableSprite(kCellPicture, kWeaponPosition);
    if (slot) {
        WuiHelper::addSprite(slot, Vec2(0.5f, 0.5f),
                             Vec2(slot->contentSize().width / 2, slot->contentSize().height / 2),
                             "gameResources/ui/strengthen/Weapon_bg.png", kSlotBackgroundTag, 0);
        slot->setTouchCallback(
            [this, weak](TouchableSprite* tapped, void*) {
                if (pq::alive(weak)) onWeaponPositionClick(tapped);
            },
            nullptr);
        setEquipmentSlot(slot);
        // The slots stand in front of the glow that lights them, their figures unhidden.
        reorderChild(slot, 1);
    }
    stone_ = addPositionTouchableSprite(kStoneSlotPicture, kStonePosition);
    if (stone_) {
        WuiHelper::addSprite(
            stone_, Vec2(0.5f, 0.5f),
            Vec2(stone_->contentSize().width / 2, stone_->contentSize().height / 2),
            "gameResources/ui/strengthen/purification_bg.png", kSlotBackgroundTag, 0);
        stone_->setPurchaseType(hall::kPurificationType);
        stone_->setTouchCallback(
            [this, weak](TouchableSprite* tapped, void*) {
                if (pq::alive(weak)) onPositionTouchableSpriteClick(tapped);
            },
            nullptr);
        // Taps on the stone slot stay off until onItemListArrived() turns them on, since there is
        // no stock to choose from before that.
        stone_->setTapEnabled(false);
        setPurificationSlot(stone_);
        reorderChild(stone_, 1);
    }
    const float scale = pq::ui::contentScale();
    const float size = scale == 2 ? 12 : 24;
    // Each attribute has two labels at the same place, a wide one for a weapon that cannot be
    // locked and a narrow one beside a lock button. One of the two is shown at a time. Dividing
    // the box by the content scale gives 200 by 60 for the wide label at scale 2.
    for (int i = 0; i < 2; ++i) {
        plain_[i] = Label::create("", "Helvetica", size,
                                  Size(kPlainWidth / scale, kLabelHeight / scale), TextAlign::Left);
        lockable_[i] =
            Label::create("", "Helvetica", size, Size(kLockableWidth / scale, kLabelHeight / scale),
                          TextAlign::Left);
        // The attribute stands in the middle of its box, level with its lock button, and in
        // front of the slots' glow.
        for (Label* label : {plain_[i].get(), lockable_[i].get()}) {
            label->setVerticalAlignment(VerticalAlign::Center);
            label->setAnchorPoint(Vec2(0, 1));
            label->setPosition(kLabelPositions[i]);
            addChild(label, 1);
        }
        lockable_[i]->setVisible(false);
        // The callback gets the attribute's number, 1 or 2, as used by locked_, while the tag
        // below counts from 0.
        const int button = i + 1;
        Ptr<MenuItemSprite> item =
            pq::plistItem(kLockButton, kLockButton, kLockButton, [this, weak, button](MenuItem*) {
                if (pq::alive(weak)) onLockButtonCallback(button);
            });
        if (!item) continue;
        item->setScale(0.8f);
        item->setTag(i);
        Ptr<Menu> menu = Menu::create({item});
        menu->setPosition(kLockPositions[i]);
        menu->setVisible(false);
        addChild(menu, 1);
        lockButtons_[i] = menu;
    }
    lockPicture_ = pq::plistSprite(kLockPicture);
    if (lockPicture_) {
        lockPicture_->setScale(0.8f);
        lockPicture_->setVisible(false);
        addChild(lockPicture_, 2);
    }
    addActionButton(kButtonStem, [this] { onRecastActionClick(); });
    // Each removal is repeated until no child has the tag, so that exactly one idle animation can
    // stand behind the slots.
    while (childByTag(kIdleAnimationTag))
        removeChildByTag(kIdleAnimationTag, true);
    if (Ptr<Node> idle = createAnime("strengthen", "purification1", 0, 0.1f)) {
        idle->setPosition(kAnimationPosition);
        addChild(idle, 0, kIdleAnimationTag);
    }
    setIntroduceEnabled(true);
}

// The weapon and its locks ---------------------------------------------------------------------

std::optional<pq::StrengthenItemRow> Scene_Recast::weapon() const {
    // An empty slot gives no row. Callers test the result each time, because the weapon may have
    // been taken out while a notice was open or a reply was on its way.
    if (!isSelectedItemInPosition(equipmentSlot())) return std::nullopt;
    return rowOf(equipmentSlot());
}

bool Scene_Recast::isCanRecastable() const {
    return isSelectedItemInPosition(equipmentSlot()) && isSelectedItemInPosition(stone_);
}

void Scene_Recast::setActionButtonIsEnabled() {
    if (button_) button_->setEnabled(isCanRecastable());
}

// Changes visibility only. The texts, locked_ and lockItem_ keep their values, and callers that
// drop the weapon or the lock reset those themselves.
void Scene_Recast::resetInfoLabel() {
    for (int i = 0; i < 2; ++i) {
        if (plain_[i]) plain_[i]->setVisible(true);
        if (lockable_[i]) lockable_[i]->setVisible(false);
        if (lockButtons_[i]) lockButtons_[i]->setVisible(false);
    }
    if (lockPicture_) lockPicture_->setVisible(false);
}

// Shows the weapon's two attributes and takes over the lock it already carries. All three lock
// fields are overwritten, so a lock placed from the stock for an earlier weapon must be handed
// back before this runs.
void Scene_Recast::updateWeaponInfo(const pq::StrengthenItemRow& row) {
    lasting_ = false;
    const bool lockable = recast::lockable(row.skillGrade1, row.skillGrade2);
    const std::string texts[] = {row.skillText1, row.skillText2};
    const int32_t grades[] = {row.skillGrade1, row.skillGrade2};
    for (int i = 0; i < 2; ++i) {
        Label* shown = lockable ? lockable_[i].get() : plain_[i].get();
        showAttribute(shown, texts[i], grades[i]);
        if (plain_[i]) plain_[i]->setVisible(!lockable);
        if (lockable_[i]) lockable_[i]->setVisible(lockable);
        if (lockButtons_[i]) lockButtons_[i]->setVisible(lockable);
    }
    if (lockable && row.lockedSkillId != 0) {
        // The row names the locked skill by id, and this turns it into a position. With skill ids
        // 5 and 7 and a locked id of 7 the result is 2; an id that matches neither gives 0 and
        // hides the picture.
        Lock(row.lockedSkillId == row.skillId1 ? 1 : row.lockedSkillId == row.skillId2 ? 2 : 0);
        lockItem_ = recast::kLastingLockId;
        lasting_ = true;
        return;
    }
    Lock(0);
    lockItem_ = 0;
}

// Records the attribute and moves the picture to it, or hides the picture for any number but 1 and
// 2. The number is stored before the test for a missing picture, so the lock works without it. The
// stock and lockItem_ are left to the caller.
void Scene_Recast::Lock(int attribute) {
    locked_ = attribute;
    if (!lockPicture_) return;
    if (attribute == 1 || attribute == 2) {
        lockPicture_->setPosition(kLockPositions[attribute - 1]);
        lockPicture_->setVisible(true);
    } else {
        lockPicture_->setVisible(false);
    }
}

void Scene_Recast::addLock(int attribute) {
    // A lasting lock in stock is used before a single one. The first row with a count of at least
    // 1 supplies it; if neither kind is in stock, the player is offered the shop instead.
    for (int32_t id : {recast::kLastingLockId, recast::kSingleLockId}) {
        const StrengthenGetItemListOk& list = itemList();
        for (size_t row = 0; row < list.rowCount(); ++row) {
            if (list.itemIds[row] != id || row >= list.counts.size() || list.counts[row] < 1)
                continue;
            Lock(attribute);
            lockItem_ = id;
            updateOtherItemNumberByItemId(id, -1);
            return;
        }
    }
    pq::WeakLifeline weak = lifeline();
    Ptr<RechargeTipLayer> box = RechargeTipLayer::createTipsBox(
        lookupClientText("E_STRENGTHEN_NOLOCKER"),
        "gameResources/ui/lottery/information_lottery.png", "", RechargeTipLayer::kMessageOnly,
        RechargeTipLayer::kOkButton, weak, [this, weak](int, int closed, int) {
            // Only a closing code of 0 leads on to the purchase.
            if (closed == 0 && pq::alive(weak)) buyLockerCallback();
        });
    if (Scene* scene = Director::instance().runningScene(); box && scene) scene->addChild(box);
}

void Scene_Recast::buyLockerCallback() {
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = 0;
    dialog->setIconPath("shopitems/lock_1.png");
    dialog->itemId = recast::kSingleLockId;
    dialog->shopKind = kLockShopKind;
    const Size win = Director::instance().winSize();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(Vec2(win.width / 2, win.height / 2));
    // An earlier shop dialog is removed first, so the scene holds no second one under this tag.
    removeChildByTag(kShopDialogTag, true);
    addChild(dialog, 0, kShopDialogTag);
    // Both flags are needed: the list handler goes to updateLocker() only when a renewal and a
    // lock purchase are pending together.
    markRenewalPending();
    lockPurchasePending_ = true;
    // A dialog closed without a purchase leaves nothing waiting for the next list.
    pq::WeakLifeline weak = lifeline();
    // Shared by both callbacks, which run after this function has returned. After a purchase the
    // close callback leaves the flags alone, so that the coming list is still read as the answer
    // to it.
    auto bought = std::make_shared<bool>(false);
    dialog->registerBuySuccessCallback([bought]() { *bought = true; }, weak);
    dialog->setCloseCallback([this, weak, bought](UI_PushSceneFrame*) {
        if (*bought || !pq::alive(weak)) return;
        lockPurchasePending_ = false;
        clearRenewalPending();
    });
}

void Scene_Recast::UnLockCallback(int code) {
    const auto shown = weapon();
    // Only code 2 confirms the unlock. The weapon is looked up again because the slot may have
    // changed since the question was put.
    if (code != 2 || !shown) return;
    auto unlock = std::make_unique<StrengthenUnlockSkill>();
    unlock->itemId = shown->itemId;
    Send(std::move(unlock), true, true);
}

// The lock fields are not reset here, so a second call would count the same lock back twice.
// processItemClick() overwrites them through updateWeaponInfo() right after.
void Scene_Recast::giveLockBack() {
    // Only a lock placed here is counted back; a lasting lock is the weapon's own.
    if (locked_ != 0 && lockItem_ != 0 && !lasting_) updateOtherItemNumberByItemId(lockItem_, 1);
}

void Scene_Recast::onLockButtonCallback(int button) {
    if (noticeWaiting()) return;
    const auto shown = weapon();
    if (!shown) return;
    // A lasting lock is held by the server, so it is taken off by a request after a confirmation
    // and not by changing the local state.
    if (lasting_) {
        pq::sendNotice(
            lookupClientText("E_STRENGTHEN_UNLOCK"), WNotifyManager::kMessageBox,
            pq::NoticeReply{lifeline(), [this](int code) { UnLockCallback(code); }, nullptr});
        return;
    }
    if (locked_ == 0) return addLock(button);
    // Tapping the other button moves the lock without using another item. With a lock on attribute
    // 1, a tap on button 2 calls Lock(2) and leaves the stock as it is; a second tap on button 2
    // takes the lock off and raises the count by 1.
    if (locked_ != button) return Lock(button);
    // The count is raised while lockItem_ still holds the id, which is cleared at the end.
    updateOtherItemNumberByItemId(lockItem_, 1);
    refreshItems();
    Lock(0);
    lockItem_ = 0;
}

// Taps -----------------------------------------------------------------------------------------

void Scene_Recast::processItemClick(TouchableSprite* cell) {
    const auto row = rowOf(cell);
    if (!row) return;
    if (currentTab() == hall::kWeaponsTab) {
        // A tap on a weapon swaps it with the one in the slot. The old weapon's lock goes back to
        // the stock first, while the lock fields still describe it.
        if (isSelectedItemInPosition(equipmentSlot())) {
            giveLockBack();
            emptyWeaponSlot();
        }
        TouchableSprite* slot = equipmentSlot();
        addTouchableSpriteItem(slot, cell->tag(), true);
        setPositionItemBgIsVisiable(slot, false);
        // The slot's tag remembers the list row the weapon came from. emptyWeaponSlot() needs it
        // to show that row in the grid again.
        slot->setTag(cell->tag());
        hideGridCell(cell->tag());
        addHiddenRow(cell->tag());
        setActionButtonIsEnabled();
        resetInfoLabel();
        return updateWeaponInfo(*row);
    }
    if (row->kind == recast::kStoneKind && row->subKind == recast::kStoneSubKind) {
        // The slot takes one stone at a time, so another is refused until the first is out.
        if (isSelectedItemInPosition(stone_)) return notice("E_STRENGTHEN_SELECT_CUIYAN");
        return dealClickOtherItem(cell, stone_);
    }
    if (!recast::isLockItem(row->itemId)) return notice("E_STRENGTHEN_SELECT_WEAPON_OR_CUIYAN");
    // A lock needs a weapon in the slot, attributes that recast::lockable() accepts, and no lock
    // on it yet. The checks come before the count is lowered, so a refused tap costs nothing.
    const auto shown = weapon();
    if (!shown) return notice("E_FIRST_INPUT_EQUIPMENT");
    if (!recast::lockable(shown->skillGrade1, shown->skillGrade2))
        return notice("E_STRENGTHEN_LOCK_ONLY_TWO");
    if (locked_ != 0) return notice("E_STRENGTHEN_USED_LOCK");
    updateOtherItemNumberByItemId(row->itemId, -1);
    // A lock tapped in the grid goes to the first attribute, and the second lock button can move
    // it. lasting_ stays false even for a lasting lock, because the weapon does not carry it until
    // the server has confirmed.
    Lock(1);
    lasting_ = false;
    lockItem_ = row->itemId;
}

void Scene_Recast::emptyWeaponSlot() {
    TouchableSprite* slot = equipmentSlot();
    // The row is read before the tag is set to -1. A negative row means the slot stood for nothing
    // in the grid, so there is no cell to bring back.
    const int row = slot->tag();
    removeTouchableSpriteItem(slot);
    setPositionItemBgIsVisiable(slot, true);
    slot->setTag(-1);
    if (row < 0) return;
    removeHiddenRow(row);
    showGridCell(row);
}

void Scene_Recast::emptyStoneSlot() {
    // Uses the same path as a tap on the slot, so the stone is put back just as when the player
    // removes it.
    if (isSelectedItemInPosition(stone_)) onPositionTouchableSpriteClick(stone_);
}

void Scene_Recast::onWeaponPositionClick(TouchableSprite* slot) {
    if (!isSelectedItemInPosition(slot)) return;
    WuiHelper::clickNodeScale(slot, 1.0f);
    // Decided while the lock fields still describe this weapon, and carried out below before
    // lockItem_ is cleared. A lasting lock stays with the weapon and is not counted.
    const bool handBack = locked_ != 0 && lockItem_ != 0 && !lasting_;
    emptyWeaponSlot();
    setActionButtonIsEnabled();
    updateLabelValue();
    // Only the plain labels are blanked, because resetInfoLabel() hides the lockable ones and
    // updateWeaponInfo() writes them again before they are shown.
    for (auto& label : plain_)
        if (label) label->setString("");
    resetInfoLabel();
    playAnimation();
    if (handBack) updateOtherItemNumberByItemId(lockItem_, 1);
    Lock(0);
    lockItem_ = 0;
    lasting_ = false;
}

// The recast -----------------------------------------------------------------------------------

void Scene_Recast::onRecastActionClick() {
    if (noticeWaiting()) return;
    const auto shown = weapon();
    // Checked before the button is disabled, so a weapon refused for its level leaves the button
    // as it was.
    if (shown && !recast::levelAllows(shown->strengthenLevel)) return notice("E_NOENOUGH_RECAST");
    // Disabled before anything is sent, so that a second tap cannot start another recast while the
    // first is under way.
    if (button_) button_->setEnabled(false);
    WMusic::shareMusic().PlaySound(kClickSound);
    if (!shown || !isCanRecastable()) return;
    // When the lock has to be fixed on the weapon first, only the lock request goes out here. The
    // handler of StrengthenLockSkillOk then sends the recast itself.
    if (!recast::locksFirst(lasting_, lockItem_)) return sendRecastProtocol();
    auto lock = std::make_unique<StrengthenLockSkill>();
    lock->itemId = shown->itemId;
    lock->skillId = recast::keptAttribute(locked_, shown->skillId1, shown->skillId2);
    Send(std::move(lock), true, true);
}

void Scene_Recast::sendRecastProtocol() {
    const auto shown = weapon();
    // The stone is taken from the last matching row of the list and not from the slot. Nothing is
    // sent if it or the weapon is missing, which matters when the call comes from the lock reply.
    const std::optional<int> stone =
        hall::lastRowOf(itemList(), recast::kStoneKind, recast::kStoneSubKind);
    if (!shown || !stone) return;
    auto request = std::make_unique<StrengthenPurify_New>();
    request->itemId = shown->itemId;
    // The order of the materials is fixed: the stone first, then the lock. Without a lock the
    // second entry is still sent, as 0, and lockedSkillId is 0 as well.
    request->materialIds.push_back(itemList().itemIds[static_cast<size_t>(*stone)]);
    const int32_t lock = recast::lockInRequest(lasting_, locked_ != 0 ? lockItem_ : 0);
    request->materialIds.push_back(lock);
    request->lockedSkillId =
        lock == 0 ? 0 : recast::keptAttribute(locked_, shown->skillId1, shown->skillId2);
    // The replies are matched by this id, because the slot may be empty or hold another weapon by
    // the time they arrive.
    sentWeapon_ = shown->itemId;
    Send(std::move(request), true, true);
}

void Scene_Recast::processRecastOk(StrengthenPurifyOk& reply) {
    keepPristine();
    // A reply with fewer than two texts or values is filled up with an empty text and grade 0.
    // Only texts and grades are taken from it; the skill ids and the locked id come with the list
    // requested at the end.
    const std::string first = reply.texts.size() > 0 ? reply.texts[0] : std::string();
    const std::string second = reply.texts.size() > 1 ? reply.texts[1] : std::string();
    const int32_t grade1 = reply.values.size() > 0 ? reply.values[0] : 0;
    const int32_t grade2 = reply.values.size() > 1 ? reply.values[1] : 0;
    showAttribute(plain_[0].get(), first, grade1);
    showAttribute(plain_[1].get(), second, grade2);
    StrengthenGetItemListOk& list = itemList();
    for (size_t row = 0; row < list.rowCount(); ++row)
        if (list.itemIds[row] == sentWeapon_)
            list.updateWeaponValue(row, first, grade1, second, grade2);
    // The stone is spent, so the slot is cleared directly and not through emptyStoneSlot(), which
    // would treat it as a stone being put back.
    if (isSelectedItemInPosition(stone_)) {
        removeTouchableSpriteItem(stone_);
        setPositionItemBgIsVisiable(stone_, true);
        stone_->setTag(-1);
    }
    if (button_) button_->setEnabled(false);
    // A single lock is used up by one recast, so it leaves the weapon. A lasting lock stays and
    // now counts as the weapon's own, which keeps it from being handed back to the stock later.
    if (lockItem_ == recast::kSingleLockId) {
        Lock(0);
        lockItem_ = 0;
    } else if (lockItem_ == recast::kLastingLockId) {
        lasting_ = true;
    }
    Send(std::make_unique<StrengthenGetItemList>(), true, true);
    weaponRefreshPending_ = true;
}

void Scene_Recast::updateWeaponData(StrengthenGetItemListOk& reply) {
    weaponRefreshPending_ = false;
    StrengthenGetItemListOk& list = itemList();
    std::optional<pq::StrengthenItemRow> updated;
    for (size_t row = 0; row < reply.rowCount(); ++row) {
        // Rows are matched by item id, as the same weapon can stand at different rows in the reply
        // and in the local list. Only this weapon's row is copied; the other local rows, with
        // their lowered counts, stay untouched.
        if (reply.itemIds[row] != sentWeapon_) continue;
        const pq::StrengthenItemRow fresh = reply.row(row);
        for (size_t mine = 0; mine < list.rowCount(); ++mine) {
            if (list.itemIds[mine] != sentWeapon_) continue;
            if (mine < list.lockedSkillIds.size()) list.lockedSkillIds[mine] = fresh.lockedSkillId;
            if (mine < list.skillIds1.size()) list.skillIds1[mine] = fresh.skillId1;
            if (mine < list.skillIds2.size()) list.skillIds2[mine] = fresh.skillId2;
            list.updateWeaponValue(mine, fresh.skillText1, fresh.skillGrade1, fresh.skillText2,
                                   fresh.skillGrade2);
            // Read after the writes above, so the copy used for the labels and the overlay holds
            // the new values.
            updated = list.row(mine);
        }
        break;
    }
    // If the weapon is missing from either list, there is nothing to show and the overlay is
    // skipped.
    if (!updated) return;
    // The labels change only if the recast weapon is still in the slot; the overlay below is shown
    // in either case.
    if (const auto shown = weapon(); shown && shown->itemId == updated->itemId)
        updateWeaponInfo(*updated);
    removeActionAnimation();
    Ptr<ActionFinishLayer> overlay = ActionFinishLayer::node();
    overlay->setShowItem(true);
    overlay->setResultFilePath("gameResources/ui/strengthen/purification_of_success.png");
    overlay->setItemPosition(kWeaponPosition);
    overlay->setItemFilePath("gameResources/" + updated->icon);
    overlay->setNewLevel(updated->strengthenLevel);
    addChild(overlay, 1);
    // Runs after the refresh so that the stone slot is supplied again for another recast.
    giveStock(stone_);
}

void Scene_Recast::updateLocker(const StrengthenGetItemListOk& reply) {
    StrengthenGetItemListOk& list = itemList();
    const std::optional<int> fresh = hall::rowOfItem(reply, recast::kSingleLockId);
    const std::optional<int> mine = hall::rowOfItem(list, recast::kSingleLockId);
    // A lock known to both lists gets the server's count, and its row is shown again if it had
    // been hidden. A lock new to the player is added as a row. With neither, the local list stays
    // as it is.
    if (fresh && mine) {
        const int32_t count = reply.counts[static_cast<size_t>(*fresh)];
        list.counts[static_cast<size_t>(*mine)] = count;
        if (count > 0) removeHiddenRow(*mine);
    } else if (fresh) {
        list.addItemByIndex(&reply, static_cast<size_t>(*fresh));
    }
    keepPristine();
    refreshItems();
    clearRenewalPending();
    lockPurchasePending_ = false;
    // Comes last because addLock() reads the counts just updated. With no lasting lock in stock
    // and a new count of 3, the first attribute is locked and 2 remain. The lock goes to attribute
    // 1 whichever button led to the purchase.
    addLock(1);
}

// A complete new list brings its own counts, so the lock fields are simply cleared and no lock is
// counted back.
void Scene_Recast::onItemListArrived() {
    giveStock(stone_);
    if (stone_) stone_->setTapEnabled(true);
    resetInfoLabel();
    Lock(0);
    lockItem_ = 0;
    lasting_ = false;
}

// Animations and explanation -------------------------------------------------------------------

void Scene_Recast::palyGrooveAnimation() {
    // The old glow is removed before the test, so taking out the weapon or the stone also ends it.
    // The new one stands at depth 0, behind the slots at depth 1.
    removeActionAnimation();
    if (!isCanRecastable()) return;
    if (Ptr<Node> glow = createAnime("strengthen", "purification2", -1, 0.1f)) {
        glow->setPosition(kAnimationPosition);
        addChild(glow, 0, kFirstSlotAnimationTag);
    }
}

void Scene_Recast::palyButtonAnimation() {
    // The button's glow follows the same condition as the button itself: both slots must be
    // filled.
    if (isCanRecastable() && button_)
        addButtonAnimation(kButtonGlowSheet, kGlowOverlay, button_.get());
    else
        removeButtonAnimation();
}

void Scene_Recast::showIntroduceContent() {
    if (Ptr<AdvisingCenterLayer> box = AdvisingCenterLayer::layerWithString(
            lookupClientText("E_STRENGTHEN_PURIFYINTRODUCE"), false, false))
        addChild(box, 2);
}
