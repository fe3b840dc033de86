/*
 * Runs the shop screen: tabs that ask the server for a page of goods, the list of cells, and the
 * player's avatar, status and money beside it. A list reply is stored in the global account data
 * and `BuildShopList` makes the cells from it; a cell's tag is its row there, which is how a later
 * press finds the item's columns. Pressing a cell tries the item on the avatar and previews its
 * values. The worn equipment is stored in the same way, and its reply resets the preview and asks
 * for the player's info. A purchase updates the role and starts that chain again.
 */
#include "economy/shop/Scene_Shop.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/UnchangedRoomUpdate.h"
#include "ui/WuiHelper.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"
#include "widgets/PlayerMoney.h"
#include "widgets/PlayerStatus.h"
#include "widgets/ShopIconItem.h"
#include "widgets/ShopItem.h"
#include "widgets/ShopRules.h"

using namespace eng;
using namespace pq::shop;

namespace pq::shop {

// Puts an item's HP in place of that of the part it would cover and moves the total by the
// difference. With a total of 1000 and a face of 50, an item of 80 gives 1030; pressing it again
// adds 80 - 80 = 0. The result is false when the item covers no part that counts here, and `parts`
// is then unchanged. Since `parts` is changed for good, previews of different parts add up until
// the worn equipment is read again.
bool previewHp(WornParts& parts, int kind, int subkind, int itemId, int hp) {
    int* part = nullptr;
    if (kind == 3) part = &parts.face;
    if (kind == 4) part = &parts.head;
    if (kind == 2) {
        switch (subkind) {
        case 1: part = &parts.body; break;
        case 2: part = &parts.wing; break;
        case 4: part = &parts.necklace; break;
        case 3:
            // The left ring is replaced while it is free or both are worn; the worn ring itself
            // changes nothing.
            if (parts.leftRing == 0 || parts.rightRing != 0) {
                // This returns before anything is written, so the caller leaves the shown HP
                // alone.
                if (itemId == parts.wornRingId) return false;
                part = &parts.leftRing;
            } else {
                // Reached with a left ring worn and the right place free. With left 50, right 0
                // and a total of 1000, a ring of 30 goes to the right and gives 1030; a further
                // ring of 80 finds both places taken, replaces the left one and gives 1060.
                part = &parts.rightRing;
            }
            break;
        default: break;
        }
    }
    if (!part) return false;
    // The old value is still needed here, so the total is changed before the part is overwritten.
    parts.totalHp += hp - *part;
    *part = hp;
    return true;
}

// Compares the two skills at `first` and `first + 1`. Ids {7, 9} with weights {10, 20} give 9,
// while equal weights keep 7. If the first id is missing or negative there is no result, even when
// a second one is present. A second skill that is heavier but has no id gives -1.
std::optional<int> heavierSkill(const std::vector<int32_t>& ids,
                                const std::vector<int32_t>& weights, int64_t first) {
    const int skill1 = pq::columnAt(ids, first, -1);
    if (skill1 < 0) return std::nullopt;
    const bool second = pq::columnAt(weights, first) < pq::columnAt(weights, first + 1);
    return second ? pq::columnAt(ids, first + 1, -1) : skill1;
}

} // namespace pq::shop

