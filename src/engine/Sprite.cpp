/*
 * Draws a rectangle of a texture as one tinted quad. The factories and init methods all lead to
 * `setTexture` and `setTextureRect`, which fix the blend function, the texture region and the
 * node's size; `buildQuad` turns these into world-space vertices at each draw. A file hook may
 * answer a file name with a node of its own, in which case the sprite has no texture and only
 * carries that node as a child.
 */
#include "engine/Sprite.h"

#include "engine/MissingResource.h"
#include "engine/TextureCache.h"

#include <utility>

namespace eng {

namespace {
// A function-local static is built on first use, so a hook may be set even during static
// initialisation elsewhere.
Sprite::FileHook& fileHook() {
    static Sprite::FileHook hook;
    return hook;
}
} // namespace

void Sprite::setFileHook(FileHook hook) {
    fileHook() = std::move(hook);
}

Sprite::Sprite() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Ptr<Sprite> Sprite::create() {
    return Ptr<Sprite>::adopt(new Sprite());
}

// A hook's node that is itself a sprite is returned directly; another kind of node is wrapped in
// an empty sprite. When the hook is unset or returns null, the texture cache is asked, and a
// picture it cannot give makes the result null.
Ptr<Sprite> Sprite::create(std::string_view file) {
    if (fileHook()) {
        if (Ptr<Node> node = fileHook()(file)) {
            if (auto* sprite = dynamic_cast<Sprite*>(node.get())) return Ptr<Sprite>(sprite);
            Ptr<Sprite> holder = create();
            holder->adoptRedirect(node);
            return holder;
        }
    }
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture);
}

// This overload does not consult the file hook; the rectangle applies to the cached texture.
Ptr<Sprite> Sprite::create(std::string_view file, Rect rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

Ptr<Sprite> Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Ptr<Sprite> s = create();
    s->initWithTexture(texture);
    return s;
}

Ptr<Sprite> Sprite::createWithTexture(Texture* texture, Rect rect) {
    if (!texture) return nullptr;
    Ptr<Sprite> s = create();
    s->initWithTexture(texture, rect);
    return s;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Ptr<Sprite> s = create();
    s->initWithSpriteFrame(frame);
    return s;
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        reportMissing(ResourceKind::Picture, name);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::initWithFile(std::string_view file) {
    if (fileHook()) {
        // This sprite already exists and cannot be exchanged for the hook's node, so the node
        // becomes a child even when it is a sprite.
        if (Ptr<Node> node = fileHook()(file)) {
            adoptRedirect(node);
            return true;
        }
    }
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture);
}

// Without a texture `draw` returns at once, so only the child shows. The holder takes the child's
// size, so layout and anchoring work as if it were the picture itself.
void Sprite::adoptRedirect(Node* node) {
    setTexture(nullptr);
    rect_ = Rect();
    node->setAnchorPoint(Vec2(0, 0));
    node->setPosition(Vec2(0, 0));
    setContentSize(node->contentSize());
    addChild(node);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    Size s = texture->contentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture* texture, Rect rect) {
    setTexture(texture);
    setTextureRect(rect);
    return texture != nullptr;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    updateBlend();
}

// A blend function marked as set survives texture changes. Otherwise it follows the texture's
// alpha kind, with no texture treated as premultiplied.
void Sprite::updateBlend() {
    if (blendSet_) return;
    blend_ = !texture_ || texture_->hasPremultipliedAlpha() ? BlendFunc::premultiplied()
                                                            : BlendFunc::straight();
}

void Sprite::setTextureRect(Rect rect) {
    setTextureRect(rect, false, rect.size);
}

// The content size is the untrimmed one, so frames trimmed differently still take the same space.
// The offset is reset here, so a caller with a trimmed frame must set it afterwards, as
// `setDisplayFrame` does.
void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    untrimmed_ = untrimmedSize;
    frameOffset_ = Vec2();
    setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (frame->texture() != texture_.get()) setTexture(frame->texture());
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    frameOffset_ = frame->offset();
}

// Only texture and rectangle are compared; rotation, offset and untrimmed size play no part.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->texture() == texture_.get() && frame->rect() == rect_;
}

// Builds a frame from the current fields; it is not the object that was passed to
// `setDisplayFrame`.
Ptr<SpriteFrame> Sprite::displayFrame() const {
    return SpriteFrame::create(texture_.get(), rect_, rotated_, frameOffset_, untrimmed_);
}

void Sprite::buildQuad(const Transform& t, Vertex out[4]) const {
    float w = rect_.size.width, h = rect_.size.height;
    // The trimmed picture is centred in the untrimmed area, then moved by the offset: 60 x 40 in
    // 100 x 80 with offset (5, -3) spans x 25 to 85 and y 17 to 57.
    float x0 = (untrimmed_.width - w) / 2 + frameOffset_.x;
    float y0 = (untrimmed_.height - h) / 2 + frameOffset_.y;
    float x1 = x0 + w, y1 = y0 + h;
    Size ts = texture_ ? texture_->contentSize() : Size(1, 1);
    // An empty texture size becomes 1, which avoids a division by zero.
    float tw = ts.width > 0 ? ts.width : 1, th = ts.height > 0 ? ts.height : 1;
    float u[4], v[4]; // bl, br, tl, tr
    // The rectangle's size is that of the upright picture, while the texture holds it turned a
    // quarter clockwise, so width and height change places: 60 x 40 at (10, 20) covers texels 10
    // to 50 across and 20 to 80 down. The picture's x axis runs along v, hence a horizontal flip
    // swaps top and bottom.
    if (rotated_) {
        float left = rect_.minX() / tw, right = (rect_.minX() + h) / tw;
        float top = rect_.minY() / th, bottom = (rect_.minY() + w) / th;
        if (flipX_) std::swap(top, bottom);
        if (flipY_) std::swap(left, right);
        u[0] = left, v[0] = top;
        u[1] = left, v[1] = bottom;
        u[2] = right, v[2] = top;
        u[3] = right, v[3] = bottom;
    } else {
        float left = rect_.minX() / tw, right = rect_.maxX() / tw;
        float top = rect_.minY() / th, bottom = rect_.maxY() / th;
        if (flipX_) std::swap(left, right);
        if (flipY_) std::swap(top, bottom);
        // Texture v grows downwards and world y upwards, so the lower corners take the larger v.
        u[0] = left, v[0] = bottom;
        u[1] = right, v[1] = bottom;
        u[2] = left, v[2] = top;
        u[3] = right, v[3] = top;
    }
    // The tint must match the texture's alpha kind: red 200 at opacity 128 becomes 100 for
    // premultiplied pixels and stays 200 for straight ones.
    Color4B tint = tintColor(color_, opacity_, !texture_ || texture_->hasPremultipliedAlpha());
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        // The renderer expects world coordinates, so the node's transform is applied to the
        // corners here.
        out[i].x = t.a * xs[i] + t.c * ys[i] + t.tx;
        out[i].y = t.b * xs[i] + t.d * ys[i] + t.ty;
        out[i].r = tint.r;
        out[i].g = tint.g;
        out[i].b = tint.b;
        out[i].a = tint.a;
        out[i].u = u[i];
        out[i].v = v[i];
    }
}

void Sprite::draw(Renderer& renderer) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Vertex quad[4];
    buildQuad(drawTransform_, quad);
    renderer.drawQuad(texture_.get(), quad, blend_);
}

std::string Sprite::describe() const {
    if (texture_ && !texture_->path().empty()) return "Sprite " + texture_->path();
    return "Sprite";
}

} // namespace eng
