/*
 * Common machinery of the bag screens: it asks for store pages, keeps the received lists, opens
 * the dialogs an entry leads to and handles the shared replies. Choosing a tab sets tabTag_ and
 * tabCode_, and askPage sends the request from them; a derived screen supplies the tag-to-code
 * mapping and builds the list. The store page lives in one slot outside the class and the worn
 * list in the account, so pointers to either are borrowed. Dialogs go onto the running scene, not
 * into this layer, which is why their callbacks are given this layer's lifeline.
 */
#include "player/ItemBagFrame.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/WuiHelper.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/RewardListPopups.h"
#include "widgets/ShopItemDialogs.h"
#include "widgets/Shop_Buy.h"
#include "widgets/Shop_Lock.h"

using namespace eng;
namespace bag = pq::bag;

namespace {
constexpr Color3B kPageTextColour{69, 23, 6};
constexpr const char* kLoadingText = "读取中...";

// One slot for the whole program, created on first use, so the kept page is reachable without a
// bag screen at hand.
std::unique_ptr<PlayerGetStoreEquipmentOk>& storeSlot() {
    static std::unique_ptr<PlayerGetStoreEquipmentOk> kept;
    return kept;
}

// Gives the lower left corner, not the centre: a 400 by 300 dialog in a 960 by 640 window goes to
// (280, 170).
Vec2 centredIn(const Size& win, const Size& size) {
    return Vec2((win.width - size.width) / 2, (win.height - size.height) / 2);
}
} // namespace

const PlayerGetStoreEquipmentOk* keptStoreList() {
    return storeSlot().get();
}
// The slot keeps ownership. The pointer goes stale when another page is kept, the list is rebuilt
// or a bag screen is destroyed.
PlayerGetStoreEquipmentOk* mutableKeptStoreList() {
    return storeSlot().get();
}
void keepStoreList(std::unique_ptr<PlayerGetStoreEquipmentOk> list) {
    storeSlot() = std::move(list);
}
const PlayerGetBodyEquipmentOk* keptBodyList() {
    // The account holds a more general type, so the cast gives null both when nothing is kept and
    // when it is some other message.
    return dynamic_cast<const PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
}

ItemBagFrame::~ItemBagFrame() {
    storeSlot().reset();
    WKVT_GLOBAL.account.equipmentList.reset();
}

void ItemBagFrame::subscribeShared() {
    on<PlayerGetStrengthenInfoOk>(
        [this](PlayerGetStrengthenInfoOk& text) { onStrengthenText(text); });
    on<SpreeGetGiftOk>([this](SpreeGetGiftOk& gift) { onGift(gift); });
    on<StrengthenSendSkillList>([this](StrengthenSendSkillList& skills) { onSkillList(skills); });
    on<StrengthenLockSkillOk>([this](StrengthenLockSkillOk&) { onLocked(); });
    onErrorsOf<SpreeGetGift>();
    // The player record, an exchange and a recharge need nothing of the bag.
    on<PlayerGetPlayerInfoOk>([](PlayerGetPlayerInfoOk&) {});
    on<TrateBuyExchangeOk>([](TrateBuyExchangeOk&) {});
    on<PurchaseBuySuccess>([](PurchaseBuySuccess&) {});
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kChatLocation;
    Send(std::move(channel), true, false);
}

void ItemBagFrame::buildTabs(const std::vector<TabRow>& rows, float scale, Vec2 at) {
    Ptr<RadioGroupMenu> tabs = RadioGroupMenu::node();
    tabs->setIsEnableClip(false);
    tabs->scrollEnabled = false;
    pq::WeakLifeline weak = lifeline();
    float x = 0;
    for (const TabRow& row : rows) {
        const int tag = row.tag;
        Ptr<MenuItemSprite> item =
            pq::plistItem(row.picture, row.picture, row.picture, [this, weak, tag](MenuItem*) {
                if (pq::alive(weak)) onTabChosen(tag);
            });
        // A tab whose picture is missing takes no room, since x only advances past items that were
        // made.
        if (!item) continue;
        item->setScale(scale);
        item->setAnchorPoint(Vec2(0, 0.5f));
        // A scroll menu parks what it is given: place the item after adding it.
        tabs->addChild(item, 0, tag);
        item->setPosition(Vec2(x, 0));
        // The next tab starts after the scaled width plus a gap of 10: a picture 100 wide at scale
        // 0.8 puts it at 90.
        x += item->contentSize().width * scale + 10;
    }
    tabs->setPosition(at);
    addChild(tabs, 3);
    tabs_ = tabs;
}

