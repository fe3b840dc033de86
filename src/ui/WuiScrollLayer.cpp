/*
 * Turns touches into motion of the visible children in two ways. A drag shifts them directly in
 * touchMoved; a release runs a fling or bounce on the invisible carrier, and scrollTimer copies
 * the carrier's movement to them frame by frame. Checks spread over the fling measure the content
 * against the clip and replace the fling with a bounce once an end is passed. One touch is tracked
 * at a time, and a new one stops whatever the carrier is running. The clip rectangle and the
 * children must be in place before autoCalContentSize, which starts the timer.
 */
#include "ui/WuiScrollLayer.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/InstantActions.h"
#include "engine/Touch.h"
#include "ui/ClipPixels.h"
#include "ui/UiState.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

/// Checks run through the time of a fling.
constexpr int kFlingChecks = 100;
/// The carrier's motion reaches the children in float steps, which leave a little dust at the
/// end of a bounce; less than this is no gap.
constexpr float kDust = 0.001f;

float beyond(float d) {
    return d > kDust ? d : 0;
}

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

} // namespace

ScrollLayerBase::ScrollLayerBase(Axis axis) : axis_(axis) {
    setIsTouchEnabled(true, false);
    const eng::Size window = eng::Director::instance().winSizeInPixels();
    scaleX_ = window.width / eng::Renderer::kDesignWidth;
    scaleY_ = window.height / eng::Renderer::kDesignHeight;
    if (axis == Axis::Vertical)
        scrollLine_ = std::make_unique<zrQoxScrollLine>();
    else
        scrollLine_ = std::make_unique<zrQoxScrollLineHorizontal>();
    moveNode_ = eng::Node::create();
    moveNode_->setPosition(0, 0);
    // Being hidden keeps the carrier out of setChildOffset and contentRect, which skip invisible
    // children; shown, it would be shifted with the content and counted in its size.
    moveNode_->setVisible(false);
    addChild(moveNode_);
}

ScrollLayerBase::~ScrollLayerBase() = default;

void ScrollLayerBase::setClipContentSizeInPixels(eng::Size size) {
    clipRect_.size = pq::pixelsToPoints(size);
}

void ScrollLayerBase::setClipPositionInPixels(eng::Vec2 origin) {
    clipRect_.origin = pq::pixelsToPoints(origin);
}

eng::Rect ScrollLayerBase::getClipRectInPixel() const {
    return pq::pointsToPixels(clipRect_);
}

eng::Vec2 ScrollLayerBase::along(float d) const {
    return axis_ == Axis::Vertical ? eng::Vec2(0, d) : eng::Vec2(d, 0);
}

void ScrollLayerBase::setChildOffset(eng::Vec2 offset) {
    for (auto& child : children_)
        if (child->isVisible()) child->setPosition(child->position() + offset);
}

void ScrollLayerBase::moveNodeRunAction(eng::FiniteTimeAction* action) {
    moveNode_->setPosition(0, 0);
    // Reset together with the position; a stale value would make the next step of scrollTimer jump
    // by the old distance.
    moveNodeLast_ = eng::Vec2();
    moveNode_->stopAllActions();
    if (action) moveNode_->runAction(action);
}

void ScrollLayerBase::removeAllChildren(bool cleanup) {
    eng::Ptr<eng::Node> carrier = moveNode_;
    WuiLayer::removeAllChildren(cleanup);
    // The base removes the carrier as well; it goes back in because every fling and bounce runs on
    // it.
    addChild(carrier);
}

// Measures along the axis only; across it the clip's own extent is returned. With no visible child
// the measured edges are zero.
eng::Rect ScrollLayerBase::contentRect() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (auto& child : children_) {
        if (!child->isVisible()) continue;
        const eng::Rect box = child->boundingBox();
        if (!any) {
            minX = box.minX(), minY = box.minY(), maxX = box.maxX(), maxY = box.maxY();
            any = true;
            continue;
        }
        minX = std::min(minX, box.minX());
        minY = std::min(minY, box.minY());
        maxX = std::max(maxX, box.maxX());
        maxY = std::max(maxY, box.maxY());
    }
    if (axis_ == Axis::Vertical)
        return eng::Rect(clipRect_.minX(), minY, clipRect_.size.width, maxY - minY);
    return eng::Rect(minX, clipRect_.minY(), maxX - minX, clipRect_.size.height);
}

