#pragma once
/// The scroll bar of the scrolling widgets: a three-piece bar (top cap, stretched middle, end
/// cap) that shows where the view stands in the content while the player drags, stays while
/// the content still moves after the release and fades out once it has stood still for a
/// moment. The bar is no part of the node tree: its owner draws it by visiting `getLineSprite()`
/// inside its own drawing, and calls `adjust` once a frame and after each drag step.
#include "engine/Node.h"

class zrQoxScrollLine {
public:
    /// Touch states: idle, dragging, released, fading.
    enum State { kIdle = 0, kDragging = 1, kReleased = 2, kFading = 3 };
    static constexpr const char* kTopImage = "gameResources/ui/common/scrollbar_top.png";
    static constexpr const char* kMiddleImage = "gameResources/ui/common/scrollbar_mid.png";
    static constexpr const char* kEndImage = "gameResources/ui/common/scrollbar_end.png";
    /// The content must stand still longer than this before the bar fades.
    static constexpr int kStillMs = 99;
    /// Opacity lost per frame while fading.
    static constexpr int kFadeStep = 25;

    zrQoxScrollLine();
    virtual ~zrQoxScrollLine();
    zrQoxScrollLine(const zrQoxScrollLine&) = delete;
    zrQoxScrollLine& operator=(const zrQoxScrollLine&) = delete;

    /// Places the bar for a view and content rectangle (both in the owner's space) and advances
    /// its fade.
    void adjust(const eng::Rect& view, const eng::Rect& content, eng::Vec2 offset, bool visible);
    void setTouchState(int state) { touchState_ = state; }
    int touchState() const { return touchState_; }
    /// The container of the three pieces, to be visited by the owner.
    eng::Node* getLineSprite() const { return container_.get(); }
    eng::Node* topPiece() const { return top_.get(); }
    eng::Node* middlePiece() const { return middle_.get(); }
    eng::Node* endPiece() const { return end_.get(); }

protected:
    /// Puts the three pieces where the bar belongs.
    virtual void place(const eng::Rect& view, const eng::Rect& content, eng::Vec2 offset);
    /// What the container shows while dragging.
    virtual bool showsWhileDragging(bool visible) const { return visible; }
    void advanceFade(const eng::Rect& content, bool visible);

    eng::Ptr<eng::Node> container_;
    eng::Ptr<eng::Node> top_, middle_, end_;
    int touchState_ = kIdle;
    eng::Vec2 contentOrigin_;
    double lastAdjust_ = 0;
    int stillMs_ = 0;
};

/// The same bar along x for horizontal lists; it is never shown (its caps and container stay
/// hidden), but it keeps the same state.
class zrQoxScrollLineHorizontal : public zrQoxScrollLine {
public:
    zrQoxScrollLineHorizontal();
    void adjust(const eng::Rect& view, const eng::Rect& content, eng::Vec2 offset) {
        zrQoxScrollLine::adjust(view, content, offset, true);
    }

protected:
    void place(const eng::Rect& view, const eng::Rect& content, eng::Vec2 offset) override;
    bool showsWhileDragging(bool) const override { return false; }
};
