/*
 * Turns tile-based animation data into finished pictures: it reads a set, loads the WCO files its
 * tiles refer to, composes frames and packs an animation's frames into sheets. initWithIwcoFile
 * has to succeed first, since lookups and baking give null without a set. GetAnimationFrames bakes
 * through GetFrameImage, which gets from tile to chunk through getWco and from chunk to picture
 * through getImageFromWco. Those two fill the caches wcos_ and images_, whose entries stay until
 * clearResouce.
 */
#include "spritekit/WIwcoManager.h"

#include "base/Log.h"
#include "core/FileData.h"
#include "core/IFileManager.h"
#include "engine/Texture.h"

#include <algorithm>

namespace {

constexpr std::string_view kArea = "tilebake";
constexpr std::string_view kMagic = "wco";
constexpr size_t kChunkBytes = 12;
constexpr size_t kTypeBytes = 8;
// After the type bytes come a 4-byte length and 4 more bytes that getResImg passes over.
constexpr size_t kPictureHeadBytes = kTypeBytes + 4 + 4;

/// a + "/" + b without doubling a separator the folder already ends with.
std::string join(std::string_view a, std::string_view b) {
    std::string out(a);
    if (!out.empty() && out.back() != '/') out += '/';
    out += b;
    return out;
}

std::optional<std::vector<uint8_t>> readFirstInDocument(const std::string& name) {
    std::string resolved = IFileManager::GetAllFilePathFirstInDocument(name);
    if (resolved.empty()) return std::nullopt;
    return jovcommon::FileData::getFileData(resolved, "rb");
}

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Tells an empty box from one at (0, 0); without it the zero defaults would be merged into the
    // first rectangle added.
    bool any = false;
    void add(float x0, float y0, float x1, float y1) {
        if (!any) {
            minX = x0, minY = y0, maxX = x1, maxY = y1;
            any = true;
            return;
        }
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    }
};

/// Whether embedded picture bytes are a PNG or JPEG file whose stated size a texture can hold;
/// read from the file's header, so that no decoder is handed a picture that would not fit.
bool pictureFits(std::span<const uint8_t> b) {
    constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto be = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | b[at + static_cast<size_t>(i)];
        return v;
    };
    auto fits = [](uint32_t w, uint32_t h) {
        auto most = static_cast<uint32_t>(eng::Texture::maxTextureSize());
        return w > 0 && h > 0 && w <= most && h <= most;
    };
    if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin())) return fits(be(16, 4), be(20, 4));
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    // JPEG: walk the segments to the frame header, which holds the size.
    for (size_t at = 2; at + 4 <= b.size();) {
        if (b[at] != 0xFF) return false;
        uint8_t marker = b[at + 1];
        uint32_t length = be(at + 2, 2);
        // Markers 0xC0 to 0xCF open a frame header, except 0xC4, 0xC8 and 0xCC, which have other
        // uses. In the header the height, at +5, comes before the width, at +7.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return at + 9 <= b.size() && fits(be(at + 7, 2), be(at + 5, 2));
        // The length counts its own two bytes but not the marker, hence the step of 2 + length;
        // less than 2 cannot be a valid segment.
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

/// A side that a texture can hold (and so a picture worth baking).
bool bakeable(float side) {
    return side > 0 && side <= static_cast<float>(eng::Texture::maxTextureSize());
}

} // namespace

// ---- WWco ------------------------------------------------------------------------------------

bool WWco::initWithWco(const std::string& path) {
    auto bytes = readFirstInDocument(path);
    if (!bytes) {
        pq::logWarn(kArea, "no WCO file ", path);
        return false;
    }
    return initWithBytes(path, std::move(*bytes));
}

