/*
 * Runs what the hall's function screens share: tabs, scrolling item grid, slots, material
 * purchases and replies. An item list reply becomes list_, and cells and slots name its rows by
 * index in their node tag, -1 meaning empty. Taps move units between list_.counts and a slot, note
 * used-up rows in hiddenRows_ and request a rebuild through refreshPending_, which update carries
 * out. After taps and new lists, updateLabelValue, setActionButtonIsEnabled and playAnimation
 * bring the rest into step. The function and remembered tab must be set before the scene is
 * entered, since the first onEnter builds the layout from them.
 */
#include "equipment/hall/StrengthenFrame.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/ResourceName.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/GoldOfferBox.h"
#include "equipment/hall/Scene_SelectStrengthen.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/system/DiamondOffer.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/TouchableSprite.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/OptionalTeach.h"
#include "widgets/PlayerMoney.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/ShopRules.h"
#include "widgets/Shop_Buy.h"

#include <algorithm>

using namespace eng;
namespace hall = pq::hall;

// Shared by all frames: a tap on an empty slot stores the purchase type here, and
// openMaterialBuyDialog reads it after the player has answered the prompt.
int StrengthenFrame::m_buyType = 0;

namespace {

// The window through which the grid is seen, x 440 to 940 and y 100 to 520. Its height of 420 is
// exactly three lines of 140, so nine cells fit without scrolling.
constexpr Rect kGridArea{{440, 100}, {500, 420}};
/// The distance between two cells of the grid, across and down.
constexpr float kCellStep = 140;
constexpr int kHintSlot = 2;
// Feature-tutorial steps that the list ends, with the novice screen they finish.
constexpr int kListStepA = 18, kListScreenA = 171, kListScreenDoneA = -200, kListStepDoneA = -150;
// Each set reads: the equipmentOrigin that is waiting, the novice screen id to finish, the id
// written over it once reported, and the equipmentOrigin that follows. The replaced values keep
// finishListSteps from matching the same step or task again.
constexpr int kListStepB = 13, kListScreenB = 172, kListScreenDoneB = -250, kListStepDoneB = -200;
constexpr int kGuidedMaterialsStep = 24, kGuidedMaterialsDone = 25;

struct TabLook {
    int tag;
    const char* stem;
};
// The order here is the order of the tabs from left to right; the tag is what onChangeItemSheet
// receives.
constexpr TabLook kTabs[] = {{hall::kWeaponsTab, "gameResources/ui/strengthen/wuqi"},
                             {hall::kOutfitTab, "gameResources/ui/strengthen/zhuangban"},
                             {hall::kMaterialsTab, "gameResources/ui/strengthen/gongneng"}};

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void fading(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

void click() {
    WMusic::shareMusic().PlaySound(StrengthenFrame::kClickSound);
}

// Null when there is no tutorial object or it is of another type, so each use tests the result.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

void removeHint() {
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->removeCurrentDialog(kHintSlot);
}

void forgetHint() {
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kHintSlot);
}

Node* hintNode() {
    return WKVT_GLOBAL.optionalTeach ? WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot) : nullptr;
}

Ptr<Label> stripLabel(const std::string& text) {
    return Label::create(text, "Helvetica", pq::ui::doubledFontSize(10));
}

/// The navigation entry of a hall screen.
const pq::ScreenEntry* screenEntry(int function) {
    // Hands out the address of an entry inside the navigation object, not a copy, and null for a
    // number outside 0 to 5.
    pq::Navigation& nav = pq::navigation();
    switch (function) {
    case hall::kMerge: return &nav.merge;
    case hall::kStrengthen: return &nav.strengthen;
    case hall::kMosaic: return &nav.mosaic;
    case hall::kUpStar: return &nav.upStar;
    case hall::kRecast: return &nav.recast;
    case hall::kTransfer: return &nav.transfer;
    default: return nullptr;
    }
}

} // namespace

// The filter stays with the frame for its whole life, because itemFilter applies it again to each
// list that arrives. An empty filter means the list is kept whole.
StrengthenFrame::StrengthenFrame(int function, std::vector<hall::ShowItem> filter)
    : function_(function), filter_(std::move(filter)) {}
StrengthenFrame::~StrengthenFrame() = default;

// Entering and leaving -------------------------------------------------------------------------

void StrengthenFrame::onEnter() {
    // The handlers are registered before the price request goes out, so that its reply finds one.
    // The layout is built on the first entry alone; built_ guards it.
    subscribe();
    Send(std::make_unique<SystemGetItemPriceAndVip>(), true, true);
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    scheduleUpdate();
    WMusic::shareMusic().PlayBackGroundMusic(kHallMusic);
    WUtil::setFPS();
}

// Undoes what onEnter and the taps set up: the frame rate, the hall's music, the button glow and
// any guide step still standing. The hall music is stopped before the island's starts.
void StrengthenFrame::onExit() {
    WUtil::resetFPS();
    Layer_Frame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    WMusic::shareMusic().PlayBackGroundMusic(kIslandMusic);
    removeButtonAnimation();
    guide_.remove();
}

void StrengthenFrame::subscribe() {
    on<StrengthenGetItemListOk>([this](StrengthenGetItemListOk& list) { onList(list); });
    // The screens take the replies of their own requests; until then these only end the
    // loading notice.
    on<StrengthenMergeOk>([](StrengthenMergeOk&) { endLoading(); });
    on<TrateBuyItemsOk>([this](TrateBuyItemsOk& reply) { onPurchase(reply); });
    // Copies the fresh player figures into the account's role, if there is one, before the money
    // display is told to read them again.
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) {
        endLoading();
        if (WKVT_GLOBAL.account.actorInfo)
            info.tranferToAccountRoleActorLoginOk(*WKVT_GLOBAL.account.actorInfo);
        if (money_) money_->ResetData();
    });
    on<PlayerGetStrengthenInfoOk>([this](PlayerGetStrengthenInfoOk& info) {
        endLoading();
        if (Ptr<AdvisingCenterLayer> box =
                AdvisingCenterLayer::layerWithString(info.info, false, false))
            addChild(box, kRechargeZOrder);
    });
    on<StrengthenPurifyOk>([](StrengthenPurifyOk&) { endLoading(); });
    on<StrengthenLockSkillOk>([](StrengthenLockSkillOk&) { endLoading(); });
    on<StrengthenUnlockSkillOk>([](StrengthenUnlockSkillOk&) { endLoading(); });
    on<StrengthenChangePropertyOk>([](StrengthenChangePropertyOk&) { endLoading(); });
    onInvitations();
    on<PurchaseBuySuccess>([this](PurchaseBuySuccess& bought) {
        endLoading();
        if (money_) money_->setTicks(bought.diamonds);
    });
    // The rate kept here is what payGoldOrOffer uses for its diamond offer, and it is stored
    // before onPriceTable runs so that the screen can already count on it.
    on<SystemGetItemPriceAndVipOk>([this](SystemGetItemPriceAndVipOk& prices) {
        endLoading();
        goldPerDiamond_ = pq::diamond_offer::rateIn(prices.priceJson);
        onPriceTable(prices);
    });
}

