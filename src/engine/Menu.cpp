/*
 * Turns touches into item highlights and activations, and lays items out around the menu's origin.
 * A touch moves the state from Waiting to Tracking in touchBegan, touchMoved keeps selected_ on
 * the item under the finger, and touchEnded or touchCancelled returns to Waiting. The touch
 * methods other than touchBegan do nothing unless a touch is being tracked. The align methods
 * place children by their order, taking them to be anchored at their centres, as MenuItem's
 * constructor sets them.
 */
#include "engine/Menu.h"

#include "engine/Director.h"

#include <algorithm>

namespace eng {

Menu::Menu() {
    // Set directly, since the menu is not on stage yet; Layer::onEnter makes the registration.
    touchEnabled_ = true;
    Size win = Director::instance().winSize();
    position_ = Vec2(win.width / 2, win.height / 2);
}

Ptr<Menu> Menu::create() {
    return Ptr<Menu>::adopt(new Menu());
}

Ptr<Menu> Menu::create(std::initializer_list<Ptr<MenuItem>> items) {
    return create(std::vector<Ptr<MenuItem>>(items));
}

Ptr<Menu> Menu::create(const std::vector<Ptr<MenuItem>>& items) {
    Ptr<Menu> menu = create();
    for (auto& item : items)
        if (item) menu->addChild(item);
    return menu;
}

void Menu::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addTargetedDelegate(this, kPriority, true);
}

bool Menu::visibleOnStage() const {
    // A hidden ancestor hides the menu without changing the menu's own flag, so the whole parent
    // chain is checked.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    Vec2 world = touch->location();
    for (auto& child : children_) {
        // Children that are not menu items, such as decorations, are passed over and cannot take
        // the touch.
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The touch is converted into the item's own space, so the item's position and scale are
        // accounted for before the test.
        if (item->rect().contains(item->convertToNodeSpace(world))) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // While one touch is tracked a second one is refused, so two fingers cannot press two items.
    if (state_ != State::Waiting || !visibleOnStage()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selected_ = item;
    state_ = State::Tracking;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (state_ != State::Tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    // Becomes null when the finger slides off the items. Tracking goes on, so sliding back
    // highlights again, while a release outside activates nothing.
    selected_ = item;
    if (selected_) selected_->selected();
}

void Menu::touchEnded(Touch* touch) {
    (void)touch;
    if (state_ != State::Tracking) return;
    // Back to Waiting before the callback runs: if the callback takes the menu off stage, onExit
    // finds no press to undo.
    state_ = State::Waiting;
    // The callback may drop the last outside reference to the menu or change selected_, so both
    // the menu and the item are held until the end.
    Ptr<Menu> self(this);
    Ptr<MenuItem> item = selected_;
    if (item) {
        // Unselecting comes first, so the item is back in its resting look before the callback can
        // disable or replace it.
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    (void)touch;
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    if (selected_) selected_->unselected();
}

void Menu::onExit() {
    // A menu removed in mid-press would otherwise stay in Tracking and refuse every touch after
    // entering again.
    if (state_ == State::Tracking) {
        if (selected_) selected_->unselected();
        state_ = State::Waiting;
    }
    Layer::onExit();
}

namespace {
float itemHeight(const Node* n) {
    return n->contentSize().height * n->scaleY();
}
float itemWidth(const Node* n) {
    return n->contentSize().width * n->scaleX();
}
} // namespace

void Menu::alignItemsVertically(float padding) {
    // Starting at -padding leaves one gap fewer than there are items. Two items of height 40 with
    // padding 5 give 85, so y starts at 42.5 and the centres land at 22.5 and -22.5.
    float height = -padding;
    for (auto& c : children_)
        height += itemHeight(c) + padding;
    float y = height / 2;
    for (auto& c : children_) {
        c->setPosition(Vec2(0, y - itemHeight(c) / 2));
        y -= itemHeight(c) + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // The same sum as in alignItemsVertically, but running from the negative half upwards, as x
    // grows to the right.
    float width = -padding;
    for (auto& c : children_)
        width += itemWidth(c) + padding;
    float x = -width / 2;
    for (auto& c : children_) {
        c->setPosition(Vec2(x + itemWidth(c) / 2, 0));
        x += itemWidth(c) + padding;
    }
}

void Menu::alignItemsInColumns(const std::vector<int>& rows, float padding) {
    // Height of each row: its tallest item.
    std::vector<float> rowHeights;
    size_t index = 0;
    for (int count : rows) {
        float h = 0;
        // The index runs on from row to row and stops at the last child, so counts may add up to
        // more than there are items. Items beyond the counts keep their position.
        for (int k = 0; k < count && index < children_.size(); ++k, ++index)
            h = std::max(h, itemHeight(children_[index]));
        rowHeights.push_back(h);
    }
    float total = -padding;
    for (float h : rowHeights)
        total += h + padding;
    float top = total / 2;
    index = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        int count = rows[r];
        // Splitting the width into count + 1 cells leaves equal margins at both sides. With a
        // width of 480 and three items, cell is 120 and x becomes -120, 0 and 120 after half the
        // width is taken off.
        float cell = Director::instance().winSize().width / float(count + 1);
        float y = top - rowHeights[r] / 2;
        for (int k = 0; k < count && index < children_.size(); ++k, ++index)
            children_[index]->setPosition(
                Vec2(cell * float(k + 1) - Director::instance().winSize().width / 2, y));
        top -= rowHeights[r] + padding;
    }
}

// alignItemsInColumns with the axes swapped: the widest item sets a column's width, and the
// window's height is divided among its items.
void Menu::alignItemsInRows(const std::vector<int>& columns, float padding) {
    std::vector<float> widths;
    size_t index = 0;
    for (int count : columns) {
        float w = 0;
        for (int k = 0; k < count && index < children_.size(); ++k, ++index)
            w = std::max(w, itemWidth(children_[index]));
        widths.push_back(w);
    }
    float total = -padding;
    for (float w : widths)
        total += w + padding;
    float left = -total / 2;
    index = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        int count = columns[c];
        float cell = Director::instance().winSize().height / float(count + 1);
        float x = left + widths[c] / 2;
        // y is counted down from the top edge, so the first item is uppermost: height 320 with
        // three items gives 80, 0 and -80.
        for (int k = 0; k < count && index < children_.size(); ++k, ++index)
            children_[index]->setPosition(
                Vec2(x, Director::instance().winSize().height / 2 - cell * float(k + 1)));
        left += widths[c] + padding;
    }
}

} // namespace eng
