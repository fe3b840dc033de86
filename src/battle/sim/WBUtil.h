#pragma once
/// Overlap tests of blasts and pick-ups, and the floats that travel inside battle messages:
/// every float of a battle message is sent as the int with its bit pattern, so every client
/// reads the sender's value bit for bit.
#include "battle/sim/WBRect.h"
#include "engine/Geometry.h"

#include <bit>
#include <cstdint>

class WBUtil {
public:
    /// The distance between the centres is at most r1 + r2.
    static bool CircleOverlap(b2Vec2 c1, float r1, b2Vec2 c2, float r2) {
        float dx = c2.x - c1.x, dy = c2.y - c1.y, r = r1 + r2;
        return dx * dx + dy * dy <= r * r;
    }
    /// The disc's point nearest to the rectangle's centre lies in the rectangle (edges in).
    static bool RectOvelap(b2Vec2 centre, float radius, const eng::Rect& rect) {
        b2Vec2 middle(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
        b2Vec2 probe = wb::add(centre, wb::mul(wb::unit(wb::sub(middle, centre)), radius));
        return rect.origin.x <= probe.x && probe.x <= rect.origin.x + rect.size.width &&
               rect.origin.y <= probe.y && probe.y <= rect.origin.y + rect.size.height;
    }
    static int32_t floatToInt(float f) { return std::bit_cast<int32_t>(f); }
    static float intToFloat(int32_t i) { return std::bit_cast<float>(i); }
};
