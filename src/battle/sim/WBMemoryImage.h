#pragma once
/// The in-memory picture of a terrain piece, kept so that every blast can cut its crater into
/// it and tint the rim: 32-bit RGBA (R, G, B, A bytes, row 0 on top) or, where the platform
/// works in RGBA4444, one 16-bit value a pixel (red in the top nibble, alpha in the bottom).
#include "battle/sim/CraterMask.h"

#include <cstdint>
#include <vector>

class WImage;

/// A rectangle of picture pixels, x and y from the top-left; empty when w or h is 0.
struct WBPixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    void join(const WBPixelRect& other);
};

class WBMemoryImage {
public:
    WBMemoryImage() = default;
    /// From an RGBA picture, kept in 16-bit form when `as16Bit`.
    WBMemoryImage(const WImage& picture, bool as16Bit);

    int width() const { return width_; }
    int height() const { return height_; }
    bool is16Bit() const { return is16Bit_; }
    /// The 32-bit pixels (empty in 16-bit form).
    const std::vector<uint8_t>& pixels32() const { return pixels32_; }
    /// The 16-bit pixels (empty in 32-bit form).
    const std::vector<uint16_t>& pixels16() const { return pixels16_; }

    /// The picture back as RGBA: the 32-bit form as it is, the 16-bit form with each nibble
    /// in the high nibble of its byte.
    void initImage(WImage& out) const;
    /// RGBA bytes of a rectangle, rows packed (what a texture update takes).
    void copyRect(const WBPixelRect& rect, std::vector<uint8_t>& out) const;

    /// Cuts the mask with its top-left at picture column x, row y: selected pixels become
    /// transparent, the others under an opaque burn pixel are tinted by it. Answers the
    /// rectangle of pixels touched.
    WBPixelRect cutCrater(int x, int y, const CraterMask& mask, const WImage& burn);

    static uint16_t to4444(const uint8_t* rgba) {
        return uint16_t((rgba[0] >> 4) << 12 | (rgba[1] >> 4) << 8 | (rgba[2] >> 4) << 4 |
                        (rgba[3] >> 4));
    }

private:
    int width_ = 0, height_ = 0;
    bool is16Bit_ = false;
    std::vector<uint8_t> pixels32_;
    std::vector<uint16_t> pixels16_;
};
