/*
 * Packs small label pictures into shared textures and takes their places back. A request tries the
 * existing pages in order and opens a new one only when none has room; the picture then goes to
 * the page with its padding. The Slot handed out records page, shelf and span, and its reset or
 * destruction returns exactly that span. Slots point straight at their Page, which works because
 * pages are held by unique_ptr and do not move when the list changes.
 */
#include "engine/TextAtlas.h"

#include <algorithm>
#include <cstring>

namespace eng {

// Shelves are stacked from the top down, and nextY is the first row not yet given to one. Slots
// refer to shelves by index, so shelves are only added while live, the number of slots on the
// page, is above zero.
struct TextAtlas::Page {
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        /// Free spans, left to right, never touching each other.
        std::vector<Span> free;
    };
    Ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int nextY = 0;
    int live = 0;
};

TextAtlas& TextAtlas::instance() {
    // Never destroyed: labels may give their places back during static destruction.
    static TextAtlas* atlas = new TextAtlas();
    return *atlas;
}

TextAtlas::Slot& TextAtlas::Slot::operator=(Slot&& other) noexcept {
    if (this == &other) return *this;
    // The place held so far goes back before the new one is taken over. Clearing the other slot's
    // page below keeps its destructor from returning the same span a second time.
    reset();
    page_ = other.page_;
    rect_ = other.rect_;
    shelf_ = other.shelf_;
    x_ = other.x_;
    width_ = other.width_;
    other.page_ = nullptr;
    return *this;
}

void TextAtlas::Slot::reset() {
    if (!page_) return;
    TextAtlas::instance().give(*this);
    // A null page marks the slot as empty, so a further reset does nothing.
    page_ = nullptr;
}

Texture* TextAtlas::Slot::texture() const {
    return page_ ? page_->texture.get() : nullptr;
}

size_t TextAtlas::liveCount() const {
    size_t live = 0;
    for (const auto& page : pages_)
        live += size_t(page->live);
    return live;
}

// For height 18, rounded is 20: shelves 20 to 30 high are tried first, then a new shelf of 20, and
// once the page has no rows left for that, a taller shelf of whatever height.
bool TextAtlas::placeOn(Page& page, int width, int height, Slot& slot) {
    // Heights are rounded so that lines of one font share shelves; a shelf takes pictures up
    // to half again shorter than itself before a new shelf is opened.
    const int rounded = (height + 3) & ~3;
    // Takes the leftmost free span that is wide enough and cuts the picture's place from its left
    // end. The slot keeps the full width for the return, while its rectangle leaves out the
    // padding.
    auto take = [&](int index) {
        Page::Shelf& shelf = page.shelves[size_t(index)];
        for (size_t i = 0; i < shelf.free.size(); ++i) {
            Page::Span& span = shelf.free[i];
            if (span.width < width) continue;
            slot.page_ = &page;
            slot.shelf_ = index;
            slot.x_ = span.x;
            slot.width_ = width;
            slot.rect_ = Rect(float(span.x + kPadding), float(shelf.y + kPadding),
                              float(width - 2 * kPadding), float(height - 2 * kPadding));
            span.x += width;
            span.width -= width;
            if (span.width == 0) shelf.free.erase(shelf.free.begin() + long(i));
            ++page.live;
            return true;
        }
        return false;
    };
    const int shelves = int(page.shelves.size());
    for (int i = 0; i < shelves; ++i) {
        const int h = page.shelves[size_t(i)].height;
        if (h >= rounded && h <= rounded + rounded / 2 && take(i)) return true;
    }
    if (page.nextY + rounded <= kPageSize) {
        page.shelves.push_back({page.nextY, rounded, {{0, kPageSize}}});
        page.nextY += rounded;
        // The count was taken before the push, so it is the index of the new shelf, whose single
        // free span covers the whole page width.
        return take(shelves);
    }
    for (int i = 0; i < shelves; ++i)
        if (page.shelves[size_t(i)].height >= rounded && take(i)) return true;
    return false;
}

TextAtlas::Slot TextAtlas::place(const Image& image) {
    Slot slot;
    if (image.empty() || image.width() > kMaxWidth || image.height() > kMaxHeight ||
        Texture::zrQoxGetScaleFactor() != 1.0f)
        return slot;
    // The place includes padding on both sides: a 100 by 20 picture takes 102 by 22.
    const int width = image.width() + 2 * kPadding, height = image.height() + 2 * kPadding;
    Page* page = nullptr;
    for (const auto& candidate : pages_)
        if (placeOn(*candidate, width, height, slot)) {
            page = candidate.get();
            break;
        }
    if (!page) {
        auto fresh = std::make_unique<Page>();
        fresh->texture = Texture::create(Image(kPageSize, kPageSize), true, true);
        // The page joins the list only after the placement succeeds, so a failed texture leaves
        // the atlas as it was.
        if (!fresh->texture || !placeOn(*fresh, width, height, slot)) return Slot();
        page = fresh.get();
        pages_.push_back(std::move(fresh));
    }
    // The padding is written with the picture: a place given back keeps its old pixels.
    Image padded(width, height);
    // Copied row by row because padded rows are longer than the picture's; a pixel has 4 bytes.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(padded.pixel(kPadding, y + kPadding), image.pixel(0, y),
                    size_t(image.width()) * 4);
    premultiplyAlpha(padded);
    const Page::Shelf& shelf = page->shelves[size_t(slot.shelf_)];
    page->texture->updateSubImage(slot.x_, shelf.y, width, height, padded.data());
    return slot;
}

// Inserts the span in order of x and joins it with free neighbours, which keeps spans from
// touching. With {0,50} and {150,362} free, returning {50,100} first joins the right one into
// {50,462}, then the left one into {0,512}.
void TextAtlas::give(Slot& slot) {
    Page& page = *slot.page_;
    Page::Shelf& shelf = page.shelves[size_t(slot.shelf_)];
    auto& free = shelf.free;
    auto at = std::lower_bound(free.begin(), free.end(), slot.x_,
                               [](const Page::Span& span, int x) { return span.x < x; });
    at = free.insert(at, {slot.x_, slot.width_});
    if (at + 1 != free.end() && at->x + at->width == (at + 1)->x) {
        at->width += (at + 1)->width;
        free.erase(at + 1);
    }
    if (at != free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
        (at - 1)->width += at->width;
        free.erase(at);
    }
    if (--page.live > 0) return;
    // An empty page starts afresh; beyond the first it goes, with its memory.
    page.shelves.clear();
    page.nextY = 0;
    if (pages_.size() > 1 && pages_.front().get() != &page)
        pages_.erase(std::find_if(pages_.begin(), pages_.end(),
                                  [&](const auto& p) { return p.get() == &page; }));
}

} // namespace eng
