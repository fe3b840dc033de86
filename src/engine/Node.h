#pragma once
/// The element of the scene tree. A node has a position in its parent, an anchor point, a
/// content size, scale, clockwise rotation in degrees, visibility, a z-order among its siblings
/// and an integer tag (-1 by default; duplicates allowed, lookups take the first). Children are
/// placed from the parent's lower-left corner and drawn in z-order: negative z first, then the
/// node itself, then the rest; equal z in the order of adding.
///
/// Position refers to the anchor point when `positionAtAnchor()` is on (sprites, labels, menu
/// items, plain nodes); when off (layers, scenes, menus) the position is the lower-left corner
/// while scale and rotation still pivot on the anchor.
///
/// Lifecycle: a node is "running" between `onEnter` and `onExit`, which recurse into children
/// (the parent first); a child added to a running parent enters at once. Subclasses override
/// them and call the base when they choose. Timers and actions of a node that is not running
/// wait. Removing with cleanup stops the subtree's actions and timers; without cleanup they are
/// kept for a later re-entry. Removed nodes are released at the end of the frame, so a node may
/// remove itself inside any of its callbacks and go on running to the end of it.
///
/// Colour and opacity belong to each node and are not passed to children.
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Ptr<Node> create();
    ~Node() override;

    // Geometry -----------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 positionInPixels() const { return position_; }
    void setPositionInPixels(Vec2 p) { setPosition(p); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }

    Vec2 anchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    /// The anchor in the node's own points: anchor times content size.
    Vec2 anchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    Vec2 anchorPointInPixels() const { return anchorPointInPoints(); }

    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size contentSizeInPixels() const { return contentSize_; }
    void setContentSizeInPixels(Size size) { setContentSize(size); }

    /// The x scale (the uniform scale reads x).
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    bool positionAtAnchor() const { return positionAtAnchor_; }
    void setPositionAtAnchor(bool on) { positionAtAnchor_ = on; }

    /// An extra horizontal scale used only when drawing (the card-flip imitation); it pivots on
    /// the anchor and touches no geometry query.
    float drawScaleX() const { return drawScaleX_; }
    void setDrawScaleX(float s) { drawScaleX_ = s; }

    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Any object the owner wants to hang on the node (held with a reference).
    Ref* userObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) { userObject_ = object; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // Colour (per node; not passed to children) ---------------------------------------------
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }

    // Tree -----------------------------------------------------------------------------------
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : 0); }
    void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
    /// Removes a child; with cleanup its subtree's actions and timers stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Moves a child to a new z-order (it goes last among its new equals).
    virtual void reorderChild(Node* child, int zOrder);
    /// Exchanges the places of two children in the drawing order (each takes the other's
    /// z-order, so the order stays sorted); nothing for an index out of range.
    void exchangeChildren(size_t a, size_t b);
    /// The first child with the tag, or null.
    Node* childByTag(int tag) const;
    const std::vector<Ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* childAt(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    Node* parent() const { return parent_; }
    /// Whether `ancestor` is this node or one of its parents.
    bool isDescendantOf(const Node* ancestor) const;

    // Lifecycle ------------------------------------------------------------------------------
    virtual void onEnter();
    /// After the whole tree it belongs to has entered.
    virtual void onEnterFinished();
    virtual void onExit();
    /// Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing --------------------------------------------------------------------------------
    /// Draws the subtree under `parentWorld` (the parent's node-to-world transform).
    virtual void visit(Renderer& renderer, const Transform& parentWorld);
    /// Visits a parentless node by hand, from world space.
    void visit(Renderer& renderer) { visit(renderer, Transform::identity()); }
    /// Draws the node's own content; `drawTransform()` holds its node-to-world transform.
    virtual void draw(Renderer& renderer);
    /// The node-to-world transform of the current visit (drawing scale included).
    const Transform& drawTransform() const { return drawTransform_; }

    // Transforms -----------------------------------------------------------------------------
    Transform nodeToParentTransform() const;
    Transform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// The same relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    /// A touch's current location (world, y up) in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// The rectangle (0, 0, content size) in the parent's space.
    Rect boundingBox() const;
    Rect boundingBoxInPixels() const { return boundingBox(); }

    // Actions --------------------------------------------------------------------------------
    /// Starts an action on this node; it waits while the node is off stage.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // Scheduling -----------------------------------------------------------------------------
    /// Calls `update(dt)` every frame; lower priorities run first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    /// A timer calling a member function: `schedule(&Hero::tick, 0.1f)`.
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0,
                  unsigned repeat = Scheduler::kForever, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(
            TimerKey::of(method), [self, method](float dt) { (self->*method)(dt); }, interval,
            repeat, delay);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unschedule(TimerKey::of(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(TimerKey::of(method));
    }
    /// Fires once after `delay` seconds.
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 1, delay);
    }
    void schedule(TimerKey key, Scheduler::Callback callback, float interval = 0,
                  unsigned repeat = Scheduler::kForever, float delay = 0);
    void unschedule(TimerKey key);
    bool isScheduled(TimerKey key) const;
    void unscheduleAllTimers();

    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    /// Nodes alive in the process.
    static size_t liveCount();

    /// A token that expires when the node is destroyed; `WeakPtr` watches it. Made on the
    /// first request, so nodes nobody watches carry none.
    std::weak_ptr<const void> lifeToken() const;

    /// A short description for the node tree dump (class and texts).
    virtual std::string describe() const;

protected:
    Node();
    /// Inserts into the child list at the place its z-order gives.
    void insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);
    /// Calls `f` for each child present when the call began and still a child.
    template <typename F>
    void forEachChild(F f);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float drawScaleX_ = 1;
    bool visible_ = true;
    bool positionAtAnchor_ = true;
    bool running_ = false;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    uint8_t opacity_ = 255;
    Color3B color_;
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    Ptr<Ref> userObject_;
    void* userData_ = nullptr;
    Transform drawTransform_;
    mutable std::shared_ptr<const char> lifeToken_;
};

} // namespace eng
