/*
 * Shows the player's store page as a scrolling list of tappable entries, with tabs and page
 * buttons around it. An arriving page is kept, BuildItemList turns its rows into empty shells
 * tagged with their row number, and a per-frame check fills the shells near the clip from the kept
 * page's columns. Taps and buttons travel from the entry back to the list, which sends requests or
 * opens dialogs. Entries reach their list, and button handlers their entry, by raw pointer next to
 * a weak lifeline that is checked before use, since either can be gone when the call comes.
 */
#include "player/PlayerItemsScrollMenu.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "player/BagEntryFill.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"
#include "ui/WuiLayerLockTouch.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/ShopIconItem.h"

using namespace eng;
namespace bag = pq::bag;

namespace {
constexpr int kGuideStage = 17;
constexpr const char* kUnlimitedKey = "E_EXCHANGE_DLG_LIMIT_NOT";
constexpr const char* kRenewKey = "E_PLAYERITEM_RENEW";
constexpr const char* kGreen = "gameResources/ui/common/nor_green.png";
constexpr const char* kGreenSelected = "gameResources/ui/common/sel_green.png";
constexpr const char* kGreenDisabled = "gameResources/ui/common/not_green.png";
// kDescX is shared: the description starts at this x and the take-on mark ends at it, so the mark
// stays on the icon's side.
constexpr float kIconX = 20, kDescX = 170;
// InitShopList reads just the origin; the size of the list comes from the background.
constexpr Rect kListRect{{8, 8}, {420, 440}};

// Picture stem and menu position for one buy mode. The position is provisional:
// resetAllButtonPostion places the menu anew from what is visible.
struct ButtonLook {
    const char* stem;
    Vec2 at;
};
// Modes without a picture of their own end in the buy look, so the range is checked by the caller,
// setBuyMode.
ButtonLook buttonFor(int mode) {
    switch (mode) {
    case pq::shop::kExchange: return {"gameResources/ui/shop/exchang", {580, 84}};
    case pq::shop::kRenew: return {"gameResources/ui/shop/renewals", {560, 46}};
    case pq::shop::kUse: return {"gameResources/ui/shop/use", {576, 104}};
    default: return {"gameResources/ui/shop/buy", {580, 84}};
    }
}

bool chinese() {
    const std::string& lang = pq::ui::language();
    return lang == "zh-Hans" || lang == "zh-Hant";
}

float descFont() {
    if (chinese()) return pq::ui::doubledFontSize(12);
    return pq::ui::doubledFontSize(pq::ui::language() == "ja" ? 10.5f : 11);
}

Ptr<Label> whiteLabel(const std::string& text) {
    Ptr<Label> label = Label::create(text, "Helvetica", pq::ui::doubledFontSize(11));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    return label;
}
} // namespace

// The entry --------------------------------------------------------------------------------

Ptr<PlayerItemMenu> PlayerItemMenu::itemWithTarget(PlayerItemsScrollMenu* list, Callback callback) {
    Ptr<PlayerItemMenu> item = Ptr<PlayerItemMenu>::adopt(new PlayerItemMenu());
    item->setCallback(std::move(callback));
    // The raw pointer is read back through list(), which checks the lifeline stored beside it.
    item->list_ = list;
    if (list) item->listLife_ = list->lifeline();
    // The size is set on the bare shell because the list is aligned, and the view test made,
    // before build has added a single picture.
    item->setContentSize(entrySize());
    return item;
}

Size PlayerItemMenu::entrySize() {
    // One look-up of the background for every entry of every list.
    static const Size size = [] {
        const float tall = pq::ui::language() == "pt" ? 1.2f : 1.0f;
        Ptr<Node> background = pq::plistSprite(kBackground);
        // The fallback keeps the height above zero when the picture is missing, since
        // showEntriesInView uses it as its margin.
        const Size s = background ? background->contentSize() : Size(404, 120);
        return Size(s.width, s.height * tall);
    }();
    return size;
}

void PlayerItemMenu::build() {
    // Later calls do nothing, so the pieces are not added twice.
    if (built_) return;
    built_ = true;
    InitData();
    // BuildItemList sets the mark on the shell, when there is no sprite yet, so the remembered
    // flag is applied again now.
    setTakeOn(takenOn_);
}

