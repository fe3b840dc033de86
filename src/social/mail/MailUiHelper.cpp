/*
 * Builds what a mail tab shows and turns touches on it into requests or calls on the screen. The
 * list layer has to be sized by addListLayerBackground() before addScrollMenu() measures it, and
 * the check boxes can only go onto rows that addScrollMenu() has already recorded. While the rows
 * are built, control passes back to the state, which sets the title and chooses the mark of each
 * row. In edit mode a pressed box is traced to its row, the row to a mail id, and the id to the
 * selection, which in turn decides which bottom buttons are enabled.
 */
#include "social/mail/MailUiHelper.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "social/mail/MailHomeLayer.h"
#include "social/mail/MailHomeState.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr const char* kListBackground = "gameResources/ui/mail/list_background.png";
constexpr const char* kInboxTitle = "gameResources/ui/mail/inbox_list_title.png";
constexpr const char* kRow = "gameResources/ui/mail/item_background.png";
constexpr const char* kRowSelected = "gameResources/ui/mail/item_background_sel.png";
constexpr const char* kPageRow = "gameResources/ui/mail/item_background2.png";
constexpr const char* kPageRowSelected = "gameResources/ui/mail/item_background_sel2.png";
// This path and the next three are stems without an extension: they go to pq::stemItem, while the
// full .png paths are loaded as single pictures.
constexpr const char* kEdit = "gameResources/ui/mail/edit_button";
constexpr const char* kAllSelect = "gameResources/ui/mail/all_select_button";
constexpr const char* kDelete = "gameResources/ui/mail/delete_button";
constexpr const char* kFinish = "gameResources/ui/mail/finish_button";
constexpr const char* kUnticked = "gameResources/ui/mail/checkbox_unsel.png";
constexpr const char* kTicked = "gameResources/ui/mail/checkbox_sel.png";
constexpr Color3B kRowText{69, 23, 6};
constexpr int kButtonSound = 3;
// The read mark and the check box share this tag, so putting one on a row first removes the other.
constexpr int kRowMarkTag = 103;
constexpr float kRowFont = 24, kMarkX = 52;
constexpr int kThemeWidth = 14, kNameWidth = 10;

// The label is centred on `x` and on the row's half height, so the x values passed in are column
// centres in the row's own coordinates.
void rowLabel(MenuItem* item, const std::string& text, float x) {
    Ptr<Label> label = Label::create(text, WuiHelper::kFont, kRowFont);
    label->setColor(kRowText);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(Vec2(x, item->contentSize().height / 2));
    item->addChild(label);
}
} // namespace

// Without a list layer or a background picture nothing changes, and the layer keeps the size it
// had. Otherwise the layer takes the picture's size, from which the title, the rows and the write
// form are then placed.
void MailUiHelper::addListLayerBackground() {
    Node* layer = screen_.listLayer();
    if (!layer) return;
    Ptr<Node> background = pq::plistSprite(kListBackground);
    if (!background) return;
    const Size screen = screen_.contentSize();
    layer->setContentSize(background->contentSize());
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPositionAtAnchor(true);
    layer->setPosition(Vec2(screen.width / 2, screen.height / 2 - 20));
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(Vec2(0, 0));
    // Order -1 keeps the picture behind the title and the menu, which are added at 0.
    layer->addChild(background, -1);
}

// Places the title 26 below the layer's top and the menu under it. With a layer 500 high and a
// title of 40, titleBottom is 434, contentHeight 440 and clipHeight 420; the menu stands at y 216,
// so its clip, offset by half its height, runs from 6 to 426, which is 8 below the title. A
// missing title counts as height 0.
void MailUiHelper::addScrollMenu(MailHomeState& state, const _MailDataList& list) {
    Node* layer = screen_.listLayer();
    if (!layer) return;
    const Size size = layer->contentSize();
    Ptr<Sprite> title = pq::plistPicture(kInboxTitle);
    float titleBottom = size.height - 26;
    if (title) {
        title->setAnchorPoint(Vec2(0.5f, 1));
        title->setPosition(Vec2(size.width / 2, size.height - 26));
        layer->addChild(title);
        titleBottom -= title->contentSize().height;
    }
    // The screen gets the new title, or null, before initScrollMenu() calls state.setItemTitle().
    screen_.setListTitle(title);
    const float titleHeight = title ? title->contentSize().height : 0;
    Ptr<WuiScrollMenu> menu = WuiScrollMenu::node();
    const float contentHeight = size.height - titleHeight - 20;
    const float clipHeight = contentHeight - 20;
    menu->setContentSize(Size(size.width, contentHeight));
    menu->setClipContentSize(Size(size.width, clipHeight));
    menu->setPosition(Vec2(size.width / 2, titleBottom - clipHeight / 2 - 8));
    menu->setClipPosition(Vec2(-size.width / 2, -clipHeight / 2));
    layer->addChild(menu, 0, MailHomeLayer::kListMenuTag);
    initScrollMenu(menu.get(), state, list);
}

