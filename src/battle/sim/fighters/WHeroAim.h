#pragma once
/// The aiming arithmetic of a hero, free of any node: the shot a drag gives, the dots of the
/// predicted flight path and the directions of a fan of shells. The hero's touch and shot
/// steps call these; they need no window and run alike on every client.
#include <box2d/b2_math.h>

#include <array>
#include <cstdint>

namespace heroaim {

/// The battle draws at content scale 1.
inline constexpr float kContentScale = 1.0f;
inline constexpr int kMaxDots = 30;
/// Drags shorter than this give no power; from the long end on the power is full.
inline constexpr float kDragShort = 40, kDragLong = 300, kMaxPower = 30;
/// A horizontal drag beyond this turns the hero.
inline constexpr float kTurnDrag = 5;
/// Degrees between the shells of a fan.
inline constexpr float kFanStep = 8;

/// A shot from a drag: `centre` is the hero's body centre and `touch` the finger, both in
/// screen pixels with y downwards.
struct Drag {
    /// Unit direction of the shot in battlefield orientation (y up).
    b2Vec2 direction{1, 0};
    /// 0 to 30 pixels a frame.
    float power = 0;
    /// 1 face right, 0 face left, -1 keep the facing.
    int facing = -1;
};
/// `maxPower` is the power of a full pull (the tutorial monster pulls harder than a hero).
Drag dragShot(b2Vec2 centre, b2Vec2 touch, float maxPower = kMaxPower);
/// The power of a drag of that length.
float powerFor(float length, float maxPower = kMaxPower);

/// The dots of the predicted path from `start` with `velocity` under `accel` a frame, all in the
/// hero's node space: 60 steps, every second one a dot unless it lies closer than 2 units (after
/// `layerScale`) to the last; at most 30. Returns the number of dots written.
int previewDots(b2Vec2 start, b2Vec2 velocity, b2Vec2 accel, float layerScale,
                std::array<b2Vec2, kMaxDots>& dots);

/// Direction `i` (0-based) of a fan of `count` shells around `velocity`: rightward shots turn
/// counter-clockwise shell after shell, the others clockwise. Its length is the velocity's.
b2Vec2 fanDirection(b2Vec2 velocity, int count, int i);

/// `v` turned counter-clockwise (battlefield orientation) by `steps` fan steps (negative:
/// clockwise), with fixed constants rather than the maths library, so that every client turns
/// a fan alike; 45 steps are a full turn.
b2Vec2 turnBySteps(b2Vec2 v, int64_t steps);

} // namespace heroaim
