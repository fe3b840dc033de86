#pragma once
/// A picture on the graphics card. A texture can be made without a GL context (tests, headless
/// geometry): its pixels wait in memory and go to the card at the first draw that needs them.
/// Pictures from files have premultiplied alpha; textures made from raw pixels keep straight
/// alpha, and sprites pick the matching blend function. A texture may keep a CPU copy of its
/// pixels, which code can change and send again whole or in part.
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Ref.h"

#include <optional>
#include <string>

namespace eng {

/// The storage format a caller asks for. Textures are stored as 8888 whatever is asked; the
/// value is kept as a hint that game code may read back.
enum class PixelFormat { RGBA8888, RGBA4444, RGB5A1, RGB565, A8 };

class Texture : public Ref {
public:
    /// From a decoded picture. `premultiply` multiplies colour by alpha first; `keepCopy` keeps
    /// the pixels in memory after the upload.
    static Ptr<Texture> create(Image image, bool premultiply = true, bool keepCopy = false);
    /// From raw RGBA pixels with straight alpha (`pixels` holds width * height * 4 bytes or
    /// is empty for a transparent texture); always keeps its CPU copy.
    static Ptr<Texture> createFromPixels(int width, int height, std::vector<uint8_t> pixels);
    ~Texture() override;

    /// The picture's full size in pixels: the pixels held times the texture scale factor in
    /// force when the texture was made (a shrunken picture reports the size it stands for).
    int pixelsWide() const;
    int pixelsHigh() const;
    /// The pixels actually held (what `updateSubImage` and the CPU copy address).
    int storedWidth() const { return width_; }
    int storedHeight() const { return height_; }
    /// The texture scale factor it was made with.
    float madeScale() const { return scale_; }
    /// The size sprites see: the full size in points (content scale 1).
    Size contentSize() const { return contentSize_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    PixelFormat pixelFormat() const { return format_; }
    /// The resolved path the texture was loaded from (empty for made textures).
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    /// The CPU copy, when kept (or while not yet uploaded); null otherwise.
    Image* cpuImage() { return image_ ? &*image_ : nullptr; }
    /// Sends the CPU copy again, whole.
    void markDirty();
    /// Copies RGBA rows (`pixels` is w * h * 4 bytes, top row first) into the rectangle at
    /// (x, y) from the top-left, into the CPU copy when kept, and sends that part to the card.
    void updateSubImage(int x, int y, int w, int h, const uint8_t* pixels);
    /// Replaces the whole picture (the size may change; the texture keeps its scale factor).
    void replaceImage(Image image, bool premultiply);
    /// Linear or nearest filtering (linear by default).
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }
    /// Whether every pixel held is fully opaque, so that drawing it untinted needs no blending.
    /// Pixels sent later that are not opaque clear it; it is never set again by a part.
    bool opaque() const { return opaque_; }

    /// The GL name, uploading first when needed, bound. Only the renderer calls it, with a
    /// context. `nearest` samples a smooth texture by nearest texel for this draw (a picture
    /// drawn at one texel a pixel looks the same either way, and nearest costs less).
    unsigned bindName(bool nearest = false);
    /// Bytes on the card (or waiting to go there).
    size_t byteSize() const { return size_t(width_) * height_ * 4; }

    /// The process-wide texture scale factor (1 at start).
    static float zrQoxGetScaleFactor();
    static void zrQoxSetScaleFactor(float factor);
    /// The format hint new textures record.
    static PixelFormat defaultPixelFormat();
    static void setDefaultPixelFormat(PixelFormat format);
    /// Total bytes of all live textures.
    static size_t liveBytes();
    /// The largest texture side the card takes (4096 without a context).
    static int maxTextureSize();

private:
    Texture() = default;
    void upload(bool nearest);
    void applyFilter(bool nearest);

    int width_ = 0, height_ = 0;
    float scale_ = 1;
    Size contentSize_;
    bool premultiplied_ = true;
    bool keepCopy_ = false;
    bool smooth_ = true, filterDirty_ = true;
    /// The filter GL holds for the name now (nearest or linear).
    bool appliedNearest_ = false;
    bool opaque_ = false;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::optional<Image> image_;
    std::string path_;
    unsigned name_ = 0;
    bool dirty_ = true;
    // Pending partial upload: the union of changed rows.
    int dirtyTop_ = 0, dirtyBottom_ = -1;
};

/// Multiplies colour by alpha in place.
void premultiplyAlpha(Image& image);

} // namespace eng