// Gives null once the list is gone, so callers test the result before using it.
PlayerItemsScrollMenu* PlayerItemMenu::list() const {
    return pq::alive(listLife_) ? list_ : nullptr;
}

void PlayerItemMenu::InitData() {
    InitBG();
    InitButton();
}

// The two backgrounds lie on the same spot; selected and unselected choose which one shows, and
// the plain one starts visible.
void PlayerItemMenu::InitBG() {
    const float tall = pq::ui::language() == "pt" ? 1.2f : 1.0f;
    background_ = pq::plistSprite(kBackground);
    if (background_) {
        background_->setAnchorPoint(Vec2(0, 0));
        background_->setScaleY(tall);
        addChild(background_);
    }
    selectedBackground_ = pq::plistSprite(kSelectedBackground);
    if (selectedBackground_) {
        selectedBackground_->setAnchorPoint(Vec2(0, 0));
        selectedBackground_->setScaleY(tall);
        selectedBackground_->setVisible(false);
        addChild(selectedBackground_);
    }
    const Size size = contentSize();
    icon_ = ShopIconItem::node();
    icon_->setPosition(Vec2(kIconX, (size.height - icon_->contentSize().height) / 2));
    addChild(icon_, 1);
    // The level digits are a child of the icon, so their position counts from the icon's corner.
    // They stay hidden until setItemLevel gets a number above zero.
    Ptr<LabelAtlas> digits =
        LabelAtlas::create("0", "gameResources/ui/strengthen/weapon_level_number.png", 24, 31, '0');
    if (digits) {
        digits->setAnchorPoint(Vec2(0.5f, 0.5f));
        digits->setPosition(Vec2(90, 85));
        digits->setVisible(false);
        icon_->addChild(digits, 5);
        digits_ = digits;
    }
    takeOn_ = pq::plistSprite(kTakeOnMark);
    if (takeOn_) {
        // Anchored at its bottom right corner, the mark grows leftwards from the description's
        // edge, whatever the picture's width.
        takeOn_->setAnchorPoint(Vec2(1, 0));
        takeOn_->setPosition(Vec2(kDescX, 0));
        takeOn_->setVisible(false);
        addChild(takeOn_, 2);
    }
}

void PlayerItemMenu::InitButton() {
    surplus_ = pq::plistSprite(kSurplus);
    if (surplus_) {
        // Our badge picture is wider than the entry's right-hand column allows at 0.8: at 0.7 it
        // ends inside the entry.
        surplus_->setScaleX(0.7f);
        surplus_->setVisible(false);
        addChild(surplus_, 3);
        surplusLabel_ = whiteLabel("");
        surplusLabel_->setPosition(
            Vec2(surplus_->contentSize().width / 2, surplus_->contentSize().height / 2));
        surplus_->addChild(surplusLabel_);
    }
    // The handlers capture this as a raw pointer, so they test the entry's lifeline first; a tap
    // delivered after the entry has died then does nothing.
    pq::WeakLifeline weak = cellLife();
    action_ = pq::plistItem(kGreen, kGreenSelected, kGreenDisabled, [this, weak](MenuItem*) {
        if (pq::alive(weak)) _OnBuy();
    });
    if (action_) {
        action_->setScaleY(0.9f);
        const std::string& lang = pq::ui::language();
        if (lang == "ja" || lang == "pt") action_->setScaleX(0.85f);
        actionLabel_ = whiteLabel("");
        actionLabel_->setPosition(
            Vec2(action_->contentSize().width / 2, action_->contentSize().height / 2));
        action_->addChild(actionLabel_, 1);
        actionMenu_ = Menu::create({action_});
        // Hidden until setBuyButtonData or setIsEnableMenuButton shows it; resetAllButtonPostion
        // reads this visibility to choose the places.
        actionMenu_->setVisible(false);
        addChild(actionMenu_, 3);
    }
    info_ = pq::stemItem(kInfoStem, true, [this, weak](MenuItem*) {
        if (!pq::alive(weak)) return;
        if (PlayerItemsScrollMenu* owner = list()) owner->onStrengthenInfoClick(this);
    });
    if (info_) {
        info_->setScaleX(0.83f);
        info_->setScaleY(0.9f);
        infoMenu_ = Menu::create({info_});
        infoMenu_->setVisible(false);
        addChild(infoMenu_, 3);
    }
}

