#pragma once
/// A layer of menu items: a targeted touch delegate at priority -128 that swallows what it
/// claims. It claims a touch only while it and all its ancestors are visible and the touch
/// lands on an item: the first visible, enabled child item whose (0, 0, width, height) holds
/// the touch, in child order. Press selects the item, moving changes the highlight, release
/// unselects and then activates, cancel only unselects. A new menu sits at the window centre.
#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace eng {

class Menu : public Layer {
public:
    enum class State { Waiting, Tracking };
    static constexpr int kPriority = -128;

    static Ptr<Menu> create();
    static Ptr<Menu> create(std::initializer_list<Ptr<MenuItem>> items);
    static Ptr<Menu> create(const std::vector<Ptr<MenuItem>>& items);

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    /// Column layout centred on the menu's origin, first item on top.
    void alignItemsVertically(float padding = 5);
    /// Row layout centred on the origin, first item on the left.
    void alignItemsHorizontally(float padding = 5);
    /// Rows of the given item counts, top row first, each row centred.
    void alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding = 5);
    /// Columns of the given item counts, left column first.
    void alignItemsInRows(const std::vector<int>& itemsPerColumn, float padding = 5);

    State state() const { return state_; }
    MenuItem* selectedItem() const { return selected_.get(); }
    /// The item under a touch, or null.
    virtual MenuItem* itemForTouch(Touch* touch);
    std::string describe() const override { return "Menu"; }

protected:
    Menu();
    bool visibleOnStage() const;
    State state_ = State::Waiting;
    Ptr<MenuItem> selected_;
};

} // namespace eng
