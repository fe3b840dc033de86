/*
 * Implements two radio menus on top of the scrolling menu's touch handling, plus a builder that
 * fills one from a table. RadioGroupMenu claims the touch, moves the highlight on touch down and
 * activates on release unless the touch became a drag. TaskRadioGroupMenu does both on touch down
 * and refuses the touch, so that others can still receive it.
 */
#include "ui/RadioGroupMenu.h"

#include "engine/Touch.h"
#include "ui/Pictures.h"

#include <vector>

namespace {

// Returns owning references, so the items stay alive even if the menu's children change while a
// caller walks the list. Children that are not menu items are left out.
std::vector<eng::Ptr<eng::MenuItem>> itemsOf(const eng::Node& menu) {
    std::vector<eng::Ptr<eng::MenuItem>> items;
    for (const auto& child : menu.children())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child.get())) items.emplace_back(item);
    return items;
}

} // namespace

eng::Ptr<RadioGroupMenu> RadioGroupMenu::node() {
    return eng::Ptr<RadioGroupMenu>::adopt(new RadioGroupMenu());
}

eng::Ptr<RadioGroupMenu>
RadioGroupMenu::menuWithItems(std::initializer_list<eng::MenuItem*> items) {
    return fill(node(), items);
}

eng::Ptr<RadioGroupMenu> RadioGroupMenu::menuWithItem(eng::MenuItem* item) {
    return menuWithItems({item});
}

bool RadioGroupMenu::touchBegan(eng::Touch* touch) {
    eng::Ptr<RadioGroupMenu> self(this);
    if (!beginTouch(touch)) return false;
    eng::MenuItem* item = claimableItem(touch);
    // With no item to claim, the touch is refused and the pressed state is undone, so the menu
    // does not believe a finger is still down.
    if (!item) {
        touchDown_ = false;
        return false;
    }
    trackedTouch_ = touch;
    if (!allowReselect && item->isSelected() && item->tag() == -1) {
        // Claimed but inert: the selected item stays as it is.
        touchDown_ = false;
        state_ = State::Waiting;
        // With no selected item, touchEnded has nothing to highlight or activate when this touch
        // is released.
        selected_ = nullptr;
        return true;
    }
    state_ = State::Tracking;
    for (auto& other : itemsOf(*this)) {
        other->unselected();
        if (!other->isEnabled()) other->setEnabled(false); // shows its disabled picture again
    }
    // The new item is highlighted only after all items were unselected, which leaves one highlight
    // in the group.
    selected_ = item;
    item->selected();
    stopScrolling();
    return true;
}

void RadioGroupMenu::touchEnded(eng::Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    eng::Ptr<RadioGroupMenu> self(this); // the item's action may rebuild or drop the menu
    trackedTouch_ = nullptr;
    touchDown_ = false;
    history_.tagPush(touch);
    state_ = State::Waiting;
    // No highlighted item after an inert touch or a drag that ended on no item.
    if (eng::Ptr<eng::MenuItem> item = selected_) {
        item->selected();
        // A drag leaves the item highlighted but does not run its action.
        if (!moved_) item->activate();
    }
    scrollTouchEndOpr();
}

eng::Ptr<TaskRadioGroupMenu> TaskRadioGroupMenu::node() {
    return eng::Ptr<TaskRadioGroupMenu>::adopt(new TaskRadioGroupMenu());
}

eng::Ptr<TaskRadioGroupMenu>
TaskRadioGroupMenu::menuWithItems(std::initializer_list<eng::MenuItem*> items) {
    return fill(node(), items);
}

eng::Ptr<TaskRadioGroupMenu> TaskRadioGroupMenu::menuWithItem(eng::MenuItem* item) {
    return menuWithItems({item});
}

bool TaskRadioGroupMenu::touchBegan(eng::Touch* touch) {
    eng::Ptr<TaskRadioGroupMenu> self(this);
    if (!beginTouch(touch)) return false;
    touchDown_ = false; // the touch is never kept
    if (clipEnabled_ && !insideClip(touch->location())) return false;
    eng::Ptr<eng::MenuItem> item = itemForTouch(touch);
    if (!item) return false;
    // Disabled items are skipped here, so their disabled look needs no restoring.
    for (auto& other : itemsOf(*this))
        if (other->isEnabled()) other->unselected();
    item->selected();
    item->activate();
    return false;
}

void TaskRadioGroupMenu::touchMoved(eng::Touch* touch) {
    if (!parent()) return;
    state_ = State::Waiting;
    // Moves are handed to the parent when it handles touches itself; a menu without a parent
    // ignores them.
    if (auto* delegate = dynamic_cast<eng::TouchDelegate*>(parent())) delegate->touchMoved(touch);
}

void TaskRadioGroupMenu::touchEnded(eng::Touch*) {
    state_ = State::Waiting;
}

void TaskRadioGroupMenu::touchCancelled(eng::Touch*) {
    state_ = State::Waiting;
}

eng::Ptr<RadioGroupMenu>
createRadioGroupMenuFromTable(std::span<const tagMenuItemCorrespond> rows) {
    auto menu = RadioGroupMenu::node();
    for (const auto& row : rows) {
        auto item = pq::plistItem(row.normal, row.selected, row.disabled, row.callback);
        if (!item) continue;
        menu->addChild(item, 0, row.tag);
    }
    return menu;
}