namespace {
// The origin is the middle of the list, not a corner: `InitShopList` turns it into a lower left
// corner of (5, 55).
constexpr Rect kListRect{{355, 300}, {700, 490}};
constexpr Vec2 kInfoAt{730, 440};
constexpr Vec2 kAvatarAt{720, 240};
constexpr Vec2 kStatusAt{730, 74};
constexpr Vec2 kMoneyAt{80, 20};
constexpr Vec2 kPlayerPlateAt{712, 10};
constexpr float kTabGap = 10;
constexpr float kBannerDrop = 90;
constexpr int kBuySound = 3;
constexpr Color3B kPageTextColour{69, 23, 6};
constexpr const char* kPageNormal = "gameResources/ui/shop/Item_informatio_1_bg.png";
constexpr const char* kPageSelected = "gameResources/ui/shop/Item_informatio_1_bg_sel.png";

struct Tab {
    int tag;
    const char* stem;
};
// The tags are sent to the server as the shop kind, so they are not free to be renumbered. Tags 7
// and 9 have no picture of their own in this row; 9 takes over the item of tab 1 when SMS purchase
// can be used.
constexpr Tab kTabs[] = {
    {1, "gameResources/ui/shop/Item_TuiJian"}, {2, "gameResources/ui/shop/Item_WuQi"},
    {3, "gameResources/ui/shop/Item_TouShi"},  {4, "gameResources/ui/shop/Item_LianPu"},
    {5, "gameResources/ui/shop/Item_YiFu"},    {6, "gameResources/ui/shop/Item_GongNeng"},
    {8, "gameResources/ui/shop/Item_CuXiao"}};
constexpr int kRecommendTab = 1, kSmsTab = 9, kExchangeTab = 7;

// The pointer belongs to the global account data and may be null, so callers check it.
AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

PlayerAnimeProperty propertyOf(int strengthen, int proficiency) {
    PlayerAnimeProperty property;
    property.showWeapon = true;
    property.strengthenLevel = strengthen;
    property.proficiency = proficiency;
    // Without a role the three fields taken from it keep their defaults.
    if (const AccountRoleActorLoginOk* r = role()) {
        property.vipLevel = r->vipLevel;
        property.qualifyingTier = r->qualifyingTier;
        property.doubleExpCard = r->doubleExpCard;
    }
    return property;
}

// Null both when no equipment is stored and when the stored object is of another type. The account
// data keeps the ownership, and storing a new reply makes an earlier pointer invalid.
PlayerGetBodyEquipmentOk* keptWorn() {
    return dynamic_cast<PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
}

int buyModeForTab(int tab) {
    switch (tab) {
    case kExchangeTab: return kExchange;
    case TrateGetShopList::kPromotionTab: return 5;
    case kSmsTab: return kSmsOffer;
    default: return kBuy;
    }
}
} // namespace

Ptr<Scene_Shop> Scene_Shop::node() {
    return Ptr<Scene_Shop>::adopt(new Scene_Shop());
}

Ptr<Scene> Scene_Shop::scene(int tag) {
    return pq::screenScene<Scene_Shop>(tag);
}

Scene_Shop::Scene_Shop() = default;

// Both lists live in the global account data and would otherwise outlast the screen that asked for
// them.
Scene_Shop::~Scene_Shop() {
    pq::sendUnchangedRoomUpdate();
    WKVT_GLOBAL.account.shopList.reset();
    WKVT_GLOBAL.account.equipmentList.reset();
}

void Scene_Shop::InitProtocol() {
    subscribeList(false);
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) { onWorn(worn); });
    on<TrateBuyItemsOk>([this](TrateBuyItemsOk& bought) { onBought(bought); });
    on<TrateBuyExchangeOk>([this](TrateBuyExchangeOk& bought) { onBought(bought); });
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) {
        if (AccountRoleActorLoginOk* r = role()) {
            info.tranferToAccountRoleActorLoginOk(*r);
            // The server's total replaces the previewed one, so later previews count on from the
            // true value.
            worn_.totalHp = r->hp;
        }
        refreshPanels();
    });
    subscribeList(true);
    on<PurchaseBuySuccess>([this](PurchaseBuySuccess& recharge) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        if (money_) money_->setTicks(recharge.diamonds);
    });
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kShopChannel;
    Send(std::move(channel), false, false);
}

// The order of the steps matters. The list and the tab row must exist before `selectTab`, which
// looks up an item in the row and clears the list. The player's panels come after the first
// request, and `refreshPanels` therefore checks each of them for null.
void Scene_Shop::InitData() {
    setIsTouchEnabled(true, true);
    WuiHelper::addBackGround(this, "gameResources/ui/shop/items_bg");
    InitShopList();
    InitTopMenu();
    selectTab(WUtil::smscode_getIsCouldUseSms() ? kSmsTab : kRecommendTab);
    InitPlayerInfo();
    InitPlayerAnime();
    InitPlayerStatus();
    InitPlayerButton();
    InitMoney();
    InitCloseButton();
}