// An error reply ends the loading notice and gives the screen the chance to react through
// onRequestRefused. It returns false and does not reach the handlers registered in subscribe.
bool StrengthenFrame::OnReceiveCallback(AbstractData* message) {
    if (message && message->isError()) {
        endLoading();
        onRequestRefused();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void StrengthenFrame::onRequestRefused() {
    if (button_) button_->setEnabled(false);
}

// Calls send with 0 when the gold covers the price, and with 1 once the player accepts paying in
// diamonds; a refusal sends nothing. With a price of 500, a balance of 500 sends at once and 499
// brings the offer. Without a role both balances count as 0.
void StrengthenFrame::payGoldOrOffer(int64_t price, std::function<void(int32_t)> send,
                                     int offerZOrder) {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    const int64_t gold = role ? role->gold : 0;
    if (gold >= price) return send(0);
    // The offer can be answered after this frame is gone, so the callback tests the lifeline
    // before it calls send, which may use the frame.
    pq::WeakLifeline weak = lifeline();
    hall::offerDiamondsForGold(
        price, goldPerDiamond_, role ? role->ticket : 0, weak,
        [weak, send = std::move(send)]() {
            if (pq::alive(weak)) send(1);
        },
        offerZOrder);
}

Ptr<Label> StrengthenFrame::addHallLabel(Node* parent, const std::string& text, Vec2 position,
                                         float anchorX, float size) {
    Ptr<Label> label = Label::create(text, "Helvetica", pq::ui::doubledFontSize(size));
    label->setAnchorPoint(Vec2(anchorX, 0.5f));
    label->setPosition(position);
    // A right-aligned label grows to the left from its position, so the space it has is the x
    // position less a margin of 8. At x 108 there is room for 100, and a text 200 wide is scaled
    // to 0.5. Other anchors are not shrunk.
    const float room = position.x - 8;
    if (anchorX == 1 && label->contentSize().width > room && room > 0)
        label->setScale(room / label->contentSize().width);
    parent->addChild(label, 0);
    return label;
}

// The back picture is centred and the optional front picture sits at a third of the slot's height;
// a null front leaves just the back one.
void StrengthenFrame::addSlotBackgrounds(TouchableSprite* slot, const char* back,
                                         const char* front) {
    if (!slot) return;
    const Size size = slot->contentSize();
    WuiHelper::addSprite(slot, Vec2(0.5f, 0.5f), Vec2(size.width / 2, size.height / 2), back,
                         kSlotBackgroundTag, 0);
    if (front)
        WuiHelper::addSprite(slot, Vec2(0.5f, 0.5f), Vec2(size.width / 2, size.height / 3), front,
                             kSlotBackgroundTag, 0);
}

void StrengthenFrame::addTitle(const std::string& picture) {
    if (Ptr<Node> title = pq::plistSprite(picture)) {
        title->setAnchorPoint(Vec2(0, 1));
        title->setPosition(Vec2(30, Director::instance().winSize().height - 20));
        addChild(title, 0);
    }
}

// The button starts disabled, since no slot is filled yet; setActionButtonIsEnabled decides about
// it after each tap and each list. If its picture is missing, button_ stays null and must be
// tested before use.
void StrengthenFrame::addActionButton(const std::string& stem, std::function<void()> onTap,
                                      Vec2 at) {
    pq::WeakLifeline weak = lifeline();
    button_ = pq::stemItem(stem, true, [weak, onTap = std::move(onTap)](MenuItem*) {
        if (pq::alive(weak) && onTap) onTap();
    });
    if (!button_) return;
    button_->setEnabled(false);
    Ptr<Menu> menu = Menu::create({button_});
    menu->setPosition(at);
    addChild(menu, 0);
}

// These three members pass on the helpers of the unnamed namespace, which cannot be reached from
// outside this source file.
OptionalTeach* StrengthenFrame::featureHints() {
    return hints();
}

Node* StrengthenFrame::featureHintNode() {
    return hintNode();
}

void StrengthenFrame::removeFeatureHint() {
    removeHint();
}

// Layout ---------------------------------------------------------------------------------------

void StrengthenFrame::initial() {
    // Set first, so a later onEnter keeps the existing layout. The tabs are built before
    // refreshItems because that call lists the rows of tab_.
    built_ = true;
    WuiHelper::addBackGround01(this, "gameResources/ui/strengthen/strengthen_bg");
    buildTabs();
    buildButtons();
    // The money's light figures need a dark plate on the paper.
    if (Ptr<Node> plate = pq::plistSprite("gameResources/ui/recovery/money_bg.png")) {
        plate->setPosition(Vec2(725, 80));
        addChild(plate, 0);
    }
    money_ = PlayerMoney::node();
    money_->setPosition(Vec2(540, 70));
    money_->disableMedal();
    addChild(money_, 0);
    refreshItems();
}

void StrengthenFrame::buildTabs() {
    tabs_ = RadioGroupMenu::node();
    tabs_->setIsEnableClip(false);
    tabs_->scrollEnabled = false;
    pq::WeakLifeline weak = lifeline();
    // The gap is given in pixels and divided by the content scale, giving 6 at scale 1 and 3 at
    // scale 2.
    const float gap = 6 / pq::ui::contentScale();
    float x = 0;
    for (const TabLook& look : kTabs) {
        const int tag = look.tag;
        Ptr<MenuItemSprite> item = pq::stemItem(look.stem, true, [this, weak, tag](MenuItem*) {
            if (pq::alive(weak)) onChangeItemSheet(tag);
        });
        // A tab without its picture is left out and the following ones close up, because x
        // advances after this test.
        if (!item) continue;
        item->setAnchorPoint(Vec2(0, 0.5f));
        item->setEnabled(hall::tabEnabled(function_, tag));
        tabs_->addChild(item, 0, tag);
        item->setPosition(Vec2(x, 0));
        x += item->contentSize().width + gap;
    }
    // Centres the row of tabs on x 670. x has run one gap past the last tab, so that gap is taken
    // off: three tabs 100 wide with gaps of 6 end at x 318, the row is 312 wide and starts at 514.
    tabs_->setPosition(Vec2(670 - (x - gap) / 2, 565));
    addChild(tabs_, 0);
    // A remembered tab that this screen disables selects nothing; the grid shows tab 0.
    // The opening tab is selected as a tap would select it, with the tutorial's steps of that tab.
    tab_ = hall::kWeaponsTab;
    if (const std::optional<int> tab = hall::openingTab(function_, rememberedTab_)) {
        if (auto* item = dynamic_cast<MenuItem*>(tabs_->childByTag(*tab))) tabs_->setSelect(item);
        onChangeItemSheet(*tab);
    }
    if (Ptr<Node> gun = pq::plistSprite("gameResources/ui/strengthen/strengthen_gun.png")) {
        gun->setPosition(Vec2(700, 525));
        addChild(gun, 0);
    }
}

void StrengthenFrame::buildButtons() {
    pq::WeakLifeline weak = lifeline();
    // Wraps a member function as a menu callback that does nothing once the frame is gone.
    auto guarded = [this, weak](void (StrengthenFrame::*fn)()) {
        return [this, weak, fn](MenuItem*) {
            if (pq::alive(weak)) (this->*fn)();
        };
    };
    std::vector<Ptr<MenuItem>> buttons;
    const std::string shopSheet =
        WKVT_GLOBAL.getLocalResFile("gameResources/ui/strengthen/strengthen_go_shop.png");
    // The loop is built twice because a node has one parent, and the normal and the selected state
    // each need an image of their own.
    Ptr<Node> shopNormal = pq::sheetLoop(shopSheet, 4, Size(126, 70), 0.2f, false);
    Ptr<Node> shopSelected = pq::sheetLoop(shopSheet, 4, Size(126, 70), 0.2f, false);
    if (shopNormal && shopSelected) {
        Ptr<MenuItemSprite> shop = MenuItemSprite::create(
            shopNormal.get(), shopSelected.get(), nullptr, guarded(&StrengthenFrame::onShopClick));
        shop->setContentSize(Size(126, 70));
        for (Node* image : {shop->normalImage(), shop->selectedImage()}) {
            image->setAnchorPoint(Vec2(0.5f, 0.5f));
            image->setPosition(Vec2(63, 35));
        }
        shop->setAnchorPoint(Vec2(1, 0.5f));
        shop->setPosition(Vec2(396, 594));
        buttons.push_back(shop);
    }
    introduce_ = pq::stemItem("gameResources/ui/strengthen/explain", true,
                              guarded(&StrengthenFrame::onIntroduceClick));
    if (introduce_) {
        introduce_->setPosition(Vec2(120, 60));
        // Disabled until the screen calls setIntroduceEnabled.
        introduce_->setEnabled(false);
        buttons.push_back(introduce_);
    }
    Ptr<MenuItemSprite> close = pq::stemItem(pq::kCloseStem, true, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onReturnClick();
    });
    if (close) {
        const Size win = Director::instance().winSize();
        if (pq::ui::language() == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
        close->setPosition(Vec2(win.width - 45, win.height - 48));
        buttons.push_back(close);
    }
    Ptr<Menu> menu = Menu::create(buttons);
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 0);
}

void StrengthenFrame::setIntroduceButtonPosition(Vec2 point) {
    if (introduce_) introduce_->setPosition(point);
}

void StrengthenFrame::setIntroduceEnabled(bool enabled) {
    if (introduce_) introduce_->setEnabled(enabled);
}

// The grid -------------------------------------------------------------------------------------

void StrengthenFrame::refreshItems() {
    if (grid_) grid_->removeFromParent(true);
    // These are plain pointers into the old grid and must go along with it; otherwise cullGrid
    // would touch cells that may already be released.
    pendingCells_.clear();
    grid_ = WuiScrollLayer::node();
    grid_->setPosition(Vec2(0, 0));
    grid_->setContentSize(kGridArea.size);
    grid_->setClipPosition(kGridArea.origin);
    grid_->setClipContentSize(kGridArea.size);
    grid_->setIsEnableClip(true);
    grid_->setIsTouchEnabled(true);
    addChild(grid_, 0);
    const std::vector<int> rows = hall::tabRows(list_, tab_);
    // Ten rows give 12 cells in four lines, so the board is 560 high. Its origin is then y 520 -
    // 560 = -40, which puts its top edge level with the top of the window at 520. The two cells
    // left over get row -1.
    const int cells = hall::gridCellCount(static_cast<int>(rows.size()));
    // The cells stand on one board that the grid scrolls, so that the cells out of sight can be
    // left out of the drawing and filled only when they first come near.
    const float height = static_cast<float>(cells / 3) * kCellStep;
    gridContent_ = Node::create();
    gridContent_->setPositionAtAnchor(true);
    gridContent_->setAnchorPoint(Vec2(0, 0));
    gridContent_->setContentSize(Size(kGridArea.size.width, height));
    gridContent_->setPosition(Vec2(kGridArea.minX(), kGridArea.maxY() - height));
    grid_->addChild(gridContent_);
    for (int i = 0; i < cells; ++i)
        addTouchableSprite(i,
                           i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : -1);
    grid_->autoCalContentSize();
    // Run at once so that the cells in sight are filled now, without waiting for the next update.
    cullGrid();
}

// Places one cell and ties it to its row through the tag. The content is not built here: the cell
// joins pendingCells_ and cullGrid has it filled when it comes near. A cell without a row stays an
// empty frame that takes no taps.
void StrengthenFrame::addTouchableSprite(int index, int row) {
    Ptr<TouchableSprite> cell = TouchableSprite::TouchableSpriteWithFile(kCellPicture);
    if (!cell) return;
    const hall::CellPlace place = hall::cellPlace(index);
    const float height = gridContent_->contentSize().height;
    // Lines are counted from the top while y grows upwards. On a board 560 high, index 0 stands at
    // 560 - 70 = 490 and index 3, the start of the second line, at 350.
    cell->setPosition(
        Vec2(place.x, height - kCellStep / 2 - static_cast<float>(index / 3) * kCellStep));
    cell->setTag(row);
    gridContent_->addChild(cell);
    if (row < 0) {
        cell->setTapEnabled(false);
        return;
    }
    const pq::StrengthenItemRow item = list_.row(static_cast<size_t>(row));
    pq::WeakLifeline weak = lifeline();
    // The callback is chosen here, not at the tap, so an expired item offers renewal and does not
    // go into a slot.
    if (item.expired) {
        cell->setTouchCallback(
            [this, weak](TouchableSprite* sprite, void*) {
                if (pq::alive(weak)) onExpiredItemClick(sprite);
            },
            nullptr);
    } else {
        cell->setTouchCallback(
            [this, weak](TouchableSprite* sprite, void*) {
                if (pq::alive(weak)) onItemClick(sprite);
            },
            nullptr);
    }
    pendingCells_.push_back(cell.get());
}

// Draws the row's content first and hides it afterwards if the row is in a slot or used up. A row
// hidden while its cell was still out of sight therefore appears empty when the cell is scrolled
// in.
void StrengthenFrame::fillCell(TouchableSprite* cell) {
    const int row = cell->tag();
    if (row < 0 || static_cast<size_t>(row) >= list_.rowCount()) return;
    addTouchableSpriteItem(cell, row, true);
    if (hall::cellHidden(list_.row(static_cast<size_t>(row)), row, hiddenRows_)) {
        setNodeChildrenIsVisible(cell, false);
        cell->setTapEnabled(false);
    }
}

// Runs on each frame, since scrolling moves the board, and does three things per cell: decides
// whether it is drawn, renews its touch area, and fills it the first time it comes near.
void StrengthenFrame::cullGrid() {
    if (!gridContent_) return;
    const Vec2 offset = gridContent_->position();
    // Touches count only inside the grid's area, in the board's own coordinates.
    const Rect clip{{kGridArea.minX() - offset.x, kGridArea.minY() - offset.y}, kGridArea.size};
    // One cell of margin on either side, so y -40 to 660 for a window of 100 to 520. A cell counts
    // as near while any part of it touches that band, which fills it before it scrolls into view.
    const float low = kGridArea.minY() - kCellStep, high = kGridArea.maxY() + kCellStep;
    for (const Ptr<Node>& child : gridContent_->children()) {
        const float y = offset.y + child->position().y;
        const bool near = y + kCellStep / 2 >= low && y - kCellStep / 2 <= high;
        child->setVisible(near);
        if (auto* cell = dynamic_cast<TouchableSprite*>(child.get())) cell->setClipRect(clip);
    }
    // Cells are filled once, the first time they come near.
    std::erase_if(pendingCells_, [&](TouchableSprite* cell) {
        if (!cell->isVisible()) return false;
        fillCell(cell);
        return true;
    });
}

std::vector<TouchableSprite*> StrengthenFrame::gridCells() const {
    std::vector<TouchableSprite*> cells;
    if (!gridContent_) return cells;
    for (const Ptr<Node>& child : gridContent_->children())
        if (auto* cell = dynamic_cast<TouchableSprite*>(child.get())) cells.push_back(cell);
    return cells;
}

// Finds the cell by its tag, so the result is null when the current grid does not list the row.
// Negative rows are refused first, since the filler cells all carry -1.
TouchableSprite* StrengthenFrame::gridCell(int row) const {
    if (row < 0) return nullptr;
    for (TouchableSprite* cell : gridCells())
        if (cell->tag() == row) return cell;
    return nullptr;
}

// Takes the row off the hidden list even when no cell shows it now, so that a later fill draws it
// normally. hideGridCell is the counterpart and works in the same order.
void StrengthenFrame::showGridCell(int row) {
    removeHiddenRow(row);
    if (TouchableSprite* cell = gridCell(row)) {
        setNodeChildrenIsVisible(cell, true);
        cell->setTapEnabled(true);
    }
}

void StrengthenFrame::hideGridCell(int row) {
    addHiddenRow(row);
    if (TouchableSprite* cell = gridCell(row)) {
        setNodeChildrenIsVisible(cell, false);
        cell->setTapEnabled(false);
    }
}

void StrengthenFrame::addHiddenRow(int row) {
    // A row is entered once at most, however often it is hidden.
    if (std::find(hiddenRows_.begin(), hiddenRows_.end(), row) == hiddenRows_.end())
        hiddenRows_.push_back(row);
}

void StrengthenFrame::removeHiddenRow(int row) {
    std::erase(hiddenRows_, row);
}

// Cell content ---------------------------------------------------------------------------------

std::optional<pq::StrengthenItemRow> StrengthenFrame::rowOf(const TouchableSprite* cell) const {
    if (!cell || cell->tag() < 0 || static_cast<size_t>(cell->tag()) >= list_.rowCount())
        return std::nullopt;
    return list_.row(static_cast<size_t>(cell->tag()));
}

// Adds the picture and decoration of a row on top of what the cell already holds, so a slot in use
// must be cleared with removeTouchableSpriteItem first.
void StrengthenFrame::addTouchableSpriteItem(TouchableSprite* cell, int row, bool withDots) {
    if (!cell || row < 0 || static_cast<size_t>(row) >= list_.rowCount()) return;
    cell->setTag(row);
    const pq::StrengthenItemRow item = list_.row(static_cast<size_t>(row));
    // Equipment is drawn with stars, level and gem dots, materials with a name strip and a count.
    // The open tab decides which; the equipment slot keeps the equipment look even while the
    // materials tab is open.
    const bool equipmentLook = !onFunctionTab() || cell == equipmentSlot_;
    const Size size = cell->contentSize();
    if (equipmentLook) addStarDecoration(cell, item);
    if (Ptr<Node> icon = serverPicture(item.icon)) {
        icon->setPosition(Vec2(size.width / 2, size.height / 2));
        cell->addChild(icon, 1, kIconTag);
    }
    if (equipmentLook) {
        addWeaponLevel(cell, item.strengthenLevel);
        if (withDots) addColorPoint(cell);
    } else {
        const int limit = pq::ui::language() == "ja" ? 8 : 10;
        if (Ptr<Node> upper = pq::plistSprite(kStripPicture)) {
            upper->setAnchorPoint(Vec2(0.5f, 1));
            upper->setPosition(Vec2(size.width / 2, size.height));
            cell->addChild(upper, 2, kUpperStripTag);
        }
        Ptr<Label> name = stripLabel(WUtil::getLimitedString(item.name, limit));
        name->setAnchorPoint(Vec2(0.5f, 1));
        name->setPosition(Vec2(size.width / 2, size.height - 2));
        cell->addChild(name, 3, kNameTag);
        if (Ptr<Node> lower = pq::plistSprite(kStripPicture)) {
            lower->setPosition(Vec2(size.width / 2, 12));
            cell->addChild(lower, 2, kLowerStripTag);
        }
        Ptr<Label> count = stripLabel("x" + std::to_string(item.count));
        count->setAnchorPoint(Vec2(1, 0.5f));
        count->setPosition(Vec2(size.width - 4, 12));
        cell->addChild(count, 3, kCountTag);
    }
    if (item.expired) {
        if (Ptr<Node> mark = pq::plistSprite("gameResources/ui/strengthen/expired.png")) {
            mark->setPosition(Vec2(size.width / 2, size.height / 2));
            cell->addChild(mark, 4);
        }
    }
}

void StrengthenFrame::addStarDecoration(TouchableSprite* cell, const pq::StrengthenItemRow& row) {
    // With the preview flag set, the equipment slot shows one grade more: a row at grade 2 gets
    // the animated look of grade 3, and grade 3 becomes 4, which has no decoration.
    int grade = row.starLevel;
    if (cell == equipmentSlot_ && nextGradePreview_) ++grade;
    // The flag lasts for one call and is cleared whichever cell is being decorated, so it has to
    // be set directly before the equipment slot is filled.
    nextGradePreview_ = false;
    const std::optional<hall::StarLook> look = hall::starLook(grade);
    if (!look) return;
    const Size size = cell->contentSize();
    if (Ptr<Node> plate = pq::plistSprite(look->plate)) {
        plate->setPosition(Vec2(size.width / 2 + 5, size.height / 2 - 5));
        plate->setScale(1.5f);
        cell->addChild(plate, 0, kStarPlateTag);
    }
    Ptr<Node> frame = look->animated ? createAnime("shopEfficients", "line3", -1, 0.1f)
                                     : pq::plistSprite(look->frame);
    if (frame) {
        frame->setPosition(Vec2(size.width / 2, size.height / 2));
        cell->addChild(frame, 2, kStarFrameTag);
    }
}

// Level 7 becomes the text ":7". In ASCII the colon follows '9', so with '0' as the first
// character it picks the eleventh glyph of the number picture. Levels below 1 draw nothing.
void StrengthenFrame::addWeaponLevel(Node* sprite, int level) {
    if (!sprite || level < 1) return;
    const float scale = pq::ui::contentScale();
    Ptr<LabelAtlas> label = LabelAtlas::create(
        ":" + std::to_string(level), "gameResources/ui/strengthen/weapon_level_number.png",
        static_cast<int>(24 / scale), static_cast<int>(31 / scale), '0');
    if (!label) return;
    const Size size = sprite->contentSize();
    const Vec2 at(size.width / 2 - 10, size.height / 2 + 20);
    label->setPosition(at);
    // The light digits need a dark plate on the pale cells; it goes with the label.
    if (Ptr<Node> plate = pq::plistSprite("gameResources/ui/strengthen/level_plate.png")) {
        const Size digits = label->contentSize();
        plate->setPosition(Vec2(digits.width / 2, digits.height / 2));
        label->addChild(plate, -1);
    }
    sprite->addChild(label, 3, kLevelTag);
}

void StrengthenFrame::addColorPoint(TouchableSprite* cell) {
    // Old dots and glows go first, so the dots can be redrawn on a filled cell without doubling.
    // Each socket has its own tag, the base tag plus 0, 1 or 2.
    for (int tag = 0; tag < 3; ++tag) {
        cell->removeChildByTag(kAttackDotTag + tag, true);
        cell->removeChildByTag(kAttackGlowTag + tag, true);
    }
    const std::optional<pq::StrengthenItemRow> row = rowOf(cell);
    if (!row) return;
    for (const hall::GemDot& dot : hall::gemDots(*row)) {
        const Vec2 at(16, dot.y);
        if (dot.glows) {
            const std::string sheet =
                WKVT_GLOBAL.getLocalResFile("gameResources/ui/property/property_stone.png");
            if (Ptr<Node> glow = pq::sheetLoop(sheet, 3, Size(99, 98), 0.1f, false)) {
                glow->setPosition(at);
                glow->setScale(0.35f);
                cell->addChild(glow, 4, kAttackGlowTag + dot.socket);
            }
        }
        if (Ptr<Node> picture = pq::plistSprite(dot.picture)) {
            picture->setPosition(at);
            picture->setScale(0.3f);
            cell->addChild(picture, 5, kAttackDotTag + dot.socket);
        }
    }
}

// Clears the item's picture, level, stars and gem dots but not the tag or the slot background. The
// inner loops repeat because several children can carry the same tag.
void StrengthenFrame::removeTouchableSpriteItem(TouchableSprite* cell) {
    if (!cell) return;
    for (int tag : {kIconTag, kLevelTag})
        while (cell->childByTag(tag))
            cell->removeChildByTag(tag, true);
    // Clears a whole range of tag numbers, so a new child tag that falls between these two
    // constants would be removed as well.
    for (int tag = kStarPlateTag; tag <= kAttackGlowTag + 2; ++tag)
        while (cell->childByTag(tag))
            cell->removeChildByTag(tag, true);
}

// A slot counts as filled when it holds an icon, whatever its tag says.
bool StrengthenFrame::isSelectedItemInPosition(const TouchableSprite* slot) {
    return slot && slot->childByTag(kIconTag) != nullptr;
}

Ptr<Node> StrengthenFrame::serverPicture(const std::string& path) {
    if (pq::isContainedName(path) && path.find('\0') == std::string::npos)
        if (Ptr<Node> picture = pq::plistSprite("gameResources/" + path)) return picture;
    pq::logWarn("hall", "no picture for the server's path \"", path, "\"");
    return pq::plistSprite(kMissingPicture);
}

void StrengthenFrame::setPositionItemBgIsVisiable(TouchableSprite* slot, bool visible) {
    if (!slot) return;
    if (Node* background = slot->childByTag(kSlotBackgroundTag)) background->setVisible(visible);
}

void StrengthenFrame::setNodeChildrenIsVisible(Node* node, bool visible) {
    if (!node) return;
    for (const Ptr<Node>& child : node->children())
        child->setVisible(visible);
}

// False for a node without children, so a cell that is still unfilled counts as not visible, and
// onItemClick ignores it just as it ignores a hidden one.
bool StrengthenFrame::isNodeChildrenIsVisible(const Node* node) {
    if (!node || node->children().empty()) return false;
    return std::all_of(node->children().begin(), node->children().end(),
                       [](const Ptr<Node>& child) { return child->isVisible(); });
}

// Slots and counts -----------------------------------------------------------------------------

TouchableSprite* StrengthenFrame::addPositionTouchableSprite(const std::string& imagePath,
                                                             Vec2 position) {
    Ptr<TouchableSprite> slot = TouchableSprite::TouchableSpriteWithFile(imagePath);
    if (!slot) return nullptr;
    slot->setPosition(position);
    slot->setTag(-1);
    addChild(slot, 0);
    slots_.push_back(slot);
    return slot.get();
}

// Moves one unit from a grid cell into a slot: the slot is cleared, drawn with the row, given the
// row as its tag, and the count drops by one. It does not return a unit already in the slot; the
// caller must have dealt with that.
void StrengthenFrame::dealClickOtherItem(TouchableSprite* cell, TouchableSprite* slot) {
    if (!cell || !slot || cell->tag() < 0) return;
    const int row = cell->tag();
    removeTouchableSpriteItem(slot);
    addTouchableSpriteItem(slot, row, true);
    slot->setTapEnabled(true);
    // On the materials tab the drawing above also adds strips and a count, which belong in the
    // grid, so they are taken off the slot again.
    for (int tag = kCountTag; tag <= kUpperStripTag; ++tag)
        while (slot->childByTag(tag))
            slot->removeChildByTag(tag, true);
    slot->setTag(row);
    setPositionItemBgIsVisiable(slot, false);
    addOtherItemNumber(row, -1);
    if (TouchableSprite* shown = gridCell(row)) showOtherItemNumber(shown);
}

// Changes the count in list_ and keeps the hidden list in step. Going from 1 to 0 hides the row
// and requests a rebuild; coming back from 0 to 1 shows it again. Rows out of range are ignored.
void StrengthenFrame::addOtherItemNumber(int row, int delta) {
    if (row < 0 || static_cast<size_t>(row) >= list_.counts.size()) return;
    int32_t& count = list_.counts[static_cast<size_t>(row)];
    if (count < 1 && delta > 0) removeHiddenRow(row);
    count += delta;
    if (count <= 0) {
        addHiddenRow(row);
        // The rebuild waits for update because callers still use the tapped cell after this
        // returns, as dealClickOtherItem does.
        refreshPending_ = true;
    }
}

// Brings a cell in line with the row's current count: at 0 its content disappears and it takes no
// taps, above 0 both come back. The label is changed if the cell has one.
void StrengthenFrame::showOtherItemNumber(TouchableSprite* cell) {
    const std::optional<pq::StrengthenItemRow> row = rowOf(cell);
    if (!row) return;
    const bool left = row->count > 0;
    setNodeChildrenIsVisible(cell, left);
    cell->setTapEnabled(left);
    if (auto* label = dynamic_cast<Label*>(cell->childByTag(kCountTag)))
        label->setString("x" + std::to_string(row->count));
}

// A delta of 0 redraws the count without changing it. Off the function tab the count still changes
// in list_, and the cell picks it up when the grid is built again.
void StrengthenFrame::updateOtherItemNumberByItemId(int32_t itemId, int delta) {
    const std::optional<int> row = hall::rowOfItem(list_, itemId);
    if (!row) return;
    if (delta != 0) addOtherItemNumber(*row, delta);
    if (onFunctionTab())
        if (TouchableSprite* cell = gridCell(*row)) showOtherItemNumber(cell);
}

// Hands out two parallel lists: entry i of counts belongs to the purchase type at entry i of
// types.
void StrengthenFrame::setBuyCount(std::vector<int32_t>& counts, std::vector<int32_t>& types) const {
    hall::Stock stock = hall::stockOf(list_);
    counts = std::move(stock.counts);
    types = std::move(stock.types);
}

// Gives the slot a snapshot of the stock. A later tap on the empty slot looks in that snapshot,
// not in list_, so it has to be handed over again when the stock changes.
void StrengthenFrame::giveStock(TouchableSprite* slot) const {
    if (!slot) return;
    std::vector<int32_t> counts, types;
    setBuyCount(counts, types);
    slot->setCount(counts);
    slot->setCountIndex(types);
}

// Clears the filled slots without adding their units back to list_.counts. onList can rely on this
// because it has already put a new list in place; a caller that keeps the old list must restore
// the counts itself.
void StrengthenFrame::emptySlots() {
    for (const Ptr<TouchableSprite>& slot : slots_) {
        if (!isSelectedItemInPosition(slot.get())) continue;
        removeTouchableSpriteItem(slot.get());
        for (int tag = kCountTag; tag <= kUpperStripTag; ++tag)
            while (slot->childByTag(tag))
                slot->removeChildByTag(tag, true);
        setPositionItemBgIsVisiable(slot.get(), true);
        slot->setTag(-1);
    }
}

// Taps -----------------------------------------------------------------------------------------

void StrengthenFrame::onItemClick(TouchableSprite* cell) {
    // A cell whose content is hidden has nothing to give, so the tap ends here.
    if (!isNodeChildrenIsVisible(cell)) return;
    WuiHelper::clickNodeScale(cell, 1.0f);
    // Keeps the frame alive to the end of this function, even if processItemClick leads to its
    // removal from the scene.
    Ptr<StrengthenFrame> hold(this);
    processItemClick(cell);
    updateLabelValue();
    setActionButtonIsEnabled();
    playAnimation();
}

// A filled slot gives its item back. An empty one either takes a purification stone from stock,
// tells the player that the material is already owned, or offers to buy it.
void StrengthenFrame::onPositionTouchableSpriteClick(TouchableSprite* slot) {
    if (!slot) return;
    if (isSelectedItemInPosition(slot)) {
        WuiHelper::clickNodeScale(slot, 1.0f);
        // The row is read before the tag is reset to -1 below, since the unit is returned to that
        // row.
        const int row = slot->tag();
        removeTouchableSpriteItem(slot);
        setPositionItemBgIsVisiable(slot, true);
        slot->setTag(-1);
        setActionButtonIsEnabled();
        updateLabelValue();
        // The unit goes back to the slot's own item whatever tab is shown.
        if (row >= 0) {
            addOtherItemNumber(row, +1);
            // Needed on top of the count change: a row whose count is still 0 after the unit is
            // added, as from -1, would have been hidden again by addOtherItemNumber.
            removeHiddenRow(row);
            if (onFunctionTab()) {
                if (TouchableSprite* cell = gridCell(row))
                    showOtherItemNumber(cell);
                else
                    refreshPending_ = true;
            }
        }
        playAnimation();
        return;
    }
    const int type = slot->purchaseType();
    // The slot sells nothing, so an empty tap has no effect.
    if (type == hall::kNoPurchase) return;
    m_buyType = type;
    const hall::Purchase* material = hall::purchase(type);
    const std::string name = material ? lookupClientText(material->slotNameKey) : std::string();
    bool owned = material != nullptr;
    if (owned) {
        // Ownership is read from the types that giveStock stored on the slot. A type outside the
        // purchase table counts as not owned and goes on to the purchase prompt.
        const std::vector<int32_t>& types = slot->countIndex();
        owned = std::find(types.begin(), types.end(), type) != types.end();
    }
    // An owned purification stone goes straight into its slot, even when the materials tab is
    // closed. With a cell in the grid the usual move is made; without one the same steps run on
    // the row itself, since there is no cell to update.
    if (owned && type == hall::kPurificationType) {
        const std::optional<int> row = hall::lastRowOf(list_, 6, 4);
        if (row && purificationSlot_) {
            TouchableSprite* cell = gridCell(*row);
            if (cell) {
                dealClickOtherItem(cell, purificationSlot_);
            } else {
                removeTouchableSpriteItem(purificationSlot_);
                addTouchableSpriteItem(purificationSlot_, *row, true);
                for (int tag = kCountTag; tag <= kUpperStripTag; ++tag)
                    while (purificationSlot_->childByTag(tag))
                        purificationSlot_->removeChildByTag(tag, true);
                purificationSlot_->setTag(*row);
                setPositionItemBgIsVisiable(purificationSlot_, false);
                addOtherItemNumber(*row, -1);
            }
            updateLabelValue();
            setActionButtonIsEnabled();
            playAnimation();
        }
        return;
    }
    if (owned) return fading(Format(lookupClientText("E_NOENOUGH_TOBUY14"), name));
    pq::WeakLifeline weak = lifeline();
    Ptr<RechargeTipLayer> prompt =
        RechargeTipLayer::createTipsBox(Format(lookupClientText("E_NOENOUGH_TOBUY4"), name), "", "",
                                        4, 2, weak, [this, weak](int code, int, int) {
                                            if (pq::alive(weak)) goldReplaceAnswer(code);
                                        });
    if (prompt)
        if (Scene* scene = Director::instance().runningScene()) scene->addChild(prompt);
}

// Switches the tab and leaves the new grid to the next update. Choosing the open tab again does
// nothing, so it neither rebuilds the grid nor moves the tutorial.
void StrengthenFrame::onChangeItemSheet(int tab) {
    if (tab == tab_) return;
    tab_ = tab;
    refreshPending_ = true;
    kvt_global& g = WKVT_GLOBAL;
    OptionalTeach* teach = hints();
    if (tab == hall::kMaterialsTab) {
        // The novice guide moves from 24 to 25 as it shows its step, so coming back to this tab
        // does not show it again.
        if (g.teachRunning && g.teachStep == kGuidedMaterialsStep) {
            showGuideStep(Rect{{480, 100}, {436, 430}}, "E_TEACH_STRENGTHEN_DIALOG_5",
                          Vec2(250, 420));
            g.teachStep = kGuidedMaterialsDone;
        }
        // Opening the materials tab fulfils hint 13, which is taken away while its number stays
        // for finishListSteps. Hint 14 is replaced by its next dialog and the number becomes 15.
        if (g.equipmentOrigin == 13) removeHint();
        if (g.equipmentOrigin == 14) {
            removeHint();
            if (teach) teach->setNextOptionalTeach(this, 14, kHintSlot);
            g.equipmentOrigin = 15;
        }
    } else if (tab == hall::kWeaponsTab) {
        if (Node* hint = hintNode()) {
            // On the weapons tab hint 13 is visible and 14 hidden; the outfit tab hides both.
            if (g.equipmentOrigin == 13) hint->setVisible(true);
            if (g.equipmentOrigin == 14) hint->setVisible(false);
        }
    } else if (tab == hall::kOutfitTab) {
        if (Node* hint = hintNode())
            if (g.equipmentOrigin == 13 || g.equipmentOrigin == 14) hint->setVisible(false);
    }
}

void StrengthenFrame::onShopClick() {
    forgetHint();
    click();
    // Over another scene the shop opens over it as well.
    if (entryMode_ == kLayerEntry) {
        if (Ptr<Node> shop = pq::navigation().shopPopup())
            if (Scene* scene = Director::instance().runningScene()) scene->addChild(shop, 5);
        return;
    }
    // The shop's close builds this screen again.
    if (Ptr<Scene> shop = pq::navigation().shopForHall(function_))
        pq::navigation().changeScene(pq::SceneChange::Replace, shop.get());
}

void StrengthenFrame::onIntroduceClick() {
    click();
    showIntroduceContent();
}

void StrengthenFrame::onReturnClick() {
    forgetHint();
    click();
    if (entryMode_ == kLayerEntry) return removeFromParent(true);
    WuiHelper::setPageId(kHallPageId);
    // The hall opens with this screen's card in the centre.
    Ptr<Scene> scene = pq::navigation().selectStrengthen(pq::SceneTag::SelectStrengthen);
    if (!scene) return;
    // Set before the scene change, because the hall reads its current card when it is entered.
    // Coming from recast, function 4, the row therefore opens on card 4.
    if (Scene_SelectStrengthen* hall = Scene_SelectStrengthen::hallOf(scene.get()))
        hall->setCurrentIndex(function_);
    pq::navigation().changeScene(pq::SceneChange::Replace, scene.get());
}

void StrengthenFrame::onExpiredItemClick(TouchableSprite* cell) {
    if (!cell) return;
    WuiHelper::clickNodeScale(cell, 1.0f);
    // The notice answers later with a code alone, so the row it is about is remembered here. While
    // the novice guide runs there is a short message and no renewal.
    expiredRow_ = cell->tag();
    if (WKVT_GLOBAL.teachRunning) return fading(lookupClientText("E_STRENGTHEN_WEAPONEXPIRED2"));
    pq::WeakLifeline weak = lifeline();
    pq::sendNotice(lookupClientText("E_STRENGTHEN_WEAPONEXPIRED"), WNotifyManager::kMessageBox,
                   {weak, [this](int code) { expiredRenewalsAnswer(code); }, nullptr});
}

void StrengthenFrame::expiredRenewalsAnswer(int code) {
    // Any code but 2 means no renewal. The row is checked against the list again, because a
    // shorter list may have arrived while the notice was open.
    if (code != 2 || expiredRow_ < 0 || static_cast<size_t>(expiredRow_) >= list_.rowCount())
        return;
    const pq::StrengthenItemRow row = list_.row(static_cast<size_t>(expiredRow_));
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = 2;
    dialog->setIconPath(row.icon);
    dialog->itemId = row.itemId;
    dialog->shopKind = 2;
    const Size win = Director::instance().winSize();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(Vec2(win.width / 2, win.height / 2));
    // Closed unbought, the renewal is no longer pending: the next purchase is no renewal.
    pq::WeakLifeline weak = lifeline();
    dialog->setCloseCallback([this, weak](UI_PushSceneFrame*) {
        if (pq::alive(weak)) renewalPending_ = false;
    });
    removeChildByTag(kShopDialogTag, true);
    addChild(dialog, kRechargeZOrder, kShopDialogTag);
    // While this is set, a successful purchase makes onPurchase request the item list again, so
    // the renewed item is shown with its new state. The arrival of the list clears it.
    renewalPending_ = true;
}

void StrengthenFrame::showBuyGoldLayer() {
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = 0;
    dialog->setIconPath(Shop_Buy::kGoldIcon);
    dialog->itemId = 26;
    dialog->shopKind = 6;
    const Size win = Director::instance().winSize();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(Vec2(win.width / 2, win.height / 2));
    // Gold and renewal share one dialog tag, so opening one closes the other and two purchase
    // dialogs do not stand at once. Buying gold is no renewal, hence the flag is cleared below.
    removeChildByTag(kShopDialogTag, true);
    addChild(dialog, kRechargeZOrder, kShopDialogTag);
    renewalPending_ = false;
}

void StrengthenFrame::showGuideStep(Rect open, const char* text, Vec2 bubbleAt, Size flash,
                                    Vec2 flashAt, float bubbleScale) {
    // Positions and the opening are divided by the content scale: at scale 2 an opening at (480,
    // 100) of 436 by 430 becomes (240, 50) of 218 by 215. The flash size is handed on unchanged.
    const float scale = pq::ui::contentScale();
    TeachStepLook look;
    look.open = Rect{{open.minX() / scale, open.minY() / scale},
                     {open.size.width / scale, open.size.height / scale}};
    look.text = text;
    look.bubbleAt = Vec2(bubbleAt.x / scale, bubbleAt.y / scale);
    look.bubbleZ = 2;
    look.bubbleScale = bubbleScale;
    look.flashSize = flash;
    look.flashAt = Vec2(flashAt.x / scale, flashAt.y / scale);
    look.flashAnchor = Vec2(0, 0);
    guide_.show(this, look);
}

// Animations -----------------------------------------------------------------------------------

Ptr<Node> StrengthenFrame::createAnime(const std::string& setName, const std::string& animationName,
                                       int mode, float frameDelay) {
    return WAnimationManagerQox::createAnime(setName, animationName, mode, frameDelay);
}

void StrengthenFrame::addButtonAnimation(const std::string& sheetPath,
                                         const std::string& overlayPath, Node* button) {
    // Removing the old glow first lets this be called repeatedly. It also means that a missing
    // button image or sheet leaves the button without any animation.
    removeButtonAnimation();
    auto* item = dynamic_cast<MenuItemSprite*>(button);
    // On a menu item the glow is attached to the normal image, so it belongs to that state of the
    // button; any other node carries it directly.
    Node* image = item ? item->normalImage() : button;
    if (!image) return;
    Ptr<Sprite> sheet = pq::plistPicture(sheetPath);
    if (!sheet) return;
    // Nine frames side by side.
    const Size whole = sheet->contentSize();
    // The sheet was loaded above just to measure it: 900 wide makes nine frames of 100 each, at
    // 0.1 seconds a frame.
    Ptr<Node> glow = pq::sheetLoop(WKVT_GLOBAL.getLocalResFile(sheetPath), 9,
                                   Size(whole.width / 9, whole.height), 0.1f, false);
    if (!glow) return;
    const Vec2 centre(image->contentSize().width / 2, image->contentSize().height / 2);
    glow->setPosition(centre);
    image->addChild(glow, 5);
    if (Ptr<Node> overlay = pq::plistSprite(overlayPath)) {
        overlay->setPosition(centre);
        image->addChild(overlay, 6);
        buttonOverlay_ = overlay;
    }
    buttonGlow_ = glow;
}

void StrengthenFrame::removeButtonAnimation() {
    if (buttonGlow_) buttonGlow_->removeFromParent(true);
    if (buttonOverlay_) buttonOverlay_->removeFromParent(true);
    // The pointers are cleared so that a second call, such as the one in onExit, finds nothing to
    // remove.
    buttonGlow_ = nullptr;
    buttonOverlay_ = nullptr;
}

void StrengthenFrame::removeActionAnimation() {
    for (int tag = kFirstSlotAnimationTag; tag <= kLastSlotAnimationTag; ++tag)
        while (childByTag(tag))
            removeChildByTag(tag, true);
}

void StrengthenFrame::playAnimation() {
    palyGrooveAnimation();
    palyButtonAnimation();
}

// Replies --------------------------------------------------------------------------------------

void StrengthenFrame::itemFilter() {
    if (filter_.empty()) return;
    list_ = hall::filterList(list_, filter_);
}

// Takes a new item list and rebuilds all that depended on the old one. The columns are aligned
// before the filter reads them by row, and the screen's own onItemListArrived runs once the grid
// stands.
void StrengthenFrame::onList(StrengthenGetItemListOk& list) {
    endLoading();
    list_ = list;
    if (!hall::alignColumns(list_))
        pq::logWarn("hall", "the item list's columns differ in length; short ones padded");
    itemFilter();
    // A copy taken after the filter and before any unit goes into a slot, so it holds the counts
    // as the server sent them.
    pristine_ = list_;
    // The slots named rows of the list before; they start empty on the new one.
    emptySlots();
    // The hidden rows are indices into the old list; kept, they would blank unrelated items in the
    // grid built next.
    hiddenRows_.clear();
    refreshItems();
    renewalPending_ = false;
    listArrived_ = true;
    if (list_.rowCount() > 0) finishListSteps();
    onItemListArrived();
    updateLabelValue();
    setActionButtonIsEnabled();
    playAnimation();
}

// Reports the novice task that ends when the first rows arrive. With equipmentOrigin 18, each task
// listed for screen 171 is sent as finished and marked -200, and the step becomes -150. At most
// one of the two endings runs per call.
void StrengthenFrame::finishListSteps() {
    kvt_global& g = WKVT_GLOBAL;
    struct Ending {
        int step, screen, screenDone, stepDone;
    };
    for (const Ending& end : {Ending{kListStepA, kListScreenA, kListScreenDoneA, kListStepDoneA},
                              Ending{kListStepB, kListScreenB, kListScreenDoneB, kListStepDoneB}}) {
        if (g.equipmentOrigin != end.step) continue;
        removeHint();
        if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get()) {
            // The ids and screens are parallel columns; the loop stops at the shorter one.
            for (size_t i = 0; i < tasks->interfaceIds.size() && i < tasks->taskIds.size(); ++i) {
                if (tasks->interfaceIds[i] != end.screen) continue;
                auto finish = std::make_unique<TaskTiroFinish>();
                finish->taskId = tasks->taskIds[i];
                Send(std::move(finish), true, true);
                tasks->interfaceIds[i] = end.screenDone;
            }
        }
        g.equipmentOrigin = end.stepDone;
        return;
    }
}