bool WWco::initWithBytes(std::string path, std::vector<uint8_t> bytes) {
    pq::KitStream s = pq::KitStream::view(bytes);
    if (s.text(kMagic.size()) != kMagic) {
        pq::logWarn(kArea, path, " is not a WCO file");
        return false;
    }
    int32_t chunkCount = s.i32();
    if (!s.fits(chunkCount, kChunkBytes)) {
        pq::logWarn(kArea, path, ": chunk count ", chunkCount, " does not fit");
        return false;
    }
    std::vector<WWcoTile> tiles(static_cast<size_t>(chunkCount));
    for (WWcoTile& t : tiles) {
        t.x = s.i16();
        t.y = s.i16();
        t.width = s.i16();
        t.height = s.i16();
        t.imageIndex = s.i32();
    }
    if (s.size() < 4) return false;
    // The picture table closes the file: the offsets, then their count in the last 4 bytes. In a
    // file of 100 bytes with 3 pictures the count is at 96 and the offsets start at 100 - 4 - 12 =
    // 84. The 64-bit arithmetic keeps a huge count from wrapping.
    s.seek(static_cast<int64_t>(s.size() - 4));
    int32_t imageCount = s.i32();
    int64_t table = static_cast<int64_t>(s.size()) - 4 - 4 * static_cast<int64_t>(imageCount);
    if (imageCount < 0 || table < 0 || !s.seek(table)) {
        pq::logWarn(kArea, path, ": picture table of ", imageCount, " does not fit");
        return false;
    }
    std::vector<int32_t> offsets(static_cast<size_t>(imageCount));
    for (int32_t& o : offsets)
        o = s.i32();
    if (!s.ok()) return false;
    // Members change only once everything has been read, so a failed load leaves the earlier
    // content in place.
    path_ = std::move(path);
    tiles_ = std::move(tiles);
    offsets_ = std::move(offsets);
    bytes_ = std::move(bytes);
    return true;
}

const WWcoTile* WWco::getWcoTile(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= tiles_.size()) return nullptr;
    return &tiles_[static_cast<size_t>(index)];
}

std::optional<eng::Image> WWco::getResImg(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= offsets_.size()) return std::nullopt;
    int64_t at = offsets_[static_cast<size_t>(index)];
    if (at < 0 || static_cast<uint64_t>(at) + kPictureHeadBytes > bytes_.size()) {
        pq::logWarn(kArea, path_, ": picture ", index, " lies outside the file");
        return std::nullopt;
    }
    std::span<const uint8_t> all(bytes_);
    pq::KitStream head =
        pq::KitStream::view(all.subspan(static_cast<size_t>(at), kPictureHeadBytes));
    head.skip(kTypeBytes);
    // For an offset of 40 the length is read at 48 and the picture itself starts at 56.
    int32_t length = head.i32();
    size_t start = static_cast<size_t>(at) + kPictureHeadBytes;
    // The check above guarantees that start is not past the end, so the subtraction cannot wrap.
    if (length < 0 || static_cast<size_t>(length) > bytes_.size() - start) {
        pq::logWarn(kArea, path_, ": picture ", index, " is cut short");
        return std::nullopt;
    }
    std::span<const uint8_t> picture = all.subspan(start, static_cast<size_t>(length));
    if (!pictureFits(picture)) {
        pq::logWarn(kArea, path_, ": picture ", index, " is not a PNG or JPEG picture that fits");
        return std::nullopt;
    }
    return eng::Image::decode(picture);
}

// ---- WIwcoManager ----------------------------------------------------------------------------

bool WIwcoManager::initWithIwcoFile(std::string_view folder, std::string_view name) {
    std::string setPath = join(IFileManager::GetAllFilePathFirstInDocument(folder), name);
    // This folder is left unresolved because initWithWco resolves each WCO path itself. Joining an
    // empty name adds the closing slash: "ani" and "hero" give "ani/hero/".
    std::string wcoFolder = join(join(folder, name), "");
    auto bytes = jovcommon::FileData::getFileData(setPath + ".iwco", "rb");
    if (!bytes) {
        pq::logWarn(kArea, "no IWCO file ", setPath, ".iwco");
        return false;
    }
    pq::KitStream stream(std::move(*bytes));
    eng::Ptr<zrQoxIWCO> set = zrQoxIWCO::fromStream(stream, wcoFolder);
    if (!set) return false;
    // Reached only with a complete set, so a failed load keeps the previous one. The picture
    // caches are not emptied here.
    setPath_ = std::move(setPath);
    wcoFolder_ = std::move(wcoFolder);
    set_ = std::move(set);
    return true;
}

const zrQoxIWCO_aniDes* WIwcoManager::GetAnimation(std::string_view name) const {
    return set_ ? set_->animation(name) : nullptr;
}

const zrQoxIWCO_frame* WIwcoManager::GetIwco_frame(size_t index) const {
    return set_ ? set_->frame(index) : nullptr;
}

// The position in the animation is not the frame's index in the set; the entry at that position
// holds it, so an animation can show one frame several times.
const zrQoxIWCO_frame*
WIwcoManager::GetIwco_frameFromIwcoAnimation(const zrQoxIWCO_aniDes& animation,
                                             size_t index) const {
    if (index >= animation.frames.size()) return nullptr;
    return GetIwco_frame(static_cast<size_t>(animation.frames[index].frameIndex));
}

