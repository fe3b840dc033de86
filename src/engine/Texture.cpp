/*
 * Holds a picture's pixels in memory until a draw needs them, then keeps them as a GL texture.
 * `create` works out size, opacity and byte count without touching GL. Changes to the CPU copy
 * only set `dirty_` or widen a range of rows, and `bindName` goes through `upload` when something
 * is pending. Without a CPU copy, a partial update goes straight to GL instead. The scale factor
 * and format hint are process-wide and read at creation, so changing them later leaves existing
 * textures as they are.
 */
#include "engine/Texture.h"

#include "base/Log.h"
#include "engine/Renderer.h"

#include <GLES/gl.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {
float gScaleFactor = 1.0f;
PixelFormat gDefaultFormat = PixelFormat::RGBA8888;
size_t gLiveBytes = 0;

/// Whether every pixel of `count` RGBA pixels has alpha 255.
bool allOpaque(const uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}
} // namespace

// Adding 127 before the division rounds to the nearest value: colour 200 at alpha 128 gives (25600
// + 127) / 255 = 100. A second pass over the same pixels would darken them again, so a picture may
// go through here only once.
void premultiplyAlpha(Image& image) {
    uint8_t* p = image.data();
    size_t n = size_t(image.width()) * image.height();
    for (size_t i = 0; i < n; ++i, p += 4) {
        unsigned a = p[3];
        if (a == 255) continue;
        p[0] = uint8_t((p[0] * a + 127) / 255);
        p[1] = uint8_t((p[1] * a + 127) / 255);
        p[2] = uint8_t((p[2] * a + 127) / 255);
    }
}

Ptr<Texture> Texture::create(Image image, bool premultiply, bool keepCopy) {
    if (image.empty()) return nullptr;
    auto t = Ptr<Texture>::adopt(new Texture());
    if (premultiply) premultiplyAlpha(image);
    t->premultiplied_ = premultiply;
    t->keepCopy_ = keepCopy;
    t->width_ = image.width();
    t->height_ = image.height();
    // Scale changes the reported size, not the pixels held: a picture 512 pixels wide made at
    // factor 2 has a content width of 1024 while `width_` stays 512.
    t->scale_ = gScaleFactor;
    t->contentSize_ = Size(t->width_ * t->scale_, t->height_ * t->scale_);
    t->format_ = gDefaultFormat;
    t->opaque_ = allOpaque(image.data(), size_t(image.width()) * size_t(image.height()));
    t->image_ = std::move(image);
    // Comes after the size is set, because `byteSize` is computed from it and the destructor
    // subtracts the same product.
    gLiveBytes += t->byteSize();
    return t;
}

Ptr<Texture> Texture::createFromPixels(int width, int height, std::vector<uint8_t> pixels) {
    if (width <= 0 || height <= 0) return nullptr;
    if (pixels.empty()) pixels.assign(size_t(width) * height * 4, 0);
    Image image(width, height, std::move(pixels));
    if (image.empty()) return nullptr;
    return create(std::move(image), false, true);
}

// The factor may be fractional, so the product is rounded: 101 stored pixels at factor 1.5 report
// 152.
int Texture::pixelsWide() const {
    return int(std::lround(float(width_) * scale_));
}
int Texture::pixelsHigh() const {
    return int(std::lround(float(height_) * scale_));
}

Texture::~Texture() {
    gLiveBytes -= byteSize();
    if (name_) Renderer::releaseTextureName(name_);
}

void Texture::markDirty() {
    // Code may have changed any pixel of the copy.
    opaque_ = image_ && allOpaque(image_->data(), size_t(width_) * size_t(height_));
    dirty_ = true;
    // A bottom above the top means no rows are pending; the whole upload covers whatever was
    // collected before.
    dirtyTop_ = 0;
    dirtyBottom_ = -1;
}

