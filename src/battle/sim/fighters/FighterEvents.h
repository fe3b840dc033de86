#pragma once
/// What the fighters' own event queues carry alike, in both battles and in the tutorial: the
/// payloads of a walk, an item's use, a shot or flight and a place to stand, and the animation
/// ids of a hero's sprite.
namespace fighter {

struct MovePayload {
    float x = 0, y = 0;
    int steps = 0;
};
struct UseItemPayload {
    int kind = 0, sub = 0;
};
/// Shot and fly: muzzle point, launch velocity and facing.
struct ShotPayload {
    float x = 0, y = 0, vx = 0, vy = 0;
    int facing = 0;
};
struct PointPayload {
    float x = 0, y = 0;
};

/// Animation ids of a hero's sprite.
enum HeroAnim : int {
    AnimStandby = 0,
    AnimFidgetLose = 1,
    AnimFidgetWin = 2,
    AnimItemSkill = 3,
    AnimMove = 4,
    AnimAttackStart = 5,
    AnimAttackNext = 6,
    AnimAttackEnd = 7,
    AnimBigStart = 8,
    AnimBigNext = 9,
    AnimBigEnd = 10,
    AnimInjured = 11,
    AnimFly = 12,
    AnimGhost = 13,
};

} // namespace fighter
