/*
 * Carries out actions whose whole effect happens in one update() call, whatever progress value it
 * is given. The create functions store the parameters in a new action, and update() applies them
 * to target_. Where reverse() is defined, it builds a new action and leaves this one unchanged.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

Ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    auto a = Ptr<CallFunc>::adopt(new CallFunc());
    a->plain_ = std::move(fn);
    return a;
}
Ptr<CallFunc> CallFunc::create(std::function<void(Node*)> fn) {
    auto a = Ptr<CallFunc>::adopt(new CallFunc());
    a->withNode_ = std::move(fn);
    return a;
}
Ptr<CallFunc> CallFunc::create(std::function<void(Node*, void*)> fn, void* data) {
    auto a = Ptr<CallFunc>::adopt(new CallFunc());
    a->withData_ = std::move(fn);
    a->data_ = data;
    return a;
}
void CallFunc::update(float) {
    // Keep ourselves alive: the function may stop the group this call runs in.
    Ptr<CallFunc> self(this);
    Node* node = target_;
    // Each create() fills one of the three functions, so one at most runs; an empty function makes
    // the action do nothing.
    if (plain_)
        plain_();
    else if (withNode_)
        withNode_(node);
    else if (withData_)
        withData_(node, data_);
}
// A call has no opposite, so the reverse calls the same function again. The data pointer is
// shared, not copied, and must stay valid for both actions.
Ptr<FiniteTimeAction> CallFunc::reverse() const {
    auto a = Ptr<CallFunc>::adopt(new CallFunc());
    a->plain_ = plain_;
    a->withNode_ = withNode_;
    a->withData_ = withData_;
    a->data_ = data_;
    return a;
}

Ptr<Show> Show::create() {
    return Ptr<Show>::adopt(new Show());
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}
// The reverse hides the node even if it was already visible before Show ran.
Ptr<FiniteTimeAction> Show::reverse() const {
    return Hide::create();
}

Ptr<Hide> Hide::create() {
    return Ptr<Hide>::adopt(new Hide());
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}
Ptr<FiniteTimeAction> Hide::reverse() const {
    return Show::create();
}

Ptr<ToggleVisibility> ToggleVisibility::create() {
    return Ptr<ToggleVisibility>::adopt(new ToggleVisibility());
}
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Ptr<Place> Place::create(Vec2 position) {
    auto a = Ptr<Place>::adopt(new Place());
    a->position_ = position;
    return a;
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    auto a = Ptr<RemoveSelf>::adopt(new RemoveSelf());
    a->cleanup_ = cleanup;
    return a;
}
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParent(cleanup_);
}

Ptr<Flip> Flip::createX(bool flip) {
    auto a = Ptr<Flip>::adopt(new Flip());
    a->flip_ = flip;
    return a;
}
Ptr<Flip> Flip::createY(bool flip) {
    // Starts as a horizontal flip and then switches the axis.
    auto a = createX(flip);
    a->horizontal_ = false;
    return a;
}
void Flip::update(float) {
    // The cast gives null both for a missing target and for a node that is not a Sprite; either
    // way nothing happens.
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    if (horizontal_)
        sprite->setFlipX(flip_);
    else
        sprite->setFlipY(flip_);
}
// Sets the opposite value on the same axis; it does not restore the earlier state. A sprite
// already flipped before createX(true) ends up unflipped after the reverse.
Ptr<FiniteTimeAction> Flip::reverse() const {
    return horizontal_ ? createX(!flip_) : createY(!flip_);
}

} // namespace eng