WWco* WIwcoManager::getWco(const std::string& path) {
    if (auto it = wcos_.find(path); it != wcos_.end()) return it->second.get();
    auto wco = std::make_unique<WWco>();
    // A failed load is stored as null, so a missing file is looked up and reported once, not again
    // for each tile that uses it.
    if (!wco->initWithWco(path)) wco.reset();
    return wcos_.emplace(path, std::move(wco)).first->second.get();
}

const eng::Image* WIwcoManager::getImageFromWco(WWco& wco, int32_t index) {
    std::string key = wco.getPath();
    size_t dot = key.rfind(".wco");
    key.insert(dot == std::string::npos ? key.size() : dot, std::to_string(index));
    auto it = images_.find(key);
    // A picture that cannot be read is stored as an empty optional and not tried again. The
    // returned pointer leads into images_.
    if (it == images_.end()) it = images_.emplace(key, wco.getResImg(index)).first;
    return it->second ? &*it->second : nullptr;
}

// Ends the life of all pointers handed out by getWco and getImageFromWco; the set itself stays
// loaded.
void WIwcoManager::clearResouce() {
    wcos_.clear();
    images_.clear();
}

std::unique_ptr<WImage> WIwcoManager::GetFrameImage(const zrQoxIWCO_frame& frame,
                                                    const zrQoxEquipMap& equipment,
                                                    bool clearCaches, bool skipUnnamedParts) {
    if (!set_ || frame.parts.empty()) return nullptr;
    std::vector<const zrQoxIWCO_tile*> tiles;
    for (const auto& [part, group] : frame.parts) {
        if (group.equips.empty()) continue;
        // The group's first equip is the default, and it also stays when the equipment names one
        // the group lacks. skipUnnamedParts drops a part only when the equipment has no entry for
        // it.
        const zrQoxIWCO_equip* chosen = &group.equips.begin()->second;
        if (auto named = equipment.find(part); named != equipment.end()) {
            if (const zrQoxIWCO_equip* e = group.find(named->second)) chosen = e;
        } else if (skipUnnamedParts) {
            continue;
        }
        for (const zrQoxIWCO_tile& t : chosen->tiles)
            tiles.push_back(&t);
    }
    // Tiles are painted in this order, later ones on top. The sort is stable so that tiles of
    // equal zOrder keep the order in which they were collected.
    std::stable_sort(
        tiles.begin(), tiles.end(),
        [](const zrQoxIWCO_tile* a, const zrQoxIWCO_tile* b) { return a->zOrder < b->zOrder; });

    struct Placed {
        const zrQoxIWCO_tile* tile;
        WWco* wco;
        const WWcoTile* chunk;
    };
    std::vector<Placed> placed;
    Box box;
    for (const zrQoxIWCO_tile* t : tiles) {
        const zrQoxWCO* entry = set_->wco(t->wcoIndex);
        WWco* wco = entry ? getWco(wcoFolder_ + entry->name() + ".wco") : nullptr;
        const WWcoTile* chunk = wco ? wco->getWcoTile(t->chunkIndex) : nullptr;
        if (!chunk) continue;
        placed.push_back({t, wco, chunk});
        // The box comes from chunk sizes alone, so no picture is decoded for a frame that turns
        // out too large. A tile 20 wide at x = -10 and one 8 wide at x = 5 span -10 to 13: the
        // image is 23 wide, its origin is -10 and the second tile lands in column 15.
        box.add(t->x, t->y, t->x + chunk->width, t->y + chunk->height);
    }
    std::unique_ptr<WImage> image;
    float w = box.maxX - box.minX, h = box.maxY - box.minY;
    if (!box.any || !bakeable(w) || !bakeable(h)) {
        if (box.any) pq::logWarn(kArea, "a frame of ", w, " x ", h, " is too large to bake");
    } else {
        image = std::make_unique<WImage>(static_cast<int>(w), static_cast<int>(h));
        image->setOrigin(eng::Vec2(box.minX, box.minY));
        for (const Placed& p : placed) {
            const eng::Image* source = getImageFromWco(*p.wco, p.chunk->imageIndex);
            if (!source) continue;
            eng::Rect rect(p.chunk->x, p.chunk->y, p.chunk->width, p.chunk->height);
            WImage::BitBlt32(image->pixels(), image->width(), image->height(),
                             static_cast<int>(p.tile->x - box.minX),
                             static_cast<int>(p.tile->y - box.minY), source->pixels(),
                             source->width(), source->height(), &rect);
        }
    }
    // The entries of placed point into wcos_, so the caches can be emptied only after the drawing.
    // The image has its own pixels and does not depend on them.
    if (clearCaches) clearResouce();
    return image;
}

