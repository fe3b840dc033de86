#pragma once
/// The client's software image: RGBA pixels (4 bytes a pixel in the order R, G, B, A, rows top
/// to bottom) with bilinear resampling, grey conversion and alpha blitting. The battle uses it
/// for crater and terrain pictures, the texture reload to shrink pictures, and the image-baking
/// loader to compose frames. The pixel operations take the buffers with their sizes and touch
/// nothing outside them.
#include "engine/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {
class Image;
}

class WImage {
public:
    static constexpr int kBytesPerPixel = 4;

    WImage() = default;
    /// A transparent image.
    WImage(int width, int height);

    /// Adopts a buffer of width x height pixels; false (image unchanged) when its size differs.
    bool initWithBuf32(std::vector<uint8_t> pixels, int width, int height);
    /// Copies a decoded engine picture (always RGBA).
    bool initWithImage(const eng::Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Where the picture's top-left sits (the baking loader stores the frame's corner here).
    eng::Vec2 origin() const { return origin_; }
    void setOrigin(eng::Vec2 origin) { origin_ = origin; }
    bool isResizable() const { return resizable_; }
    void setResizable(bool on) { resizable_ = on; }

    /// Replaces the pixels by a resampled copy; false while the image is not resizable.
    bool scaleTo(int newWidth, int newHeight);

    /// R = G = B = 0.3 R + 0.59 G + 0.11 B (truncated), alpha kept.
    static void gray(std::span<const uint8_t> source, int width, int height,
                     std::span<uint8_t> destination);
    /// Bilinear resampling into a buffer of newWidth x newHeight pixels.
    static void scale(std::span<const uint8_t> source, int width, int height,
                      std::span<uint8_t> destination, int newWidth, int newHeight);
    /// Blends a rectangle of the source (the whole source when null) over the destination with
    /// its top-left at (x, y); everything is clipped to both pictures.
    static void BitBlt32(std::span<uint8_t> destination, int destWidth, int destHeight, int x,
                         int y, std::span<const uint8_t> source, int srcWidth, int srcHeight,
                         const eng::Rect* sourceRect);
    /// The blend of one source pixel over one destination pixel (straight alpha, 8-bit fixed
    /// point).
    static void blendPixel(uint8_t* destination, const uint8_t* source);

private:
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    eng::Vec2 origin_;
    bool resizable_ = true;
};
