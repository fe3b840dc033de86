/*
 * Converts between pixels and points by the director's content scale factor, read anew on each
 * call.
 */
#include "ui/ClipPixels.h"

#include "engine/Director.h"

namespace pq {
namespace {

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

} // namespace

eng::Size pixelsToPoints(eng::Size size) {
    const float s = contentScale();
    return eng::Size(size.width / s, size.height / s);
}

eng::Vec2 pixelsToPoints(eng::Vec2 point) {
    return point * (1 / contentScale());
}

// Origin and size both scale: at factor 2, x 10 and width 100 become 20 and 200.
eng::Rect pointsToPixels(const eng::Rect& rect) {
    const float s = contentScale();
    return eng::Rect(rect.origin * s, eng::Size(rect.size.width * s, rect.size.height * s));
}

} // namespace pq
