/*
 * Lets the player move items from a grid into a sell list and sell that list. model_ holds the
 * server's rows, the entries to sell and the prepared sale; both lists on screen are only views,
 * rebuilt from it after a move or a new item list. A pressed cell carries an index in its tag,
 * which the model answers with a move, a refusal or a question for an amount. That question opens
 * the quantity dialog, which hands its answer back through setInfoRecovery or setInfoRecoveryLeft.
 * A sale is sent after a confirmation, and the next item list brings the new rows.
 */
#include "player/RecoveryLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/ResourceName.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/recycle/RecycleMessages.h"
#include "ui/Input.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "ui/ScenePattern.h"
#include "ui/TouchableSprite.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/PlayerMoney.h"

using namespace eng;
namespace recycle = pq::recycle;

namespace {
constexpr const char* kCell = "gameResources/ui/strengthen/Item_icon_bg.png";
constexpr const char* kPlate = "gameResources/ui/strengthen/Item_icon_information.png";
constexpr float kCellStep = 140;
// Three columns of 140 fill the width of 420 of both areas. Nine cells fill the grid's height of
// 420, and two rows the sell list's 280.
constexpr int kGridColumns = 3, kGridLeast = 9, kSellRows = 2;
constexpr Rect kGridRect{{515, 100}, {420, 420}};
constexpr Rect kSellRect{{45, 250}, {420, 280}};
constexpr int kIslandTag = 106;

struct TabLook {
    int tag;
    const char* stem;
};
constexpr TabLook kTabs[] = {{recycle::kWeaponsTab, "gameResources/ui/strengthen/wuqi"},
                             {recycle::kEquipmentTab, "gameResources/ui/strengthen/zhuangban"},
                             {recycle::kOtherTab, "gameResources/ui/strengthen/gongneng"}};

void notice(const char* key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key),
                                                           WNotifyManager::kFadingText);
}

/// The picture of a server-named icon, below "gameResources/"; none for a name that could leave
/// the resources (a ".." segment, an absolute name, a NUL).
Ptr<Node> serverIcon(const std::string& icon) {
    if (!pq::isContainedName(icon) || icon.find('\0') != std::string::npos) return nullptr;
    return pq::plistSprite("gameResources/" + icon);
}

void click() {
    WMusic::shareMusic().PlaySound(RecoveryLayer::kClickSound);
}

Ptr<Label> plateLabel(const std::string& text) {
    Ptr<Label> label = Label::create(text, "Helvetica", pq::ui::doubledFontSize(10));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    return label;
}

/// Cells of a grid, three to a row, top down from the top of `area`; the layer stands at the
/// parent's origin, so its clip rectangle and its children share the parent's coordinates.
void placeCells(WuiScrollLayer* layer, const std::vector<Ptr<TouchableSprite>>& cells, Rect area) {
    // Half a step brings the first cell's middle inside the area. Cell 4 of the grid stands in
    // column 1 of row 1, counted from 0: x = 515 + 70 + 140 = 725 and y = 520 - 70 - 140 = 310.
    for (size_t i = 0; i < cells.size(); ++i) {
        const float x =
            area.minX() + kCellStep / 2 + static_cast<float>(i % kGridColumns) * kCellStep;
        const float y =
            area.maxY() - kCellStep / 2 - static_cast<float>(i / kGridColumns) * kCellStep;
        cells[i]->setPosition(Vec2(x, y));
        cells[i]->setClipRect(area);
        layer->addChild(cells[i]);
    }
    layer->autoCalContentSize();
}
} // namespace

// The quantity dialog ----------------------------------------------------------------------

Ptr<SelectAsseblyLayer> SelectAsseblyLayer::setIconPath(RecoveryLayer* screen,
                                                        const recycle::Row& row, int32_t max,
                                                        Origin origin, size_t index) {
    // Creates the whole dialog despite its name, and gives null if build fails. The index is a row
    // of the model for kFromGrid and an entry of the sell list otherwise.
    Ptr<SelectAsseblyLayer> dialog = Ptr<SelectAsseblyLayer>::adopt(new SelectAsseblyLayer());
    dialog->screen_ = screen;
    // The lifeline is kept beside screen_ so that onOk can tell whether the screen still exists.
    if (screen) dialog->screenLife_ = screen->lifeline();
    // Keeps the range 1 to max_ from being empty, so 1 is within it even if max arrives as 0.
    dialog->max_ = std::max(1, max);
    dialog->origin_ = origin;
    dialog->index_ = index;
    dialog->name_ = row.name;
    if (!dialog->build(row)) return nullptr;
    return dialog;
}

