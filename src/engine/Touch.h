#pragma once
/// One finger on the screen, the same object from its press to its release (compare touches by
/// identity). Locations are in design points: the view location has y growing downwards (as the
/// platform reports it), `location()` has y growing upwards (as nodes use it). A touch stays
/// readable for the frame after its release.
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <vector>

namespace eng {

class Touch : public Ref {
public:
    static constexpr float kDesignHeight = 640;

    Touch(int id, Vec2 view) : id_(id), view_(view), previous_(view), start_(view) {}
    int id() const { return id_; }
    Vec2 locationInView() const { return view_; }
    Vec2 previousLocationInView() const { return previous_; }
    Vec2 startLocationInView() const { return start_; }
    /// y up.
    Vec2 location() const { return {view_.x, kDesignHeight - view_.y}; }
    Vec2 previousLocation() const { return {previous_.x, kDesignHeight - previous_.y}; }
    Vec2 startLocation() const { return {start_.x, kDesignHeight - start_.y}; }
    /// Moves the touch (the dispatcher does this).
    void moveTo(Vec2 view) {
        previous_ = view_;
        view_ = view;
    }

private:
    int id_;
    Vec2 view_, previous_, start_;
};

using TouchSet = std::vector<Touch*>;

/// Receives touches. Targeted delegates get one touch at a time and claim it by returning true
/// from `touchBegan`; only claimers see its moves, end and cancel. Standard delegates get the
/// set of touches of each event that no swallowing claimer took.
class TouchDelegate {
public:
    virtual ~TouchDelegate();
    virtual bool touchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
    virtual void touchesBegan(const TouchSet& touches) { (void)touches; }
    virtual void touchesMoved(const TouchSet& touches) { (void)touches; }
    virtual void touchesEnded(const TouchSet& touches) { (void)touches; }
    virtual void touchesCancelled(const TouchSet& touches) { (void)touches; }
};

} // namespace eng
