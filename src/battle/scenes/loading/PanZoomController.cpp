/*
 * Pans and zooms a node under a window by touch or by code, keeping the map's bounds over the
 * window. One finger scrolls, two pinch, and the list of held touches decides which applies.
 * Movement passes through boundPos, which limits a wanted position for the node's current scale,
 * so the scale has to be set before the position. Positions and bounds are in pixels, while touch
 * points and centring targets are in the node's own space. Timed zooms run as an action that calls
 * back into the controller on each step.
 */
#include "battle/scenes/loading/PanZoomController.h"

#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace {

const eng::TimerKey kScrollClock = eng::TimerKey::named("PanZoomController.scroll");

eng::Vec2 midpoint(eng::Vec2 a, eng::Vec2 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

float distance(eng::Vec2 a, eng::Vec2 b) {
    return (a - b).length();
}

eng::Scheduler& scheduler() {
    return eng::Director::instance().scheduler();
}

} // namespace

eng::Ptr<PanZoomController> PanZoomController::controllerWithNode(eng::Node* node) {
    return eng::Ptr<PanZoomController>::adopt(new PanZoomController(node));
}

PanZoomController::PanZoomController(eng::Node* node) : m_node(node) {
    if (node) {
        eng::Size size = node->contentSizeInPixels();
        // The bounds start as the node's whole content; setBoundingRect can narrow them.
        m_boundTopRight = eng::Vec2(size.width, size.height);
    }
}

PanZoomController::~PanZoomController() {
    // The scroll clock's callback captures this controller, so it has to be unscheduled before the
    // object goes away.
    StopScrollUpdate();
    // A controller that dies registered would leave the dispatcher a dangling delegate.
    if (m_touchRegistered && eng::Director::alive()) disable();
    m_ownTouches.clear();
}

eng::Rect PanZoomController::getBoundingRect() const {
    return eng::Rect(m_boundBottomLeft, eng::Size(m_boundTopRight.x - m_boundBottomLeft.x,
                                                  m_boundTopRight.y - m_boundBottomLeft.y));
}

void PanZoomController::setBoundingRect(eng::Rect rect) {
    m_boundBottomLeft = rect.origin;
    m_boundTopRight = eng::Vec2(rect.maxX(), rect.maxY());
}

eng::Rect PanZoomController::getWindowRect() const {
    return eng::Rect(m_windowBottomLeft, eng::Size(m_windowTopRight.x - m_windowBottomLeft.x,
                                                   m_windowTopRight.y - m_windowBottomLeft.y));
}

void PanZoomController::setWindowRect(eng::Rect rect) {
    m_windowBottomLeft = rect.origin;
    m_windowTopRight = eng::Vec2(rect.maxX(), rect.maxY());
}

// The larger ratio is the smallest scale at which the bounds still cover the window both ways. For
// a window of 960 x 640 and bounds of 1920 x 960 the ratios are 0.5 and 0.67, and 0.67 is
// returned. An empty side counts as 1. The limit is only computed here, not applied.
float PanZoomController::getOptimalZoomOutLimit() const {
    eng::Rect bound = getBoundingRect(), window = getWindowRect();
    float x = bound.size.width != 0 ? window.size.width / bound.size.width : 1.0f;
    float y = bound.size.height != 0 ? window.size.height / bound.size.height : 1.0f;
    return std::max(x, y);
}