void Scene_Shop::InitShopList() {
    // The rectangle is given by its centre.
    list_ = RadioGroupMenu::node();
    list_->setPosition(Vec2(kListRect.origin.x - kListRect.size.width / 2,
                            kListRect.origin.y - kListRect.size.height / 2));
    list_->setContentSize(kListRect.size);
    list_->setClipContentSize(kListRect.size);
    list_->setClipPosition(Vec2(0, 0));
    list_->setIsEnableClip(true);
    addChild(list_, 1);
}

void Scene_Shop::InitTopMenu() {
    const Size win = Director::instance().winSize();
    Ptr<Node> banner = pq::plistSprite("gameResources/ui/shop/banner.png");
    // Used when the banner's picture is missing: with a drop of 90 the tabs stand 40 below the top
    // edge, the same height that a banner 90 high would give them.
    Vec2 at(30, win.height - kBannerDrop / 2 + 5);
    if (banner) {
        banner->setAnchorPoint(Vec2(0, 0));
        banner->setPosition(Vec2(0, win.height - kBannerDrop));
        addChild(banner, 1);
        at = Vec2(banner->position().x + 30,
                  banner->position().y + banner->contentSize().height / 2 + 5);
    }
    Ptr<RadioGroupMenu> tabs = RadioGroupMenu::node();
    tabs->setIsEnableClip(false);
    tabs->scrollEnabled = false;
    for (const Tab& tab : kTabs) {
        const int tag =
            tab.tag == kRecommendTab && WUtil::smscode_getIsCouldUseSms() ? kSmsTab : tab.tag;
        Ptr<MenuItemSprite> item =
            pq::stemItem(tab.stem, true, [this, tag](MenuItem*) { _onSelectTopMenu(tag); });
        if (!item) continue;
        item->setAnchorPoint(Vec2(0, 0.5f));
        tabs->addChild(item, 0, tag);
    }
    // Laid out from the left edge of the row.
    float x = 0;
    for (const auto& child : tabs->children()) {
        child->setPosition(Vec2(x, 0));
        x += child->contentSize().width + kTabGap;
    }
    tabs->setPosition(at);
    tabs_ = tabs;
    addChild(tabs, 2);
}

// When the tab has no item, the request is made directly. This also serves a tab that is not in
// the row.
void Scene_Shop::selectTab(int tag) {
    // Selecting the tab's item runs its press, which asks for the list.
    if (auto* tabs = dynamic_cast<RadioGroupMenu*>(tabs_.get()))
        if (auto* item = dynamic_cast<MenuItem*>(tabs->childByTag(tag))) {
            tabs->setSelect(item);
            return;
        }
    _onSelectTopMenu(tag);
}

void Scene_Shop::_onSelectTopMenu(int tag) {
    tab_ = tag;
    // The old cells go before the request is sent, because their tags and shop kind belong to the
    // former tab. Turning a page goes straight to `askPage` and keeps the old cells until the new
    // page arrives.
    if (list_) list_->removeAllChildren(true);
    askPage(1);
}

// Given to each cell as its action after use. It starts again at page 1 of the current tab, not at
// the page that was shown.
void Scene_Shop::rebuildList() {
    _onSelectTopMenu(tab_);
}

// The handler for the kind of list asked for is subscribed before the request goes out, so that it
// is in place for the reply. The promotion tab has its own sub code and its own reply type with
// further columns.
void Scene_Shop::askPage(int page) {
    auto ask = std::make_unique<TrateGetShopList>();
    ask->shopKind = tab_;
    ask->page = page;
    if (tab_ == TrateGetShopList::kPromotionTab) {
        ask->sub = TrateGetShopList::kPromotionSub;
        subscribeList(true);
    } else {
        subscribeList(false);
    }
    Send(std::move(ask), true, true);
}

void Scene_Shop::InitPlayerInfo() {
    // A dark plate behind the player's column keeps its light texts readable on the paper.
    if (Ptr<Node> plate = pq::plistSprite("gameResources/ui/shop/status_bg.png")) {
        plate->setAnchorPoint(Vec2(0, 0));
        plate->setPosition(kPlayerPlateAt);
        addChild(plate, 1);
    }
    info_ = PlayerInfo::node();
    info_->setPosition(kInfoAt);
    addChild(info_, 1);
}

