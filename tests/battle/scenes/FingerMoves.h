#pragma once
// Finger moves that the battle layers' input tests share, each one engine frame a touch.
#include "engine/Director.h"
#include "engine/Touch.h"

#include <functional>

namespace fingermoves {

/// Two fingers put down 400 points apart that close in by 18 points each a frame for ten
/// frames, then lift together near the middle.
inline void pinchIn(eng::Director& director, const std::function<void()>& whileDown) {
    director.queueTouchInView(eng::TouchPhase::Began, 1, eng::Vec2(300, 300));
    director.mainLoop();
    director.queueTouchInView(eng::TouchPhase::Began, 2, eng::Vec2(700, 300));
    director.mainLoop();
    director.mainLoop();
    director.mainLoop();
    for (int i = 1; i <= 10; ++i) {
        director.queueTouchInView(eng::TouchPhase::Moved, 1, eng::Vec2(300 + 18.f * i, 300));
        director.queueTouchInView(eng::TouchPhase::Moved, 2, eng::Vec2(700 - 18.f * i, 300));
        director.mainLoop();
    }
    whileDown();
    director.queueTouchInView(eng::TouchPhase::Ended, 1, eng::Vec2(480, 300));
    director.mainLoop();
    director.queueTouchInView(eng::TouchPhase::Ended, 2, eng::Vec2(520, 300));
    director.mainLoop();
    director.mainLoop();
    director.mainLoop();
}

} // namespace fingermoves