void StrengthenFrame::onPurchase(TrateBuyItemsOk& reply) {
    endLoading();
    // openScreen below replaces the scene this frame stands in, so a reference is held until the
    // function ends.
    Ptr<StrengthenFrame> hold(this);
    if (reply.success) {
        fading(reply.message);
        if (AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get()) {
            // Just the balance that this purchase changed is taken over from the reply; the others
            // keep their value until the player info requested below arrives.
            switch (pq::shop::changedBalance(reply)) {
            case pq::shop::Balance::Gold: role->gold = reply.gold; break;
            case pq::shop::Balance::Diamonds: role->ticket = reply.diamonds; break;
            case pq::shop::Balance::Medals: role->badge = reply.badges; break;
            case pq::shop::Balance::None: break;
            }
        }
        if (renewalPending_) Send(std::make_unique<StrengthenGetItemList>(), true, true);
        protocolGetPlayerInfo();
        Scene* scene = Director::instance().runningScene();
        // A dialog with this tag on the scene means the purchase began at an empty slot. The
        // screen is then opened afresh on the materials tab, where the bought material is listed.
        if (scene && scene->childByTag(kBuyDialogTag)) {
            scene->removeChildByTag(kBuyDialogTag, true);
            removeChildByTag(kShopDialogTag, true);
            openScreen(function_, hall::kMaterialsTab);
            return;
        }
    } else if (entryMode_ != kLayerEntry) {
        if (Ptr<RechargeTipLayer> prompt = RechargeTipLayer::node())
            if (parent()) parent()->addChild(prompt, kRechargeZOrder);
    }
    removeChildByTag(kShopDialogTag, true);
}

