#pragma once
/// Turns desktop input into the engine's: the left mouse button is one finger, the wheel a
/// two-finger pinch around the pointer (out for wheel up, in for wheel down), real touch
/// fingers pass through, typed text, backspace and return go to the focused text field.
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
    /// Half the distance between the pinch fingers, and the change a wheel step makes.
    static constexpr float kPinchHalfSpan = 100;
    static constexpr float kPinchStep = 20;

    explicit InputMapper(eng::Director& director) : director_(director) {}
    /// The window size in pixels, for real touches (given as fractions of the window).
    void setWindowSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    /// Feeds one event; true when it was input.
    bool handle(const SDL_Event& event);

private:
    void pinch(float x, float y, float direction);
    eng::Director& director_;
    int width_ = 960, height_ = 640;
    bool mouseDown_ = false;
    float mouseX_ = 0, mouseY_ = 0;
};

} // namespace pq
