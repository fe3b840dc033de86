#pragma once
/// Aiming a shell in closed form: the launch speed along a chosen direction that makes a body
/// under a constant acceleration (the shell gravity plus the wind, per frame) pass through a
/// target, and a direction that bends towards the target against the acceleration. Plain
/// functions in the shells' per-frame units (points, points per frame), so every client that
/// solves a shot gets the same floats.
#include <box2d/b2_math.h>

namespace ballistic {

/// The speed p along the unit direction `n` such that start + n p t + accel t^2 / 2 = target
/// for some flight time t > 0. False (and `power` untouched) when the direction cannot bend
/// down onto the target or the result is not a finite number. A target at the start gives 0.
bool solvePower(b2Vec2 n, b2Vec2 start, b2Vec2 target, b2Vec2 accel, float& power);

/// The unit vector of d + (u - d) / divisor, with d the unit vector from start to target and u
/// the unit vector against the acceleration: between the straight line and straight up-wind.
b2Vec2 aimDirection(b2Vec2 start, b2Vec2 target, b2Vec2 accel, int divisor);

/// The unit vector of v, or (0, 0) for a zero vector.
b2Vec2 unit(b2Vec2 v);
/// x1 y2 - y1 x2.
inline float cross(b2Vec2 a, b2Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace ballistic