// At most one of the two values is non-zero. With a clip from 0 to 400, content from 50 to 650
// gives pulledPast 50, and content from -300 to 350 gives gap 50. Content no longer than the clip
// is held at the start edge, so a piece 100 high at 350 to 450 gives pulledPast 50.
ScrollLayerBase::Range ScrollLayerBase::scrollGetRange() {
    const eng::Rect c = contentRect();
    const eng::Rect& k = clipRect_;
    Range range;
    if (axis_ == Axis::Vertical) {
        range.gap = beyond(k.maxY() - c.maxY());
        if (c.size.height > k.size.height)
            range.pulledPast = beyond(c.minY() - k.minY());
        else
            range.pulledPast = beyond(c.maxY() - k.maxY());
        // The feature guide waits for the player to reach the end of the list.
        if (range.pulledPast > 0 && pq::ui::guideRunning()) endReachedInGuide_ = true;
    } else {
        range.gap = beyond(k.maxX() - c.maxX());
        if (c.size.width > k.size.width)
            range.pulledPast = beyond(c.minX() - k.minX());
        else
            range.pulledPast = beyond(c.maxX() - k.maxX());
    }
    return range;
}

void ScrollLayerBase::scrollCallBack() {
    const Range range = scrollGetRange();
    if (range.gap == 0 && range.pulledPast == 0) return;
    // pulledPast is taken back against the axis and a gap is closed along it, so 50 pulled past
    // gives -50.
    const float d = range.pulledPast != 0 ? -range.pulledPast : range.gap;
    // Running it stops everything on the carrier: the rest of a fling and its checks.
    auto bounce = eng::easeExponentialOut(
        eng::MoveBy::create(zrQoxScroll::disNeedTime(d, kMinMoveTime, kMaxBounceTime), along(d)));
    moveNodeRunAction(bounce);
}

void ScrollLayerBase::scrollTimer(float) {
    const eng::Vec2 p = moveNode_->position();
    // A resting carrier stands at zero. While an action runs, its position is the whole way so
    // far, so positions of 30 and then 50 give steps of 30 and 20.
    if (p != eng::Vec2()) {
        eng::Vec2 step = p - moveNodeLast_;
        if (axis_ == Axis::Horizontal) step.y = 0;
        setChildOffset(step);
        moveNodeLast_ = p;
        // The carrier's move goes on from its own start, so the next frame still gives the
        // right step.
        moveNode_->setPosition(0, 0);
    }
    adjustScrollLine();
}

void ScrollLayerBase::adjustScrollLine() {
    scrollLine_->adjust(clipRect_, contentRect(), eng::Vec2(), true);
}

void ScrollLayerBase::startTimer() {
    // Remembered so that onEnter can schedule the timer again.
    timerWanted_ = true;
    schedule(&ScrollLayerBase::scrollTimer);
}

bool ScrollLayerBase::insideClip(eng::Vec2 world) const {
    return clipRect_.contains(convertToNodeSpace(world));
}

float ScrollLayerBase::dragDistance(eng::Vec2 gl) const {
    if (axis_ == Axis::Vertical) return gl.y - lastPoint_.y;
    // A finger move of 10 gives 20 at content scale 1 and 10 at content scale 2.
    return (gl.x - lastPoint_.x) * 2 / contentScale();
}

bool ScrollLayerBase::touchBegan(eng::Touch* touch) {
    eng::Ptr<ScrollLayerBase> self(this); // the callback may drop the layer
    if (touchCallback_) touchCallback_(touch);
    // A touch that began before the application was paused never ends: forget it.
    if (axis_ == Axis::Vertical && WKVT_GLOBAL.returnedFromBackground) {
        WKVT_GLOBAL.returnedFromBackground = false;
        trackedTouch_ = nullptr;
    }
    if (trackedTouch_) return false;
    // Stops a running fling or bounce, so it cannot work against the drag.
    moveNodeRunAction(nullptr);
    history_.tagStart(touch);
    trackedTouch_ = touch;
    lastPoint_ = touch->location();
    if (insideClip(lastPoint_)) return true;
    trackedTouch_ = nullptr;
    return WuiLayer::touchBegan(touch);
}

void ScrollLayerBase::touchMoved(eng::Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    history_.tagPush(touch);
    const eng::Vec2 gl = touch->location();
    // lastPoint_ is not updated outside the clip, so on return the content catches up in one step:
    // out at 100 and back in at 160 moves a vertical layer by 60 while it is within its range.
    if (!insideClip(gl)) return;
    float d = dragDistance(gl);
    const Range range = scrollGetRange();
    if (range.gap != 0 || range.pulledPast != 0) d *= 0.5f; // rubber band
    setChildOffset(along(d));
    adjustScrollLine();
    scrollLine_->setTouchState(zrQoxScrollLine::kDragging);
    lastPoint_ = gl;
}

