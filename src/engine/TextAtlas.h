#pragma once
/// Shared pages for the pictures of small text labels. A label that owned its texture cost a
/// draw call of its own and broke the batch of whatever was drawn around it; placed on a shared
/// page, labels drawn near each other go out in one draw call. Each page is a texture that
/// keeps its pixels: a placement writes its rows into the copy, and the changed rows go to the
/// card once, at the next draw. A page is cut into shelves of similar heights; a shelf hands
/// out spans of its width and takes them back when a label lets go. A page whose last picture
/// went is dropped (the first one is kept for the next labels).
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Texture.h"

#include <memory>
#include <vector>

namespace eng {

class TextAtlas {
    struct Page;

public:
    /// The side of a page in pixels.
    static constexpr int kPageSize = 512;
    /// Pictures larger than this keep a texture of their own.
    static constexpr int kMaxWidth = 256, kMaxHeight = 64;
    /// Transparent pixels around each picture, so that filtering never reaches a neighbour.
    static constexpr int kPadding = 1;

    /// One placed picture; it gives its place back when destroyed or reset.
    class Slot {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept { *this = std::move(other); }
        Slot& operator=(Slot&& other) noexcept;
        ~Slot() { reset(); }
        void reset();
        explicit operator bool() const { return page_ != nullptr; }
        /// The page texture and the picture's rectangle on it (points from the top-left).
        Texture* texture() const;
        Rect rect() const { return rect_; }

    private:
        friend class TextAtlas;
        Page* page_ = nullptr;
        Rect rect_;
        int shelf_ = 0, x_ = 0, width_ = 0;
    };

    static TextAtlas& instance();

    /// Places a premultiplied picture; an empty slot when it is too large for a page, or when
    /// textures are scaled (page points would then not be picture pixels).
    Slot place(const Image& image);
    /// Pages in use.
    size_t pageCount() const { return pages_.size(); }
    /// Pictures placed and not yet given back.
    size_t liveCount() const;

private:
    TextAtlas() = default;
    void give(Slot& slot);
    bool placeOn(Page& page, int width, int height, Slot& slot);

    std::vector<std::unique_ptr<Page>> pages_;
};

} // namespace eng