void StrengthenFrame::goldReplaceAnswer(int code) {
    // The prompt calls back for OK only.
    (void)code;
    openMaterialBuyDialog(pq::shop::kOrdinaryShop);
}

void StrengthenFrame::openMaterialBuyDialog(int shopKind) {
    // A type outside the table offers shop item 0.
    const hall::Purchase* material = hall::purchase(m_buyType);
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = 0;
    dialog->shopKind = shopKind;
    dialog->openerReports = true;
    dialog->buyNeedsOption = true;
    dialog->discountInFirstCurrency = true;
    dialog->itemId = material ? material->shopItemId : 0;
    dialog->setIconPath(material ? material->picture : "");
    dialog->setNameText(material ? lookupClientText(material->nameKey) : std::string());
    const Size win = Director::instance().winSize();
    dialog->setPosition(Vec2(win.width / 2 - 388, win.height / 2 - 275));
    // The dialog goes on the running scene, not on this frame, under the tag by which onPurchase
    // recognises a material purchase. An earlier one is removed first.
    if (Scene* scene = Director::instance().runningScene()) {
        scene->removeChildByTag(kBuyDialogTag, true);
        scene->addChild(dialog, kBuyDialogTag, kBuyDialogTag);
    }
}

// Per frame ------------------------------------------------------------------------------------