void ItemBagFrame::selectTab(int tag) {
    if (auto* tabs = dynamic_cast<RadioGroupMenu*>(tabs_.get()))
        if (auto* item = dynamic_cast<MenuItem*>(tabs->childByTag(tag))) {
            // Once the item is found, the rest is left to setSelect. Without a tab menu or a
            // matching item, the code below chooses the tab directly so that its page is still
            // requested.
            tabs->setSelect(item);
            return;
        }
    onTabChosen(tag);
}

void ItemBagFrame::onTabChosen(int tag) {
    tabTag_ = tag;
    // Must be set before askPage, which reads tabCode_ for the request.
    tabCode_ = tabCodeOf(tag);
    askPage(1);
}

void ItemBagFrame::rebuildList() {
    // Dropped before the request, so keptStoreList gives null until a new page is kept.
    storeSlot().reset();
    selectTab(tabTag_);
}

void ItemBagFrame::askPage(int32_t page) {
    auto ask = std::make_unique<PlayerGetStoreEquipment>();
    ask->storeType = tabCode_;
    ask->page = page;
    Send(std::move(ask), true, true);
}

void ItemBagFrame::onPreviousPageClick(MenuItem* button) {
    WMusic::shareMusic().PlaySound(kClickSound);
    // The button's tag is taken as the page being shown: a tag of 3 asks for page 2 here and for
    // page 4 in onNextPageClick.
    askPage(button->tag() - 1);
}

void ItemBagFrame::onNextPageClick(MenuItem* button) {
    WMusic::shareMusic().PlaySound(kClickSound);
    askPage(button->tag() + 1);
}

void ItemBagFrame::addPreviousPage(const PlayerGetStoreEquipmentOk& page) {
    // No button is added on the first page, which keeps the press handler from asking for page 0.
    if (!list_ || !bag::pageButtons(page.page, page.pageCount).previous) return;
    pq::WeakLifeline weak = lifeline();
    Ptr<MenuItemSprite> button = WuiHelper::addPreviousPageItem(
        list_.get(), kPageNormal, kPageSelected,
        [this, weak](MenuItem* item) {
            if (pq::alive(weak)) onPreviousPageClick(item);
        },
        page.page, page.pageCount, kPageTextColour);
    if (button) button->setScale(pageScale_);
}

void ItemBagFrame::addNextPage(const PlayerGetStoreEquipmentOk& page) {
    if (!list_ || !bag::pageButtons(page.page, page.pageCount).next) return;
    pq::WeakLifeline weak = lifeline();
    Ptr<MenuItemSprite> button = WuiHelper::addNextPageItem(
        list_.get(), kPageNormal, kPageSelected,
        [this, weak](MenuItem* item) {
            if (pq::alive(weak)) onNextPageClick(item);
        },
        page.page, page.pageCount, kPageTextColour);
    if (button) button->setScale(pageScale_);
}

PlayerGetStoreEquipmentOk* ItemBagFrame::keepPage(PlayerGetStoreEquipmentOk& page) {
    // Moves the contents out of the reply, so the caller must go on with the returned pointer and
    // not with the message it passed in. Pointers to the page kept before are no longer valid.
    storeSlot() = std::make_unique<PlayerGetStoreEquipmentOk>(std::move(page));
    return storeSlot().get();
}

void ItemBagFrame::takeLockValues(const PlayerGetBodyEquipmentOk* list) {
    // Copied now because the lock dialog opens later, in onSkillList, by which time the worn list
    // may have gone. A null list sets the values back to zero.
    lockValues_ = bag::lockValues(list);
}

void ItemBagFrame::openBuyDialog(int buyMode, const std::string& icon, int32_t itemId,
                                 BuyDialogCell* cell, std::function<void()> bought) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    if (!dialog) return;
    dialog->buyMode = buyMode;
    dialog->setIconPath(icon);
    dialog->itemId = itemId;
    dialog->shopKind = 0;
    dialog->setCallingCell(cell);
    // The dialog can outlive this screen, so the callback is registered together with the screen's
    // lifeline.
    if (bought) dialog->registerBuySuccessCallback(std::move(bought), lifeline());
    dialog->setPosition(centredIn(Director::instance().winSize(), dialog->contentSize()));
    scene->addChild(dialog, kDialogZOrder);
}

void ItemBagFrame::openCardDialog(bag::Use use, std::function<void()> afterUse) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    Ptr<ShopItemDialog> dialog;
    if (use == bag::Use::Rename || use == bag::Use::CommunityRename) {
        Ptr<ShopRename> rename = ShopRename::node();
        if (rename)
            rename->mode =
                use == bag::Use::Rename ? ShopRename::kPlayerName : ShopRename::kCommunityName;
        // The mode is set before this point because it belongs to ShopRename and cannot be reached
        // through the general dialog pointer.
        dialog = rename;
    } else if (use == bag::Use::ClearFailures) {
        dialog = ShopResetBattleNum::node();
    }
    // Uses other than the two renames and clear-failures have no dialog here and end without
    // opening anything.
    if (!dialog) return;
    dialog->setAfterUse(std::move(afterUse), lifeline());
    scene->addChild(dialog, kDialogZOrder);
}

