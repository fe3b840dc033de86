#include "battle/sim/BallisticAim.h"

#include <cmath>

namespace ballistic {

b2Vec2 unit(b2Vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length == 0) return b2Vec2(0, 0);
    return b2Vec2(v.x / length, v.y / length);
}

bool solvePower(b2Vec2 n, b2Vec2 start, b2Vec2 target, b2Vec2 accel, float& power) {
    b2Vec2 d(target.x - start.x, target.y - start.y);
    if (d.x == 0 && d.y == 0) {
        power = 0;
        return true;
    }
    if (accel.x == 0 && accel.y == 0) {
        b2Vec2 ud = unit(d);
        if (n.x * ud.x + n.y * ud.y != 0) return false;
        power = 3;
        return true;
    }
    // The direction must lie strictly between the target's and the up-wind side, or the
    // acceleration can never bend the flight down onto the target.
    float c1 = cross(n, unit(d));
    float c2 = cross(n, unit(b2Vec2(-accel.x, -accel.y)));
    if (c1 == 0 || c2 == 0 || (c1 > 0) == (c2 > 0)) return false;

    float t2 = 2 * (d.y * n.x - d.x * n.y) / (accel.y * n.x - accel.x * n.y);
    float t = std::sqrt(t2);
    if (!(t > 0)) return false;
    // Solve along x as the flight's own axis; a straight-up direction has no x to divide by,
    // so it is solved along y.
    float p = n.x != 0 ? (d.x - 0.5f * accel.x * t2) / (n.x * t)
                       : (d.y - 0.5f * accel.y * t2) / (n.y * t);
    if (!std::isfinite(p)) return false;
    power = p;
    return true;
}

b2Vec2 aimDirection(b2Vec2 start, b2Vec2 target, b2Vec2 accel, int divisor) {
    b2Vec2 d = unit(b2Vec2(target.x - start.x, target.y - start.y));
    b2Vec2 u = unit(b2Vec2(-accel.x, -accel.y));
    float k = static_cast<float>(divisor);
    return unit(b2Vec2(d.x + (u.x - d.x) / k, d.y + (u.y - d.y) / k));
}

} // namespace ballistic
