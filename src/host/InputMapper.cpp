/*
 * Translates SDL events into touches and text queued on the director. Mouse, finger and key events
 * are queued as they arrive, while a wheel notch only sets the span the pinch is heading for.
 * beginFrame then carries the pinch out over later frames, so a started pinch moves and lifts only
 * if it keeps being called.
 */
#include "host/InputMapper.h"

#include "engine/Director.h"

#include <algorithm>

namespace pq {

using eng::TouchPhase;

void InputMapper::queuePinch(TouchPhase phase) {
    director_.queueTouch(phase, kPinchFingers[0], pinchX_ - span_, pinchY_);
    director_.queueTouch(phase, kPinchFingers[1], pinchX_ + span_, pinchY_);
}

void InputMapper::beginFrame() {
    if (!pinching_) return;
    ++pinchFrames_;
    ++idleFrames_;
    // The press leaves the frame count at 0, so the third call is the first that may move the
    // fingers. Notches that came in meanwhile merge into one move straight to the target span.
    if (pinchFrames_ > kPinchSettleFrames && span_ != targetSpan_) {
        span_ = targetSpan_;
        queuePinch(TouchPhase::Moved);
        return;
    }
    // Each notch resets the idle count, so the lift comes on the 13th quiet call at the earliest,
    // and never with a move still owed.
    if (idleFrames_ > kPinchIdleFrames && span_ == targetSpan_) {
        queuePinch(TouchPhase::Ended);
        pinching_ = false;
    }
}

bool InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; the finger cases below queue
        // them already.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        mouseDown_ = true;
        mouseX_ = float(e.button.x) * pointScaleX_;
        mouseY_ = float(e.button.y) * pointScaleY_;
        director_.queueTouch(TouchPhase::Began, kMouseFinger, mouseX_, mouseY_);
        return true;
    case SDL_MOUSEMOTION:
        // The position is kept even with no button down, because a wheel pinch starts around it.
        mouseX_ = float(e.motion.x) * pointScaleX_;
        mouseY_ = float(e.motion.y) * pointScaleY_;
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
        director_.queueTouch(TouchPhase::Moved, kMouseFinger, mouseX_, mouseY_);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            !mouseDown_)
            return false;
        mouseDown_ = false;
        director_.queueTouch(TouchPhase::Ended, kMouseFinger, float(e.button.x) * pointScaleX_,
                             float(e.button.y) * pointScaleY_);
        return true;
    case SDL_MOUSEWHEEL:
        if (e.wheel.y == 0) return false;
        if (!pinching_) {
            // Two fingers press beside the pointer; they move from the next frames on.
            pinching_ = true;
            // The centre is fixed for the whole pinch, even if the pointer moves on.
            pinchX_ = mouseX_;
            pinchY_ = mouseY_;
            span_ = targetSpan_ = kPinchHalfSpan;
            pinchFrames_ = 0;
            queuePinch(TouchPhase::Began);
        }
        // From 100, one notch up gives 120; five notches down give 80, 60, 40, 20 and then 10,
        // where the lower bound holds.
        targetSpan_ =
            std::max(kPinchMinHalfSpan, targetSpan_ + (e.wheel.y > 0 ? kPinchStep : -kPinchStep));
        idleFrames_ = 0;
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger ids past the mouse's and the pinch's slots.
        int id = 8 + int(e.tfinger.fingerId % 1000);
        // SDL gives finger positions as fractions: 0.5 in a window 960 wide is 480.
        float x = e.tfinger.x * float(width_), y = e.tfinger.y * float(height_);
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        director_.queueTouch(phase, id, x, y);
        return true;
    }
    case SDL_TEXTINPUT: director_.queueText(e.text.text); return true;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) {
            director_.queueDeleteBackward();
            return true;
        }
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
            director_.queueReturn();
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace pq