bool SelectAsseblyLayer::build(const recycle::Row& row) {
    Ptr<Node> back = pq::plistSprite(kBackground);
    // The background gives the dialog its size and is required, as are the four buttons further
    // down; the cell and its icon may be missing.
    if (!back) return false;
    back->setAnchorPoint(Vec2(0, 0));
    addChild(back, 0);
    const Size size = back->contentSize();
    setContentSize(size);
    const Size win = Director::instance().winSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    setIsTouchEnabled(true, true);

    if (Ptr<Node> cell = pq::plistSprite("gameResources/ui/shop/Item_icon_bg.png")) {
        cell->setPosition(Vec2(110, size.height / 2 + 10));
        addChild(cell, 1);
        if (Ptr<Node> icon = serverIcon(row.icon)) {
            icon->setPosition(Vec2(cell->contentSize().width / 2, cell->contentSize().height / 2));
            cell->addChild(icon);
        }
    }
    Ptr<Label> name = Label::create(WUtil::getLimitedString(row.name, 12), "Helvetica",
                                    pq::ui::doubledFontSize(12));
    name->setColor(pq::kPanelTextColor);
    name->setPosition(Vec2(110, 50));
    addChild(name, 1);

    input_ = Input::create(pq::ui::doubledFontSize(14));
    input_->setBackGround("gameResources/ui/chat/list_box.png", TextAlign::Center,
                          pq::ui::doubledFontSize(14), false);
    // Starting at the maximum lets a plain OK move everything.
    input_->setString(std::to_string(max_));
    input_->setTextColor(pq::kPanelTextColor);
    input_->setPosition(Vec2(size.width / 2 + 10, size.height / 2 + 20));
    addChild(input_, 2);

    pq::WeakLifeline weak = lifeline();
    // Wraps a handler so that a press after the dialog's end does nothing, and plays the click
    // sound, so the handlers need not do it themselves.
    auto guard = [this, weak](void (SelectAsseblyLayer::*fn)()) {
        return [this, weak, fn](MenuItem*) {
            if (!pq::alive(weak)) return;
            click();
            (this->*fn)();
        };
    };
    Ptr<MenuItemSprite> minus = pq::plistItem("gameResources/ui/recovery/recovery_minus.png",
                                              "gameResources/ui/recovery/recovery_minus_sel.png",
                                              "gameResources/ui/recovery/recovery_minus.png",
                                              guard(&SelectAsseblyLayer::onMinus));
    Ptr<MenuItemSprite> plus = pq::plistItem("gameResources/ui/recovery/recovery_add.png",
                                             "gameResources/ui/recovery/recovery_add_sel.png",
                                             "gameResources/ui/recovery/recovery_add.png",
                                             guard(&SelectAsseblyLayer::onPlus));
    Ptr<MenuItemSprite> ok = pq::stemItem(pq::kOkStem, false, guard(&SelectAsseblyLayer::onOk));
    Ptr<MenuItemSprite> close =
        pq::stemItem(pq::kCloseStem, false, guard(&SelectAsseblyLayer::onClose));
    if (!minus || !plus || !ok || !close) return false;
    if (pq::ui::language() == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
    minus->setPosition(Vec2(size.width / 2 - 30, size.height / 2 + 20));
    plus->setPosition(Vec2(size.width / 2 + 210, size.height / 2 + 20));
    ok->setPosition(Vec2(size.width / 2 + 90, 50));
    close->setPosition(Vec2(size.width - 20, size.height - 20));
    Ptr<Menu> menu = Menu::create({minus, plus, ok, close});
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 3);
    return true;
}

int32_t SelectAsseblyLayer::shown() const {
    // Text that checkAmount refuses counts as 0. Plus then writes 1, and minus shows the lower
    // limit notice and leaves the text alone.
    const recycle::Amount amount = recycle::checkAmount(input_->getString(), max_);
    return amount.check == recycle::AmountCheck::Ok ? amount.value : 0;
}

void SelectAsseblyLayer::onPlus() {
    const int32_t value = shown();
    if (value >= max_) return notice("E_RECOVERY_NO_THEN_MAX");
    input_->setString(std::to_string(value + 1));
}

void SelectAsseblyLayer::onMinus() {
    const int32_t value = shown();
    if (value <= 1) return notice("E_RECOVERY_NO_LESS_0");
    input_->setString(std::to_string(value - 1));
}

void SelectAsseblyLayer::onClose() {
    removeFromParent(true);
}

