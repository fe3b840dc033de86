#include "host/InputMapper.h"

#include "engine/Director.h"

namespace pq {

using eng::TouchPhase;

void InputMapper::pinch(float x, float y, float direction) {
    // Two fingers press beside the pointer, spread or close by one step, and lift.
    float from = kPinchHalfSpan, to = kPinchHalfSpan + direction * kPinchStep;
    director_.queueTouch(TouchPhase::Began, kPinchFingers[0], x - from, y);
    director_.queueTouch(TouchPhase::Began, kPinchFingers[1], x + from, y);
    director_.queueTouch(TouchPhase::Moved, kPinchFingers[0], x - to, y);
    director_.queueTouch(TouchPhase::Moved, kPinchFingers[1], x + to, y);
    director_.queueTouch(TouchPhase::Ended, kPinchFingers[0], x - to, y);
    director_.queueTouch(TouchPhase::Ended, kPinchFingers[1], x + to, y);
}

bool InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        mouseDown_ = true;
        mouseX_ = float(e.button.x);
        mouseY_ = float(e.button.y);
        director_.queueTouch(TouchPhase::Began, kMouseFinger, mouseX_, mouseY_);
        return true;
    case SDL_MOUSEMOTION:
        mouseX_ = float(e.motion.x);
        mouseY_ = float(e.motion.y);
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
        director_.queueTouch(TouchPhase::Moved, kMouseFinger, mouseX_, mouseY_);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            !mouseDown_)
            return false;
        mouseDown_ = false;
        director_.queueTouch(TouchPhase::Ended, kMouseFinger, float(e.button.x), float(e.button.y));
        return true;
    case SDL_MOUSEWHEEL:
        if (e.wheel.y == 0) return false;
        pinch(mouseX_, mouseY_, e.wheel.y > 0 ? 1.0f : -1.0f);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger ids past the mouse's and the pinch's slots.
        int id = 8 + int(e.tfinger.fingerId % 1000);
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
