/*
 * Draws a texture region as up to nine quads, with borders that keep their size and a middle that
 * stretches to the content size. The `create` overloads all end in the one taking a texture, which
 * sets the region, centre, blend and starting size. `draw` works out the cuts afresh on each call,
 * so a new centre or content size shows at the next draw with no rebuild step.
 */
#include "engine/NineSlice.h"

#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace eng {

Ptr<NineSlice> NineSlice::create(std::string_view file) {
    Texture* t = TextureCache::instance().addImage(file);
    if (!t) return nullptr;
    Size s = t->contentSize();
    return create(t, Rect(0, 0, s.width, s.height),
                  Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3));
}

Ptr<NineSlice> NineSlice::create(std::string_view file, Rect centre) {
    Texture* t = TextureCache::instance().addImage(file);
    if (!t) return nullptr;
    Size s = t->contentSize();
    return create(t, Rect(0, 0, s.width, s.height), centre);
}

Ptr<NineSlice> NineSlice::create(SpriteFrame* frame, Rect centre) {
    if (!frame) return nullptr;
    return create(frame->texture(), frame->rect(), centre);
}

Ptr<NineSlice> NineSlice::create(Texture* texture, Rect region, Rect centre) {
    if (!texture) return nullptr;
    auto n = Ptr<NineSlice>::adopt(new NineSlice());
    n->texture_ = texture;
    n->region_ = region;
    // An empty or negative centre falls back to the middle third: a 90 by 60 region gets (30, 20,
    // 30, 20).
    if (centre.size.width <= 0 || centre.size.height <= 0)
        centre = Rect(region.size.width / 3, region.size.height / 3, region.size.width / 3,
                      region.size.height / 3);
    n->centre_ = centre;
    n->blend_ =
        texture->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straight();
    n->contentSize_ = region.size;
    return n;
}

void NineSlice::draw(Renderer& renderer) {
    Size ts = texture_->contentSize();
    if (ts.width <= 0 || ts.height <= 0) return;
    // Picture columns and rows (texture points, y down) and their places in the node (y up).
    float left = std::clamp(centre_.minX(), 0.0f, region_.size.width);
    float right = std::clamp(region_.size.width - centre_.maxX(), 0.0f, region_.size.width);
    float top = std::clamp(centre_.minY(), 0.0f, region_.size.height);
    float bottom = std::clamp(region_.size.height - centre_.maxY(), 0.0f, region_.size.height);
    float w = contentSize_.width, h = contentSize_.height;
    // Shrink the borders proportionally when the node is smaller than they are.
    float sx = left + right > w && left + right > 0 ? w / (left + right) : 1;
    float sy = top + bottom > h && top + bottom > 0 ? h / (top + bottom) : 1;
    // Borders of 30 and 30 in a node 40 wide scale by 40/60, so each takes 20 and the middle
    // column vanishes. `tx` and `ty` below keep the unscaled borders, so a squeezed corner still
    // shows its whole picture.
    const float px[4] = {0, left * sx, w - right * sx, w};
    const float py[4] = {h, h - top * sy, bottom * sy, 0}; // rows from the top
    const float tx[4] = {region_.minX(), region_.minX() + left, region_.maxX() - right,
                         region_.maxX()};
    const float ty[4] = {region_.minY(), region_.minY() + top, region_.maxY() - bottom,
                         region_.maxY()};
    Color4B c = tintColor(color_, opacity_, texture_->hasPremultipliedAlpha());
    const Transform& t = drawTransform_;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips a column or row without extent. `py` falls as the row number grows, hence the
            // reversed test.
            if (px[col + 1] <= px[col] || py[row] <= py[row + 1]) continue;
            const float xs[4] = {px[col], px[col + 1], px[col], px[col + 1]};
            // The corners go lower left, lower right, upper left, upper right; `vs` pairs the
            // lower edge with the larger picture y.
            const float ys[4] = {py[row + 1], py[row + 1], py[row], py[row]};
            const float us[4] = {tx[col], tx[col + 1], tx[col], tx[col + 1]};
            const float vs[4] = {ty[row + 1], ty[row + 1], ty[row], ty[row]};
            Vertex quad[4];
            for (int k = 0; k < 4; ++k) {
                Vec2 p = t.apply(Vec2(xs[k], ys[k]));
                quad[k] = {p.x, p.y, c.r, c.g, c.b, c.a, us[k] / ts.width, vs[k] / ts.height};
            }
            renderer.drawQuad(texture_.get(), quad, blend_);
        }
    }
}

} // namespace eng