void SelectAsseblyLayer::onOk() {
    const std::string text = input_->getString();
    const recycle::Amount amount = recycle::checkAmount(text, max_);
    // Each refused text leaves the dialog open. Empty text is refilled with the maximum and a
    // value below one becomes 1, while the other cases keep what was typed for the player to
    // correct.
    switch (amount.check) {
    case recycle::AmountCheck::Empty:
        notice("E_RECOVERY_NO_NULL");
        input_->setString(std::to_string(max_));
        return;
    case recycle::AmountCheck::AboveMax: return notice("E_RECOVERY_NO_THEN_MAX");
    case recycle::AmountCheck::BelowOne:
        notice("E_RECOVERY_NO_LESS_0");
        input_->setString("1");
        return;
    case recycle::AmountCheck::NotDigits:
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            Format(lookupClientText("E_RECOVERY_INPUT_ERROR"), name_), WNotifyManager::kFadingText);
        return;
    case recycle::AmountCheck::NotWhole: return notice("E_RECOVERY_NO_DECIMAL");
    case recycle::AmountCheck::Ok: break;
    }
    // Holds the dialog until the method ends, as the calls below may drop the last other reference
    // to it.
    Ptr<SelectAsseblyLayer> hold(this);
    if (pq::alive(screenLife_)) {
        if (origin_ == kFromGrid)
            screen_->setInfoRecovery(index_, amount.value);
        else
            screen_->setInfoRecoveryLeft(index_, amount.value);
    }
    removeFromParent(true);
}

// The screen -------------------------------------------------------------------------------

Ptr<Scene> RecoveryLayer::scene(int tag) {
    return pq::screenScene<RecoveryLayer>(tag);
}

Ptr<RecoveryLayer> RecoveryLayer::node() {
    return Ptr<RecoveryLayer>::adopt(new RecoveryLayer());
}

void RecoveryLayer::onEnter() {
    // Registered before the request is sent. A list may arrive before the two areas exist, as both
    // refresh methods return early without their layer.
    on<RecycleSendRecycleItemList>([this](RecycleSendRecycleItemList& list) {
        const bool sold = model_.listArrived(list);
        // The dialog's index refers to the rows or entries before this list, so an open one is
        // closed; otherwise its answer could move a different item.
        if (dialog_) {
            dialog_->removeFromParent(true);
            dialog_ = nullptr;
        }
        refreshItems();
        refreshLeftItems();
        // A successful sale is announced here, on the arrival of the new list, when listArrived
        // reports one.
        if (sold) notice("E_RECOVERY_SUCCESS");
    });
    onErrorsOf<RecycleItem>();
    Send(std::make_unique<RecycleGetRecycleItemList>(), true, true);
    // The children are built once and kept, so coming back only asks for a new list.
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    scheduleUpdate();
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    // Undone by resetFPS in onExit, so the two must stay paired.
    WUtil::setFPS();
}

void RecoveryLayer::onExit() {
    WUtil::resetFPS();
    Layer_Frame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
}

