/*
 * Turns a kept server page of items into rows, and turns taps and button presses on those rows
 * into requests or dialogs. A row tap goes to _onSelectItem; the row's action goes through _OnBuy
 * to runEntryAction. Replies come back through the handlers of InitProtocol, which rebuild the
 * rows or redo the worn marks. The rows and the popup share the kept page, and a row's tag is its
 * index in that page. Button callbacks and rows hold weak lifelines, so a press that outlives its
 * target does nothing.
 */
#include "player/PlayerItemsInfo.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "player/BagEntryFill.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayerLockTouch.h"
#include "widgets/ShopIconItem.h"

#include <algorithm>

using namespace eng;
namespace bag = pq::bag;

namespace {
// The guide moves 17, 18, 19: putting an item on takes it from 17 to 18, and closing the popup
// takes it from 18 to 19. Each step tests the stage before it, so none can be skipped or run
// twice.
constexpr int kGuideEntry = 17, kGuideWorn = 18, kGuideClosed = 19;
constexpr float kBackgroundScale = 0.9f;
constexpr float kTabScale = 0.85f;
/// The panel, scaled to the room under the tabs, and the list inside its rim.
constexpr float kPanelScale = 0.9f;
constexpr Vec2 kPanelAt{342, 212};
constexpr Rect kListRect{{48, 26}, {588, 372}};
constexpr const char* kUnlimitedKey = "E_EXCHANGE_DLG_LIMIT_NOT";
constexpr const char* kRenewKey = "E_PLAYERITEM_RENEW";
constexpr int kViewPlayerSceneTag = 109;
// The first entrance goes with replacing the running scene by the player's own view, the second
// with adding that view on top of the running scene.
constexpr int kOwnViewFromScene = 10016, kOwnViewOverScene = 10010;
// Over these scenes the player's own view opens with its shortcuts turned off.
constexpr int kRoomSceneTags[] = {101, 130, 191};

/// The room a badge's text leaves at either end of the badge.
constexpr float kBadgeInset = 6;

/// A text on a badge picture of `badge` size: it keeps inside the badge, however long.
Ptr<Label> badgeLabel(const std::string& text, Color3B colour, Size badge) {
    // The floor of 1 keeps the box width positive: a badge 10 wide would otherwise give 10 - 12 =
    // -2, while one 100 wide gives 88.
    const Size box(std::max(badge.width - 2 * kBadgeInset, 1.0f), badge.height);
    Ptr<Label> label = Label::create(text, "Helvetica", pq::ui::doubledFontSize(11), box,
                                     TextAlign::Center, VerticalAlign::Center);
    label->setColor(colour);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    return label;
}

// Gives -1 while the account holds no role login, so callers need no null check of their own.
int32_t ownId() {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->playerId : -1;
}

// Both tests are needed: the stored step may equal the stage while no guide is running.
bool guideAt(int stage) {
    return pq::ui::guideRunning() && pq::ui::guideStep() == stage;
}
} // namespace

// The entry --------------------------------------------------------------------------------

Ptr<PlayerItem> PlayerItem::itemWithTarget(playerItemsInfo* popup, Callback callback) {
    Ptr<PlayerItem> item = Ptr<PlayerItem>::adopt(new PlayerItem());
    item->setCallback(std::move(callback));
    item->InitData();
    item->setCellKind(1);
    item->popup_ = popup;
    // The row keeps a plain pointer and a lifeline instead of a counted reference, because the
    // popup owns the list that owns the row and a counted one would close a cycle.
    if (popup) item->popupLife_ = popup->lifeline();
    return item;
}

// Null once the popup is gone, or when the row was made without one. Row code must go through this
// instead of reading popup_ directly, and must test the result.
playerItemsInfo* PlayerItem::popup() const {
    return pq::alive(popupLife_) ? popup_ : nullptr;
}

// The badge is built on the first call and reused afterwards, so later calls change the text and
// show it again. Both labels exist whenever surplus_ does, which the last lines rely on; a missing
// picture leaves all three null and returns.
void PlayerItem::setSurplusData(const std::string& text) {
    if (!surplus_) {
        surplus_ = pq::plistSprite(kSurplus);
        if (!surplus_) return;
        surplus_->setPositionInPixels(kTimeButtonAt);
        addChild(surplus_, 3);
        const Size size = surplus_->contentSize();
        surplusShadow_ = badgeLabel(text, Color3B{0, 0, 0}, size);
        // One unit right and one down from the white text, and added before it, so the black copy
        // shows as a shadow underneath.
        surplusShadow_->setPosition(Vec2(size.width / 2 + 1, size.height / 2 - 1));
        surplus_->addChild(surplusShadow_);
        surplusLabel_ = badgeLabel(text, Color3B{255, 255, 255}, size);
        surplusLabel_->setPosition(Vec2(size.width / 2, size.height / 2));
        surplus_->addChild(surplusLabel_);
    }
    surplus_->setVisible(true);
    surplusLabel_->setString(text);
    surplusShadow_->setString(text);
}

