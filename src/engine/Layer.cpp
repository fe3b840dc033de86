/*
 * Keeps a layer's touch registration in step with its time on stage, and draws flat or gradient
 * rectangles. The touch switch can be set before or after entering: a running layer registers or
 * unregisters at once, otherwise onEnter acts on the stored flag. LayerColor::draw builds one quad
 * and takes its colours from the virtual cornerColors, so LayerGradient inherits the drawing and
 * replaces just the colour calculation.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>

namespace eng {

Ptr<Layer> Layer::create() {
    return Ptr<Layer>::adopt(new Layer());
}

Layer::Layer() {
    positionAtAnchor_ = false;
    anchor_ = Vec2(0.5f, 0.5f);
    contentSize_ = Director::instance().winSize();
}

Layer::~Layer() {
    // Checks that the director is still alive before asking for its instance, since a layer may be
    // destroyed after it at shutdown.
    if (registered_ && Director::alive())
        Director::instance().touchDispatcher().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addStandardDelegate(this, 0);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
        // Set by the caller and not inside the virtual registration, so an override such as Menu's
        // need not keep the flag itself.
        registered_ = true;
    } else {
        Director::instance().touchDispatcher().removeDelegate(this);
        registered_ = false;
    }
}

void Layer::onEnter() {
    if (touchEnabled_) {
        registerWithTouchDispatcher();
        registered_ = true;
    }
    Node::onEnter();
}

void Layer::onExit() {
    // Tests registered_ rather than touchEnabled_, so what is undone is a registration that was
    // really made.
    if (registered_) {
        Director::instance().touchDispatcher().removeDelegate(this);
        registered_ = false;
    }
    Node::onExit();
}

Ptr<LayerColor> LayerColor::create(Color4B color) {
    Size win = Director::instance().winSize();
    return create(color, win.width, win.height);
}

Ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = Ptr<LayerColor>::adopt(new LayerColor());
    layer->color_ = {color.r, color.g, color.b};
    // The alpha is kept apart as the node's opacity; cornerColors joins the two again when
    // drawing.
    layer->opacity_ = color.a;
    layer->contentSize_ = Size(width, height);
    return layer;
}

void LayerColor::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}
void LayerColor::setColor(Color3B color) {
    color_ = color;
}

void LayerColor::cornerColors(Color4B out[4]) const {
    for (int i = 0; i < 4; ++i)
        out[i] = {color_.r, color_.g, color_.b, opacity_};
}

void LayerColor::draw(Renderer& renderer) {
    Color4B c[4];
    cornerColors(c);
    const Transform& t = drawTransform_;
    // The order must match cornerColors: bottom-left, bottom-right, top-left, top-right. Colours
    // and positions are paired by index.
    const Vec2 corners[4] = {{0, 0},
                             {contentSize_.width, 0},
                             {0, contentSize_.height},
                             {contentSize_.width, contentSize_.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = t.apply(corners[i]);
        quad[i] = {p.x, p.y, c[i].r, c[i].g, c[i].b, c[i].a, 0, 0};
    }
    renderer.drawQuad(nullptr, quad, blend_);
}

Ptr<LayerGradient> LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
    auto layer = Ptr<LayerGradient>::adopt(new LayerGradient());
    layer->start_ = start;
    layer->end_ = end;
    layer->direction_ = direction;
    layer->contentSize_ = Director::instance().winSize();
    return layer;
}

void LayerGradient::cornerColors(Color4B out[4]) const {
    // Each corner's share of the way from start to end: its projection on the direction,
    // scaled so that the far corners reach exactly 0 and 1.
    float len = direction_.length();
    // A zero vector has no direction to normalise, so it falls back to top to bottom.
    Vec2 u = len > 0 ? Vec2(direction_.x / len, direction_.y / len) : Vec2(0, -1);
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    // The largest projection a corner of the unit square can have. For (0, -1) it is 0.5: the top
    // corners project to -0.5 and get f = 0 (start), the bottom ones to 0.5 and get f = 1 (end).
    float extent = 0.5f * (std::fabs(u.x) + std::fabs(u.y));
    for (int i = 0; i < 4; ++i) {
        float d = corners[i].x * u.x + corners[i].y * u.y; // -extent (start) .. extent (end)
        float f = extent > 0 ? (d + extent) / (2 * extent) : 0;
        // The subtraction is done in int, so a falling channel works too: 200 to 100 at f = 0.5
        // gives 150.
        auto mix = [f](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * f)); };
        float o = opacity_ / 255.0f;
        // The layer's opacity scales the interpolated alpha: alpha 128 at opacity 128 gives 64.
        out[i] = {mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b),
                  uint8_t(std::lround(mix(start_.a, end_.a) * o))};
    }
}

} // namespace eng