void Scene_Shop::InitPlayerAnime() {
    avatar_ = PlayerAnime::node();
    avatar_->setPosition(kAvatarAt);
    // The avatar draws no body until it knows the role's sex.
    if (const AccountRoleActorLoginOk* r = role()) avatar_->sex = r->sex;
    avatar_->ResetData();
    addChild(avatar_, 1);
    // Asked for last, as `buildEquiment` needs the avatar to show the reply on.
    askWorn();
}

void Scene_Shop::InitPlayerStatus() {
    status_ = PlayerStatus::node();
    status_->setPosition(kStatusAt);
    addChild(status_, 1);
}

void Scene_Shop::InitMoney() {
    money_ = PlayerMoney::node();
    money_->setPosition(kMoneyAt);
    money_->openTicksAnime();
    addChild(money_, 1);
}

void Scene_Shop::askWorn() {
    auto ask = std::make_unique<PlayerGetBodyEquipment>();
    ask->playerId = role() ? role()->playerId : -1;
    // Set before sending, so that the reply finds it. `onWorn` ignores a reply while it is false,
    // and an error for this same request clears it.
    wornPending_ = true;
    Send(std::move(ask), true, false);
}

void Scene_Shop::setPlayerinfoSceneIndex(Layer_Frame* screen) {
    // Just the screen's lifeline is kept, so the shop neither owns that screen nor keeps it alive.
    // Null clears the link.
    viewPlayer_ = screen ? screen->lifeline() : pq::WeakLifeline();
}

void Scene_Shop::InitCloseButton() {
    Ptr<MenuItemSprite> back =
        pq::stemItem("gameResources/ui/common/return2", true, [this](MenuItem*) { _onClose(); });
    if (!back) return;
    Ptr<Menu> menu = Menu::create({back});
    menu->setPositionInPixels(Vec2(Director::instance().winSizeInPixels().width - 124, 50));
    addChild(menu, 3);
}

void Scene_Shop::_onClose() {
    WMusic::shareMusic().PlaySound(kBuySound, false);
    pq::Navigation& nav = pq::navigation();
    // The position in this array is the return code: 0 opens merge, 3 opens upStar and 5 opens
    // transfer. Reordering it would send the player back to the wrong screen.
    const pq::ScreenEntry* equipment[] = {&nav.merge,  &nav.strengthen, &nav.mosaic,
                                          &nav.upStar, &nav.recast,     &nav.transfer};
    if (returnCode_ >= 0 && returnCode_ <= 5) {
        // The equipment screen opens on its own function.
        equipment[returnCode_]->open(returnCode_);
        return;
    }
    // In this case the shop lies over the screen to return to, so it is enough to remove it and
    // set the page id. The removal may destroy this object; it comes last and no member is used
    // after it.
    if (returnCode_ == kReturnBelow) {
        WuiHelper::setPageId(1);
        removeFromParent(true);
        return;
    }
    nav.island.open(0);
}

void Scene_Shop::onEnter() {
    Layer_Frame::onEnter();
    WuiHelper::setPageId(kPageId);
    if (returnCode_ == kFromViewPlayer) WMusic::shareMusic().PlayBackGroundMusic(1);
    WUtil::resetFPS();
}

void Scene_Shop::onExit() {
    WUtil::rollbackFPS();
    Layer_Frame::onExit();
}

// The list also holds the page items, which are left out here by the cast. The pointers are not
// owned and hold until the list is next cleared.
std::vector<ShopItem*> Scene_Shop::cells() const {
    std::vector<ShopItem*> out;
    if (!list_) return out;
    for (const auto& child : list_->children())
        if (auto* cell = dynamic_cast<ShopItem*>(child.get())) out.push_back(cell);
    return out;
}

