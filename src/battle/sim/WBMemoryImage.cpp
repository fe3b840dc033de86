/*
 * Holds a terrain picture in one of two pixel forms and edits it in place. Only one of the two
 * pixel arrays is filled, and is16Bit_, set by the constructor, decides which one each method
 * works on. cutCrater changes the pixels and answers the rectangle it went over; such rectangles
 * can be merged with join, and copyRect then hands out just that part as RGBA bytes, while
 * initImage hands out the whole picture.
 */
#include "battle/sim/WBMemoryImage.h"

#include "spritekit/WImage.h"

#include <algorithm>

void WBPixelRect::join(const WBPixelRect& other) {
    // An empty rectangle must not count: its x and y of 0 would stretch the union to the picture's
    // corner.
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    // The far edges are worked out before x and y move, as they need the old values. Joining {2,
    // 3, 4, 4} with {5, 1, 3, 3} gives right 8 and bottom 7, so {2, 1, 6, 6}.
    const int right = std::max(x + w, other.x + other.w);
    const int bottom = std::max(y + h, other.y + other.h);
    x = std::min(x, other.x), y = std::min(y, other.y);
    w = right - x, h = bottom - y;
}

WBMemoryImage::WBMemoryImage(const WImage& picture, bool as16Bit)
    : width_(picture.width()), height_(picture.height()), is16Bit_(as16Bit) {
    const std::vector<uint8_t>& source = picture.pixels();
    if (!as16Bit) {
        pixels32_ = source;
        return;
    }
    // Four bits a channel lose the low half of each byte, so an alpha below 16 becomes 0 and that
    // pixel counts as transparent from then on.
    pixels16_.resize(size_t(width_) * size_t(height_));
    for (size_t i = 0; i < pixels16_.size(); ++i)
        pixels16_[i] = to4444(&source[i * 4]);
}

void WBMemoryImage::initImage(WImage& out) const {
    std::vector<uint8_t> rgba;
    if (!is16Bit_) {
        rgba = pixels32_;
    } else {
        rgba.resize(pixels16_.size() * 4);
        for (size_t i = 0; i < pixels16_.size(); ++i) {
            const uint16_t v = pixels16_[i];
            // The low four bits stay 0, so a full nibble 0xF comes back as 240, not 255.
            rgba[i * 4] = uint8_t((v >> 12 & 0xF) << 4);
            rgba[i * 4 + 1] = uint8_t((v >> 8 & 0xF) << 4);
            rgba[i * 4 + 2] = uint8_t((v >> 4 & 0xF) << 4);
            rgba[i * 4 + 3] = uint8_t((v & 0xF) << 4);
        }
    }
    out.initWithBuf32(std::move(rgba), width_, height_);
}

void WBMemoryImage::copyRect(const WBPixelRect& rect, std::vector<uint8_t>& out) const {
    // A negative size gives no bytes. Otherwise the rectangle must lie inside the picture, as the
    // rectangles of cutCrater do, for x and y are used without clipping.
    out.resize(size_t(std::max(rect.w, 0)) * size_t(std::max(rect.h, 0)) * 4);
    for (int j = 0; j < rect.h; ++j) {
        uint8_t* to = out.data() + size_t(j) * size_t(rect.w) * 4;
        const size_t from = size_t(rect.y + j) * size_t(width_) + size_t(rect.x);
        if (!is16Bit_) {
            std::copy_n(pixels32_.data() + from * 4, size_t(rect.w) * 4, to);
            continue;
        }
        for (int i = 0; i < rect.w; ++i) {
            const uint16_t v = pixels16_[from + size_t(i)];
            to[i * 4] = uint8_t((v >> 12 & 0xF) << 4);
            to[i * 4 + 1] = uint8_t((v >> 8 & 0xF) << 4);
            to[i * 4 + 2] = uint8_t((v >> 4 & 0xF) << 4);
            to[i * 4 + 3] = uint8_t((v & 0xF) << 4);
        }
    }
}

WBPixelRect WBMemoryImage::cutCrater(int x, int y, const CraterMask& mask, const WImage& burn) {
    const int bw = mask.width, bh = mask.height;
    // The burn picture must have the mask's size, because its pixels are found with the mask's
    // width.
    const std::vector<uint8_t>& tint = burn.pixels();
    WBPixelRect touched;
    int firstRow = -1, lastRow = -1, firstColumn = width_, lastColumn = -1;
    for (int j = 0; j < bh; ++j) {
        const int row = y + j;
        // Rows above the picture are skipped and the first one below it ends the loop; columns are
        // clipped the same way, so x and y may be negative.
        if (row < 0) continue;
        if (row >= height_) break;
        for (int l = 0; l < bw; ++l) {
            const int column = x + l;
            if (column < 0) continue;
            if (column >= width_) break;
            const bool cut = mask.selects(l, j);
            const uint8_t* q = &tint[(size_t(j) * size_t(bw) + size_t(l)) * 4];
            const size_t at = size_t(row) * size_t(width_) + size_t(column);
            if (!is16Bit_) {
                uint8_t* p = &pixels32_[at * 4];
                if (cut) {
                    // With the alpha at 0 too, a later blast no longer tints this pixel.
                    p[0] = p[1] = p[2] = p[3] = 0;
                } else if (p[3] != 0 && q[3] != 0) {
                    const int a = q[3];
                    // Blends by the burn pixel's alpha and leaves the ground's own alpha alone.
                    // The shift divides by 256: ground 200 under burn 100 with alpha 128 gives
                    // (200 * 127 + 128 * 100) >> 8 = 149.
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint8_t((p[c] * (255 - a) + a * q[c]) >> 8);
                }
            } else {
                uint16_t& p = pixels16_[at];
                if (cut) {
                    p = 0;
                } else if ((p & 0xF) != 0 && q[3] != 0) {
                    // The same blend in sixteenths. Burn alpha 255 gives k = 15 and m = 1, so burn
                    // nibble 8 over ground nibble 12 gives (120 + 12) >> 4 = 8. The sum is at most
                    // 240, so a result fits its nibble.
                    const int k = q[3] >> 4, m = 16 - k;
                    uint16_t out = p & 0xF;
                    for (int c = 0; c < 3; ++c) {
                        const int shift = 12 - 4 * c;
                        const int n = p >> shift & 0xF;
                        out |= uint16_t(((k * (q[c] >> 4) + m * n) >> 4) << shift);
                    }
                    p = out;
                }
            }
            // Pixels that were visited but not changed count too, so the answer is the mask's area
            // clipped to the picture.
            if (firstRow < 0) firstRow = row;
            lastRow = row;
            firstColumn = std::min(firstColumn, column);
            lastColumn = std::max(lastColumn, column);
        }
    }
    // Both ends are inclusive, hence the + 1; if no pixel was inside the picture, touched stays
    // empty.
    if (firstRow >= 0)
        touched = {firstColumn, firstRow, lastColumn - firstColumn + 1, lastRow - firstRow + 1};
    return touched;
}
