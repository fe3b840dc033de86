/*
 * Turns a normalised time t, 0 at the start and 1 at the end, into changes of a node. The grouping
 * actions hold their children and drive them through startWithTarget, update and stop, mapping
 * their own t to the child's; the endless repeat passes seconds through step instead. An action
 * that depends on the node's state records it in startWithTarget, so a start must come before
 * update. A child may stop the group around it, hence the stopped_ checks after calls into
 * children. reverse() builds a new action and gives null when a part has no opposite.
 */
#include "engine/Actions.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Sequence ---------------------------------------------------------------------------------

Sequence::Sequence(ActionList actions) : IntervalAction(0), actions_(std::move(actions)) {
    // Null entries go first, so the loops and the indices shared with starts_ meet real actions
    // only.
    std::erase_if(actions_, [](const Ptr<FiniteTimeAction>& a) { return !a; });
    float total = 0;
    for (auto& a : actions_) {
        // Holds the sum of the durations before this step: steps of 1, 2 and 0.5 seconds give 0, 1
        // and 3, and a duration_ of 3.5.
        starts_.push_back(total);
        total += a->duration();
    }
    duration_ = total;
}

Ptr<Sequence> Sequence::create(ActionList actions) {
    return Ptr<Sequence>::adopt(new Sequence(std::move(actions)));
}

// No child starts here. The first starts in the first update and each later one when its
// predecessor has ended, so a relative move reads the position its predecessor left. Resetting
// both fields lets an enclosing repeat run the sequence again.
void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = -1;
    lastFinished_ = false;
}

// Only the current child can be running, since update stops a child before it goes on to the next.
// At -1 nothing has started yet, and a last child that has finished is not stopped twice.
void Sequence::stop() {
    if (current_ >= 0 && current_ < int(actions_.size()) && !actions_[current_]->stopped())
        actions_[current_]->stop();
    IntervalAction::stop();
}

// Walks forward from the current child to the one that covers now, ending each child it passes
// with update(1) and stop. With durations 1, 0 and 2 and now at 1.5, the first two get their final
// update in this one call, and the third starts and gets 0.25.
void Sequence::update(float t) {
    if (actions_.empty() || lastFinished_) return;
    float now = t * duration_;
    int last = int(actions_.size()) - 1;
    for (;;) {
        if (current_ < 0) {
            current_ = 0;
            actions_[0]->startWithTarget(target_);
            if (stopped_) return;
        }
        FiniteTimeAction* a = actions_[current_].get();
        float begin = starts_[current_], d = a->duration();
        // The comparison is strict: when now equals begin + d the child is over and the next one
        // takes the time. A child of zero length is therefore passed as soon as it is reached,
        // unless it is the last.
        bool covers = now < begin + d;
        if (current_ == last || covers) {
            float local = d > 0 ? std::clamp((now - begin) / d, 0.0f, 1.0f) : 1.0f;
            // Rounding in the division may leave local just below 1, so the end of the sequence
            // forces it; otherwise the last child could miss its final update and its stop.
            if (current_ == last && t >= 1) local = 1;
            a->update(local);
            if (stopped_) return;
            if (current_ == last && local >= 1) {
                // Set before the stop, so that any further update returns at the top and the last
                // child ends once per run.
                lastFinished_ = true;
                if (!a->stopped()) a->stop();
            }
            return;
        }
        a->update(1);
        if (stopped_) return;
        if (!a->stopped()) a->stop();
        ++current_;
        actions_[current_]->startWithTarget(target_);
        if (stopped_) return;
    }
}

// Reverses each child and their order. One child without a reverse, such as MoveTo, makes the
// whole result null instead of a partial sequence.
Ptr<FiniteTimeAction> Sequence::reverse() const {
    ActionList reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        Ptr<FiniteTimeAction> r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(std::move(reversed));
}

// Spawn ------------------------------------------------------------------------------------

Spawn::Spawn(ActionList actions) : IntervalAction(0), actions_(std::move(actions)) {
    std::erase_if(actions_, [](const Ptr<FiniteTimeAction>& a) { return !a; });
    for (auto& a : actions_)
        duration_ = std::max(duration_, a->duration());
    finished_.assign(actions_.size(), 0);
}

Ptr<Spawn> Spawn::create(ActionList actions) {
    return Ptr<Spawn>::adopt(new Spawn(std::move(actions)));
}

// All branches start before any of them is updated, unlike the steps of a sequence. The flags are
// cleared first, so a repeated group runs every branch again.
void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), 0);
    for (auto& a : actions_) {
        a->startWithTarget(target);
        if (stopped_) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!actions_[i]->stopped()) actions_[i]->stop();
    IntervalAction::stop();
}