std::string PlayerItem::surplusText() const {
    return surplus_ && surplus_->isVisible() && surplusLabel_ ? surplusLabel_->string() : "";
}

// Built once like the badge and placed at the same spot. The callback holds the cell's own
// lifeline because it calls a method of this row, which a list rebuild may already have removed.
void PlayerItem::setSurplusDataButton(const std::string& text) {
    if (!time_) {
        pq::WeakLifeline weak = cellLife();
        time_ = pq::plistItem(kTimeStem, kTimeSelected, kTimeDisabled, [this, weak](MenuItem*) {
            if (pq::alive(weak)) _OnBuy();
        });
        if (!time_) return;
        time_->setScaleY(0.9f);
        timeMenu_ = Menu::create({time_});
        timeMenu_->setPositionInPixels(kTimeButtonAt);
        addChild(timeMenu_, 3);
        timeLabel_ = badgeLabel(text, Color3B{255, 255, 255}, time_->contentSize());
        timeLabel_->setPosition(
            Vec2(time_->contentSize().width / 2, time_->contentSize().height / 2));
        time_->addChild(timeLabel_, 1);
    }
    timeMenu_->setVisible(true);
    timeLabel_->setString(text);
}

std::string PlayerItem::timeText() const {
    return timeMenu_ && timeMenu_->isVisible() && timeLabel_ ? timeLabel_->string() : "";
}

// Called with the new remaining time after a renewal. The text "-1" hides the time button and
// shows the unlimited badge, while a text such as "30" is written on the time button.
void PlayerItem::setButtonData(const std::string& text, bool clearRenewal) {
    (void)clearRenewal;
    // Any successful renewal means the item is no longer expired, permanent or not.
    isExpired = false;
    if (bag::isPermanentText(text)) {
        setSurplusData(lookupClientText(kUnlimitedKey));
        if (timeMenu_) timeMenu_->setVisible(false);
    } else {
        setSurplusDataButton(text);
    }
    // A badge shown only now takes the place the list gives it.
    resetSurplusPostion();
}

// The item id travels in the button's tag, and onStrengthenInfoClick reads it back from there. The
// callback checks the popup's lifeline, not the row's, since the popup is the object it calls.
// hasStrengthenInfo is set only after the button was really built; from then on the three reset
// methods leave the row's layout alone.
void PlayerItem::addStrengthenInfoButton(int32_t itemId) {
    playerItemsInfo* owner = popup();
    pq::WeakLifeline weak = popupLife_;
    info_ = pq::stemItem(kInfoStem, true, [owner, weak](MenuItem* item) {
        if (pq::alive(weak)) owner->onStrengthenInfoClick(item);
    });
    if (!info_) return;
    info_->setScaleX(0.83f);
    info_->setScaleY(0.9f);
    info_->setTag(itemId);
    infoMenu_ = Menu::create({info_});
    infoMenu_->setPositionInPixels(kInfoButtonAt);
    addChild(infoMenu_, 3);
    hasStrengthenInfo = true;
}

// With neither an info button nor a visible action button in the row, the badge moves to the
// middle of the row's height, 96 in from its right edge.
void PlayerItem::resetSurplusPostion() {
    if (!surplus_ || hasStrengthenInfo) return;
    if (!getMenuButtonIsVisible())
        surplus_->setPosition(Vec2(contentSize().width - 96, contentSize().height / 2));
}

// Under the same conditions the time button keeps its x and drops from y 46 to 35.
void PlayerItem::resetSurplusButtonPostion() {
    if (!timeMenu_ || hasStrengthenInfo) return;
    if (!getMenuButtonIsVisible()) timeMenu_->setPositionInPixels(Vec2(kTimeButtonAt.x, 35));
}