void PlayerItemMenu::selected() {
    MenuItem::selected();
    if (background_) background_->setVisible(false);
    if (selectedBackground_) selectedBackground_->setVisible(true);
}

void PlayerItemMenu::unselected() {
    MenuItem::unselected();
    if (background_) background_->setVisible(true);
    if (selectedBackground_) selectedBackground_->setVisible(false);
}

// Replaces an earlier description, so it can be called again. The wrap width is what lies between
// kDescX and the buttons: at an entry width of 404 that is 404 - 170 - 150 = 84 beside a column
// and 404 - 170 - 10 = 224 above a row.
void PlayerItemMenu::setItemDesc(const std::string& text) {
    if (desc_) desc_->removeFromParent(true);
    // Beside a right-hand column of buttons (Chinese, Japanese) or above their row.
    const bool column = chinese() || pq::ui::language() == "ja";
    const float width = contentSize().width - kDescX - (column ? 150 : 10);
    desc_ = Label::create(text, "Helvetica", descFont(), Size(width, 0), TextAlign::Left);
    desc_->setColor(pq::kPanelTextColor);
    desc_->setAnchorPoint(Vec2(0, 0.5f));
    // Above a row of buttons the text is centred at two thirds of the height, 80 of 120, instead
    // of the middle.
    const float y = column ? contentSize().height / 2 : contentSize().height * 2 / 3;
    desc_->setPosition(Vec2(kDescX, y));
    addChild(desc_, 1);
}

// Keeps the text for the tap instead of drawing it: onStrengthenInfoClick shows it on the other
// tab. The info button appears even when the text is empty.
void PlayerItemMenu::setItemDetail(const std::string& text) {
    detail_ = text;
    if (infoMenu_) infoMenu_->setVisible(true);
}

void PlayerItemMenu::setIcon(const std::string& path) {
    iconPath = path;
    icon_->setIcon(path);
}

void PlayerItemMenu::setItemLevel(int n) {
    level = n;
    auto* digits = dynamic_cast<LabelAtlas*>(digits_.get());
    if (!digits) return;
    digits->setVisible(n > 0);
    // The colon comes right after '9' in ASCII, so in a strip that starts at '0' it picks the cell
    // behind the last digit. Level 7 becomes ":7", two cells wide.
    if (n > 0) digits->setString(":" + std::to_string(n));
}

void PlayerItemMenu::setStarLv(int n) {
    starLevel = n;
    icon_->setStarLevel(n);
    icon_->setStarLvBg();
}

void PlayerItemMenu::setMosaic(int a, int b, int c) {
    icon_->setMosaic(a, b, c);
}

void PlayerItemMenu::setIsCombatsTuiJian(bool on) {
    icon_->setIsCombatsTuiJian(on);
}

void PlayerItemMenu::setSurplusData(const std::string& text) {
    if (!surplus_) return;
    surplus_->setVisible(true);
    surplusLabel_->setString(text);
}

std::string PlayerItemMenu::surplusText() const {
    return surplus_ && surplus_->isVisible() ? surplusLabel_->string() : "";
}

void PlayerItemMenu::setBuyButtonData(const std::string& text) {
    if (bag::isPermanentText(text)) {
        setSurplusData(lookupClientText(kUnlimitedKey));
        setIsEnableMenuButton(false);
        return;
    }
    setIsEnableMenuButton(true);
    // There is no label after setBuyMode has swapped in a picture button; the text is then dropped
    // and just the visibility changes.
    if (actionLabel_) actionLabel_->setString(text);
}

std::string PlayerItemMenu::actionText() const {
    return actionShown() && actionLabel_ ? actionLabel_->string() : "";
}

bool PlayerItemMenu::actionShown() const {
    return actionMenu_ && actionMenu_->isVisible();
}