void Scene_Shop::BuildShopList() {
    list_->removeAllChildren(true);
    const TrateGetShopListOk* kept = WKVT_GLOBAL.account.shopList.get();
    if (!kept) return;
    // Null for an ordinary list. The stored object keeps its real type, so the promotion columns
    // can be reached through it.
    const auto* promotion = dynamic_cast<const TrateGetPromotShopListOK*>(kept);
    // A page item carries the page shown; it asks for the one before or after.
    auto toPage = [this](int step) {
        return [this, step](MenuItem* item) {
            WMusic::shareMusic().PlaySound(kBuySound, false);
            askPage(item->tag() + step);
        };
    };
    WuiHelper::addPreviousPageItem(list_.get(), kPageNormal, kPageSelected, toPage(-1), kept->page,
                                   kept->pageCount, kPageTextColour);
    const size_t rows = pq::rowsPresent(kept->count, kept->itemIds.size());
    for (size_t i = 0; i < rows; ++i) {
        const auto row = static_cast<int64_t>(i);
        // The cast relies on this handler being given to shop cells alone; the page items have
        // handlers of their own.
        Ptr<ShopItem> cell = ShopItem::itemWithTarget(
            [this](MenuItem* item) { _onSelectItem(static_cast<ShopItem*>(item)); });
        cell->setAfterUse([this] { rebuildList(); }, lifeline());
        cell->setItemDesc(pq::columnAt(kept->descriptions, row));
        cell->setPrice(pq::columnAt(kept->prices, row));
        cell->setIcon(pq::columnAt(kept->icons, row));
        // The ids are read by plain index, so the row count has to stay within this column. The
        // other columns go through `columnAt`, which copes with a column that is too short: a
        // missing price type becomes `kFree` and a missing discount 100.
        cell->setItemId(kept->itemIds[i]);
        cell->setPriceType(pq::columnAt(kept->priceTypes, row, kFree));
        cell->setItemLevel(pq::columnAt(kept->itemLevels, row));
        cell->setIsXinpin(pq::columnAt(kept->isNew, row));
        cell->setShopKind(tab_);
        const int discount = pq::columnAt(kept->discounts, row, 100);
        // Three cases: the recommended tab flags its cells and gives them a discount, the
        // promotion tab shows its values and the purchases left, and the others take the discount
        // alone. The promotion columns are read just when the stored list really is of that type.
        if (tab_ == kRecommendTab) {
            cell->setIsTuijian(true);
            cell->setDiscountable(discount);
        } else if (tab_ == TrateGetShopList::kPromotionTab && promotion) {
            const int left = pq::columnAt(promotion->promotionLimits, row);
            cell->setPromotable(true, pq::columnAt(promotion->promotionValues, row),
                                pq::columnAt(promotion->promotionExtras, row) != 0);
            cell->setRemainingPurchases(left);
            cell->setItemPromot(Format(lookupClientText("E_EXCHANGE_MSG_PROMOT_BUY_TWICE"), left));
        } else {
            cell->setDiscountable(discount);
        }
        cell->setBuyMode(buyModeForTab(tab_));
        // The tag must be the row in the stored list, because `_onSelectItem` and
        // `setPlayerStatus` read their columns with it.
        list_->addChild(cell, 0, static_cast<int>(i));
    }
    WuiHelper::addNextPageItem(list_.get(), kPageNormal, kPageSelected, toPage(1), kept->page,
                               kept->pageCount, kPageTextColour);
    list_->alignItemsVerticallyWithPadding(0, true);
    // New cells have to be marked here, since the equipment may have arrived before the list.
    checkIsEquipMentTakeOn();
}

void Scene_Shop::checkIsEquipMentTakeOn() {
    const PlayerGetBodyEquipmentOk* worn = keptWorn();
    // Without equipment the cells stay as they are. `onWorn` calls this again, so the marks come
    // out right whichever of the two replies arrives first.
    if (!worn) return;
    const size_t rows = pq::rowsPresent(worn->count, worn->itemIds.size());
    for (ShopItem* cell : cells()) {
        bool on = false;
        for (size_t i = 0; i < rows && !on; ++i)
            on = worn->itemIds[i] == cell->itemId();
        cell->setTakeOn(on);
    }
}