void StrengthenFrame::update(float dt) {
    Layer_Frame::update(dt);
    // Several requests within one frame cost a single rebuild. The flag is lowered before the
    // work, so a request made during it is kept for the next frame.
    if (refreshPending_) {
        refreshPending_ = false;
        refreshItems();
    }
    cullGrid();
    if (money_) money_->ResetData();
}

// Searches the scene's direct children and returns the first hall frame; null for a null scene or
// when there is none.
StrengthenFrame* StrengthenFrame::frameOf(Node* scene) {
    if (!scene) return nullptr;
    for (const Ptr<Node>& child : scene->children())
        if (auto* frame = dynamic_cast<StrengthenFrame*>(child.get())) return frame;
    return nullptr;
}

// Opens a function's screen in place of the running scene. False means there was no entry for the
// number or no scene was made, and the current screen stays.
bool StrengthenFrame::openScreen(int function, int rememberedTab) {
    const pq::ScreenEntry* entry = screenEntry(function);
    if (!entry) return false;
    Ptr<Scene> scene = (*entry)(0);
    if (!scene) return false;
    if (StrengthenFrame* frame = frameOf(scene.get())) {
        // Both values must be in place before the scene change, since buildTabs reads them on
        // entry to choose and enable the tabs. A remembered tab of -1 leaves the choice to the
        // screen's default.
        frame->setFunctionIndex(function);
        frame->setRememberedTab(rememberedTab);
    }
    pq::navigation().changeScene(pq::SceneChange::Replace, scene.get());
    return true;
}