void PlayerItemMenu::setOtherListNum(int32_t count) {
    if (!countPlate_) {
        countPlate_ = pq::plistSprite(kCountPlate);
        if (countPlate_) {
            countPlate_->setAnchorPoint(Vec2(0.5f, 0));
            countPlate_->setPosition(Vec2(icon_->contentSize().width / 2, 0));
            icon_->addChild(countPlate_, 6);
        }
        countLabel_ = whiteLabel("");
        countLabel_->setPosition(Vec2(icon_->contentSize().width / 2, 13));
        icon_->addChild(countLabel_, 7);
    }
    countLabel_->setString(" x" + std::to_string(count));
    // The count now stands on the icon, so the badge at the right edge gives up its place.
    if (surplus_) surplus_->setVisible(false);
}

// The tag carries the item id to the tap: onStrengthenInfoClick reads it back from the button.
// infoMenu_ is made together with info_, so one test covers both.
void PlayerItemMenu::setStrengthenButtonData(int32_t tag) {
    if (!info_) return;
    info_->setTag(tag);
    infoMenu_->setVisible(true);
}

void PlayerItemMenu::setIsEnableMenuButton(bool on) {
    if (actionMenu_) actionMenu_->setVisible(on);
}

// Swaps the labelled button for a picture button of the given mode. The mode is remembered even
// when it is out of range, since openBuyLayer passes it on; the button then stays as it was.
void PlayerItemMenu::setBuyMode(int mode) {
    buyMode_ = mode;
    if (mode < 0 || mode > pq::shop::kSmsOffer || !actionMenu_) return;
    const ButtonLook look = buttonFor(mode);
    pq::WeakLifeline weak = cellLife();
    Ptr<MenuItemSprite> item = pq::stemItem(look.stem, true, [this, weak](MenuItem*) {
        if (pq::alive(weak)) _OnBuy();
    });
    if (!item) return;
    // The old menu's visibility is carried over; otherwise a hidden button would appear through
    // the swap.
    const bool shown = actionMenu_->isVisible();
    actionMenu_->removeFromParent(true);
    action_ = item;
    // The old label went with the old button. Leaving the pointer set would send later texts to a
    // label that is no longer shown.
    actionLabel_ = nullptr;
    actionMenu_ = Menu::create({action_});
    actionMenu_->setPosition(look.at);
    actionMenu_->setVisible(shown);
    addChild(actionMenu_, 3);
}

void PlayerItemMenu::setTakeOn(bool on) {
    // isTakeOn reads this flag and not the sprite, so an entry that is still a shell gives the
    // same answer as a filled one.
    takenOn_ = on;
    if (takeOn_) takeOn_->setVisible(on);
}

bool PlayerItemMenu::isTakeOn() const {
    return takenOn_;
}

// Places badge, action and info button by what is visible, so call it after the visibility is
// settled. At width 404, height 120 and scale 1 the row layout centres a pair on c = (404 + 160) /
// 2 = 282, giving x 214 and 350 at y 40; a single piece sits at 404 - 80 = 324.
void PlayerItemMenu::resetAllButtonPostion() {
    if (!surplus_ || !actionMenu_ || !infoMenu_) return;
    const float w = contentSize().width, h = contentSize().height, s = pq::ui::contentScale();
    const bool badge = surplus_->isVisible(), action = actionMenu_->isVisible();
    const bool info = infoMenu_->isVisible();
    const std::string& lang = pq::ui::language();
    // Column layout: the same pieces one above the other. At height 120 and scale 1 a pair sits at
    // y 90 and 30, a single piece at 60.
    if (chinese() || lang == "ja") {
        const float x = w - (lang == "ja" ? 70 : 80) / s;
        if (info) {
            infoMenu_->setPosition(Vec2(x, badge || action ? h / 2 + 30 / s : h / 2));
            // Badge and action get the same spot below the info button, whichever of them shows.
            surplus_->setPosition(Vec2(x, h / 2 - 30 / s));
            actionMenu_->setPosition(Vec2(x, h / 2 - 30 / s));
        } else if (badge && action) {
            actionMenu_->setPosition(Vec2(x, h / 2 + 30 / s));
            surplus_->setPosition(Vec2(x, h / 2 - 30 / s));
        } else {
            actionMenu_->setPosition(Vec2(x, h / 2));
            surplus_->setPosition(Vec2(x, h / 2));
        }
        return;
    }
    const float y = 40 / s, c = (w + 160 / s) / 2;
    if (info) {
        infoMenu_->setPosition(Vec2(badge || action ? c - 68 / s : w - 80 / s, y));
        surplus_->setPosition(Vec2(c + 68 / s, y));
        actionMenu_->setPosition(Vec2(c + 68 / s, y));
    } else if (badge && action) {
        actionMenu_->setPosition(Vec2(c - 68 / s, y));
        surplus_->setPosition(Vec2(c + 68 / s, y));
    } else {
        actionMenu_->setPosition(Vec2(w - 80 / s, y));
        surplus_->setPosition(Vec2(w - 80 / s, y));
    }
}

