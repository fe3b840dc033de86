#pragma once
/// The interval actions: grouping (sequence, parallel group, repeat, repeat for ever, delay) and
/// the property actions (move, jump, curve, scale, rotate, fade, blink, card-flip orbit).
///
/// Grouping rules: a sequence runs its steps one after another and, given a large time step,
/// still runs every step (so no callback is skipped); a parallel group runs its branches
/// together, in order. A callback inside a group may stop or replace the group it runs in.
/// "By" actions are relative to the value at start and "to" actions absolute; both compute the
/// value from their own start on every step (not incrementally), so another action that moved
/// the node meanwhile does not accumulate.
#include "engine/Action.h"
#include "engine/Geometry.h"

#include <initializer_list>
#include <vector>

namespace eng {

using ActionList = std::vector<Ptr<FiniteTimeAction>>;

class Sequence final : public IntervalAction {
public:
    static Ptr<Sequence> create(ActionList actions);
    static Ptr<Sequence> create(std::initializer_list<Ptr<FiniteTimeAction>> actions) {
        return create(ActionList(actions));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    explicit Sequence(ActionList actions);
    ActionList actions_;
    std::vector<float> starts_;
    int current_ = -1;
    bool lastFinished_ = false;
};

/// Branches run at the same time (up to any number); done when the longest is.
class Spawn final : public IntervalAction {
public:
    static Ptr<Spawn> create(ActionList actions);
    static Ptr<Spawn> create(std::initializer_list<Ptr<FiniteTimeAction>> actions) {
        return create(ActionList(actions));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    explicit Spawn(ActionList actions);
    ActionList actions_;
    std::vector<char> finished_;
};

class Repeat final : public IntervalAction {
public:
    static Ptr<Repeat> create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override { return done_ >= times_; }
    Ptr<FiniteTimeAction> reverse() const override;
    FiniteTimeAction* inner() const { return inner_.get(); }

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    Ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned done_ = 0;
};

/// Repeats an action until stopped; never done.
class RepeatForever final : public Action {
public:
    static Ptr<RepeatForever> create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    FiniteTimeAction* inner() const { return inner_.get(); }

private:
    explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}
    Ptr<FiniteTimeAction> inner_;
};

/// Waits; a delay of 0 ends at the next step.
class DelayTime final : public IntervalAction {
public:
    static Ptr<DelayTime> create(float seconds);
    Ptr<FiniteTimeAction> reverse() const override { return create(duration_); }

private:
    explicit DelayTime(float d) : IntervalAction(d) {}
};

class MoveBy : public IntervalAction {
public:
    static Ptr<MoveBy> create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

protected:
    MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
    Vec2 delta_, start_;
};

class MoveTo final : public MoveBy {
public:
    static Ptr<MoveTo> create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    Ptr<FiniteTimeAction> reverse() const override { return nullptr; }

private:
    MoveTo(float duration, Vec2 end) : MoveBy(duration, Vec2()), end_(end) {}
    Vec2 end_;
};

/// Parabolic hops: `jumps` arcs of `height` while moving by `delta`.
class JumpBy : public IntervalAction {
public:
    static Ptr<JumpBy> create(float duration, Vec2 delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

protected:
    JumpBy(float duration, Vec2 delta, float height, unsigned jumps)
        : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 delta_, start_;
    float height_;
    unsigned jumps_;
};

class JumpTo final : public JumpBy {
public:
    static Ptr<JumpTo> create(float duration, Vec2 position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    Ptr<FiniteTimeAction> reverse() const override { return nullptr; }

private:
    JumpTo(float duration, Vec2 end, float height, unsigned jumps)
        : JumpBy(duration, Vec2(), height, jumps), end_(end) {}
    Vec2 end_;
};

/// A cubic curve from the start position; control points and end relative to the start.
struct BezierPoints {
    Vec2 control1, control2, end;
};

class BezierBy : public IntervalAction {
public:
    static Ptr<BezierBy> create(float duration, BezierPoints points);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

protected:
    BezierBy(float duration, BezierPoints p) : IntervalAction(duration), points_(p) {}
    BezierPoints points_;
    Vec2 start_;
};

/// The same with absolute control points and end.
class BezierTo final : public BezierBy {
public:
    static Ptr<BezierTo> create(float duration, BezierPoints absolute);
    void startWithTarget(Node* target) override;
    Ptr<FiniteTimeAction> reverse() const override { return nullptr; }

private:
    BezierTo(float duration, BezierPoints p) : BezierBy(duration, p), absolute_(p) {}
    BezierPoints absolute_;
};

/// Scales to an absolute scale; subclasses may override `update`.
class ScaleTo : public IntervalAction {
public:
    static Ptr<ScaleTo> create(float duration, float scale);
    static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

/// Multiplies the scale at start.
class ScaleBy : public ScaleTo {
public:
    static Ptr<ScaleBy> create(float duration, float scale);
    static Ptr<ScaleBy> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    Ptr<FiniteTimeAction> reverse() const override;

protected:
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy) {}
};

/// Rotates to an angle (the shorter way round).
class RotateTo final : public IntervalAction {
public:
    static Ptr<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    float end_, start_ = 0, delta_ = 0;
};

/// Rotates by an angle from the rotation at start (so a repeat keeps turning).
class RotateBy final : public IntervalAction {
public:
    static Ptr<RotateBy> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
    float delta_, start_ = 0;
};

/// Opacity 0 -> 255 whatever it was.
class FadeIn final : public IntervalAction {
public:
    static Ptr<FadeIn> create(float duration);
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    explicit FadeIn(float d) : IntervalAction(d) {}
};

/// Opacity 255 -> 0 whatever it was.
class FadeOut final : public IntervalAction {
public:
    static Ptr<FadeOut> create(float duration);
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    explicit FadeOut(float d) : IntervalAction(d) {}
};

/// From the opacity at start to a given one.
class FadeTo final : public IntervalAction {
public:
    static Ptr<FadeTo> create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    FadeTo(float d, uint8_t o) : IntervalAction(d), end_(o) {}
    uint8_t end_, start_ = 255;
};

/// Hides and shows the node `times` times; it ends visible.
class Blink final : public IntervalAction {
public:
    static Ptr<Blink> create(float duration, unsigned times);
    void update(float t) override;
    void stop() override;
    Ptr<FiniteTimeAction> reverse() const override { return create(duration_, times_); }

private:
    Blink(float d, unsigned times) : IntervalAction(d), times_(times) {}
    unsigned times_;
};

/// Turns the node about its vertical axis from `startAngle` by `deltaAngle` degrees; drawn as
/// a horizontal drawing scale of cos(angle), so geometry queries are untouched.
class OrbitY final : public IntervalAction {
public:
    static Ptr<OrbitY> create(float duration, float startAngle, float deltaAngle);
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    OrbitY(float d, float start, float delta) : IntervalAction(d), start_(start), delta_(delta) {}
    float start_, delta_;
};

} // namespace eng