// Centres a visible action button vertically and keeps its x. Rows in use mode are left out and
// keep the place the cell gave them.
void PlayerItem::resetMenuButtonPostion() {
    if (hasStrengthenInfo || !getMenuButtonIsVisible() || getBuyMode() == pq::shop::kUse) return;
    if (Node* menu = actionButton() ? actionButton()->parent() : nullptr)
        menu->setPosition(Vec2(menu->position().x, contentSize().height / 2));
}

void PlayerItem::_OnBuy() {
    playerItemsInfo* owner = popup();
    if (!owner) return;
    owner->runEntryAction(this);
}

// A card dialog can finish after the popup has closed, since its callback keeps the row alive;
// popup() is then null and no list is rebuilt.
void PlayerItem::_onAfterUse() {
    if (playerItemsInfo* owner = popup()) owner->rebuildList();
}

// The popup --------------------------------------------------------------------------------

Ptr<playerItemsInfo> playerItemsInfo::node() {
    Ptr<playerItemsInfo> popup = Ptr<playerItemsInfo>::adopt(new playerItemsInfo());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void playerItemsInfo::setfriendinfoLayerNew(Node* viewPlayer) {
    viewPlayer_ = viewPlayer;
}

// The page is stored by keepPage before the rows are built, because later taps look up their icons
// in the kept page. A successful gift reply clears pendingGift_ first, so a later refusal cannot
// add back a count that was really spent.
void playerItemsInfo::InitProtocol() {
    subscribeShared();
    on<PlayerGetStoreEquipmentOk>([this](PlayerGetStoreEquipmentOk& page) {
        BuildItemList(keepPage(page), tabTag_);
        WNotifyManager::shareNotifyManager()->EndShowLoading();
    });
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) { onWorn(worn, false); });
    on<PlayerTakeOnEquipmentOk>([this](PlayerTakeOnEquipmentOk& worn) { onWorn(worn, true); });
    on<SpreeGetGiftOk>([this](SpreeGetGiftOk& gift) {
        pendingGift_ = 0;
        onGift(gift);
    });
}