void Texture::updateSubImage(int x, int y, int w, int h, const uint8_t* pixels) {
    // Clip the rectangle to the texture; rows of `pixels` keep their full stride.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // With x = -2 and w = 5 on a wide enough texture, x0 is 0 and x1 is 3: three pixels are
    // copied, starting at column 2 of each source row.
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0 || !pixels) return;
    // Only the incoming pixels are checked, and only while the flag still holds, so a part can
    // clear it but never set it.
    for (int row = y0; row < y1 && opaque_; ++row)
        opaque_ = allOpaque(pixels + (size_t(row - y) * w + (x0 - x)) * 4, size_t(x1 - x0));
    if (image_) {
        for (int row = y0; row < y1; ++row)
            std::memcpy(image_->pixel(x0, row), pixels + (size_t(row - y) * w + (x0 - x)) * 4,
                        size_t(x1 - x0) * 4);
        // When a whole upload is already pending it will carry these rows too. Otherwise the range
        // grows to span both changes: rows 2 to 4 and then 10 to 12 send rows 2 to 12.
        if (!dirty_) {
            if (dirtyBottom_ < dirtyTop_) {
                dirtyTop_ = y0;
                dirtyBottom_ = y1 - 1;
            } else {
                dirtyTop_ = std::min(dirtyTop_, y0);
                dirtyBottom_ = std::max(dirtyBottom_, y1 - 1);
            }
        }
        return;
    }
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // OpenGL ES 1 cannot be told a source stride wider than the rectangle, so a clipped part is
    // sent row by row.
    for (int row = y0; row < y1; ++row)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x0, row, x1 - x0, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels + (size_t(row - y) * w + (x0 - x)) * 4);
}

void Texture::replaceImage(Image image, bool premultiply) {
    if (image.empty()) return;
    // Takes off the old size before `width_` and `height_` change; the new size is added below.
    gLiveBytes -= byteSize();
    if (premultiply) premultiplyAlpha(image);
    premultiplied_ = premultiply;
    width_ = image.width();
    height_ = image.height();
    contentSize_ = Size(width_ * scale_, height_ * scale_);
    opaque_ = allOpaque(image.data(), size_t(width_) * size_t(height_));
    image_ = std::move(image);
    gLiveBytes += byteSize();
    if (name_) {
        // The old name is given up, so the next `upload` generates a fresh one and sets its filter
        // and wrap modes again.
        Renderer::releaseTextureName(name_);
        name_ = 0;
    }
    markDirty();
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    filterDirty_ = true;
}

// Acts on whichever texture is bound, so `upload` binds the name first.
void Texture::applyFilter(bool nearest) {
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    appliedNearest_ = nearest;
}

// Leaves the texture bound on every path, which `bindName` relies on. A fresh name has neither
// parameters nor storage, so both flags are raised to send everything.
void Texture::upload(bool nearest) {
    if (!name_) {
        glGenTextures(1, &name_);
        filterDirty_ = true;
        dirty_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    if (filterDirty_) {
        applyFilter(nearest);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        filterDirty_ = false;
    } else if (nearest != appliedNearest_) {
        applyFilter(nearest);
    }
    if (!image_) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (dirty_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_->data());
        dirty_ = false;
        dirtyBottom_ = -1;
    } else if (dirtyBottom_ >= dirtyTop_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, width_, dirtyBottom_ - dirtyTop_ + 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, image_->pixel(0, dirtyTop_));
        dirtyBottom_ = -1;
    }
    // From here a texture without `keepCopy_` has its pixels only on the card, and `cpuImage`
    // returns null.
    if (!keepCopy_) image_.reset();
}

// GL remembers the filter per texture, so it is sent again only when the wanted one differs from
// `appliedNearest_`. A texture that is not smooth is sampled by nearest texel whatever the caller
// passes.
unsigned Texture::bindName(bool nearest) {
    nearest = nearest || !smooth_;
    if (!name_ || dirty_ || filterDirty_ || dirtyBottom_ >= dirtyTop_ ||
        nearest != appliedNearest_) {
        upload(nearest);
        return name_;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    return name_;
}

float Texture::zrQoxGetScaleFactor() {
    return gScaleFactor;
}
// Zero, negative and NaN factors fall back to 1, so sizes computed from the factor never collapse
// or turn negative.
void Texture::zrQoxSetScaleFactor(float factor) {
    gScaleFactor = factor > 0 ? factor : 1.0f;
}
PixelFormat Texture::defaultPixelFormat() {
    return gDefaultFormat;
}
void Texture::setDefaultPixelFormat(PixelFormat format) {
    gDefaultFormat = format;
}
size_t Texture::liveBytes() {
    return gLiveBytes;
}

int Texture::maxTextureSize() {
    if (!Renderer::contextReady()) return 4096;
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : 4096;
}

} // namespace eng