// Drops the rows, boxes and selected ids of the previous page first, because row indexes only have
// meaning for the list now being shown. An empty list still gets its title, but no rows and no
// page items.
void MailUiHelper::initScrollMenu(WuiScrollMenu* menu, MailHomeState& state,
                                  const _MailDataList& list) {
    rows_.clear();
    toggles_.clear();
    selected_.clear();
    state.setItemTitle();
    if (list.mailIds.empty()) return;
    MailHomeLayer* screen = &screen_;
    // The callbacks can run long after this function, so they hold copies of the page numbers
    // instead of the list reference, and test the lifeline before they use the raw screen pointer.
    const pq::WeakLifeline weak = screen_.lifeline();
    const int page = list.page, pageCount = list.pageCount;
    WuiHelper::addPreviousPageItem(
        menu, kPageRow, kPageRowSelected,
        [screen, weak, page](MenuItem*) {
            if (pq::alive(weak)) screen->onPreviousPageClick(page);
        },
        page, pageCount, kRowText);
    for (size_t row = 0; row < list.rows(); ++row) {
        const int index = static_cast<int>(row);
        Ptr<MenuItemSprite> item =
            pq::plistItem(kRow, kRowSelected, {}, [screen, weak, index](MenuItem*) {
                if (pq::alive(weak)) screen->onItemClick(index);
            });
        // A row whose item could not be made is skipped without shifting the others: if row 1 of 3
        // fails, rows_ becomes {item, null, item} and index 2 still matches mailIds[2].
        if (!item) continue;
        item->setAnchorPoint(Vec2(0.5f, 0));
        menu->addChild(item, 0, index);
        initMenuItem(index, state, item.get(), pq::mail::mailAt(list, row, state.tab() == 0));
    }
    WuiHelper::addNextPageItem(
        menu, kPageRow, kPageRowSelected,
        [screen, weak, page](MenuItem*) {
            if (pq::alive(weak)) screen->onNextPageClick(page);
        },
        page, pageCount, kRowText);
    // Runs after the next-page item is added, so that the page items are lined up together with
    // the rows.
    menu->alignItemsVerticallyWithPadding(4, true);
}

void MailUiHelper::initMenuItem(int row, MailHomeState& state, MenuItem* item,
                                const _MailboxData& mail) {
    // Grows the vector but never shrinks it: index 2 on an empty vector gives three slots, the
    // first two null.
    rows_.resize(std::max(rows_.size(), static_cast<size_t>(row) + 1));
    // Stored before the state is asked for its mark, because setReadMark() and addCheckBox() find
    // the item through row(index).
    rows_[static_cast<size_t>(row)] = item;
    state.setItemIcon(row, mail.read);
    setMenuItemData(item, mail);
}

// Theme and name are cut to their limits to fit their columns; the time text is shown whole.
void MailUiHelper::setMenuItemData(MenuItem* item, const _MailboxData& mail) {
    rowLabel(item, WUtil::getLimitedString(mail.theme, kThemeWidth), 225);
    rowLabel(item, WUtil::getLimitedString(mail.name, kNameWidth), 445);
    rowLabel(item, mail.timeText, 599);
}

// Gives null for an index outside the page and also for a row that could not be built, so callers
// have to test the result.
MenuItem* MailUiHelper::row(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return nullptr;
    return rows_[static_cast<size_t>(index)].get();
}

void MailUiHelper::setReadMark(int index, bool read) {
    MenuItem* item = row(index);
    if (!item) return;
    // Removing the old mark first lets this be called again when a mail's read state changes,
    // without stacking marks.
    item->removeChildByTag(kRowMarkTag);
    Ptr<Node> mark = pq::plistSprite(read ? "gameResources/ui/mail/mail_read.png"
                                          : "gameResources/ui/mail/mail_notread.png");
    if (!mark) return;
    mark->setAnchorPoint(Vec2(0.5f, 0.5f));
    mark->setPosition(Vec2(kMarkX, item->contentSize().height / 2));
    item->addChild(mark, 0, kRowMarkTag);
}

// An empty `pressed` is accepted: the button then only plays its sound.
void MailUiHelper::addEditButton(std::function<void()> pressed) {
    Ptr<MenuItemSprite> edit = pq::stemItem(kEdit, true, [pressed](MenuItem*) {
        WMusic::shareMusic().PlaySound(kButtonSound);
        if (pressed) pressed();
    });
    if (!edit) return;
    Ptr<Menu> menu = Menu::create({edit});
    const Size size = screen_.contentSize();
    menu->setPosition(Vec2(size.width - 120, 78));
    screen_.addChild(menu, 0, MailHomeLayer::kBottomMenuTag);
}

