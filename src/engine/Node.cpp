/*
 * Keeps the scene tree: child lists sorted by z-order, enter and exit passed down from parent to
 * child, transforms composed up to the root, and drawing through `visit`. A parent owns its
 * children through `Ptr`, while `parent_` is a plain back pointer that must be cleared on removal
 * or destruction. `running_` decides whether an added child enters at once and whether new actions
 * and timers start paused. Timing is left to the Director's scheduler and action manager, with the
 * node as their target.
 */
#include "engine/Node.h"

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace eng {

Ptr<Node> Node::create() {
    return Ptr<Node>::adopt(new Node());
}

namespace {
size_t gLiveNodes = 0;
} // namespace

size_t Node::liveCount() {
    return gLiveNodes;
}

Node::Node() {
    ++gLiveNodes;
}

Node::~Node() {
    --gLiveNodes;
    lifeToken_.reset();
    // The callback made in `scheduleUpdate` captures a plain `this`, so a timer left registered
    // would call into a destroyed node.
    if (Director::alive()) {
        Director& director = Director::instance();
        director.actionManager().removeAllActionsFromTarget(this);
        director.scheduler().unscheduleAll(this);
    }
    // A child may be held elsewhere and outlive this node, so its back pointer must not dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

std::weak_ptr<const void> Node::lifeToken() const {
    if (!lifeToken_) lifeToken_ = std::make_shared<const char>(0);
    return lifeToken_;
}

bool Node::isDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // `upper_bound` finds the first child with a larger z, so equals keep their order of adding: a
    // new z 0 among -1, 0, 5 goes in at index 2.
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const Ptr<Node>& c) { return z < c->zOrder_; });
    children_.insert(pos, Ptr<Node>(child));
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (child->parent_) {
        pq::logError("engine", "addChild: the child already has a parent");
        return;
    }
    // Catches the child being this node or one of its ancestors, which would make a cycle of
    // owning pointers and endless recursion in `visit`.
    if (isDescendantOf(child)) {
        pq::logError("engine", "addChild: a node cannot become its own descendant");
        return;
    }
    child->tag_ = tag;
    // Parent and list place are set before the hooks run, so `onEnter` can already rely on both.
    child->parent_ = this;
    insertChild(child, zOrder);
    if (running_) {
        child->onEnter();
        child->onEnterFinished();
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    // This reference keeps the child alive while its hooks run and after the list drops its own.
    Ptr<Node> child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The exit hooks may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // Hands the local reference to the autorelease pool instead of dropping it, so a node removing
    // itself inside a callback is not destroyed under that callback.
    child.leak()->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    detachChild(size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ptr<Node>> old;
    // Emptying the list first means that a child added by an exit hook goes into the new list and
    // stays.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child.leak()->autorelease();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::exchangeChildren(size_t a, size_t b) {
    if (a >= children_.size() || b >= children_.size() || a == b) return;
    std::swap(children_[a]->zOrder_, children_[b]->zOrder_);
    std::swap(children_[a], children_[b]);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // The list may hold the only reference, so without this one `erase` could destroy the child
    // before it is put back.
    Ptr<Node> keep = *it;
    children_.erase(it);
    insertChild(child, zOrder);
}

Node* Node::childByTag(int tag) const {
    for (auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

template <typename F>
void Node::forEachChild(F f) {
    // A snapshot: a hook may add or remove children, itself and its siblings included. A child
    // removed meanwhile is skipped; one added meanwhile was handled by `addChild`.
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& child : snapshot)
        if (child->parent_ == this) f(child.get());
}

void Node::onEnter() {
    running_ = true;
    resumeSchedulerAndActions();
    // A hook may make this node exit halfway; the `running_` test then keeps the remaining
    // children from entering.
    forEachChild([this](Node* child) {
        if (!child->running_ && running_) child->onEnter();
    });
}

void Node::onEnterFinished() {
    forEachChild([](Node* child) { child->onEnterFinished(); });
}

void Node::onExit() {
    // Cleared before the children exit, so a child added by one of their hooks does not enter.
    running_ = false;
    pauseSchedulerAndActions();
    forEachChild([](Node* child) {
        if (child->running_) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllTimers();
    forEachChild([](Node* child) { child->cleanup(); });
}

Transform Node::nodeToParentTransform() const {
    Vec2 ap = anchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Here the position means the unscaled, unrotated lower-left corner, so adding the anchor
    // gives the pivot's place in the parent.
    if (!positionAtAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    float c = 1, s = 0;
    if (rotation_ != 0) {
        // Clockwise degrees become a counterclockwise angle, hence the minus: 90 gives c 0 and s
        // -1, which turns (1, 0) into (0, -1).
        float r = -rotation_ * kDegreesToRadians;
        c = std::cos(r);
        s = std::sin(r);
    }
    Transform t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y};
    if (ap.x != 0 || ap.y != 0) {
        // Moves the origin so that the anchor lands on (x, y). A 100 by 50 node anchored at its
        // middle, with x, y = 200, 100 and scale 2, gets tx = 200 - 2 * 50 = 100 and ty = 100 - 2
        // * 25 = 50.
        t.tx -= t.a * ap.x + t.c * ap.y;
        t.ty -= t.b * ap.x + t.d * ap.y;
    }
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Each parent goes on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - anchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + anchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->location());
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->location());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::visit(Renderer& renderer, const Transform& parentWorld) {
    if (!visible_) return;
    Transform local = nodeToParentTransform();
    if (drawScaleX_ != 1) {
        Vec2 ap = anchorPointInPoints();
        // The offset keeps the anchor's x in place: with the anchor at 50 and a scale of 0.5, x 0
        // lands on 25 and x 100 on 75.
        Transform pivot{drawScaleX_, 0, 0, 1, ap.x - drawScaleX_ * ap.x, 0};
        local = local * pivot;
    }
    drawTransform_ = parentWorld * local;
    size_t i = 0;
    // The sorted list puts negative z in front, and `i` carries on after the node's own drawing.
    // The size is read again each time and `child` holds a reference, so a list changed during a
    // visit leaves neither a stale iterator nor a freed child.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        Ptr<Node> child = children_[i];
        child->visit(renderer, drawTransform_);
    }
    draw(renderer);
    for (; i < children_.size(); ++i) {
        Ptr<Node> child = children_[i];
        child->visit(renderer, drawTransform_);
    }
}

void Node::draw(Renderer&) {}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Off stage the action is added paused; `onEnter` resumes it.
    Director::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    Director::instance().actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}
Action* Node::actionByTag(int tag) const {
    return Director::instance().actionManager().actionByTag(tag, const_cast<Node*>(this));
}
size_t Node::runningActionCount() const {
    return Director::instance().actionManager().runningActionCount(const_cast<Node*>(this));
}

void Node::scheduleUpdate(int priority) {
    Director::instance().scheduler().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !running_);
}
void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::schedule(TimerKey key, Scheduler::Callback callback, float interval, unsigned repeat,
                    float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, repeat,
                                              delay, !running_);
}
void Node::unschedule(TimerKey key) {
    Director::instance().scheduler().unschedule(this, key);
}
bool Node::isScheduled(TimerKey key) const {
    return Director::instance().scheduler().isScheduled(const_cast<Node*>(this), key);
}
void Node::unscheduleAllTimers() {
    Director::instance().scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    Director& d = Director::instance();
    d.scheduler().pauseTarget(this);
    d.actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director& d = Director::instance();
    d.scheduler().resumeTarget(this);
    d.actionManager().resumeTarget(this);
}

std::string Node::describe() const {
    return "Node";
}

} // namespace eng
