#pragma once
/// The camera of a battlefield node: keeps the node's scale between two limits and its position
/// inside a bounding rectangle, so the window never shows anything outside the map, and offers
/// stepwise moves (follow, centre, zoom) that callers repeat every frame until they report
/// arrival. Positions, sizes and distances are in points of the node's parent (the 960 x 640
/// design space) unless said otherwise. UI thread only.
#include "engine/Actions.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <vector>

namespace eng {
class Node;
}

class PanZoomController : public eng::Ref, public eng::TouchDelegate {
public:
    /// Room below the map bottom while the own player drags the battlefield up.
    static constexpr int kBottomExpand = 80;
    /// Scroll points kept for the record of a drag.
    static constexpr size_t kRecordedPoints = 12;

    /// A controller for the node (not retained), handed over autoreleased: the owner keeps it.
    static eng::Ptr<PanZoomController> controllerWithNode(eng::Node* node);
    ~PanZoomController() override;

    virtual eng::Rect getBoundingRect() const;
    virtual void setBoundingRect(eng::Rect rect);
    virtual eng::Rect getWindowRect() const;
    virtual void setWindowRect(eng::Rect rect);
    /// The smallest scale at which the content covers the window.
    virtual float getOptimalZoomOutLimit() const;

    /// The position the node may take for a wanted position; sets `m_isOverBottom`.
    eng::Vec2 boundPos(eng::Vec2 wanted);
    void updatePosition(eng::Vec2 wanted);
    /// Clamps the node's scale into the zoom limits.
    void boundScale();

    // One-finger panning; points are touch locations in the node's space.
    void beginScroll(eng::Vec2 point);
    void moveScroll(eng::Vec2 point);
    void endScroll(eng::Vec2 point);
    void StopScrollUpdate();
    /// Keeps the touch's location (y up) and the scroll time in a ring of the last points.
    void recordScrollPoint(const eng::Touch* touch);

    // Two-finger zoom with raw touch locations.
    void beginZoom(eng::Vec2 p1, eng::Vec2 p2);
    void moveZoom(eng::Vec2 p1, eng::Vec2 p2);
    void endZoom(eng::Vec2 p1, eng::Vec2 p2);

    /// The window centre in the node's space.
    eng::Vec2 getCurScreanCenter() const;
    /// Moves the node by (centre - point) x factor; true when it moved less than 1.5 points.
    bool centerOnPoint(eng::Vec2 point, float factor);
    bool centerOnPoint(eng::Vec2 point) { return centerOnPoint(point, 1.0f); }
    /// Glides the point to the centre with an elastic move of `duration`.
    void centerOnPoint(eng::Vec2 point, float duration, float period);

    /// One frame of a combined zoom and centring move; true once arrived.
    bool zoomToScaleAndPoint(float scale, eng::Vec2 point, float rate);
    bool zoomToScaleAndPoint(float scale, eng::Vec2 point);
    bool zoomToScaleAndPointQuickly(float scale, eng::Vec2 point);

    void zoomOnPoint(eng::Vec2 point, float scale, float duration);
    void zoomInOnPoint(eng::Vec2 point, float duration);
    void zoomOutOnPoint(eng::Vec2 point, float duration);
    void handleDoubleTapAt(eng::Vec2 point);

    void addBottomExpand() { m_bottomExpand = kBottomExpand; }
    void resetBottomExpand() { m_bottomExpand = 0; }

    /// Registers as a targeted touch delegate (the controller's own touch handling).
    void enableWithTouchPriority(int priority, bool swallow);
    void disable();

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    /// Whether the scroll clock runs (between a scroll's begin and end).
    bool isScrolling() const { return m_scrolling; }
    size_t recordedPointCount() const { return m_recorded.size(); }

    eng::Node* m_node = nullptr;
    eng::Vec2 m_boundTopRight;
    eng::Vec2 m_boundBottomLeft;
    eng::Vec2 m_windowTopRight{960, 640};
    eng::Vec2 m_windowBottomLeft{0, 0};
    bool m_centerOnPinch = true;
    float m_zoomRate = 0.005f;
    float m_zoomInLimit = 1.0f;
    float m_zoomOutLimit = 0.5f;
    float m_scrollRate = 0.4f;
    float m_pinchDamping = 0.9f;
    float m_pinchDistanceThreshold = 3.0f;
    float m_doubleTapZoomDuration = 0.2f;
    eng::Vec2 m_scrollStart;
    float m_pinchStartDistance = 0;
    float m_pinchStartScale = 1;
    std::vector<eng::Ptr<eng::Touch>> m_ownTouches;
    int m_bottomExpand = 0;
    bool m_isOverBottom = false;

private:
    explicit PanZoomController(eng::Node* node);
    void scrollClock(float dt);
    void endOwnTouch(eng::Touch* touch);

    struct RecordedPoint {
        eng::Vec2 point;
        float time = 0;
    };
    std::vector<RecordedPoint> m_recorded;
    float m_scrollTime = 0;
    bool m_scrolling = false;
    bool m_touchRegistered = false;
};

/// The timed scale the controller runs for zooming on a point: the node scales, and at the end
/// the point is brought to the window centre.
class PanZoomControllerScale : public eng::ScaleTo {
public:
    static eng::Ptr<PanZoomControllerScale>
    actionWithDuration(float duration, float scale, PanZoomController* controller, eng::Vec2 point);
    void update(float t) override;

private:
    PanZoomControllerScale(float duration, float scale, PanZoomController* controller,
                           eng::Vec2 point)
        : eng::ScaleTo(duration, scale, scale), m_controller(controller), m_point(point) {}
    // Held, so that a controller dropped while its zoom runs stays valid to the zoom's end.
    eng::Ptr<PanZoomController> m_controller;
    eng::Vec2 m_point;
};