// The account gets its own copy of the worn list before the marks are redone. The loading display
// ends here only for a take-on reply; a plain body list leaves it for the store page handler to
// end.
void playerItemsInfo::onWorn(const PlayerGetBodyEquipmentOk& worn, bool takenOn) {
    takeLockValues(&worn);
    WKVT_GLOBAL.account.equipmentList = std::make_unique<PlayerGetBodyEquipmentOk>(worn);
    checkIsEquipMentTakeOn();
    if (takenOn) WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void playerItemsInfo::InitData() {
    pageScale_ = kEntryScale;
    guideAtEntry();
    setIsTouchEnabled(true, true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    Ptr<Node> back = pq::plistSprite(kBackground);
    // Used when the background picture cannot be loaded, so that the title, tabs and close button
    // still have a size to be placed by.
    Size size(684, 504);
    if (back) {
        back->setScale(kBackgroundScale);
        size = Size(back->contentSize().width * kBackgroundScale,
                    back->contentSize().height * kBackgroundScale);
        back->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(back, 0);
    }
    setContentSize(size);
    const Size win = Director::instance().winSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    // The list's panel fills the popup below the tab row; the list stands inside its rim.
    if (Ptr<Node> panel = pq::plistSprite(kPanel)) {
        panel->setScale(kPanelScale);
        panel->setPosition(kPanelAt);
        addChild(panel, 1);
    }
    if (Ptr<Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(Vec2(size.width / 2, size.height - 24));
        addChild(title, 2);
    }
    // The list must exist before a tab is selected: BuildItemList returns at once without list_,
    // and the page would not be shown.
    InitShopList();
    buildTabs({{0, "gameResources/ui/siphon/getweap.png"},
               {1, "gameResources/ui/siphon/getdress.png"},
               {2, "gameResources/ui/siphon/getother.png"}},
              kTabScale, Vec2(kListRect.origin.x, size.height - 70));
    selectTab(0);
    InitCloseButton();
}

void playerItemsInfo::InitShopList() {
    list_ = RadioGroupMenu::node();
    list_->setPosition(kListRect.origin);
    list_->setContentSize(kListRect.size);
    // The clip area equals the list's own size, so rows scrolled out of it do not draw over the
    // tabs or the panel's rim.
    list_->setClipContentSize(kListRect.size);
    list_->setClipPosition(Vec2(0, 0));
    list_->setIsEnableClip(true);
    addChild(list_, 2);
    // The worn list and the first page may arrive in either order. BuildItemList and onWorn both
    // end by redoing the marks, so whichever comes last sets them.
    auto ask = std::make_unique<PlayerGetBodyEquipment>();
    ask->playerId = ownId();
    Send(std::move(ask), true, false);
}

void playerItemsInfo::InitCloseButton() {
    pq::WeakLifeline weak = lifeline();
    close_ = pq::stemItem(pq::kCloseStem, false, [this, weak](MenuItem*) {
        if (pq::alive(weak)) _onClose();
    });
    if (!close_) return;
    close_->setScale(0.9f);
    if (pq::ui::language() == "ja") pq::enlargeButton(close_, 0.5f, 0.5f);
    Ptr<Menu> menu = Menu::create({close_});
    menu->setPosition(Vec2(contentSize().width - 20, contentSize().height - 20));
    addChild(menu, 4);
}

std::vector<PlayerItem*> playerItemsInfo::entries() const {
    return bag::entriesOf<PlayerItem>(list_.get());
}

// Replaces all rows with those of the page that fit the tab. A null or foreign message leaves the
// present rows untouched, because the check comes before the list is emptied.
void playerItemsInfo::BuildItemList(AbstractData* storeList, int tab) {
    auto* page = dynamic_cast<PlayerGetStoreEquipmentOk*>(storeList);
    if (!page || !list_) return;
    list_->removeAllChildren(true);
    addPreviousPage(*page);
    // The count is cut to the id column, which the loop indexes directly. The other columns are
    // read through columnAt, where a column shorter than the ids yields a default.
    const size_t rows = pq::rowsPresent(page->count, page->itemIds.size());
    pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < rows; ++i) {
        const auto row = static_cast<int64_t>(i);
        const int kind = pq::columnAt(page->itemKinds, row, uint8_t{255});
        if (!bag::rowFitsTab(tab, kind)) continue;
        Ptr<PlayerItem> entry = PlayerItem::itemWithTarget(this, [this, weak](MenuItem* item) {
            if (pq::alive(weak)) _onSelectItem(static_cast<PlayerItem*>(item));
        });
        entry->setScale(kEntryScale);
        const int32_t id = page->itemIds[i];
        entry->kind = kind;
        entry->setItemDesc(pq::columnAt(page->itemDetails, row));
        entry->setItemId(id);
        entry->setShopKind(0);
        bag::fillIconCell(*entry, *page, row, bag::kPopupRecommendLimit);
        entry->setIsEnableMenuButton(false);
        const int32_t count = pq::columnAt(page->itemCounts, row, -1);
        // Count and days both fall back to -1 when their column is too short for this row.
        switch (bag::remainingShown(count, pq::columnAt(page->remainingDays, row, -1))) {
        case bag::Remaining::Permanent:
            entry->setSurplusData(lookupClientText(kUnlimitedKey));
            break;
        case bag::Remaining::TimeLeft:
            entry->setSurplusDataButton(pq::columnAt(page->timeTexts, row));
            break;
        // The time button carries the renew text and runs the action, so the row's normal action
        // button stays off. isExpired is what makes a press skip the put-on path in
        // runEntryAction.
        case bag::Remaining::Renew:
            entry->isExpired = true;
            entry->setBuyMode(pq::shop::kRenew);
            entry->setIsEnableMenuButton(false);
            entry->setSurplusDataButton(lookupClientText(kRenewKey));
            break;
        case bag::Remaining::Stack: entry->setSurplusData(std::to_string(count)); break;
        }
        // Other kinds keep subKind -1. This step follows the switch, so for a row with a use mode
        // kUse replaces a kRenew set there and the action button is turned on again.
        if (kind == bag::kCardKind || kind == bag::kGiftKind) {
            entry->subKind = pq::columnAt(page->itemSubkinds, row);
            if (bag::hasUseMode(kind, entry->subKind)) {
                entry->setBuyMode(pq::shop::kUse);
                entry->setIsEnableMenuButton(true);
            }
        }
        // The info button has to come before the three resets, which test hasStrengthenInfo, and
        // the resets have to come after the action button's visibility is settled.
        if (pq::columnAt(page->hasStrengthenInfo, row)) entry->addStrengthenInfoButton(id);
        entry->resetSurplusButtonPostion();
        entry->resetSurplusPostion();
        entry->resetMenuButtonPostion();
        entry->setTakeOn(false);
        // The tag is the row's index in the page, not its position in the list. If rows 0 and 2
        // fit the tab, their tags are 0 and 2, and the icon lookups for the buy dialog depend on
        // that.
        list_->addChild(entry, 0, static_cast<int>(i));
    }
    addNextPage(*page);
    list_->alignItemsVerticallyWithPadding(0, true);
    checkIsEquipMentTakeOn();
}

// Sets the mark on every entry, off as well as on, so an item that was swapped out loses its mark
// without a rebuild. While no worn list is kept, the marks stay as they are.
void playerItemsInfo::checkIsEquipMentTakeOn() {
    const PlayerGetBodyEquipmentOk* worn = keptBodyList();
    if (!worn || !list_) return;
    const size_t rows = pq::rowsPresent(worn->count, worn->itemIds.size());
    for (PlayerItem* entry : entries()) {
        bool on = false;
        for (size_t i = 0; i < rows && !on; ++i)
            on = worn->itemIds[i] == entry->itemId();
        entry->setTakeOn(on);
    }
}

// A tap does not mark the row as worn itself. It sends the request, and the mark changes when the
// reply reaches onWorn, so a refused request leaves the display correct.
void playerItemsInfo::_onSelectItem(PlayerItem* entry) {
    const PlayerGetStoreEquipmentOk* page = keptStoreList();
    if (!page || !entry) return;
    switch (bag::popupTap(entry->kind, entry->isTakeOn(), entry->isExpired)) {
    case bag::Tap::Nothing: return;
    case bag::Tap::PutOn: {
        // The guide advances when the request is made, not when it is answered.
        guideAfterPutOn();
        auto ask = std::make_unique<PlayerTakeOnEquipment>();
        ask->itemKind = entry->kind;
        ask->itemId = entry->itemId();
        Send(std::move(ask), true, true);
        return;
    }
    case bag::Tap::Renew:
        openBuyDialog(entry->getBuyMode(), pq::columnAt(page->itemIcons, entry->tag()),
                      entry->itemId(), entry, nullptr);
        return;
    }
}

// Runs when a row's button is pressed. An entry that is not expired first gets what a tap on the
// row would do; the action chosen by its subkind follows.
void playerItemsInfo::runEntryAction(PlayerItem* entry) {
    if (!keptStoreList()) return;
    if (!entry->isExpired) _onSelectItem(entry);
    // The card dialogs hold the entry until they close.
    Ptr<PlayerItem> held(entry);
    const bag::Use use = bag::useAction(entry->subKind);
    switch (use) {
    case bag::Use::Rename:
    case bag::Use::CommunityRename:
    case bag::Use::ClearFailures: openCardDialog(use, [held] { held->_onAfterUse(); }); return;
    case bag::Use::OpenGift: {
        // When the bag is not opened, the method leaves before any count is lowered, so there is
        // nothing to restore.
        if (!openGiftBag(entry->itemId(), entry->needLevel)) return;
        if (PlayerGetStoreEquipmentOk* page = mutableKeptStoreList()) {
            // The count drops before the server answers, in the kept page and on the badge: 3
            // becomes 2 at once. pendingGift_ remembers the item so that a refusal can add the one
            // back. At 0 the action button goes off, which keeps an emptied bag from being opened
            // again.
            const int left = page->updateNumberByItemId(-1, entry->itemId());
            pendingGift_ = entry->itemId();
            entry->setSurplusData(std::to_string(left));
            if (left <= 0) entry->setIsEnableMenuButton(false);
        }
        return;
    }
    case bag::Use::LockSkill: askSkillList(); return;
    case bag::Use::Buy:
        if (const PlayerGetStoreEquipmentOk* page = keptStoreList())
            openBuyDialog(entry->getBuyMode(), pq::columnAt(page->itemIcons, entry->tag()),
                          entry->itemId(), entry, nullptr);
        return;
    }
}

void playerItemsInfo::onStrengthenInfoClick(MenuItem* button) {
    if (button) askStrengthenInfo(button->tag());
}

// Errors are dealt with here and return false without reaching Layer_Frame. The loading display is
// ended for every error, since the success handlers that would end it do not run.
bool playerItemsInfo::OnReceiveCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    if (message->isError()) {
        notices->EndShowLoading();
        // A gift bag that did not open keeps its count.
        if (message->main == SpreeGetGift::kMain && pendingGift_ != 0) {
            if (PlayerGetStoreEquipmentOk* page = mutableKeptStoreList()) {
                const int count = page->updateNumberByItemId(1, pendingGift_);
                // The badge and button are put right as well as the page: a bag lowered from 1 to
                // 0 shows 1 again and can be pressed. If its row is not in the list now, the page
                // alone is corrected and the next build shows the right count.
                for (PlayerItem* entry : entries())
                    if (entry->itemId() == pendingGift_) {
                        entry->setSurplusData(std::to_string(count));
                        entry->setIsEnableMenuButton(true);
                    }
            }
            pendingGift_ = 0;
        }
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void playerItemsInfo::_onClose() {
    WMusic::shareMusic().PlaySound(kClickSound);
    // Any opener other than the view-player screen is still in place underneath, so removing the
    // popup is enough.
    if (entrance_ != kFromViewPlayer) {
        removeFromParent(true);
        return;
    }
    guideAtClose();
    // Removal from the parent may drop the last other reference to the popup, and the code below
    // still runs in it.
    Ptr<playerItemsInfo> hold(this);
    Scene* scene = Director::instance().runningScene();
    if (viewPlayer_) viewPlayer_->removeFromParent(true);
    viewPlayer_ = nullptr;
    removeFromParent(true);
    WuiHelper::setPageId(21);
    pq::ViewPlayerRequest own;
    own.playerId = ownId();
    // When the running scene is the view-player scene itself, the whole scene is replaced. Over
    // any other scene the player's own view is added as a popup instead.
    if (scene && scene->tag() == kViewPlayerSceneTag) {
        own.entrance = kOwnViewFromScene;
        if (Ptr<Scene> next = pq::navigation().viewPlayerScene(own))
            Director::instance().replaceScene(next);
        return;
    }
    own.entrance = kOwnViewOverScene;
    if (scene)
        for (int room : kRoomSceneTags)
            if (scene->tag() == room) own.shortcutsAllowed = false;
    if (Ptr<Node> view = pq::navigation().viewPlayerPopup(own))
        if (scene) scene->addChild(view, 4, 141);
}

// The guided tutorial ----------------------------------------------------------------------

void playerItemsInfo::guideAtEntry() {
    // Outside stage 17 the popup opens without any guide pieces. The lock and bubble are kept in
    // members because later steps move or remove them.
    if (!guideAt(kGuideEntry)) return;
    Ptr<WuiLayerLockTouch> lock = WuiLayerLockTouch::node();
    lock->setRect(Rect(190, 100, 404, 372));
    addChild(lock, 3);
    guideLock_ = lock;
    Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(lookupClientText("E_TEACH_DIALOG_35"));
    bubble->setDialogPosition(Vec2(300, 640));
    bubble->autoAdaptDialog(false, false);
    addChild(bubble, 3);
    guideBubble_ = bubble;
}

void playerItemsInfo::guideAfterPutOn() {
    if (!guideAt(kGuideEntry)) return;
    // The first bubble is taken off before guideBubble_ is overwritten; otherwise it would stay on
    // screen with nothing left to remove it by.
    if (guideBubble_) guideBubble_->removeFromParent(true);
    Ptr<WuiButtonBackgroundAni> glow = WuiButtonBackgroundAni::node();
    glow->backGroundFlash(Size(60, 70));
    glow->setPosition(Vec2(795, 565));
    addChild(glow, 9998);
    guideGlow_ = glow;
    // The lock's rectangle moves to a square of 70 whose middle, 760 + 35 and 530 + 35, is the
    // glow's position. The member is a plain Node, hence the cast, which also yields null when no
    // lock was made.
    if (auto* lock = dynamic_cast<WuiLayerLockTouch*>(guideLock_.get()))
        lock->setRect(Rect(760, 530, 70, 70));
    Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(lookupClientText("E_TEACH_DIALOG_36"));
    bubble->setDialogPosition(Vec2(550, 550));
    bubble->setScaleY(0.7f);
    bubble->autoAdaptDialog(false, false);
    addChild(bubble, 9999);
    guideBubble_ = bubble;
    // With the stage at 18, further put-ons fail the test at the top, so no second glow or bubble
    // is stacked up.
    WKVT_GLOBAL.teachStep = kGuideWorn;
}

// Reached only on the way back to the view-player screen. Closing before anything was put on
// leaves the stage at 17, so the guide starts again at the next opening.
void playerItemsInfo::guideAtClose() {
    if (!guideAt(kGuideWorn)) return;
    for (Ptr<Node>* guide : {&guideLock_, &guideGlow_, &guideBubble_})
        if (*guide) {
            (*guide)->removeFromParent(true);
            *guide = nullptr;
        }
    WKVT_GLOBAL.teachStep = kGuideClosed;
}
