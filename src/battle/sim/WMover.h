#pragma once
/// The motion part of every battle body (fighters, monsters, shells): one fixed step a frame,
/// no time delta. The terrain tests read `prevPos` to `pos` as the segment of the last step.
#include <box2d/b2_math.h>

class WMover {
public:
    enum Shape { Point = 0, Circle = 1 };

    virtual ~WMover() = default;

    /// velocity += accel, prevPos = pos, pos += velocity.
    void updatePostion() {
        velocity.x += accel.x;
        velocity.y += accel.y;
        prevPos = pos;
        pos.x += velocity.x;
        pos.y += velocity.y;
    }
    /// The same step stretched by `factor` (a fraction or a multiple of one frame): velocity +=
    /// accel x factor, prevPos = pos, pos += velocity x factor. The battle itself always steps
    /// whole frames.
    void updatePostion(float factor) {
        velocity.x += accel.x * factor;
        velocity.y += accel.y * factor;
        prevPos = pos;
        pos.x += velocity.x * factor;
        pos.y += velocity.y * factor;
    }

    b2Vec2 prevPos{0, 0};
    b2Vec2 pos{0, 0};
    b2Vec2 velocity{0, 0};
    b2Vec2 accel{0, 0};
    float rotation = 0;
    b2Vec2 centreOffset{0, 0};
    float radius = 0;
    /// 0 a point, 1 a disc of `radius`, anything else: no terrain test.
    int shape = Point;
};

/// Where a walking body's last step left it and how it moved then (a step that ends in the air
/// leaves the body falling), so that a walk that goes on from that very point goes on as the
/// step left it.
struct WalkStepEnd {
    b2Vec2 pos{0, 0};
    b2Vec2 velocity{0, 0};
    bool onGround = false;
    bool taken = false;
};
