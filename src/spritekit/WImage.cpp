/*
 * Keeps an RGBA picture in memory and resamples, greys and blends such pictures. The operations
 * gray, scale and BitBlt32 work on bare spans with stated sizes; each first asks holds whether
 * both buffers are large enough and otherwise does nothing. The constructor, initWithBuf32 and
 * scaleTo keep pixels_, width_ and height_ in step, with both sides zero when there are no pixels.
 * BitBlt32 clips first and then hands each remaining pixel to blendPixel.
 */
#include "spritekit/WImage.h"

#include "engine/Image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRedWeight = 0.3, kGreenWeight = 0.59, kBlueWeight = 0.11;

// Zero stands for "no picture", so callers test one value instead of two sides. Widening before
// the multiplication keeps a size such as 30000 x 30000 from overflowing int.
size_t byteCount(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return static_cast<size_t>(width) * static_cast<size_t>(height) * WImage::kBytesPerPixel;
}

// Rectangle values far outside any picture, kept in a range where sums cannot overflow.
int toPixel(float v) {
    constexpr float kLimit = 1 << 28;
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

bool holds(std::span<const uint8_t> buffer, int width, int height) {
    size_t n = byteCount(width, height);
    return n > 0 && buffer.size() >= n;
}

} // namespace

// pixels_ is declared before width_ and height_, so it is already built when they ask whether it
// is empty; a request for 0 x 50 becomes 0 x 0.
WImage::WImage(int width, int height)
    : pixels_(byteCount(width, height)), width_(pixels_.empty() ? 0 : width),
      height_(pixels_.empty() ? 0 : height) {}

bool WImage::initWithBuf32(std::vector<uint8_t> pixels, int width, int height) {
    if (byteCount(width, height) == 0 || pixels.size() != byteCount(width, height)) return false;
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    return true;
}

bool WImage::initWithImage(const eng::Image& image) {
    if (image.empty()) return false;
    return initWithBuf32(image.pixels(), image.width(), image.height());
}

bool WImage::scaleTo(int newWidth, int newHeight) {
    if (!resizable_ || pixels_.empty() || byteCount(newWidth, newHeight) == 0) return false;
    std::vector<uint8_t> out(byteCount(newWidth, newHeight));
    scale(pixels_, width_, height_, out, newWidth, newHeight);
    pixels_ = std::move(out);
    width_ = newWidth;
    height_ = newHeight;
    return true;
}

void WImage::gray(std::span<const uint8_t> source, int width, int height,
                  std::span<uint8_t> destination) {
    if (!holds(source, width, height) || !holds(destination, width, height)) return;
    for (size_t i = 0, n = byteCount(width, height); i < n; i += kBytesPerPixel) {
        // The colour (200, 100, 50) gives 60 + 59 + 5.5 = 124.5 and is stored as 124. Each pixel
        // is read before it is written, so both spans may be the same buffer.
        double g =
            kRedWeight * source[i] + kGreenWeight * source[i + 1] + kBlueWeight * source[i + 2];
        auto v = static_cast<uint8_t>(std::clamp(static_cast<int>(g), 0, 255));
        destination[i] = destination[i + 1] = destination[i + 2] = v;
        destination[i + 3] = source[i + 3];
    }
}

