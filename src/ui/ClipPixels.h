#pragma once
/// Pixel forms of the clip rectangles of the scrolling widgets: sizes and positions given in
/// pixels become points through the content scale factor, and a rectangle in points is read
/// back in pixels.

#include "engine/Geometry.h"

namespace pq {

eng::Size pixelsToPoints(eng::Size size);
eng::Vec2 pixelsToPoints(eng::Vec2 point);
eng::Rect pointsToPixels(const eng::Rect& rect);

} // namespace pq