bool ItemBagFrame::openGiftBag(int32_t itemId, int32_t needLevel) {
    Scene* scene = Director::instance().runningScene();
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    // The tag is the one onGift puts on the contents layer, so a second bag is refused while the
    // first one's contents are on screen.
    const bool showing = scene && scene->childByTag(kGiftContentsTag);
    // Without a role record the level counts as 0: a bag needing level 1 is refused, one needing 0
    // passes.
    switch (bag::giftGate(showing, role ? role->level : 0, needLevel)) {
    case bag::GiftGate::Busy: return false;
    case bag::GiftGate::LevelTooLow:
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_GIFTBAG_LEVEL_NO"), WNotifyManager::kFadingText);
        return false;
    case bag::GiftGate::Open: break;
    }
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    // Checked before the loading notice is shown; otherwise the notice would wait for a reply to a
    // request that was not sent.
    if (!connection) return false;
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(kLoadingText, WNotifyManager::kLoading);
    auto ask = std::make_unique<SpreeGetGift>();
    ask->itemId = itemId;
    connection->send(std::move(ask));
    return true;
}

void ItemBagFrame::askSkillList() {
    Send(std::make_unique<StrengthenGetSkillList>(), true, true);
}

void ItemBagFrame::askStrengthenInfo(int32_t itemId) {
    auto ask = std::make_unique<PlayerGetStrengthenInfo>();
    ask->itemId = itemId;
    Send(std::move(ask), true, true);
}

void ItemBagFrame::onStrengthenText(const PlayerGetStrengthenInfoOk& text) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (Scene* scene = Director::instance().runningScene())
        if (Ptr<AdvisingCenterLayer> box =
                AdvisingCenterLayer::layerWithString(text.info, false, false))
            scene->addChild(box, kStrengthenTextZOrder, 153);
}

void ItemBagFrame::onGift(const SpreeGetGiftOk& gift) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    Scene* scene = Director::instance().runningScene();
    // Contents already on screen are left alone and not covered by a second layer.
    if (scene && !scene->childByTag(kGiftContentsTag))
        if (Ptr<SpreeRewardsLayer> contents = SpreeRewardsLayer::node()) {
            contents->loadData(gift.names, gift.icons,
                               std::vector<int>(gift.counts.begin(), gift.counts.end()));
            scene->addChild(contents, kGiftContentsZOrder, kGiftContentsTag);
        }
    // Runs whether or not the contents could be shown, so the list is requested afresh after each
    // gift.
    rebuildList();
}

void ItemBagFrame::onSkillList(StrengthenSendSkillList& skills) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    notices->EndShowLoading();
    // Read before the message is moved into the dialog below. With no skill or just one, a message
    // box explains that no lock is needed; the dialog takes two or more.
    const int count = skills.skillSize();
    if (count == 0) {
        notices->SendNotifyToShow(lookupClientText("E_PLAYER_ITEM_DID_NOT_NEED_LOCK_NONE"),
                                  WNotifyManager::kMessageBox);
    } else if (count == 1) {
        notices->SendNotifyToShow(lookupClientText("E_PLAYER_ITEM_DID_NOT_NEED_LOCK"),
                                  WNotifyManager::kMessageBox);
    } else if (Scene* scene = Director::instance().runningScene()) {
        if (Ptr<Shop_Lock> lock = Shop_Lock::node()) {
            // These come from the last takeLockValues call and are zeros if the worn list lacked
            // the row.
            lock->setStarLv(lockValues_.starLevel);
            lock->setMosaic(lockValues_.hole1, lockValues_.hole2, lockValues_.hole3);
            lock->bulidList(std::make_unique<StrengthenSendSkillList>(std::move(skills)));
            lock->setPosition(centredIn(Director::instance().winSize(), lock->contentSize()));
            scene->addChild(lock, kDialogZOrder);
        }
    }
}

void ItemBagFrame::onLocked() {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    notices->EndShowLoading();
    notices->SendNotifyToShow(lookupClientText("E_PLAYER_ITEM_LOCK_SUCCESS"),
                              WNotifyManager::kFadingText);
    // askPage sends tabCode_, so setting it first makes the reload ask for page 1 of tab code 3,
    // whichever tab was asked for before.
    tabCode_ = bag::kOtherTab;
    askPage(1);
}
