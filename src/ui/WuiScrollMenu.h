#pragma once
/// The list widget of nearly every screen: a menu whose items are laid out in a column or a row
/// inside a clip rectangle, dragged with a rubber band beyond the ends, flung on release and
/// bounced back, with a scroll bar, a scroll-to-the-end mode for growing lists and selection
/// from code. The first item's position drives a vertical list: every frame the other items
/// are stacked under it.
///
/// An item's action may rebuild or drop the list while it runs; the menu keeps itself and the
/// item alive across the call and works on a snapshot of its children. Removing the highlighted
/// item during a touch clears the highlight.
#include "engine/Menu.h"
#include "ui/zrQoxScroll.h"
#include "ui/zrQoxScrollLine.h"

#include <functional>
#include <initializer_list>

class WuiScrollMenu : public eng::Menu {
public:
    /// The menu's own action of bounce checks after a fling.
    static constexpr int kTimerActionTag = 0x1fff1;
    /// The move run on the first item (fling, bounce, scroll to the end).
    static constexpr int kMoveActionTag = 0x1fff0;
    /// A touch that travels further than this between two events is a drag, not a tap.
    static constexpr float kDragThreshold = 5;
    /// Where a newly added item waits until the list places it.
    static constexpr float kParkedX = 4096;
    /// Longest fling of a list, points.
    static constexpr float kMaxFling = 640;
    static constexpr float kMinMoveTime = 0.5f, kMaxMoveTime = 2;
    enum Direction { kNotAligned = 0, kVertical = 1, kHorizontal = 2 };

    using TouchCallback = std::function<void(eng::Touch* touch)>;

    static eng::Ptr<WuiScrollMenu> node();
    /// A menu of the items up to the first null one.
    static eng::Ptr<WuiScrollMenu> menuWithItems(std::initializer_list<eng::MenuItem*> items);
    static eng::Ptr<WuiScrollMenu> menuWithItem(eng::MenuItem* item);

    // Clip rectangle (the menu's own space) ---------------------------------------------------
    void setClipContentSize(eng::Size size) { clipRect_.size = size; }
    void setClipPosition(eng::Vec2 origin) { clipRect_.origin = origin; }
    void setClipContentSizeInPixels(eng::Size size);
    void setClipPositionInPixels(eng::Vec2 origin);
    eng::Rect getClipRect() const { return clipRect_; }
    eng::Rect getClipRectInPixels() const;
    void setIsEnableClip(bool on) { clipEnabled_ = on; }
    bool isClipEnabled() const { return clipEnabled_; }
    /// The scissor box of the last drawing, in window pixels.
    eng::Rect scissorRect() const { return scissorRect_; }

    // Layout ----------------------------------------------------------------------------------
    void alignItemsVerticallyWithPadding(float gap, bool inClip);
    void alignItemsVertically(bool inClip) { alignItemsVerticallyWithPadding(0, inClip); }
    void alignItemsHorizontallyWithPadding(float gap, bool inClip);
    void alignItemsHorizontally(bool inClip) { alignItemsHorizontallyWithPadding(0, inClip); }
    int direction() const { return direction_; }
    eng::Size itemGap() const { return itemGap_; }

