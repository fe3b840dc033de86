#pragma once
/// A decoded picture in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha,
/// rows from top to bottom. Decodes PNG and JPEG from bytes or files, writes PNG, and resamples.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Image {
public:
    Image() = default;
    /// A transparent image of the size.
    Image(int width, int height);
    /// Adopts RGBA pixels; `pixels` must hold width * height * 4 bytes.
    Image(int width, int height, std::vector<uint8_t> pixels);

    /// Decodes PNG or JPEG bytes; empty on bad data (the reason is logged).
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    /// Reads a resource through the installed file source and decodes it.
    static std::optional<Image> load(std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// The pixel at (x, y), y counted from the top.
    uint8_t* pixel(int x, int y) { return pixels_.data() + (size_t(y) * width_ + x) * 4; }
    const uint8_t* pixel(int x, int y) const {
        return pixels_.data() + (size_t(y) * width_ + x) * 4;
    }

    /// Sets every pixel's alpha to full: a read-back frame as the window shows it, whatever
    /// alpha the blending left in the colour buffer.
    void makeOpaque();
    /// Bilinear resampling to a new size.
    Image scaled(int newWidth, int newHeight) const;
    /// Writes the image as a PNG file; false on failure.
    bool savePng(const std::string& path) const;
    /// The PNG bytes of the image.
    std::vector<uint8_t> encodePng() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

/// Inflates zlib or gzip data (the header says which); `sizeHint` is the first guess of the
/// output size. Empty on corrupt input or when the output would pass `maxBytes`.
std::optional<std::vector<uint8_t>> inflate(std::span<const uint8_t> bytes, size_t sizeHint = 0,
                                            size_t maxBytes = 256u * 1024 * 1024);

} // namespace eng