eng::Vec2 PanZoomController::boundPos(eng::Vec2 wanted) {
    if (!m_node) return wanted;
    float s = m_node->scale();
    eng::Size size = m_node->contentSizeInPixels();
    eng::Vec2 anchor = m_node->anchorPoint();
    // Scaling about the anchor shifts the lower-left corner by this much.
    eng::Vec2 shift(size.width * anchor.x * (1 - s), size.height * anchor.y * (1 - s));

    // The upper limits put the map's lower left edge on the window's, the lower limits its upper
    // right edge. Bounds 0 to 2000, window 0 to 960, scale 0.5 and anchor 0.5 give a shift of 500,
    // so x may run from -540 to -500.
    float maxX = m_boundBottomLeft.x * s + m_windowBottomLeft.x - shift.x;
    float minX = -(m_boundTopRight.x * s - m_windowTopRight.x + shift.x);
    float maxY = m_boundBottomLeft.y * s + m_windowBottomLeft.y - shift.y;
    float minY = -(m_boundTopRight.y * s - m_windowTopRight.y + shift.y);

    // The flag is taken before the limit is widened: it tells that the wanted position lies in or
    // past the extra strip below the map. Each call sets it anew, even when the position is only
    // being computed.
    m_isOverBottom = m_bottomExpand != 0 && wanted.y > maxY;
    maxY += static_cast<float>(m_bottomExpand);

    // The upper limit first: a map narrower than the window ends on its lower limit.
    if (wanted.x > maxX)
        wanted.x = maxX;
    else if (wanted.x < minX)
        wanted.x = minX;
    if (wanted.y > maxY)
        wanted.y = maxY;
    else if (wanted.y < minY)
        wanted.y = minY;
    return wanted;
}

void PanZoomController::updatePosition(eng::Vec2 wanted) {
    if (!m_node) return;
    m_node->setPositionInPixels(boundPos(wanted));
}

void PanZoomController::boundScale() {
    if (!m_node) return;
    float s = m_node->scale();
    if (s > m_zoomInLimit)
        m_node->setScale(m_zoomInLimit);
    else if (s < m_zoomOutLimit)
        m_node->setScale(m_zoomOutLimit);
}

// The clock restarts at zero with each scroll, so recorded times count from the start of the
// current one.
void PanZoomController::beginScroll(eng::Vec2 point) {
    m_recorded.clear();
    m_scrollTime = 0;
    m_scrolling = true;
    scheduler().schedule(
        this, kScrollClock, [this](float dt) { scrollClock(dt); }, 0);
    m_scrollStart = point;
}

void PanZoomController::scrollClock(float dt) {
    m_scrollTime += dt;
}

void PanZoomController::moveScroll(eng::Vec2 point) {
    if (!m_node) return;
    // The scale turns the distance from the node's space into its parent's. At a rate of 0.1 and a
    // scale of 0.5, a gap of 100 moves the node by 5 and leaves a gap of 90.
    float s = m_node->scale();
    // The start stays, and the point is in the moving node's space: with the finger still,
    // each step covers the same share of what is left, so the node eases after the finger.
    updatePosition(m_node->positionInPixels() + (point - m_scrollStart) * (m_scrollRate * s));
}

void PanZoomController::endScroll(eng::Vec2 point) {
    (void)point;
    // The scheduler is reached through the director, which may already be gone at shutdown. The
    // m_scrolling test makes repeated calls harmless.
    if (m_scrolling && eng::Director::alive()) scheduler().unschedule(this, kScrollClock);
    m_scrolling = false;
}

void PanZoomController::StopScrollUpdate() {
    m_recorded.clear();
    endScroll(eng::Vec2());
}

void PanZoomController::recordScrollPoint(const eng::Touch* touch) {
    if (!touch) return;
    // The oldest point is dropped once the list is full, so the latest kRecordedPoints remain,
    // oldest first.
    if (m_recorded.size() == kRecordedPoints) m_recorded.erase(m_recorded.begin());
    m_recorded.push_back({touch->location(), m_scrollTime});
}

void PanZoomController::beginZoom(eng::Vec2 p1, eng::Vec2 p2) {
    m_pinchStartDistance = distance(p1, p2);
    m_pinchStartScale = m_node ? m_node->scale() : 1.0f;
    if (m_node) {
        // The touches come in view coordinates, so their midpoint is converted before it can be
        // taken into the node's space.
        eng::Vec2 mid = eng::Director::instance().convertToGL(midpoint(p1, p2));
        m_scrollStart = m_node->convertToNodeSpace(mid);
    }
}