void Scene_Shop::_onSelectItem(ShopItem* cell) {
    const TrateGetShopListOk* kept = WKVT_GLOBAL.account.shopList.get();
    // Nothing is tried on until both replies are there: the item comes from the list, and the
    // comparison in `setPlayerStatus` needs the worn equipment.
    if (!kept || !keptWorn() || !cell) return;
    const int64_t row = cell->tag();
    if (row < 0 || row >= static_cast<int64_t>(pq::rowsPresent(kept->count, kept->itemIds.size())))
        return;
    const int kind = pq::columnAt(kept->flags7, row);
    if (!isEquipmentKind(kind)) return;
    std::string part, resource;
    if (!WAnimationManagerQox::getKeyAndValue(pq::columnAt(kept->column3, row).c_str(), part,
                                              resource))
        return;
    const bool weapon = kind == 0 || kind == 1;
    // Remembered beyond this press: if a hat is tried on next, the avatar still gets the level of
    // the weapon tried before it.
    if (weapon) weaponLevel_ = pq::columnAt(kept->itemLevels, row);
    // The avatar shows the heavier of the item's two skills.
    if (const std::optional<int> skill = heavierSkill(kept->column34, kept->column35, row * 2)) {
        avatar_->skillType = *skill;
        avatar_->appearSkillIcon();
    }
    const int proficiency = weapon ? pq::columnAt(kept->column30, row) : -1;
    avatar_->setAnimePart(part, resource, propertyOf(weaponLevel_, proficiency));
    setPlayerStatus(cell);
}

void Scene_Shop::setPlayerStatus(ShopItem* cell) {
    const PlayerGetBodyEquipmentOk* worn = keptWorn();
    const TrateGetShopListOk* kept = WKVT_GLOBAL.account.shopList.get();
    if (!worn || !status_) return;
    // Without a usable cell the comparison is cleared: rows 1 to 4 become 0 and row 5 shows the
    // role's own rate, or 0 without a role.
    if (!cell || cell->tag() < 0 || !kept) {
        for (int rowKind = 1; rowKind <= 4; ++rowKind)
            status_->setStatus(rowKind, 0, 0, 0);
        status_->setStatus(5, 0, role() ? role()->critRate : 0, 0);
        return;
    }
    const int64_t row = cell->tag();
    const int kind = pq::columnAt(kept->flags7, row);
    const int subkind = pq::columnAt(kept->flags8, row);
    const int hp = pq::columnAt(kept->hpValues, row);
    // This call changes `worn_` and is not a mere question, so it must run once for each press.
    // The HP row is left alone when the item covers no counted part.
    if (previewHp(worn_, kind, subkind, cell->itemId(), hp)) status_->setStatus(1, worn_.totalHp);
    const bool weapon = kind == 0 || kind == 1;
    if (weapon) {
        const int attack = worn->getWeaponAttack();
        status_->setStatus(
            2, attack,
            cell->itemId() == worn->getWeaponId() ? attack : pq::columnAt(kept->attackValues, row),
            0);
    }
    // Rings and necklaces (kind 2, subkinds 3 and 4) share these rows with the weapons; other
    // items leave them as they were.
    if (weapon || (kind == 2 && (subkind == 3 || subkind == 4))) {
        status_->setStatus(3,
                           worn->onGetValueByType(kind, PlayerGetBodyEquipmentOk::kSelectPhysical),
                           pq::columnAt(kept->physicalValues, row), 0);
        status_->setStatus(
            4, worn->onGetValueByType(kind, PlayerGetBodyEquipmentOk::kSelectAttackArea),
            pq::columnAt(kept->attackAreaValues, row), 0);
        // The rate is derived from the item's divisor column and its proficiency.
        status_->setStatus(5, 0, pq::columnAt(kept->column20, row),
                           pq::columnAt(kept->column30, row));
    }
}

void Scene_Shop::buildEquiment() {
    const PlayerGetBodyEquipmentOk* worn = keptWorn();
    if (!worn || !avatar_) return;
    // The row count also bounds the copy of the names below, which would otherwise read past the
    // end of the column.
    const size_t rows = pq::rowsPresent(worn->count, worn->animeNames.size());
    // With no rows the avatar keeps its present look.
    if (rows == 0) return;
    std::vector<std::string> parts(worn->animeNames.begin(),
                                   worn->animeNames.begin() + static_cast<std::ptrdiff_t>(rows));
    const int proficiency = pq::sumOfFirst(worn->proficiencies, static_cast<int64_t>(rows));
    // The first two rows' skills choose the icon as a cell's two skills do.
    if (const std::optional<int> skill =
            heavierSkill(worn->skillEffectTypes, worn->skillEffectRanks, 0)) {
        avatar_->skillType = *skill;
        avatar_->appearSkillIcon();
    }
    avatar_->setAinmeShow(parts, propertyOf(worn->getWeaponLevel(), proficiency));
}