void RecoveryLayer::initial() {
    built_ = true;
    // Everything of the screen stands at z 0, in the order added, under the quantity dialog.
    WuiHelper::addBackGround01(this, "gameResources/ui/strengthen/strengthen_bg");
    const Size win = Director::instance().winSize();
    const std::string& lang = pq::ui::language();
    const bool centred = lang == "ja" || lang == "pt";

    Ptr<RadioGroupMenu> tabs = RadioGroupMenu::node();
    tabs->setIsEnableClip(false);
    tabs->scrollEnabled = false;
    pq::WeakLifeline weak = lifeline();
    float x = 0;
    // x runs along the tabs, adding each width and a gap of 6; a tab that could not be made takes
    // no space.
    for (const TabLook& look : kTabs) {
        const int tag = look.tag;
        Ptr<MenuItemSprite> item = pq::stemItem(look.stem, true, [this, weak, tag](MenuItem*) {
            if (pq::alive(weak)) onChangeItemSheet(tag);
        });
        if (!item) continue;
        item->setAnchorPoint(Vec2(0, 0.5f));
        tabs->addChild(item, 0, tag);
        item->setPosition(Vec2(x, 0));
        x += item->contentSize().width + 6;
    }
    // Half of x to the left of 670 centres the row there. Three tabs of 100 give x = 318 and a
    // left edge at 511; the last gap is counted too, which shifts the middle by 3.
    tabs->setPosition(Vec2(670 - x / 2, 565));
    addChild(tabs, 0);
    tabs_ = tabs;
    if (auto* item = dynamic_cast<MenuItem*>(tabs->childByTag(recycle::kOtherTab)))
        tabs->setSelect(item);
    if (Ptr<Node> gun = pq::plistSprite("gameResources/ui/strengthen/strengthen_gun.png")) {
        gun->setPosition(Vec2(670, 530));
        addChild(gun, 0);
    }

    total_ = Label::create("", "Helvetica", pq::ui::doubledFontSize(13));
    total_->setColor(pq::kPanelTextColor);
    total_->setAnchorPoint(centred ? Vec2(0.5f, 0.5f) : Vec2(0, 0.5f));
    total_->setPosition(centred ? Vec2(230, 170) : Vec2(80, 200));
    addChild(total_, 0);

    sell_ = pq::stemItem("gameResources/ui/recovery/sale", true, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onSaleClicked();
    });
    Ptr<MenuItemSprite> close = pq::stemItem(pq::kCloseStem, false, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onReturnClick();
    });
    std::vector<Ptr<MenuItem>> buttons;
    if (sell_) {
        sell_->setPosition(Vec2(lang == "ja" ? 240 : 200, 100));
        buttons.push_back(sell_);
    }
    if (close) {
        if (lang == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
        close->setPosition(Vec2(win.width - 45, win.height - 48));
        buttons.push_back(close);
    }
    Ptr<Menu> menu = Menu::create(buttons);
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 0);
    if (Ptr<Node> title = pq::plistSprite("gameResources/ui/recovery/recover_title.png")) {
        title->setAnchorPoint(Vec2(0, 1));
        title->setPosition(Vec2(20, win.height - 10));
        addChild(title, 0);
    }

    grid_ = WuiScrollLayer::node();
    grid_->setPosition(Vec2(0, 0));
    grid_->setContentSize(kGridRect.size);
    grid_->setClipPosition(kGridRect.origin);
    grid_->setClipContentSize(kGridRect.size);
    grid_->setIsEnableClip(true);
    grid_->setIsTouchEnabled(true);
    addChild(grid_, 0);
    // With no rows in the model yet, this fills the area with empty cells. It must follow the
    // setting of grid_, without which it returns at once.
    refreshItems();

    // The money's light figures need a dark plate on the paper.
    if (Ptr<Node> plate = pq::plistSprite("gameResources/ui/recovery/money_bg.png")) {
        // Added before money_ so that it lies beneath, both being at z 0.
        plate->setPosition(Vec2(725, 80));
        addChild(plate, 0);
    }
    money_ = PlayerMoney::node();
    money_->setPosition(Vec2(540, 70));
    money_->disableMedal();
    addChild(money_, 0);

    sellList_ = WuiScrollLayer::node();
    sellList_->setPosition(Vec2(0, 0));
    sellList_->setContentSize(kSellRect.size);
    sellList_->setClipPosition(kSellRect.origin);
    sellList_->setClipContentSize(kSellRect.size);
    sellList_->setIsEnableClip(true);
    addChild(sellList_, 0);
    refreshLeftItems();
}

Ptr<TouchableSprite> RecoveryLayer::cellFor(const recycle::Row* row, int32_t count, int tag,
                                            bool grid) {
    Ptr<TouchableSprite> cell = TouchableSprite::TouchableSpriteWithFile(kCell);
    if (!cell) return nullptr;
    // The tag is the cell's link to the model: a row index in the grid, an entry index in the sell
    // list, and -1 for a filler.
    cell->setTag(tag);
    // A row with nothing left to move looks like a filler and takes no taps, though it keeps its
    // place and tag.
    if (!row || count == 0) {
        cell->setTapEnabled(false);
        return cell;
    }
    const Size size = cell->contentSize();
    if (Ptr<Node> icon = serverIcon(row->icon)) {
        icon->setPosition(Vec2(size.width / 2, size.height / 2));
        cell->addChild(icon, 1);
    }
    const int limit = pq::ui::language() == "ja" ? 8 : 10;
    if (Ptr<Sprite> top = pq::plistPicture(kPlate)) {
        top->setFlipY(true);
        top->setPosition(Vec2(size.width / 2, size.height - top->contentSize().height / 2));
        cell->addChild(top, 2);
        Ptr<Label> name = plateLabel(WUtil::getLimitedString(row->name, limit));
        name->setPosition(top->position());
        cell->addChild(name, 3);
    }
    if (Ptr<Node> bottom = pq::plistSprite(kPlate)) {
        bottom->setPosition(Vec2(size.width / 2, bottom->contentSize().height / 2));
        cell->addChild(bottom, 2);
        // An amount of 3 reads "x3"; kUnsellable is a marker, not an amount, and is shown as a
        // text. Such a cell still takes taps, and the model decides the answer.
        Ptr<Label> amount =
            plateLabel(count == recycle::kUnsellable ? lookupClientText("E_SHOP_RECYCLE_UNLIMITED")
                                                     : "x" + std::to_string(count));
        amount->setPosition(bottom->position());
        cell->addChild(amount, 3);
    }
    pq::WeakLifeline weak = lifeline();
    cell->setTouchCallback(
        [this, weak, grid](TouchableSprite* sprite, void*) {
            if (!pq::alive(weak)) return;
            // The effect comes first: the handler may rebuild the lists and so remove the pressed
            // sprite.
            WuiHelper::clickNodeScale(sprite, 1.0f);
            if (grid)
                processItemClick(sprite);
            else
                processLeftItemClick(sprite);
        },
        nullptr);
    return cell;
}