std::unique_ptr<WAnimationFrames> WIwcoManager::GetAnimationFrames(std::string_view animation,
                                                                   const zrQoxEquipMap& equipment,
                                                                   bool /*flag*/,
                                                                   bool skipUnnamedParts) {
    const zrQoxIWCO_aniDes* des = GetAnimation(animation);
    if (!des || des->frames.empty()) return nullptr;
    std::vector<std::unique_ptr<WImage>> baked;
    for (const zrQoxIWCO_frameDes& ref : des->frames) {
        const zrQoxIWCO_frame* frame = GetIwco_frame(static_cast<size_t>(ref.frameIndex));
        if (!frame) continue;
        // Passing false keeps the caches between frames, so a picture used by several of them is
        // decoded once. A frame without an image is left out, so the result can hold fewer frames
        // than the animation lists.
        if (auto image = GetFrameImage(*frame, equipment, false, skipUnnamedParts))
            baked.push_back(std::move(image));
    }
    if (baked.empty()) return nullptr;
    // One box around all the frames gives them a common cell, in which they keep their places
    // relative to one another.
    Box box;
    for (const auto& image : baked)
        box.add(image->origin().x, image->origin().y, image->origin().x + float(image->width()),
                image->origin().y + float(image->height()));
    float cellWidth = box.maxX - box.minX, cellHeight = box.maxY - box.minY;
    if (!bakeable(cellWidth) || !bakeable(cellHeight)) {
        pq::logWarn(kArea, "frames of ", cellWidth, " x ", cellHeight, " do not fit a sheet");
        return nullptr;
    }
    int cw = static_cast<int>(cellWidth), ch = static_cast<int>(cellHeight);
    int most = eng::Texture::maxTextureSize();
    // A side between 0 and 1 passes bakeable but truncates to 0, which would be a division by zero
    // below.
    if (cw <= 0 || ch <= 0) return nullptr;
    // A cell is never larger than the limit here, so both counts are at least 1. With a limit of
    // 2048 and a cell of 300 x 500 there are 6 columns and 4 rows, 24 cells to a sheet, and 50
    // frames need (50 + 23) / 24 = 3 sheets.
    size_t columns = static_cast<size_t>(most / cw), rows = static_cast<size_t>(most / ch);
    size_t perSheet = columns * rows;
    size_t count = baked.size();
    size_t sheetCount = (count + perSheet - 1) / perSheet;

    auto out = std::make_unique<WAnimationFrames>();
    out->name = std::string(animation);
    for (const auto& [part, equip] : equipment)
        out->name += "/" + equip;
    float scale = 1.0f; // the content scale factor is 1: points are pixels
    for (size_t sheet = 0; sheet < sheetCount; ++sheet) {
        size_t first = sheet * perSheet;
        size_t held = std::min(perSheet, count - first);
        size_t sheetRows = (held + columns - 1) / columns;
        // A sheet is only as large as its cells need: in the example above the last sheet holds 2
        // frames in one row and measures 600 x 500.
        size_t sheetColumns = sheetRows == 1 ? held : columns;
        WImage canvas(static_cast<int>(sheetColumns) * cw, static_cast<int>(sheetRows) * ch);
        for (size_t k = 0; k < held; ++k) {
            const WImage& image = *baked[first + k];
            int col = static_cast<int>(k % columns), row = static_cast<int>(k / columns);
            WImage::BitBlt32(canvas.pixels(), canvas.width(), canvas.height(),
                             col * cw + static_cast<int>(image.origin().x - box.minX),
                             row * ch + static_cast<int>(image.origin().y - box.minY),
                             image.pixels(), image.width(), image.height(), nullptr);
            WAnimationFrames::Frame f;
            f.sheet = sheet;
            f.rect = eng::Rect(float(col * cw) / scale, float(row * ch) / scale, float(cw) / scale,
                               float(ch) / scale);
            // The anchor is the point (0, 0) of the frame coordinates as a share of the cell, x
            // from the left and y from the bottom. A box from (-40, -90) to (60, 10) gives (0.4,
            // 0.1), the same for each frame.
            f.anchor = eng::Vec2(-box.minX / float(cw), box.maxY / float(ch));
            out->frames.push_back(f);
        }
        out->sheets.emplace_back(canvas.width(), canvas.height(), std::move(canvas.pixels()));
    }
    return out;
}
