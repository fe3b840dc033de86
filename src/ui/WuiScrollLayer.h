#pragma once
/// Scroll layers: clipped touch layers whose visible children all move together when dragged
/// or flung, with a rubber band and bounce-back at the ends. Unlike the scroll menu they claim
/// any touch that starts inside the clip rectangle, and they move the content through an
/// invisible carrier node: the fling or bounce runs on the carrier and a per-frame timer
/// passes its motion on to the children. Screens add their nodes, set the clip rectangle and
/// call `autoCalContentSize`; subclasses react to taps through the touch callback.
#include "ui/WuiLayer.h"
#include "ui/zrQoxScroll.h"
#include "ui/zrQoxScrollLine.h"

#include <functional>
#include <memory>

namespace pq {

/// What the vertical and the horizontal layer share; they differ in the axis.
class ScrollLayerBase : public WuiLayer {
public:
    using TouchCallback = std::function<void(eng::Touch* touch)>;
    static constexpr float kMaxFling = 10000;
    static constexpr float kMinMoveTime = 0.5f, kMaxFlingTime = 2, kMaxBounceTime = 1;

    ~ScrollLayerBase() override;

    void setClipContentSize(eng::Size size) { clipRect_.size = size; }
    void setClipPosition(eng::Vec2 origin) { clipRect_.origin = origin; }
    void setClipContentSizeInPixels(eng::Size size);
    void setClipPositionInPixels(eng::Vec2 origin);
    eng::Rect getClipRect() const { return clipRect_; }
    eng::Rect getClipRectInPixel() const;
    void setIsEnableClip(bool on) { clipEnabled_ = on; }
    eng::Rect scissorRect() const { return scissorRect_; }

    /// Called with the touch at every touch-began, before anything else.
    virtual void setTouchCallBackFunc(TouchCallback callback) {
        touchCallback_ = std::move(callback);
    }
    /// Puts the content at its start and starts the per-frame timer; call after filling.
    virtual void autoCalContentSize() = 0;
    /// Moves every visible child.
    void setChildOffset(eng::Vec2 offset);
    /// Puts the carrier back at rest, stops its actions and runs `action` on it (none: null).
    void moveNodeRunAction(eng::FiniteTimeAction* action);
    /// Removes every child but the carrier.
    void removeAllChildren(bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) { removeAllChildren(cleanup); }

    /// The union of the visible children's boxes across the clip (the carrier never counts).
    eng::Rect contentRect() const;
    struct Range {
        float gap = 0;        // the content's start edge inside the clip (top, or right)
        float pulledPast = 0; // a gap at the far end, or short content beyond the start edge
    };
    Range scrollGetRange();
    /// Bounces the content back when it stands beyond an end.
    void scrollCallBack();
    /// Passes the carrier's motion of the last frame on to the children.
    void scrollTimer(float dt);

    eng::Touch* trackedTouch() const { return trackedTouch_.get(); }
    eng::Node* moveNode() const { return moveNode_.get(); }
    zrQoxScrollLine& scrollLine() { return *scrollLine_; }
    /// Set when the content was found pulled past its end while the feature guide ran.
    bool endReachedInGuide() const { return endReachedInGuide_; }
    /// The reader of the flag lowers it once it has acted on it.
    void clearEndReachedInGuide() { endReachedInGuide_ = false; }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(eng::Renderer& renderer, const eng::Transform& parentWorld) override;
    void draw(eng::Renderer& renderer) override;

protected:
    enum class Axis { Vertical, Horizontal };
    explicit ScrollLayerBase(Axis axis);
    bool insideClip(eng::Vec2 world) const;
    /// A vector of length d along the axis.
    eng::Vec2 along(float d) const;
    /// Drag distance of one move event.
    float dragDistance(eng::Vec2 gl) const;
    void adjustScrollLine();
    void startTimer();
    /// Runs a release: the fling, if any, with its checks, or one immediate check.
    void runRelease(eng::FiniteTimeAction* fling);

    const Axis axis_;
    zrQoxScroll history_;
    eng::Ptr<eng::Touch> trackedTouch_;
    eng::Vec2 lastPoint_;
    float scaleX_ = 1, scaleY_ = 1;
    TouchCallback touchCallback_;
    bool clipEnabled_ = true;
    eng::Rect clipRect_;
    eng::Rect scissorRect_;
    std::unique_ptr<zrQoxScrollLine> scrollLine_;
    eng::Ptr<eng::Node> moveNode_;
    eng::Vec2 moveNodeLast_;
    bool endReachedInGuide_ = false;
    bool timerWanted_ = false;
};

} // namespace pq

/// The vertical scroll layer.
class WuiScrollLayer : public pq::ScrollLayerBase {
public:
    static eng::Ptr<WuiScrollLayer> node();
    /// Moves the content so that its top meets the clip's top.
    void autoCalContentSize() override;
    std::string describe() const override { return "WuiScrollLayer"; }

protected:
    WuiScrollLayer() : ScrollLayerBase(Axis::Vertical) {}
};

/// The horizontal scroll layer. A drag moves the content twice the finger's distance at
/// content scale 1; its scroll bar is never shown.
class WuiScrollLayerHorizontal : public pq::ScrollLayerBase {
public:
    static eng::Ptr<WuiScrollLayerHorizontal> node();
    /// Moves the content by the start offset.
    void autoCalContentSize() override;
    void setStartOffsetX(int x) { startOffsetX_ = x; }
    int startOffsetX() const { return startOffsetX_; }
    void moveLeft(float, float) {}
    void moveRight(float, float) {}
    void moveFirst(float, float) {}
    std::string describe() const override { return "WuiScrollLayerHorizontal"; }

protected:
    WuiScrollLayerHorizontal() : ScrollLayerBase(Axis::Horizontal) {}
    int startOffsetX_ = 0;
};
