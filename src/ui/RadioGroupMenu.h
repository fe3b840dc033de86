#pragma once
/// Radio menus: lists whose touched item stays selected and every other item of the group
/// unselected, for tab rows, option lists and skill slots. `RadioGroupMenu` selects on touch
/// down and activates on release; `TaskRadioGroupMenu` activates at once on touch down and
/// passes the touch on. Tab rows are built from tables of `tagMenuItemCorrespond` rows.
#include "ui/WuiScrollMenu.h"

#include <span>
#include <string_view>

class RadioGroupMenu : public WuiScrollMenu {
public:
    static eng::Ptr<RadioGroupMenu> node();
    static eng::Ptr<RadioGroupMenu> menuWithItems(std::initializer_list<eng::MenuItem*> items);
    static eng::Ptr<RadioGroupMenu> menuWithItem(eng::MenuItem* item);

    /// When false, touching an already selected item of tag -1 does nothing.
    bool allowReselect = false;

    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    std::string describe() const override { return "RadioGroupMenu"; }

protected:
    RadioGroupMenu() = default;
};

/// The task screen's tabs: a tab is selected and activated on touch down, and the touch goes
/// on to whatever lies below.
class TaskRadioGroupMenu : public WuiScrollMenu {
public:
    static eng::Ptr<TaskRadioGroupMenu> node();
    static eng::Ptr<TaskRadioGroupMenu> menuWithItems(std::initializer_list<eng::MenuItem*> items);
    static eng::Ptr<TaskRadioGroupMenu> menuWithItem(eng::MenuItem* item);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    std::string describe() const override { return "TaskRadioGroupMenu"; }

protected:
    TaskRadioGroupMenu() = default;
};

/// One row of a menu-building table: the item's tag, what it does, and its three pictures.
struct tagMenuItemCorrespond {
    int tag = -1;
    eng::MenuItem::Callback callback;
    std::string_view normal, selected, disabled;
};

/// A radio menu of one picture item per row, in order; rows whose item cannot be built are
/// skipped. An empty table gives the empty menu.
eng::Ptr<RadioGroupMenu> createRadioGroupMenuFromTable(std::span<const tagMenuItemCorrespond> rows);
