#pragma once
/// Turns desktop input into the engine's: the left mouse button is one finger, the wheel a
/// two-finger pinch around the pointer (out for wheel up, in for wheel down), real touch
/// fingers pass through, typed text, backspace and return go to the focused text field.
///
/// The pinch lasts several frames, as fingers do: the two fingers press beside the pointer,
/// stay still for a couple of frames (so code that polls touches sees them pressed, then held),
/// spread or close by one step for every wheel notch, and lift once the wheel has been quiet
/// for a while.
#include "engine/TouchDispatcher.h"

#include <SDL.h>

namespace eng {
class Director;
}

namespace pq {

class InputMapper {
public:
    /// The finger id of the mouse, and the two fingers of a wheel pinch.
    static constexpr int kMouseFinger = 0;
    static constexpr int kPinchFingers[2] = {6, 7};
    /// Half the distance between the pinch fingers, the change a wheel step makes and the
    /// closest they come, in window pixels.
    static constexpr float kPinchHalfSpan = 100;
    static constexpr float kPinchStep = 20;
    static constexpr float kPinchMinHalfSpan = 10;
    /// Frames the pinch fingers stay still after pressing, and quiet frames before they lift.
    static constexpr int kPinchSettleFrames = 2;
    static constexpr int kPinchIdleFrames = 12;

    explicit InputMapper(eng::Director& director) : director_(director) {}
    /// The window size in pixels, for real touches (given as fractions of the window).
    void setWindowSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    /// Pixels per unit of the window's own coordinates, in which the mouse is reported (above 1
    /// on high-density screens).
    void setPointScale(float sx, float sy) {
        pointScaleX_ = sx;
        pointScaleY_ = sy;
    }
    /// Feeds one event; true when it was input.
    bool handle(const SDL_Event& event);
    /// Call once before every frame: moves and lifts the pinch fingers.
    void beginFrame();
    bool pinching() const { return pinching_; }

private:
    void queuePinch(eng::TouchPhase phase);
    eng::Director& director_;
    int width_ = 960, height_ = 640;
    float pointScaleX_ = 1, pointScaleY_ = 1;
    bool mouseDown_ = false;
    float mouseX_ = 0, mouseY_ = 0; // window pixels
    bool pinching_ = false;
    float pinchX_ = 0, pinchY_ = 0, span_ = 0, targetSpan_ = 0;
    int pinchFrames_ = 0, idleFrames_ = 0;
};

} // namespace pq