void PanZoomController::moveZoom(eng::Vec2 p1, eng::Vec2 p2) {
    if (!m_node) return;
    float d = distance(p1, p2) - m_pinchStartDistance;
    if (std::fabs(d) < m_pinchDistanceThreshold) return;
    // The scale is worked out from the one at the start of the pinch, not from the last step, so
    // small errors do not add up. Changes in distance below the threshold leave the scale alone.
    float scale = m_pinchStartScale + d * m_zoomRate * m_pinchDamping;
    // std::clamp needs an upper limit no smaller than the lower one; if the two limits cross, the
    // zoom-out limit wins.
    m_node->setScale(std::clamp(scale, m_zoomOutLimit, std::max(m_zoomOutLimit, m_zoomInLimit)));
    if (m_centerOnPinch)
        centerOnPoint(getCurScreanCenter(), m_scrollRate);
    else
        updatePosition(m_node->positionInPixels());
}

void PanZoomController::endZoom(eng::Vec2 p1, eng::Vec2 p2) {
    (void)p1;
    (void)p2;
}

eng::Vec2 PanZoomController::getCurScreanCenter() const {
    eng::Vec2 centre = midpoint(m_windowBottomLeft, m_windowTopRight);
    return m_node ? m_node->parentToNodeTransform().apply(centre) : centre;
}

// Moves one step, `factor` times the offset between the window's centre and the point, and is
// meant to be called repeatedly. True means that this step moved the node by less than 1.5 pixels,
// which also happens when the bounds hold it back.
bool PanZoomController::centerOnPoint(eng::Vec2 point, float factor) {
    if (!m_node) return true;
    boundScale();
    eng::Vec2 before = m_node->positionInPixels();
    updatePosition(before + (getCurScreanCenter() - point) * factor);
    return distance(before, m_node->positionInPixels()) < 1.5f;
}

void PanZoomController::centerOnPoint(eng::Vec2 point, float duration, float period) {
    if (!m_node) return;
    boundScale();
    eng::Vec2 centre = m_node->convertToNodeSpace(midpoint(m_windowBottomLeft, m_windowTopRight));
    eng::Vec2 target = boundPos(m_node->positionInPixels() + centre - point);
    float csf = eng::Director::instance().contentScaleFactor();
    // MoveTo works in points while boundPos gives pixels. Only the end of the move is bounded; the
    // elastic ease may swing past it on the way.
    target = eng::Vec2(target.x / csf, target.y / csf);
    m_node->runAction(eng::easeElasticOut(eng::MoveTo::create(duration, target), period));
}

// One step towards a scale and a point, to be repeated until it returns true. centerOnPoint clamps
// the scale to the zoom limits, so a target that lies 0.1 or more outside them never counts as
// reached. Without a node the answer stays false.
bool PanZoomController::zoomToScaleAndPoint(float scale, eng::Vec2 point, float rate) {
    if (!m_node) return false;
    float s = m_node->scale();
    m_node->setScale(s + 2 * rate * (scale - s));
    bool arrived = centerOnPoint(point, 5 * rate);
    return arrived && std::fabs(m_node->scale() - scale) < 0.1f;
}

bool PanZoomController::zoomToScaleAndPoint(float scale, eng::Vec2 point) {
    if (!m_node) return false;
    float s = m_node->scale();
    // Each call covers 2.5% of what is left: from 1 towards 2 the first gives 1.025, and the scale
    // comes within 0.1 after 91 calls.
    m_node->setScale(s + 0.025f * (scale - s));
    bool arrived = centerOnPoint(point, 0.1f);
    return arrived && std::fabs(m_node->scale() - scale) < 0.1f;
}

bool PanZoomController::zoomToScaleAndPointQuickly(float scale, eng::Vec2 point) {
    if (!m_node) return false;
    float s = m_node->scale();
    // Twice the step of the slower version, so the same way from 1 to 2 takes 45 calls.
    m_node->setScale(s + 0.05f * (scale - s));
    bool arrived = centerOnPoint(point, 0.2f);
    return arrived && std::fabs(m_node->scale() - scale) < 0.1f;
}

void PanZoomController::zoomOnPoint(eng::Vec2 point, float scale, float duration) {
    if (!m_node) return;
    m_node->runAction(PanZoomControllerScale::actionWithDuration(duration, scale, this, point));
}

void PanZoomController::zoomInOnPoint(eng::Vec2 point, float duration) {
    zoomOnPoint(point, m_zoomInLimit, duration);
}

void PanZoomController::zoomOutOnPoint(eng::Vec2 point, float duration) {
    zoomOnPoint(point, m_zoomOutLimit, duration);
}