void PlayerItemMenu::openBuyLayer() {
    // The dialog holds this entry weakly: a list rebuilt under it is simply not told.
    if (PlayerItemsScrollMenu* owner = list())
        owner->openBuyDialog(buyMode_, iconPath, itemId, this, nullptr);
}

void PlayerItemMenu::setButtonData(const std::string& text, bool clearRenewal) {
    (void)clearRenewal;
    // A renewal that worked ends the expiry, a permanent one too.
    isExpired = false;
    setBuyButtonData(text);
    // The new text can change which pieces are visible, so they are placed again before the panel
    // is told to refresh.
    resetAllButtonPostion();
    if (PlayerItemsScrollMenu* owner = list()) owner->refreshPlayerBodyInfo();
}

void PlayerItemMenu::buyItemSuccessCallBack(const TrateBuyItemsOk& reply) {
    // A value9 of -1 becomes the text "-1", which setBuyButtonData treats as permanent; otherwise
    // the reply's own text is passed on.
    setButtonData(reply.value9 == -1 ? std::string("-1") : reply.buttonText, true);
}

void PlayerItemMenu::_OnBuy() {
    if (PlayerItemsScrollMenu* owner = list()) owner->runEntryAction(this);
}

// Runs when the card dialog opened by runEntryAction calls back. Below the rebuild no member of
// the entry is read, as the entry may have left the list by then. Without a login record the
// request goes out with player id 0.
void PlayerItemMenu::_onAfterUse() {
    PlayerItemsScrollMenu* owner = list();
    if (!owner) return;
    owner->rebuildList();
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection()) {
        auto ask = std::make_unique<PlayerLookPlayerInfo>();
        const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
        ask->playerId = role ? role->playerId : 0;
        connection->send(std::move(ask));
    }
}

// The list ---------------------------------------------------------------------------------

Ptr<PlayerItemsScrollMenu> PlayerItemsScrollMenu::node() {
    Ptr<PlayerItemsScrollMenu> list =
        Ptr<PlayerItemsScrollMenu>::adopt(new PlayerItemsScrollMenu());
    list->setIsTouchEnabled(true, false);
    return list;
}

void PlayerItemsScrollMenu::setNewTeachCallBackFunc(std::function<void()> callback) {
    teachClose_ = std::move(callback);
}

void PlayerItemsScrollMenu::InitProtocol() {
    subscribeShared();
    on<PlayerGetStoreEquipmentOk>([this](PlayerGetStoreEquipmentOk& reply) {
        // Everything from here on works on the kept page, since entries are still filled from it
        // after this handler has returned.
        PlayerGetStoreEquipmentOk* page = keepPage(reply);
        if (tabCode_ != bag::kOtherTab) takeLockValues(page);
        BuildItemList(page, tabTag_);
    });
    onErrorsOf<PlayerChangeEquipment>();
}