void ScrollLayerBase::runRelease(eng::FiniteTimeAction* fling) {
    eng::Ptr<eng::FiniteTimeAction> run;
    auto check = [this] { return eng::CallFunc::create([this] { scrollCallBack(); }); };
    if (fling) {
        const float duration = fling->duration();
        eng::ActionList branches;
        branches.reserve(kFlingChecks);
        branches.push_back(eng::Sequence::create({fling, check()}));
        // For a fling of 2 seconds the checks come every 0.02 seconds; the first that finds the
        // content beyond an end bounces it, which ends the fling and the remaining checks.
        for (int i = 1; i < kFlingChecks; ++i)
            branches.push_back(eng::Sequence::create(
                {eng::DelayTime::create(float(i) * duration / kFlingChecks), check()}));
        run = eng::Spawn::create(std::move(branches));
    } else {
        // Without a fling a single check brings back content that was dragged beyond an end.
        run = check();
    }
    moveNodeRunAction(run);
    scrollLine_->setTouchState(zrQoxScrollLine::kReleased);
}

void ScrollLayerBase::touchEnded(eng::Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    history_.tagPush(touch);
    trackedTouch_ = nullptr;
    eng::Ptr<eng::FiniteTimeAction> fling =
        axis_ == Axis::Vertical
            ? history_.tagEnd(kMaxFling, kMaxFling, 20, kMinMoveTime, kMaxFlingTime)
            : history_.tagEndX(kMaxFling, kMaxFling, 20, kMinMoveTime, kMaxFlingTime);
    runRelease(fling);
}

void ScrollLayerBase::touchCancelled(eng::Touch* touch) {
    // A cancelled touch is forgotten, or the layer would refuse every later one; the content
    // goes back as after a release without a fling.
    if (touch != trackedTouch_.get()) return;
    trackedTouch_ = nullptr;
    runRelease(nullptr);
}

void ScrollLayerBase::onEnter() {
    WuiLayer::onEnter();
    // The timer outlives a removal with cleanup: a layer added again keeps scrolling.
    if (timerWanted_) schedule(&ScrollLayerBase::scrollTimer);
}

void ScrollLayerBase::onExit() {
    // Off stage the dispatcher forgets the layer, so a touch held now never ends here.
    trackedTouch_ = nullptr;
    WuiLayer::onExit();
}

void ScrollLayerBase::visit(eng::Renderer& renderer, const eng::Transform& parentWorld) {
    if (!visible_) return;
    if (!clipEnabled_) {
        WuiLayer::visit(renderer, parentWorld);
        return;
    }
    const eng::Rect world = (parentWorld * nodeToParentTransform()).apply(clipRect_);
    // Kept in window coordinates for scissorRect(); it holds its last value while clipping is off.
    scissorRect_ = renderer.designToWindow(world);
    renderer.pushClip(world);
    WuiLayer::visit(renderer, parentWorld);
    renderer.popClip();
}

void ScrollLayerBase::draw(eng::Renderer& renderer) {
    WuiLayer::draw(renderer);
    // Drawn here and not as a child, so the bar is neither shifted with the content nor measured
    // in it.
    scrollLine_->getLineSprite()->visit(renderer, drawTransform());
}

} // namespace pq

eng::Ptr<WuiScrollLayer> WuiScrollLayer::node() {
    return eng::Ptr<WuiScrollLayer>::adopt(new WuiScrollLayer());
}

// With the clip's top at 400 and the content's at 650 everything moves down by 250; a repeated
// call then moves it by zero.
void WuiScrollLayer::autoCalContentSize() {
    const eng::Rect c = contentRect();
    setChildOffset(eng::Vec2(0, clipRect_.maxY() - c.maxY()));
    adjustScrollLine();
    startTimer();
}

eng::Ptr<WuiScrollLayerHorizontal> WuiScrollLayerHorizontal::node() {
    return eng::Ptr<WuiScrollLayerHorizontal>::adopt(new WuiScrollLayerHorizontal());
}

// The shift is relative to where the children were placed and ignores the clip rectangle.
void WuiScrollLayerHorizontal::autoCalContentSize() {
    setChildOffset(eng::Vec2(float(startOffsetX_), 0));
    adjustScrollLine();
    startTimer();
}
