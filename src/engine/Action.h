#pragma once
/// The base of actions: things a node does over time (move, fade, a sequence of steps). An
/// action is run on a node (`Node::runAction`), stepped once a frame by the action manager
/// until it is done, then stopped and dropped by the manager; a caller may keep a handle and ask
/// `isDone()` afterwards. Start values are captured when the action starts on its node.
///
/// Interval actions map the time passed to a progress t in [0, 1] and call `update(t)`; their
/// first step counts as time 0 (so an action started in a frame shows its start state first).
/// Instant actions do their work in one step.
#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    /// Binds the action to its node and captures start values.
    virtual void startWithTarget(Node* target);
    /// Called when the action ends or is stopped; the action lets go of its node.
    virtual void stop();
    virtual bool isDone() const { return true; }
    /// Advances by dt seconds.
    virtual void step(float dt) = 0;
    /// Applies progress t in [0, 1].
    virtual void update(float t) { (void)t; }

    Node* target() const { return target_; }
    /// The node the action was first started on (kept after stop).
    Node* originalTarget() const { return originalTarget_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Whether the action was stopped since it last started (callbacks use it to end early).
    bool stopped() const { return stopped_; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kNoTag;
    bool stopped_ = false;
};

/// An action with a duration.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    /// The opposite action, or null when there is none.
    virtual Ptr<FiniteTimeAction> reverse() const { return nullptr; }

protected:
    float duration_ = 0;
};

/// An action that runs for a duration: time passed -> progress -> update.
class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    void step(float dt) override;
    float elapsed() const { return elapsed_; }

protected:
    explicit IntervalAction(float duration) { duration_ = duration > 0 ? duration : 0; }
    float elapsed_ = 0;
    bool firstTick_ = true;
};

/// An action done in one step.
class InstantAction : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool done_ = false;
};

} // namespace eng