// The order matters: InitShopList derives the clip from the content size set here, and the tabs
// must exist before one is selected. scheduleUpdate starts the per-frame pass that fills entries
// while the list scrolls.
void PlayerItemsScrollMenu::InitData() {
    setIsTouchEnabled(true, true);
    // Used when the background picture is missing, so the list and the tabs still have a frame to
    // be placed in.
    Size size(436, 520);
    if (Ptr<Node> back = pq::plistSprite(kBackground)) {
        back->setAnchorPoint(Vec2(0, 0));
        size = back->contentSize();
        addChild(back, 0);
    }
    setContentSize(size);
    if (Ptr<Node> top = pq::plistSprite(kBackgroundTop)) {
        top->setPosition(Vec2(size.width / 2, size.height - top->contentSize().height / 2));
        addChild(top, 1);
    }
    InitShopList();
    buildTabs({{bag::kWeaponsTab, "gameResources/ui/siphon/getweap.png"},
               {bag::kDressTab, "gameResources/ui/siphon/getdress.png"},
               {bag::kOtherTab, "gameResources/ui/siphon/getother.png"}},
              1.0f, Vec2(14, size.height - 34));
    selectTab(bag::kWeaponsTab);
    scheduleUpdate();
}

void PlayerItemsScrollMenu::InitShopList() {
    list_ = RadioGroupMenu::node();
    const Size size = contentSize();
    // Leaves 16 of the width and 80 of the height free: 436 by 520 gives 420 by 440. Content and
    // clip size are set to the same value because showEntriesInView measures the view by the
    // content height.
    const Size clip(size.width - 16, size.height - 80);
    list_->setPosition(kListRect.origin);
    list_->setContentSize(clip);
    list_->setClipContentSize(clip);
    list_->setClipPosition(Vec2(0, 0));
    list_->setIsEnableClip(true);
    addChild(list_, 2);
}

std::vector<PlayerItemMenu*> PlayerItemsScrollMenu::entries() const {
    return bag::entriesOf<PlayerItemMenu>(list_.get());
}

// Replaces the whole list with the shells of one page. A message of another type, or a call before
// InitShopList, changes nothing and leaves the old entries. storeList has to be the kept page,
// because the fill reads its columns through keptStoreList.
void PlayerItemsScrollMenu::BuildItemList(AbstractData* storeList, int tab) {
    auto* page = dynamic_cast<PlayerGetStoreEquipmentOk*>(storeList);
    if (!page || !list_) return;
    list_->removeAllChildren(true);
    addPreviousPage(*page);
    // Both the announced count and the number of ids received go in, as itemIds is indexed
    // directly below while the other columns are read through columnAt.
    const size_t rows = pq::rowsPresent(page->count, page->itemIds.size());
    pq::WeakLifeline weak = lifeline();
    // Entries are light shells with the row's identity; their pictures and labels are made
    // when they first come into view, so a long page opens and scrolls at the cost of what
    // shows.
    for (size_t i = 0; i < rows; ++i) {
        const auto row = static_cast<int64_t>(i);
        Ptr<PlayerItemMenu> entry = PlayerItemMenu::itemWithTarget(this, [this, weak](MenuItem* m) {
            if (pq::alive(weak)) _onSelectItem(static_cast<PlayerItemMenu*>(m));
        });
        entry->itemId = page->itemIds[i];
        entry->kind = pq::columnAt(page->itemKinds, row, uint8_t{255});
        entry->setTakeOn(pq::columnAt(page->takenOn, row) == 1);
        // The tag is the row number in the page, which fillEntry later uses to find the columns.
        // The position among the children would not do, because a page button may come first.
        list_->addChild(entry, 0, static_cast<int>(i));
    }
    addNextPage(*page);
    list_->alignItemsVerticallyWithPadding(0, true);
    // Set before the first fill, which reads it. Later fills come from update, and the selected
    // tab may have changed by then, so the list keeps the tab it was built for.
    builtTab_ = tab;
    // Fills the first screen at once instead of waiting for the next frame.
    showEntriesInView();
    initNewTeach();
}

void PlayerItemsScrollMenu::update(float dt) {
    (void)dt;
    showEntriesInView();
}