void PanZoomController::handleDoubleTapAt(eng::Vec2 point) {
    if (!m_node) return;
    // With limits of 0.5 and 1.5 the middle is 1: a scale of 0.8 zooms in to 1.5, while exactly 1
    // zooms out to 0.5.
    float middle = m_zoomOutLimit + (m_zoomInLimit - m_zoomOutLimit) / 2;
    if (m_node->scale() < middle)
        zoomInOnPoint(point, m_doubleTapZoomDuration);
    else
        zoomOutOnPoint(point, m_doubleTapZoomDuration);
}

void PanZoomController::enableWithTouchPriority(int priority, bool swallow) {
    eng::TouchDispatcher& touches = eng::Director::instance().touchDispatcher();
    // An earlier registration is removed first, so enabling again changes the priority and does
    // not register the controller twice.
    if (m_touchRegistered) touches.removeDelegate(this);
    touches.addTargetedDelegate(this, priority, swallow);
    m_touchRegistered = true;
}

void PanZoomController::disable() {
    if (m_touchRegistered) eng::Director::instance().touchDispatcher().removeDelegate(this);
    m_touchRegistered = false;
}

bool PanZoomController::touchBegan(eng::Touch* touch) {
    m_ownTouches.push_back(touch);
    if (m_ownTouches.size() < 2) {
        recordScrollPoint(touch);
        if (m_node) beginScroll(m_node->convertTouchToNodeSpace(touch));
    } else if (m_ownTouches.size() == 2) {
        // The second finger turns the scroll into a pinch, so the scroll clock stops before the
        // pinch records its starting distance and scale. A third finger is only added to the list,
        // and moves are then ignored.
        endScroll(eng::Vec2());
        beginZoom(m_ownTouches[0]->locationInView(), m_ownTouches[1]->locationInView());
    }
    return true;
}

void PanZoomController::touchMoved(eng::Touch* touch) {
    if (m_ownTouches.size() < 2) {
        recordScrollPoint(touch);
        if (m_node) moveScroll(m_node->convertTouchToNodeSpace(touch));
    } else if (m_ownTouches.size() == 2) {
        moveZoom(m_ownTouches[0]->locationInView(), m_ownTouches[1]->locationInView());
    }
}

void PanZoomController::touchEnded(eng::Touch* touch) {
    endOwnTouch(touch);
}

void PanZoomController::touchCancelled(eng::Touch* touch) {
    endOwnTouch(touch);
}

void PanZoomController::endOwnTouch(eng::Touch* touch) {
    if (m_ownTouches.size() < 2) {
        recordScrollPoint(touch);
        endScroll(m_node ? m_node->convertTouchToNodeSpace(touch) : eng::Vec2());
    } else if (m_ownTouches.size() == 2) {
        endZoom(m_ownTouches[0]->locationInView(), m_ownTouches[1]->locationInView());
        // The finger that stays down starts a new scroll from where it is now, so the map does not
        // jump when the pinch ends.
        eng::Touch* other = m_ownTouches[0].get() == touch ? m_ownTouches[1] : m_ownTouches[0];
        if (m_node) beginScroll(m_node->convertTouchToNodeSpace(other));
    }
    // The list is emptied last, since `other` is borrowed from it. With no entries left, moves of
    // the remaining finger count as one-finger scrolling.
    m_ownTouches.clear();
}

eng::Ptr<PanZoomControllerScale>
PanZoomControllerScale::actionWithDuration(float duration, float scale,
                                           PanZoomController* controller, eng::Vec2 point) {
    return eng::Ptr<PanZoomControllerScale>::adopt(
        new PanZoomControllerScale(duration, scale, controller, point));
}

void PanZoomControllerScale::update(float t) {
    // The scale is set first, because centerOnPoint limits both the scale and the position by the
    // value it finds on the node.
    eng::ScaleTo::update(t);
    if (!m_controller) return;
    // While it runs only the scale changes (re-bounded); at the end the point comes to the
    // centre.
    if (t < 1)
        m_controller->centerOnPoint(m_point, 0.0f);
    else
        m_controller->centerOnPoint(m_point);
}