    /// Called with the touch at every touch-began while no other touch is tracked.
    void setTouchCallBackFunc(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void setScrollAutoEnd(bool on) { autoScrollToEnd_ = on; }
    void setManaulScrollOnce() { scrollOnce_ = true; }
    void setReorder() { reorder_ = true; }

    /// Selects and activates the enabled child at the index; every other enabled child is
    /// unselected.
    virtual void setSelect(int index);
    virtual void setSelect(eng::MenuItem* item);
    /// The index of the first child that reports itself selected; -1 when none.
    virtual int getSelect() const;
    /// Back to the start of the list: any fling or bounce stops and the first item stands where
    /// the alignment puts it (the clip's top for a column, its middle for a row), the others
    /// following it.
    virtual void resetStart();

    /// Whether the items with their gaps fill at least the clip height.
    bool scrollCheckMorePage();
    bool isMoreThanOnePage() const { return moreThanOnePage_; }
    /// The per-frame pass of a vertical list: stacks the items under the first one, places the
    /// scroll bar and scrolls to the end when the count changed (with auto-scroll on).
    void scrollItemsOrder(float dt);
    /// Brings the last item's bottom to the clip's bottom (the first item's top to the clip's
    /// top when the items fill less than a page).
    void runScrollToEndAction();
    /// How far a vertical list stands beyond its ends.
    struct Range {
        float overTopOrEnd = 0; // a gap under the last item, or a short list above the top
        float gapAtTop = 0;     // the first item pulled below the clip's top
    };
    Range scrollGetRange();
    /// Bounces the list back when it stands beyond an end.
    void scrollCallBack();

    bool isTouchDown() const { return touchDown_; }
    bool hasMoved() const { return moved_; }
    eng::Touch* trackedTouch() const { return trackedTouch_.get(); }
    zrQoxScrollLine& scrollLine() { return scrollLine_; }

    /// Screens clear it for lists that must not scroll (tab rows).
    bool scrollEnabled = true;

    // Engine overrides --------------------------------------------------------------------------
    using eng::Node::addChild;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    void removeChild(eng::Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(eng::Renderer& renderer, const eng::Transform& parentWorld) override;
    void draw(eng::Renderer& renderer) override;
    std::string describe() const override { return "WuiScrollMenu"; }

protected:
    WuiScrollMenu();
    /// Adds the items up to the first null one (the end of a caller's list).
    template <typename Menu>
    static eng::Ptr<Menu> fill(eng::Ptr<Menu> menu, std::initializer_list<eng::MenuItem*> items) {
        for (eng::MenuItem* item : items) {
            if (!item) break;
            menu->addChild(item);
        }
        return menu;
    }
    /// The begin steps every list shares: the callback, the history and the last point. False
    /// when a touch is tracked already.
    bool beginTouch(eng::Touch* touch);
    /// The item a touch may claim: inside the clip, menu waiting and visible, on an item.
    eng::MenuItem* claimableItem(eng::Touch* touch);
    bool insideClip(eng::Vec2 world) const;
    /// Stops the bounce checks and the first item's move.
    void stopScrolling();
    /// Fling and bounce after a release.
    void scrollTouchEndOpr();
    void moveChildren(eng::Vec2 delta);
    eng::Node* firstItem() const { return childAt(0); }
    static float contentScale();

    eng::Ptr<eng::Touch> trackedTouch_;
    eng::Vec2 lastPoint_;
    int direction_ = kNotAligned;
    zrQoxScroll history_;
    eng::Size itemGap_;
    bool moreThanOnePage_ = false;
    int knownCount_ = 0;
    bool moved_ = false;
    bool autoScrollToEnd_ = false;
    bool touchDown_ = false;
    bool scrollOnce_ = false;
    TouchCallback touchCallback_;
    bool clipEnabled_ = true;
    eng::Rect clipRect_;
    eng::Rect scissorRect_;
    bool reorder_ = false;
    bool offStage_ = true;
    zrQoxScrollLine scrollLine_;
};

/// The rectangle at a node's position with its content size.
eng::Rect WuiScrollMenu_getRect(const eng::Node* node);

/// The chat list: a scroll menu with one more hook that does nothing.
class Chat_ScrollMenu : public WuiScrollMenu {
public:
    static eng::Ptr<Chat_ScrollMenu> node();
    static eng::Ptr<Chat_ScrollMenu> menuWithItems(std::initializer_list<eng::MenuItem*> items);
    static eng::Ptr<Chat_ScrollMenu> menuWithItem(eng::MenuItem* item);
    virtual void Scorll(bool, float) {}
    std::string describe() const override { return "Chat_ScrollMenu"; }

protected:
    Chat_ScrollMenu() = default;
};