// Visibility is set on each pass, but an entry is filled once and keeps its pieces when it scrolls
// out. Children that are not entries drop out at the cast.
void PlayerItemsScrollMenu::showEntriesInView() {
    const PlayerGetStoreEquipmentOk* page = keptStoreList();
    if (!list_ || !page) return;
    // One entry's height beyond the clip on either side is made ready before it shows.
    const float margin = PlayerItemMenu::entrySize().height;
    const float low = -margin, high = list_->contentSize().height + margin;
    for (const auto& child : list_->children()) {
        auto* entry = dynamic_cast<PlayerItemMenu*>(child.get());
        if (!entry) continue;
        const float y = entry->position().y;
        const float half = entry->contentSize().height / 2;
        // Treats the position as the entry's centre. With height and margin 120, an entry at y
        // -170 has its top at -110, above the limit of -120, and is made ready; one at y -190 ends
        // at -130 and is hidden.
        const bool near = y + half >= low && y - half <= high;
        entry->setVisible(near);
        if (near && !entry->isBuilt()) fillEntry(*entry, *page, builtTab_);
    }
}

// Turns a shell into a finished entry. build comes first because the setters write into its
// pieces, and resetAllButtonPostion last because it lays out by what the steps between have made
// visible.
void PlayerItemsScrollMenu::fillEntry(PlayerItemMenu& entry, const PlayerGetStoreEquipmentOk& page,
                                      int tab) {
    entry.build();
    const int64_t row = entry.tag();
    const int32_t id = entry.itemId;
    if (tab == bag::kOtherTab) {
        entry.setItemDesc(pq::columnAt(page.itemDescs, row));
        entry.setItemDetail(pq::columnAt(page.itemDetails, row));
    } else {
        entry.setItemDesc(pq::columnAt(page.bagDescs, row));
    }
    bag::fillIconCell(entry, page, row, SIZE_MAX);
    const int32_t count = pq::columnAt(page.itemCounts, row, -1);
    // A missing count or day is passed as -1, and remainingShown picks one way to show what is
    // left. TimeLeft and Renew also set isExpired, which _onSelectItem hands to panelTap.
    switch (bag::remainingShown(count, pq::columnAt(page.remainingDays, row, -1))) {
    case bag::Remaining::Permanent: entry.setSurplusData(lookupClientText(kUnlimitedKey)); break;
    case bag::Remaining::TimeLeft:
        entry.isExpired = false;
        entry.setBuyButtonData(pq::columnAt(page.timeTexts, row));
        break;
    case bag::Remaining::Renew:
        entry.isExpired = true;
        entry.setBuyButtonData(lookupClientText(kRenewKey));
        break;
    case bag::Remaining::Stack:
        if (tab == bag::kOtherTab)
            entry.setOtherListNum(count);
        else
            entry.setSurplusData(std::to_string(count));
        break;
    }
    // Has to follow the switch: setBuyButtonData may have shown the button there, but for a card
    // or gift the use mode alone decides. Without one the button is hidden even if time is left.
    if (entry.kind == bag::kCardKind || entry.kind == bag::kGiftKind) {
        entry.subKind = pq::columnAt(page.itemSubkinds, row);
        const bool use = bag::hasUseMode(entry.kind, entry.subKind);
        if (use) entry.setBuyMode(pq::shop::kUse);
        entry.setIsEnableMenuButton(use);
    }
    if (pq::columnAt(page.hasStrengthenInfo, row)) entry.setStrengthenButtonData(id);
    entry.resetAllButtonPostion();
}

// Compares by item id alone and covers entries that are still shells. Without a worn list the
// marks from the store page stay; an empty worn list clears them all.
void PlayerItemsScrollMenu::checkIsEquipMentTakeOn() {
    const PlayerGetBodyEquipmentOk* worn = keptBodyList();
    if (!worn || !list_) return;
    const size_t rows = pq::rowsPresent(worn->count, worn->itemIds.size());
    for (PlayerItemMenu* entry : entries()) {
        bool on = false;
        for (size_t i = 0; i < rows && !on; ++i)
            on = worn->itemIds[i] == entry->itemId;
        entry->setTakeOn(on);
    }
}

// Reaches the panel through the parent, so it works while the list is a direct child of a
// SelfInfoLayer and does nothing elsewhere.
void PlayerItemsScrollMenu::refreshPlayerBodyInfo() {
    if (auto* panel = dynamic_cast<SelfInfoLayer*>(parent())) panel->toRefreshPlayerInfo();
}