void Scene_Shop::refreshPanels() {
    if (info_) info_->ResetData();
    if (status_) status_->ResetData();
    if (money_) money_->ResetData();
    // Redrawing from the stored equipment also takes tried-on items off the avatar again.
    buildEquiment();
}

bool Scene_Shop::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // Without this the flag would stay set after a failed request, and the next equipment
        // reply to arrive would be taken for this screen's own.
        if (message->main == PlayerGetBodyEquipment::kMain &&
            message->sub == PlayerGetBodyEquipment::kSub)
            wornPending_ = false;
        return false;
    }
    // The base's result is dropped: each message without an error counts as handled here.
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void Scene_Shop::subscribeList(bool promotion) {
    if (promotion)
        on<TrateGetPromotShopListOK>([this](TrateGetPromotShopListOK& list) {
            // The handler gets a reference to the message, while the list is needed until the next
            // one arrives, so an object of its own is filled. It is made with the promotion type,
            // which the cast in `BuildShopList` looks for.
            auto kept = std::make_unique<TrateGetPromotShopListOK>();
            kept->clone(&list);
            keepList(std::move(kept));
        });
    else
        on<TrateGetShopListOk>([this](TrateGetShopListOk& list) {
            auto kept = std::make_unique<TrateGetShopListOk>();
            kept->clone(&list);
            keepList(std::move(kept));
        });
}

void Scene_Shop::keepList(std::unique_ptr<TrateGetShopListOk> list) {
    // Stored first, because `BuildShopList` takes no argument and reads the list from the account
    // data. The former list is destroyed by this.
    WKVT_GLOBAL.account.shopList = std::move(list);
    BuildShopList();
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void Scene_Shop::onWorn(PlayerGetBodyEquipmentOk& worn) {
    // The reply names no owner: only the answer to this screen's own request is taken.
    if (!wornPending_) return;
    wornPending_ = false;
    // Must come before the steps below, which fetch the equipment through `keptWorn`.
    WKVT_GLOBAL.account.equipmentList = std::make_unique<PlayerGetBodyEquipmentOk>(worn);
    buildEquiment();
    // The values are given by position and have to follow the order of the fields in `WornParts`.
    // This also discards the changes made by earlier previews.
    worn_ = {worn.getHeadHp(),     worn.getFaceHp(),        worn.getBodyHp(),
             worn.getWingHp(),     worn.getRingHp(),        worn.getRingRHp(),
             worn.getNecklaceHp(), role() ? role()->hp : 0, worn.getRingId()};
    // A negative level is kept as 0 for the try-on of later items.
    weaponLevel_ = std::max(0, worn.getWeaponLevel());
    if (status_) status_->ResetData();
    checkIsEquipMentTakeOn();
    // The reply to this brings the role's new values and refreshes the panels. It does not ask for
    // the equipment again, so the chain ends there.
    protocolGetPlayerInfo();
}

void Scene_Shop::onBought(TrateBuyItemsOk& bought) {
    // Runs for a refused purchase as well; the rest is for a successful one.
    checkIsEquipMentTakeOn();
    if (!bought.success) return;
    if (AccountRoleActorLoginOk* r = role()) {
        // Just the balance that the purchase changed is copied from the reply; the role's other
        // balances keep their values.
        switch (changedBalance(bought)) {
        case Balance::Gold: r->gold = bought.gold; break;
        case Balance::Diamonds: r->ticket = bought.diamonds; break;
        case Balance::Medals: r->badge = bought.badges; break;
        case Balance::None: break;
        }
        if (bought.kind == 5) r->doubleExpCard = true;
    }
    // The role is updated before this, so that panels which read it show the new values. The
    // request after it fetches the equipment, which a purchase may have changed, and starts the
    // preview afresh.
    refreshPanels();
    askWorn();
}
