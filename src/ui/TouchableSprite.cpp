/*
 * A sprite that listens for touches while it is on stage and turns a short press into a callback.
 * The press point is kept in the sprite's own coordinates when a touch begins and compared with
 * the release point when it ends.
 */
#include "ui/TouchableSprite.h"

#include "engine/Director.h"
#include "engine/Touch.h"

#include <cmath>

TouchableSprite::TouchableSprite() {
    const eng::Size window = eng::Director::instance().winSize();
    // Taken once at construction, so a later change of window size does not reach it.
    clip_ = eng::Rect(0, 0, std::trunc(window.width), std::trunc(window.height));
}

eng::Ptr<TouchableSprite> TouchableSprite::TouchableSpriteWithFile(std::string_view path) {
    auto sprite = eng::Ptr<TouchableSprite>::adopt(new TouchableSprite());
    if (!sprite->initWithFile(path)) return nullptr;
    sprite->initTouchableSprite();
    return sprite;
}

void TouchableSprite::initTouchableSprite() {
    press_ = eng::Vec2(0, 0);
}

void TouchableSprite::setTouchCallback(TapFunction function, void* userData) {
    tap_ = std::move(function);
    userData_ = userData;
}

eng::Vec2 TouchableSprite::getTouchLocation(eng::Touch* touch) const {
    return touch->location();
}

eng::Rect TouchableSprite::rect() const {
    return eng::Rect(0, 0, contentSize().width, contentSize().height);
}

bool TouchableSprite::touchBegan(eng::Touch* touch) {
    // The clip is tested in the parent's coordinates, so it shifts with the parent; without a
    // parent the test is skipped.
    if (eng::Node* owner = parent())
        if (!clip_.contains(owner->convertTouchToNodeSpace(touch))) return false;
    press_ = convertToNodeSpace(getTouchLocation(touch));
    return containsTouchLocation(press_);
}

// Movement is ignored: a finger that wanders off and returns near its start still counts as a tap.
void TouchableSprite::touchMoved(eng::Touch*) {}

void TouchableSprite::touchEnded(eng::Touch* touch) {
    const eng::Vec2 at = convertToNodeSpace(getTouchLocation(touch));
    const float dx = at.x - press_.x;
    const float dy = at.y - press_.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Travel is in the sprite's own units: at scale 2, a drag of 20 outside measures 10 here.
    if (distance < kTapTravel && tapEnabled_ && tap_) {
        // The tap may remove this sprite; it stays alive until the function returns.
        eng::Ptr<TouchableSprite> hold(this);
        tap_(this, userData_);
    }
}

void TouchableSprite::onEnter() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
    registered_ = true;
    eng::Sprite::onEnter();
}

void TouchableSprite::onExit() {
    // The flag keeps an exit without a matching enter from removing a delegate that was not added.
    if (registered_) eng::Director::instance().touchDispatcher().removeDelegate(this);
    registered_ = false;
    eng::Sprite::onExit();
}
