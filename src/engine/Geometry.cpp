/*
 * Computes rectangle and affine-transform results from edges and corners.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace eng {

Rect Rect::intersection(const Rect& o) const {
    float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
    float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
    // Rectangles that only share an edge, such as 0..10 and 10..20, also end here with zero size,
    // although intersects() is true for them.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Rect::unionWith(const Rect& o) const {
    float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
    float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Transform Transform::inverse() const {
    float det = a * d - b * c;
    // A zero determinant means the plane is flattened and cannot be restored; the caller gets the
    // identity.
    if (det == 0) return {};
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

// All four corners are needed: under rotation or skew any of them can be the extreme one.
Rect Transform::apply(const Rect& r) const {
    Vec2 p0 = apply(Vec2(r.minX(), r.minY())), p1 = apply(Vec2(r.maxX(), r.minY()));
    Vec2 p2 = apply(Vec2(r.minX(), r.maxY())), p3 = apply(Vec2(r.maxX(), r.maxY()));
    float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace eng