// Converts t to seconds and then to each branch's own share. With branches of 1 and 3 seconds, t =
// 0.5 is 1.5 seconds: the first gets 1 and is stopped, the second gets 0.5. Of two branches that
// set the same property, the later in the list wins.
void Spawn::update(float t) {
    float now = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        float d = a->duration();
        float local = d > 0 ? std::min(1.0f, now / d) : 1.0f;
        if (t >= 1) local = 1;
        a->update(local);
        if (stopped_) return;
        if (local >= 1) {
            // Keeps a finished branch from being updated again while longer ones go on; otherwise
            // it would keep writing its end value to the node.
            finished_[i] = 1;
            if (!a->stopped()) a->stop();
        }
    }
}

Ptr<FiniteTimeAction> Spawn::reverse() const {
    ActionList reversed;
    for (auto& a : actions_) {
        Ptr<FiniteTimeAction> r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(std::move(reversed));
}

// Repeat -----------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : IntervalAction(action ? action->duration() * float(times) : 0), inner_(action),
      times_(times) {}

Ptr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    return Ptr<Repeat>::adopt(new Repeat(action, times));
}

// With times_ at 0 the inner action is not started, and isDone is true at once because done_
// already equals times_.
void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (!inner_->stopped()) inner_->stop();
    IntervalAction::stop();
}

// Ends every round that t has passed, then gives the rest to the current one. With 3 times and t =
// 0.5, position is 1.5: the first round gets update(1), a stop and a fresh start, and the second
// gets 0.5. A large step across several rounds still ends each of them.
void Repeat::update(float t) {
    if (done_ >= times_) return;
    float position = t * float(times_);
    auto whole = std::min(times_, unsigned(position));
    if (t >= 1) whole = times_;
    while (done_ < whole) {
        inner_->update(1);
        if (stopped_) return;
        if (!inner_->stopped()) inner_->stop();
        ++done_;
        // After the last round there is no new start, so the inner action stays stopped and the
        // update below is skipped.
        if (done_ < times_) {
            inner_->startWithTarget(target_);
            if (stopped_) return;
        }
    }
    if (done_ < times_) inner_->update(position - float(done_));
}

Ptr<FiniteTimeAction> Repeat::reverse() const {
    Ptr<FiniteTimeAction> r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// RepeatForever ----------------------------------------------------------------------------

Ptr<RepeatForever> RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    return Ptr<RepeatForever>::adopt(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!inner_->stopped()) inner_->stop();
    Action::stop();
}

// Restarts the inner action at most once per call. If elapsed() is 1.3 in a round of 1 second, the
// new round is stepped by 0 and then by 0.3, so the loop keeps its pace. An inner action that is
// not an interval has no elapsed time to carry, and over stays 0.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (stopped_ || !inner_->isDone()) return;
    // Carry the time beyond the end into the next round.
    float over = 0;
    if (auto* interval = dynamic_cast<IntervalAction*>(inner_.get()))
        over = interval->elapsed() - interval->duration();
    // End the round as a repeat does, so that each round starts from the same state (a frame
    // animation shows its starting frame again and records that one, not its last frame).
    Node* target = target_;
    if (!inner_->stopped()) inner_->stop();
    if (stopped_) return;
    inner_->startWithTarget(target);
    if (stopped_) return;
    inner_->step(0);
    if (over > 0 && !stopped_) inner_->step(over);
}

// Simple property actions -----------------------------------------------------------------

Ptr<DelayTime> DelayTime::create(float seconds) {
    return Ptr<DelayTime>::adopt(new DelayTime(seconds));
}

Ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return Ptr<MoveBy>::adopt(new MoveBy(duration, delta));
}
// The position is read at every start, so a repeated move goes on from where the last round ended:
// two rounds by 10 from 0 end at 20.
void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
}
void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}
Ptr<FiniteTimeAction> MoveBy::reverse() const {
    return create(duration_, -delta_);
}

Ptr<MoveTo> MoveTo::create(float duration, Vec2 position) {
    return Ptr<MoveTo>::adopt(new MoveTo(duration, position));
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_, so the base call comes first. From 10 to 30 the delta is 20; a second round
    // starts at 30, gets a delta of 0 and stays put.
    delta_ = end_ - start_;
}

Ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return Ptr<JumpBy>::adopt(new JumpBy(duration, delta, height, jumps));
}
void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
}
// The term 4 * frac * (1 - frac) is a parabola, 0 at both ends of a hop and 1 in its middle. With
// 2 jumps, t = 0.25 gives frac 0.5, so the node is the full height_ off the straight path.
void JumpBy::update(float t) {
    if (!target_) return;
    float frac = std::fmod(t * float(jumps_), 1.0f);
    if (t >= 1) frac = 0;
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    target_->setPosition(start_ + Vec2(delta_.x * t, y));
}
Ptr<FiniteTimeAction> JumpBy::reverse() const {
    // The travel is negated but height_ is not, so the hops keep their direction on the way back.
    return create(duration_, -delta_, height_, jumps_);
}

