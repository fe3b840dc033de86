#pragma once
/// The rectangle of the terrain and crater tests, in battlefield pixels with y growing upwards
/// (`top` is not below `bottom`); edges belong to the rectangle. Also the small vector helpers
/// the battle arithmetic shares, written out so that every client rounds alike.
#include <box2d/b2_math.h>

#include <cmath>

namespace wb {

inline b2Vec2 vec(float x, float y) {
    return b2Vec2(x, y);
}
inline b2Vec2 add(b2Vec2 a, b2Vec2 b) {
    return b2Vec2(a.x + b.x, a.y + b.y);
}
inline b2Vec2 sub(b2Vec2 a, b2Vec2 b) {
    return b2Vec2(a.x - b.x, a.y - b.y);
}
inline b2Vec2 mul(b2Vec2 a, float s) {
    return b2Vec2(a.x * s, a.y * s);
}
inline float dot(b2Vec2 a, b2Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// The unit vector of v; the zero vector for a zero (or non-finite) length.
inline b2Vec2 unit(b2Vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (!(length > 0) || !std::isfinite(length)) return b2Vec2(0, 0);
    return b2Vec2(v.x / length, v.y / length);
}
inline bool finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace wb

struct WBRect {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsPointInRect(b2Vec2 p) const {
        return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }
    static bool RectOverlap(const WBRect& a, const WBRect& b) {
        return !(b.left > a.right || b.top < a.bottom || a.left > b.right || a.top < b.bottom);
    }
    /// Whether the disc's point nearest to the rectangle's centre lies inside it.
    static bool CircleOverLapRect(b2Vec2 centre, float radius, const WBRect& rect) {
        b2Vec2 middle((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        b2Vec2 probe = wb::add(centre, wb::mul(wb::unit(wb::sub(middle, centre)), radius));
        return rect.IsPointInRect(probe);
    }
};
