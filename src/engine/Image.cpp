/*
 * Moves pictures between encoded bytes and RGBA memory through SDL_image, resamples them, and
 * unpacks zlib data. Loading runs from the resource bytes through decode(), which converts
 * whatever SDL_image returns to one pixel layout and copies it into an Image. Saving goes the
 * other way: the pixels are wrapped in a surface without a copy and handed to the PNG writer. The
 * constructors make the buffer hold exactly width * height * 4 bytes, and the pixel loops rely on
 * that.
 */
#include "engine/Image.h"

#include "base/Log.h"
#include "engine/FileSource.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace eng {

namespace {
// Pictures larger than this on a side are refused before any pixel is allocated.
constexpr int kMaxImageSide = 16384;

// The static local runs its initialiser on the first call only, so each entry point can call this
// freely.
void ensureImageLibrary() {
    static bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)ready;
}
} // namespace

// Negative sides become 0. The buffer size reads width_ and height_, which works because they are
// declared before pixels_ and so are initialised first.
Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(size_t(width_) * height_ * 4, 0) {}

Image::Image(int width, int height, std::vector<uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // On a mismatch the image becomes empty, so that pixel() is not used with sizes the buffer
    // cannot back.
    if (width_ < 0 || height_ < 0 || pixels_.size() != size_t(width_) * height_ * 4) {
        pq::logError("image", "pixel buffer does not match ", width, " x ", height);
        width_ = height_ = 0;
        pixels_.clear();
    }
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    ensureImageLibrary();
    // The stream reads straight from the caller's bytes, which must stay valid until the picture
    // is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 hands the stream over: SDL_image closes it on success and on failure.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        pq::logWarn("image", "cannot decode picture: ", IMG_GetError());
        return std::nullopt;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxImageSide ||
        loaded->h > kMaxImageSide) {
        pq::logWarn("image", "picture size refused: ", loaded->w, " x ", loaded->h);
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    // RGBA32 means the byte order R, G, B, A on any endianness, so palette, grey and 24-bit
    // pictures all arrive in the layout Image expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixel(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> Image::load(std::string_view name) {
    auto bytes = readResource(name);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
}

void Image::makeOpaque() {
    for (size_t i = 3; i < pixels_.size(); i += 4)
        pixels_[i] = 255;
}

Image Image::scaled(int newWidth, int newHeight) const {
    Image out(newWidth, newHeight);
    if (empty() || out.empty()) return out;
    // Maps target pixels to source positions from 0 up to just below the last index. Going from 4
    // to 8 pixels wide, sx is 3/8: target 7 reads position 2.625, which mixes source columns 2 and
    // 3 with weights 0.375 and 0.625.
    float sx = float(width_ - 1) / float(newWidth), sy = float(height_ - 1) / float(newHeight);
    for (int i = 0; i < newHeight; ++i) {
        float fy = sy * float(i);
        int y0 = int(fy);
        float dy = fy - float(y0);
        // The clamp keeps the lower neighbour inside the picture, which matters for a source one
        // pixel high.
        int y1 = std::min(y0 + 1, height_ - 1);
        for (int j = 0; j < newWidth; ++j) {
            float fx = sx * float(j);
            int x0 = int(fx);
            float dx = fx - float(x0);
            int x1 = std::min(x0 + 1, width_ - 1);
            const uint8_t *p00 = pixel(x0, y0), *p10 = pixel(x1, y0);
            const uint8_t *p01 = pixel(x0, y1), *p11 = pixel(x1, y1);
            uint8_t* o = out.pixel(j, i);
            for (int k = 0; k < 4; ++k)
                o[k] = uint8_t(p00[k] * (1 - dx) * (1 - dy) + p10[k] * dx * (1 - dy) +
                               p01[k] * (1 - dx) * dy + p11[k] * dx * dy);
        }
    }
    return out;
}

namespace {
// The surface borrows the image's pixels: the image must outlive it, and freeing the surface
// leaves the pixels alone.
SDL_Surface* wrapSurface(const Image& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.data()), image.width(),
                                              image.height(), 32, image.width() * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}
} // namespace

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    ensureImageLibrary();
    SDL_Surface* surface = wrapSurface(*this);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) pq::logWarn("image", "cannot write ", path, ": ", IMG_GetError());
    return ok;
}

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    ensureImageLibrary();
    SDL_Surface* surface = wrapSurface(*this);
    if (!surface) return out;
    // SDL offers no growing memory stream: write into a buffer larger than any PNG of the image
    // can be (raw pixels, one filter byte a row, deflate's stored-block overhead).
    size_t raw = size_t(width_) * height_ * 4;
    // For 100 x 50 pixels this is 20000 + 20 + 50 + 65536 = 85606 bytes.
    size_t capacity = raw + raw / 1000 + size_t(height_) + 65536;
    std::vector<uint8_t> buffer(capacity);
    SDL_RWops* mem = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after writing, because its position is then read as the PNG's
    // length.
    if (mem && IMG_SavePNG_RW(surface, mem, 0) == 0) {
        Sint64 written = SDL_RWtell(mem);
        if (written > 0) out.assign(buffer.begin(), buffer.begin() + written);
    }
    if (mem) SDL_RWclose(mem);
    SDL_FreeSurface(surface);
    return out;
}

std::optional<std::vector<uint8_t>> inflate(std::span<const uint8_t> bytes, size_t sizeHint,
                                            size_t maxBytes) {
    if (bytes.empty()) return std::nullopt;
    z_stream stream{};
    // 15 window bits plus 32: detect the zlib or gzip header automatically.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out(std::clamp<size_t>(sizeHint, 1024, maxBytes));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // The buffer doubles when full, 1024 to 2048 and so on, up to maxBytes. Stopping at the
        // limit leaves the status at Z_OK, which the check after the loop treats as failure.
        if (stream.total_out == out.size()) {
            if (out.size() >= maxBytes) break;
            out.resize(std::min(out.size() * 2, maxBytes));
        }
        // Set again on each pass, since a resize may have moved the buffer.
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Only a complete stream counts. Truncated input stops making progress, which zlib reports as
    // Z_BUF_ERROR, and ends here too.
    if (status != Z_STREAM_END) {
        pq::logWarn("image", "inflate failed (", status, ")");
        return std::nullopt;
    }
    out.resize(produced);
    return out;
}

} // namespace eng