// Handles a tap on the entry itself, as opposed to its buttons. Putting on just sends the request;
// the mark is not touched here, and checkIsEquipMentTakeOn sets it from the worn list.
void PlayerItemsScrollMenu::_onSelectItem(PlayerItemMenu* entry) {
    if (!keptStoreList() || !entry) return;
    switch (bag::panelTap(entry->kind, entry->isTakeOn(), entry->isExpired)) {
    case bag::Tap::Nothing: return;
    case bag::Tap::Renew: entry->openBuyLayer(); return;
    case bag::Tap::PutOn: {
        auto ask = std::make_unique<PlayerChangeEquipment>();
        ask->itemKind = entry->kind;
        ask->itemId = entry->itemId;
        Send(std::move(ask), true, true);
        // The request also ends the guide step, if that is running.
        initNewTeachToClose();
        return;
    }
    }
}

void PlayerItemsScrollMenu::runEntryAction(PlayerItemMenu* entry) {
    if (!keptStoreList()) return;
    // Card dialogs call back later, when the list may have been rebuilt. The captured pointer
    // keeps the entry alive until then, so _onAfterUse has a valid object.
    Ptr<PlayerItemMenu> held(entry);
    // fillEntry reads subKind for cards and gifts alone; other entries come here with the initial
    // -1.
    const bag::Use use = bag::useAction(entry->subKind);
    switch (use) {
    case bag::Use::Rename:
    case bag::Use::CommunityRename:
    case bag::Use::ClearFailures: openCardDialog(use, [held] { held->_onAfterUse(); }); return;
    case bag::Use::OpenGift: openGiftBag(entry->itemId, entry->needLevel); return;
    case bag::Use::LockSkill: askSkillList(); return;
    case bag::Use::Buy: entry->openBuyLayer(); return;
    }
}

// On the other tab the text came with the page and is shown straight away. On the remaining tabs
// the item id stored as the button's tag goes into a request.
void PlayerItemsScrollMenu::onStrengthenInfoClick(PlayerItemMenu* entry) {
    if (!entry) return;
    if (tabCode_ == bag::kOtherTab) {
        if (Scene* scene = Director::instance().runningScene())
            if (Ptr<AdvisingCenterLayer> box =
                    AdvisingCenterLayer::layerWithString(entry->getItemDetail(), false, false))
                scene->addChild(box, kStrengthenTextZOrder);
        return;
    }
    if (entry->infoButton()) askStrengthenInfo(entry->infoButton()->tag());
}

bool PlayerItemsScrollMenu::OnReceiveCallback(AbstractData* message) {
    // The loading display ends before the error test, so a failed answer ends it too. An error is
    // not handed on to Layer_Frame.
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void PlayerItemsScrollMenu::initNewTeach() {
    // BuildItemList calls this for each page, so the guideLock_ test keeps a second lock and
    // bubble from being laid over the first.
    if (!pq::ui::guideRunning() || pq::ui::guideStep() != kGuideStage || guideLock_) return;
    Ptr<WuiLayerLockTouch> lock = WuiLayerLockTouch::node();
    lock->setRect(Rect(0, 20, 330, 390));
    addChild(lock, 100);
    guideLock_ = lock;
    Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(lookupClientText("E_TEACH_DIALOG_35"));
    bubble->setDialogPosition(Vec2(1, 580));
    bubble->setScaleY(0.7f);
    bubble->autoAdaptDialog(false, false);
    // Drawn in front of the lock at 100, so the lock cannot cover the text.
    addChild(bubble, 200);
    guideBubble_ = bubble;
}

void PlayerItemsScrollMenu::initNewTeachToClose() {
    if (!pq::ui::guideRunning() || pq::ui::guideStep() != kGuideStage) return;
    // The pointers are cleared along with the nodes, which lets initNewTeach add them again. The
    // callback comes last, when the overlay is already gone, and runs even if none was shown.
    for (Ptr<Node>* guide : {&guideLock_, &guideBubble_})
        if (*guide) {
            (*guide)->removeFromParent(true);
            *guide = nullptr;
        }
    if (teachClose_) teachClose_();
}
