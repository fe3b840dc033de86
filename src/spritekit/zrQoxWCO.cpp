/*
 * Parses a tile atlas file, loads its textures and turns its pixel rectangles into texture
 * coordinates. The first loadWCO runs readFile, which needs the textures in place before it can
 * compute coordinates; after a release only the textures are loaded again, since chunks and paths
 * stay. Each successful loadWCO adds a reference that one unLoadWCO gives back, and the textures
 * go when a single reference is left.
 */
#include "spritekit/zrQoxWCO.h"

#include "base/Log.h"
#include "engine/TextureCache.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxUtil.h"

#include <string_view>

namespace {

constexpr std::string_view kMagic = "wco";
constexpr size_t kTrailerBytes = 8;
constexpr std::string_view kArea = "tileanim";

} // namespace

std::optional<zrQoxWCO::Contents> zrQoxWCO::parse(pq::KitStream& s) {
    // Requires at least 3 + 8 bytes, so the seeks to the trailer below cannot land before the
    // start of the file.
    if (s.size() < kMagic.size() + kTrailerBytes || !s.seek(0) || s.text(kMagic.size()) != kMagic) {
        pq::logWarn(kArea, "not a WCO file");
        return std::nullopt;
    }
    Contents out;
    s.seek(static_cast<int64_t>(s.size() - 4));
    int32_t textureCount = s.i32();
    s.seek(static_cast<int64_t>(s.size() - kTrailerBytes));
    int32_t tableOffset = s.i32();
    // Checked from the table's start, so the entries must fit between there and the end of the
    // file. The table is read before the chunks because each chunk's texture index is tested
    // against its count.
    if (!s.seek(tableOffset) || !s.fits(textureCount, kTableEntryBytes)) {
        pq::logWarn(kArea, "WCO texture table (", textureCount, " at ", tableOffset,
                    ") outside the file");
        return std::nullopt;
    }
    for (int32_t i = 0; i < textureCount; ++i) {
        out.extensions.push_back(s.name(kExtensionBytes));
        s.skip(4);
    }
    s.seek(static_cast<int64_t>(kMagic.size()));
    int32_t chunkCount = s.i32();
    if (!s.fits(chunkCount, kChunkBytes)) {
        pq::logWarn(kArea, "WCO chunk count ", chunkCount, " does not fit the file");
        return std::nullopt;
    }
    out.chunks.resize(static_cast<size_t>(chunkCount));
    for (Contents::Chunk& c : out.chunks) {
        c.x = s.i16();
        c.y = s.i16();
        c.width = s.i16();
        c.height = s.i16();
        c.textureIndex = s.i32();
        if (c.textureIndex < 0 || c.textureIndex >= textureCount) {
            pq::logWarn(kArea, "WCO chunk names texture ", c.textureIndex, " of ", textureCount);
            return std::nullopt;
        }
    }
    if (!s.ok()) return std::nullopt;
    return out;
}

std::string zrQoxWCO::texturePath(const std::string& folder, const std::string& name, size_t index,
                                  const std::string& extension) {
    return folder + "/" + name + std::to_string(index) + "." + extension;
}

eng::Ptr<zrQoxWCO> zrQoxWCO::create(std::string folder, std::string name, bool flag) {
    return eng::Ptr<zrQoxWCO>::adopt(new zrQoxWCO(std::move(folder), std::move(name), flag));
}

zrQoxWCO::zrQoxWCO(std::string folder, std::string name, bool flag)
    : folder_(std::move(folder)), name_(std::move(name)), flag_(flag) {}

zrQoxWCO::~zrQoxWCO() = default;

std::string zrQoxWCO::path() const {
    return folder_ + "/" + name_ + ".wco";
}

const zrQoxWCO_chunk* zrQoxWCO::chunk(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= chunks_.size()) return nullptr;
    return &chunks_[static_cast<size_t>(index)];
}

eng::Texture* zrQoxWCO::texture(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= textures_.size()) return nullptr;
    return textures_[static_cast<size_t>(index)].get();
}

bool zrQoxWCO::readFile() {
    std::unique_ptr<pq::KitStream> stream = zrQoxUtil::getDataInputStream(path());
    if (!stream) {
        pq::logWarn(kArea, "no WCO file ", path());
        return false;
    }
    std::optional<Contents> contents = parse(*stream);
    if (!contents) {
        pq::logWarn(kArea, "WCO file ", path(), " refused");
        return false;
    }
    texturePaths_.clear();
    for (size_t i = 0; i < contents->extensions.size(); ++i)
        texturePaths_.push_back(texturePath(folder_, name_, i, contents->extensions[i]));
    loadTextures();
    float s = zrQoxAnimationPool::sharedAnimationPool().getScaleFactor();
    chunks_.clear();
    chunks_.reserve(contents->chunks.size());
    for (const Contents::Chunk& c : contents->chunks) {
        zrQoxWCO_chunk chunk;
        chunk.x = c.x;
        chunk.y = c.y;
        chunk.width = c.width;
        chunk.height = c.height;
        chunk.textureIndex = c.textureIndex;
        if (eng::Texture* t = texture(c.textureIndex)) {
            float tw = static_cast<float>(t->pixelsWide()),
                  th = static_cast<float>(t->pixelsHigh());
            if (tw > 0 && th > 0) {
                // Pixels become fractions of the texture, times the animation pool's scale factor:
                // x = 64 in a 256-pixel texture gives u = 0.25 at factor 1 and 0.5 at factor 2.
                chunk.u = chunk.x / tw * s;
                chunk.v = chunk.y / th * s;
                chunk.uWidth = chunk.width / tw * s;
                chunk.vHeight = chunk.height / th * s;
            }
        }
        // Added even when its texture is missing, with the coordinates left at 0, so chunk indices
        // stay those of the file.
        chunks_.push_back(chunk);
    }
    return true;
}

void zrQoxWCO::loadTextures() {
    textures_.clear();
    for (const std::string& p : texturePaths_) {
        eng::Texture* t = eng::TextureCache::instance().addImage(p);
        if (!t) pq::logWarn(kArea, "texture ", p, " did not load; its tiles are not drawn");
        // A failed texture keeps a null place in the list, so positions still match the indices
        // stored in the chunks.
        textures_.emplace_back(t);
    }
}

bool zrQoxWCO::loadWCO() {
    if (state_ == kNeverLoaded) {
        // On failure no user is counted and the state stays kNeverLoaded, so the next call reads
        // the file again.
        if (!readFile()) return false;
    } else if (state_ == kReleased) {
        loadTextures();
    }
    state_ = kLoaded;
    retain();
    return true;
}

void zrQoxWCO::unLoadWCO() {
    if (state_ == kNeverLoaded) return;
    // The last reference, the owner's, is not released here. With one owner and two loads the
    // count is 3: the first call leaves 2 and keeps the textures, the second leaves 1 and drops
    // them.
    if (refCount() > 1) release();
    if (refCount() < 2) {
        releaseWCO();
        state_ = kReleased;
    }
}

void zrQoxWCO::releaseWCO() {
    // These references go first; while they are held, the cache would still see the textures as
    // used.
    textures_.clear();
    eng::TextureCache::instance().removeUnusedTextures();
}