void RecoveryLayer::refreshItems() {
    if (!grid_) return;
    grid_->removeAllChildren(true);
    std::vector<Ptr<TouchableSprite>> cells;
    // The tag is the index in all rows, not the place in the tab: if a tab shows rows 0, 2 and 5,
    // its first three cells carry 0, 2 and 5.
    const auto& rows = model_.rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (recycle::shownInTab(tab_, rows[i]))
            if (Ptr<TouchableSprite> cell =
                    cellFor(&rows[i], model_.sellCount(i), static_cast<int>(i), true))
                cells.push_back(cell);
    // Fillers bring the grid to at least nine cells and to whole rows: 4 cells become 9 and 10
    // become 12. If the cell picture is missing cellFor gives null, and without the break the loop
    // would not end.
    while (cells.size() < kGridLeast || cells.size() % kGridColumns != 0)
        if (Ptr<TouchableSprite> empty = cellFor(nullptr, 0, -1, true))
            cells.push_back(empty);
        else
            break;
    placeCells(grid_.get(), cells, kGridRect);
}

void RecoveryLayer::refreshLeftItems() {
    if (!sellList_) return;
    sellList_->removeAllChildren(true);
    std::vector<Ptr<TouchableSprite>> cells;
    const auto& entries = model_.entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (Ptr<TouchableSprite> cell =
                cellFor(model_.rowOf(entries[i]), entries[i].count, static_cast<int>(i), false))
            cells.push_back(cell);
    // Fillers only go up to six and do not complete a later row, so seven entries give seven
    // cells. As in the grid, the break ends the loop when no cell can be made.
    while (cells.size() < kGridColumns * kSellRows)
        if (Ptr<TouchableSprite> empty = cellFor(nullptr, 0, -1, false))
            cells.push_back(empty);
        else
            break;
    placeCells(sellList_.get(), cells, kSellRect);
}

// The pointers are borrowed from the layer and must not be kept across a refresh, which removes
// the cells; the same holds for sellCells.
std::vector<TouchableSprite*> RecoveryLayer::gridCells() const {
    std::vector<TouchableSprite*> out;
    if (grid_)
        for (const auto& child : grid_->children())
            if (auto* cell = dynamic_cast<TouchableSprite*>(child.get())) out.push_back(cell);
    return out;
}

std::vector<TouchableSprite*> RecoveryLayer::sellCells() const {
    std::vector<TouchableSprite*> out;
    if (sellList_)
        for (const auto& child : sellList_->children())
            if (auto* cell = dynamic_cast<TouchableSprite*>(child.get())) out.push_back(cell);
    return out;
}

void RecoveryLayer::openQuantity(const recycle::Row& row, int32_t max,
                                 SelectAsseblyLayer::Origin origin, size_t index) {
    // Only one dialog is shown at a time. A dialog that closed itself is still held in dialog_, so
    // a set pointer does not mean it is on the screen.
    if (dialog_) dialog_->removeFromParent(true);
    dialog_ = SelectAsseblyLayer::setIconPath(this, row, max, origin, index);
    if (dialog_) addChild(dialog_, kDialogZOrder);
}