void MailUiHelper::addButtonList() {
    // Turns a member function of this helper into a menu callback that does nothing once the
    // screen's lifeline has ended.
    auto call = [weak = screen_.lifeline(), this](void (MailUiHelper::*fn)()) {
        return [weak, this, fn](MenuItem*) {
            if (pq::alive(weak)) (this->*fn)();
        };
    };
    allSelect_ = pq::stemItem(kAllSelect, true, call(&MailUiHelper::onAllSelectClick));
    delete_ = pq::stemItem(kDelete, true, call(&MailUiHelper::onDeleteClick));
    finish_ = pq::stemItem(kFinish, true, call(&MailUiHelper::onFinishClick));
    std::vector<Ptr<MenuItem>> items;
    // Buttons that could not be made are left out, and the rest are aligned without a gap for
    // them.
    for (const Ptr<MenuItemSprite>& item : {allSelect_, delete_, finish_})
        if (item) items.push_back(item);
    Ptr<Menu> menu = Menu::create(items);
    menu->alignItemsHorizontally(6);
    menu->setPosition(Vec2(520, 78));
    screen_.addChild(menu, 0, MailHomeLayer::kBottomMenuTag);
    // Counts the boxes, so they must already be on the rows. With 8 boxes and nothing ticked, 0 <
    // 8 turns select-all on and delete stays off; with no boxes, 0 < 0 leaves both off.
    isButtonListEnabled();
}

// The toggle sits in a small menu of its own inside the row. That menu carries the mark tag, and
// getMailIdBySelectdItem() relies on it being the toggle's parent.
void MailUiHelper::addCheckBox(int index) {
    MenuItem* item = row(index);
    if (!item) return;
    Ptr<Node> off = pq::plistSprite(kUnticked);
    Ptr<Node> on = pq::plistSprite(kTicked);
    if (!off || !on) return;
    const pq::WeakLifeline weak = screen_.lifeline();
    Ptr<MenuItemToggle> toggle = MenuItemToggle::create(
        {MenuItemSprite::create(off.get()), MenuItemSprite::create(on.get())},
        [this, weak](MenuItem* pressed) {
            if (pq::alive(weak)) onCheckedChanged(dynamic_cast<MenuItemToggle*>(pressed));
        });
    // Index 0 is the unticked picture and 1 the ticked one, in the order given to create().
    toggle->setSelectedIndex(0);
    Ptr<Menu> box = Menu::create({toggle});
    box->setPosition(Vec2(kMarkX, item->contentSize().height / 2));
    item->removeChildByTag(kRowMarkTag);
    item->addChild(box, 1, kRowMarkTag);
    toggles_.push_back(toggle);
    // The row itself opens nothing in edit mode.
    item->setCallback(nullptr);
}

// Finds the row whose tagged child is the toggle's parent, then takes the id at the same index
// from the tab's current list. An index past the end of that list gives -1. Callers accept only
// ids above 0, so both special results are ignored.
int32_t MailUiHelper::getMailIdBySelectdItem(const MenuItemToggle* toggle) const {
    const int tab = screen_.currentTab();
    if (tab != MailHomeLayer::kInbox && tab != MailHomeLayer::kOutbox) return 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Node* box = rows_[i] ? rows_[i]->childByTag(kRowMarkTag) : nullptr;
        if (!box || !toggle || toggle->parent() != box) continue;
        const _MailDataList& list = screen_.listOf(tab);
        return i < list.mailIds.size() ? list.mailIds[i] : -1;
    }
    return -1;
}

void MailUiHelper::isButtonListEnabled() {
    if (allSelect_) allSelect_->setEnabled(selected_.size() < toggles_.size());
    if (delete_) delete_->setEnabled(!selected_.empty());
}

// Flips the id's membership instead of reading the tick, so selection and boxes must start in
// step: with {5, 9}, pressing the box of 9 leaves {5}, and pressing it again gives {5, 9}.
void MailUiHelper::onCheckedChanged(MenuItemToggle* toggle) {
    const int32_t id = getMailIdBySelectdItem(toggle);
    if (id > 0) {
        auto at = std::find(selected_.begin(), selected_.end(), id);
        if (at == selected_.end())
            selected_.push_back(id);
        else
            selected_.erase(at);
    }
    isButtonListEnabled();
}

void MailUiHelper::onAllSelectClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Starting from empty keeps ids that were already ticked from being listed twice.
    selected_.clear();
    for (const Ptr<MenuItemToggle>& toggle : toggles_) {
        toggle->setSelectedIndex(1);
        const int32_t id = getMailIdBySelectdItem(toggle.get());
        if (id > 0) selected_.push_back(id);
    }
    isButtonListEnabled();
}

void MailUiHelper::onDeleteClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (selected_.empty()) return;
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(
        WKVT_GLOBAL.getClientText("E_MAIL_DELING"), WNotifyManager::kLoading);
    auto request = std::make_unique<MailDeleteMail>();
    // The request takes a copy, so clearing the selection below does not touch what is sent. With
    // the selection empty, delete is turned off and a further press sends nothing.
    request->mailIds = selected_;
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(request));
    selected_.clear();
    isButtonListEnabled();
}

// Sends nothing: ids that are still ticked are simply not acted on.
void MailUiHelper::onFinishClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    screen_.finishEditing();
}