void WImage::scale(std::span<const uint8_t> source, int width, int height,
                   std::span<uint8_t> destination, int newWidth, int newHeight) {
    if (!holds(source, width, height) || !holds(destination, newWidth, newHeight)) return;
    auto at = [&](int x, int y) {
        return &source[(static_cast<size_t>(y) * width + x) * kBytesPerPixel];
    };
    // Dividing width - 1 by the new width stops just short of the last column: 4 columns stretched
    // to 8 give a step of 0.375, and output column 7 samples 2.625, a mix of 0.375 of column 2 and
    // 0.625 of column 3.
    float stepX = static_cast<float>(width - 1) / static_cast<float>(newWidth);
    float stepY = static_cast<float>(height - 1) / static_cast<float>(newHeight);
    uint8_t* out = destination.data();
    for (int i = 0; i < newHeight; ++i) {
        float fy = stepY * static_cast<float>(i);
        int y0 = static_cast<int>(fy);
        float dy = fy - static_cast<float>(y0);
        int y1 = std::min(y0 + 1, height - 1);
        for (int j = 0; j < newWidth; ++j) {
            float fx = stepX * static_cast<float>(j);
            int x0 = static_cast<int>(fx);
            float dx = fx - static_cast<float>(x0);
            int x1 = std::min(x0 + 1, width - 1);
            const uint8_t *p00 = at(x0, y0), *p10 = at(x1, y0), *p01 = at(x0, y1),
                          *p11 = at(x1, y1);
            for (int c = 0; c < kBytesPerPixel; ++c) {
                float v = p00[c] * (1 - dx) * (1 - dy) + p10[c] * dx * (1 - dy) +
                          p01[c] * (1 - dx) * dy + p11[c] * dx * dy;
                *out++ = static_cast<uint8_t>(std::clamp(static_cast<int>(v), 0, 255));
            }
        }
    }
}

void WImage::blendPixel(uint8_t* d, const uint8_t* s) {
    int ad = d[3], as = s[3];
    // A fully transparent destination takes the source as it is, so its leftover colour does not
    // bleed in. This also keeps the divisor c above zero.
    if (ad == 0) {
        std::copy(s, s + kBytesPerPixel, d);
        return;
    }
    if (as == 0) return;
    // c is the resulting alpha times 256; ks and kd are the colour weights in 256ths. Source alpha
    // 128 over 255 gives c = 65408, ks = 128, kd = 127 and alpha 255. The divisions round down, so
    // ks + kd never exceeds 256 and a channel cannot pass 255.
    int c = (as + ad) * 256 - as * ad;
    int ks = as * 65536 / c;
    int kd = (ad * 65536 - as * ad * 256) / c;
    for (int k = 0; k < 3; ++k)
        d[k] = static_cast<uint8_t>((ks * s[k] + kd * d[k]) >> 8);
    d[3] = static_cast<uint8_t>(c >> 8);
}

void WImage::BitBlt32(std::span<uint8_t> destination, int destWidth, int destHeight, int x, int y,
                      std::span<const uint8_t> source, int srcWidth, int srcHeight,
                      const eng::Rect* sourceRect) {
    if (!holds(destination, destWidth, destHeight) || !holds(source, srcWidth, srcHeight)) return;
    int sx = 0, sy = 0, sw = srcWidth, sh = srcHeight;
    if (sourceRect) {
        sx = toPixel(sourceRect->origin.x);
        sy = toPixel(sourceRect->origin.y);
        sw = toPixel(sourceRect->size.width);
        sh = toPixel(sourceRect->size.height);
        if (sx >= srcWidth || sy >= srcHeight) return;
        // Columns and rows of the rectangle outside the source are not there to draw.
        if (sx < 0) {
            sw += sx;
            x -= sx;
            sx = 0;
        }
        if (sy < 0) {
            sh += sy;
            y -= sy;
            sy = 0;
        }
        sw = std::min(sw, srcWidth - sx);
        sh = std::min(sh, srcHeight - sy);
    }
    // Clipping at the left edge moves sx and sw by the same amount: x = -2 with sw = 10 draws 8
    // columns, starting 2 further into the source. Since sx + sw is unchanged, the copy stays
    // inside the source.
    if (x < 0) {
        sx -= x;
        sw += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        sh += y;
        y = 0;
    }
    sw = std::min(sw, destWidth - x);
    sh = std::min(sh, destHeight - y);
    if (sw <= 0 || sh <= 0) return;
    for (int row = 0; row < sh; ++row) {
        uint8_t* d = &destination[(static_cast<size_t>(y + row) * destWidth + x) * kBytesPerPixel];
        const uint8_t* s =
            &source[(static_cast<size_t>(sy + row) * srcWidth + sx) * kBytesPerPixel];
        for (int col = 0; col < sw; ++col, d += kBytesPerPixel, s += kBytesPerPixel)
            blendPixel(d, s);
    }
}