void RecoveryLayer::processItemClick(TouchableSprite* cell) {
    if (!cell || cell->tag() < 0) return;
    const auto row = static_cast<size_t>(cell->tag());
    lastGridRow_ = cell->tag();
    const recycle::PickResult result = model_.pickFromGrid(row);
    // For AskAmount nothing is refreshed yet; the move happens when the dialog calls
    // setInfoRecovery. Moved rebuilds both lists, after which the cell may no longer exist and
    // must not be used.
    switch (result.pick) {
    case recycle::Pick::NotSold: return notice("E_DEFAULT_NOT_SOLD");
    case recycle::Pick::Full: return notice("E_BUFFER_OFITEMSSOLD_FULL");
    case recycle::Pick::AskAmount:
        return openQuantity(model_.rows()[row], result.max, SelectAsseblyLayer::kFromGrid, row);
    case recycle::Pick::Moved:
        refreshLeftItems();
        refreshItems();
        return;
    case recycle::Pick::Nothing: return;
    }
}

void RecoveryLayer::processLeftItemClick(TouchableSprite* cell) {
    if (!cell || cell->tag() < 0) return;
    const auto entry = static_cast<size_t>(cell->tag());
    if (entry >= model_.entries().size()) return;
    // Copied first because the pick may change the entries, and the row is looked up afterwards.
    const _DesignationInfo copy = model_.entries()[entry];
    const recycle::PickResult result = model_.pickFromSellList(entry);
    if (result.pick == recycle::Pick::AskAmount) {
        if (const recycle::Row* row = model_.rowOf(copy))
            openQuantity(*row, result.max, SelectAsseblyLayer::kFromSellList, entry);
        return;
    }
    refreshLeftItems();
    refreshItems();
}

void RecoveryLayer::setInfoRecovery(size_t row, int32_t amount) {
    // Both lists show counts from the model, so both are rebuilt, and only if it accepted the
    // move. The index is the one the dialog was opened with.
    if (model_.moveToSellList(row, amount)) {
        refreshLeftItems();
        refreshItems();
    }
}

void RecoveryLayer::setInfoRecoveryLeft(size_t entry, int32_t amount) {
    // The way back to the grid; the index counts entries of the sell list here, not rows.
    if (model_.returnToGrid(entry, amount)) {
        refreshLeftItems();
        refreshItems();
    }
}

void RecoveryLayer::update(float dt) {
    (void)dt;
    updateChangeItemSheet();
}

void RecoveryLayer::updateChangeItemSheet() {
    if (money_) money_->ResetData();
    if (total_) {
        const std::string text =
            Format(lookupClientText("E_RECOVERY_GOLDNUMS"), model_.goldTotal());
        // The total is formed afresh on every update, so a move needs no call of its own; the
        // label is touched only when the text differs.
        if (total_->string() != text) total_->setString(text);
    }
}

void RecoveryLayer::onChangeItemSheet(int tab) {
    // Tab values must lie from kWeaponsTab to kOtherTab, and a press on the current tab leaves the
    // grid as it is. The sell list does not depend on the tab.
    if (tab == tab_ || tab < recycle::kWeaponsTab || tab > recycle::kOtherTab) return;
    tab_ = tab;
    refreshItems();
}

void RecoveryLayer::onSaleClicked() {
    click();
    if (model_.entries().empty()) return notice("E_RECOVERY_SHOP_ITEM");
    // The sale is prepared before the question is shown, and onSaleAnswer sends what was prepared
    // here. An empty sell list stops before that.
    model_.prepareSale();
    pq::WeakLifeline weak = lifeline();
    pq::sendNotice(lookupClientText("E_RECOVERY_SALE"), WNotifyManager::kOkCancelBox,
                   {weak, [this](int code) { onSaleAnswer(code); }, nullptr});
}

void RecoveryLayer::onSaleAnswer(int code) {
    click();
    // Only code 2 goes on to send; any other answer drops the prepared sale, and the next press on
    // the sale button prepares it anew.
    if (code != 2 || model_.saleIds().empty()) {
        model_.clearSale();
        return;
    }
    auto sale = std::make_unique<RecycleItem>();
    // The ids and counts are taken before saleSent, which may change the model's sale state. The
    // lists are not refreshed here; the next item list does that.
    sale->itemIds = model_.saleIds();
    sale->counts = model_.saleCounts();
    model_.saleSent();
    Send(std::move(sale), true, false);
}

bool RecoveryLayer::OnReceiveCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    // Ends the loading display for errors and answers alike, so the handlers in onEnter need not
    // do it.
    notices->EndShowLoading();
    if (message->isError()) {
        // A refused sale leaves nothing to send twice and nothing to announce.
        model_.clearSale();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void RecoveryLayer::onReturnClick() {
    click();
    pq::navigation().island.open(kIslandTag);
}
