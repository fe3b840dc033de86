#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

Ptr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto p = Ptr<ProgressTimer>::adopt(new ProgressTimer());
    p->setSprite(sprite);
    p->fan_.reserve(8);
    p->vertices_.reserve(24);
    return p;
}

Ptr<ProgressTimer> ProgressTimer::create(std::string_view file) {
    Ptr<Sprite> s = Sprite::create(file);
    return s ? create(s) : nullptr;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::emitPolygon(Renderer& renderer, const std::vector<Vec2>& fan) {
    // Points are in the sprite's space; texture coordinates interpolate its quad's corners.
    Vertex corners[4];
    sprite_->buildQuad(Transform::identity(), corners);
    Size s = contentSize_;
    Texture* texture = sprite_->texture();
    Color4B c = tintColor(color_, opacity_, !texture || texture->hasPremultipliedAlpha());
    auto vertexAt = [&](Vec2 p) {
        float fx = s.width > 0 ? p.x / s.width : 0, fy = s.height > 0 ? p.y / s.height : 0;
        // Bilinear in the quad: bl, br, tl, tr.
        float u = (corners[0].u * (1 - fx) + corners[1].u * fx) * (1 - fy) +
                  (corners[2].u * (1 - fx) + corners[3].u * fx) * fy;
        float v = (corners[0].v * (1 - fx) + corners[1].v * fx) * (1 - fy) +
                  (corners[2].v * (1 - fx) + corners[3].v * fx) * fy;
        Vec2 w = drawTransform_.apply(p);
        return Vertex{w.x, w.y, c.r, c.g, c.b, c.a, u, v};
    };
    // A bar's rectangle is one quad, drawn as sprites are, so that it batches with the
    // pictures around it: a crowd of name plates with their bars stays a few draw calls.
    if (fan.size() == 4 && fan[0].y == fan[1].y && fan[1].x == fan[2].x && fan[2].y == fan[3].y &&
        fan[3].x == fan[0].x) {
        const Vertex quad[4] = {vertexAt(fan[0]), vertexAt(fan[1]), vertexAt(fan[3]),
                                vertexAt(fan[2])};
        renderer.drawQuad(texture, quad, sprite_->blendFunc());
        return;
    }
    vertices_.clear();
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        vertices_.push_back(vertexAt(fan[0]));
        vertices_.push_back(vertexAt(fan[i]));
        vertices_.push_back(vertexAt(fan[i + 1]));
    }
    renderer.drawTriangles(texture, vertices_.data(), vertices_.size(), sprite_->blendFunc());
}

void ProgressTimer::draw(Renderer& renderer) {
    if (!sprite_ || !sprite_->texture() || percentage_ <= 0) return;
    float w = contentSize_.width, h = contentSize_.height, f = percentage_ / 100;
    fan_.clear();
    if (type_ == Type::Bar) {
        Rect part(0, 0, w, h);
        switch (direction_) {
        case BarDirection::LeftToRight: part = Rect(0, 0, w * f, h); break;
        case BarDirection::RightToLeft: part = Rect(w * (1 - f), 0, w * f, h); break;
        case BarDirection::BottomToTop: part = Rect(0, 0, w, h * f); break;
        case BarDirection::TopToBottom: part = Rect(0, h * (1 - f), w, h * f); break;
        }
        fan_ = {{part.minX(), part.minY()},
                {part.maxX(), part.minY()},
                {part.maxX(), part.maxY()},
                {part.minX(), part.maxY()}};
        emitPolygon(renderer, fan_);
        return;
    }
    // Pie: from the centre, starting at twelve o'clock, sweeping clockwise (or the other way).
    Vec2 c(w / 2, h / 2);
    float sweep = f * 2 * std::numbers::pi_v<float>;
    auto boundary = [&](float angle) {
        // Where the ray from the centre at `angle` (0 = up, clockwise) leaves the rectangle.
        float dx = std::sin(angle), dy = std::cos(angle);
        if (reverse_) dx = -dx;
        float tx = dx != 0 ? (dx > 0 ? (w - c.x) / dx : -c.x / dx) : 1e30f;
        float ty = dy != 0 ? (dy > 0 ? (h - c.y) / dy : -c.y / dy) : 1e30f;
        float t = std::min(tx, ty);
        return Vec2(c.x + dx * t, c.y + dy * t);
    };
    fan_.push_back(c);
    fan_.push_back(Vec2(c.x, h));
    // The corners passed on the way, in sweep order: top-right, bottom-right, bottom-left,
    // top-left (mirrored when reversed).
    const float cornerAngles[4] = {std::atan2(w - c.x, h - c.y), std::atan2(w - c.x, -c.y),
                                   std::atan2(-c.x, -c.y) + 2 * std::numbers::pi_v<float>,
                                   std::atan2(-c.x, h - c.y) + 2 * std::numbers::pi_v<float>};
    for (float corner : cornerAngles)
        if (corner < sweep) fan_.push_back(boundary(corner));
    fan_.push_back(boundary(sweep));
    emitPolygon(renderer, fan_);
}

} // namespace eng