Ptr<JumpTo> JumpTo::create(float duration, Vec2 position, float height, unsigned jumps) {
    return Ptr<JumpTo>::adopt(new JumpTo(duration, position, height, jumps));
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

namespace {
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

Ptr<BezierBy> BezierBy::create(float duration, BezierPoints points) {
    return Ptr<BezierBy>::adopt(new BezierBy(duration, points));
}
void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
}
void BezierBy::update(float t) {
    if (!target_) return;
    float x = cubic(0, points_.control1.x, points_.control2.x, points_.end.x, t);
    float y = cubic(0, points_.control1.y, points_.control2.y, points_.end.y, t);
    target_->setPosition(start_ + Vec2(x, y));
}
Ptr<FiniteTimeAction> BezierBy::reverse() const {
    // The way back starts at the old end, so the points swap roles and are measured from there.
    // Controls (2,5) and (8,5) with end (10,0) become (-2,5), (-8,5) and (-10,0), which traces the
    // same curve.
    BezierPoints r{points_.control2 - points_.end, points_.control1 - points_.end, -points_.end};
    return create(duration_, r);
}

Ptr<BezierTo> BezierTo::create(float duration, BezierPoints absolute) {
    return Ptr<BezierTo>::adopt(new BezierTo(duration, absolute));
}
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Rebuilt from absolute_ at each start, so the action can run again from another position.
    points_ = {absolute_.control1 - start_, absolute_.control2 - start_, absolute_.end - start_};
}

Ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}
Ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
    return Ptr<ScaleTo>::adopt(new ScaleTo(duration, sx, sy));
}
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

Ptr<ScaleBy> ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}
Ptr<ScaleBy> ScaleBy::create(float duration, float sx, float sy) {
    return Ptr<ScaleBy>::adopt(new ScaleBy(duration, sx, sy));
}
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Here endX_ and endY_ are factors, so the deltas of the base class are replaced: a scale of 2
    // with factor 1.5 ends at 3, a delta of 1.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}
Ptr<FiniteTimeAction> ScaleBy::reverse() const {
    // A factor of 0 has no inverse; otherwise 0.5 is undone by 2.
    if (endX_ == 0 || endY_ == 0) return nullptr;
    return create(duration_, 1 / endX_, 1 / endY_);
}

Ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return Ptr<RotateTo>::adopt(new RotateTo(duration, degrees));
}
void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Dropping whole turns brings 725 down to 5. The corrections below then pick the short way:
    // from 350 to 10 the delta is -340, which becomes 20, and the node turns on through 360 to
    // 370.
    start_ = std::fmod(target->rotation(), 360.0f);
    delta_ = end_ - start_;
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

Ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return Ptr<RotateBy>::adopt(new RotateBy(duration, degrees));
}
// Unlike RotateTo, neither the start nor the delta is reduced, so 720 degrees makes two full
// turns.
void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->rotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}
Ptr<FiniteTimeAction> RotateBy::reverse() const {
    return create(duration_, -delta_);
}

namespace {
// Rounds to the nearest step, so 0 to 255 at t = 0.5 gives 128. The clamp keeps a t outside 0 to 1
// from wrapping in the narrow type.
uint8_t lerpOpacity(float from, float to, float t) {
    return uint8_t(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}
} // namespace

Ptr<FadeIn> FadeIn::create(float duration) {
    return Ptr<FadeIn>::adopt(new FadeIn(duration));
}
void FadeIn::update(float t) {
    if (target_) target_->setOpacity(lerpOpacity(0, 255, t));
}
Ptr<FiniteTimeAction> FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

Ptr<FadeOut> FadeOut::create(float duration) {
    return Ptr<FadeOut>::adopt(new FadeOut(duration));
}
void FadeOut::update(float t) {
    if (target_) target_->setOpacity(lerpOpacity(255, 0, t));
}
Ptr<FiniteTimeAction> FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

Ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return Ptr<FadeTo>::adopt(new FadeTo(duration, opacity));
}
void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->opacity();
}
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpOpacity(start_, end_, t));
}

Ptr<Blink> Blink::create(float duration, unsigned times) {
    return Ptr<Blink>::adopt(new Blink(duration, times));
}
// Splits the time into times_ slices, hidden in the first half of each and visible in the second.
// With 2 times, the node is hidden up to t = 0.25, visible until 0.5, then hidden again.
void Blink::update(float t) {
    if (!target_ || times_ == 0) return;
    if (t >= 1) {
        target_->setVisible(true);
        return;
    }
    float slice = 1.0f / float(times_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}
// A blink cut short may be in a hidden half, so stopping shows the node.
void Blink::stop() {
    if (target_) target_->setVisible(true);
    IntervalAction::stop();
}

Ptr<OrbitY> OrbitY::create(float duration, float startAngle, float deltaAngle) {
    return Ptr<OrbitY>::adopt(new OrbitY(duration, startAngle, deltaAngle));
}
void OrbitY::update(float t) {
    if (!target_) return;
    float angle = (start_ + delta_ * t) * kDegreesToRadians;
    target_->setDrawScaleX(std::cos(angle));
}
Ptr<FiniteTimeAction> OrbitY::reverse() const {
    // Begins at the angle where this one ends: 0 by 90 becomes 90 by -90.
    return create(duration_, start_ + delta_, -delta_);
}

} // namespace eng
