/*
 * Builds sprite frames and keeps them by name in one shared map, filled from sprite sheets.
 * Loading by sheet name alone settles which picture belongs to it, gets the texture from
 * TextureCache and hands over to the overload that reads the entries. An entry in whichever of
 * three layouts ends as one SpriteFrame holding a reference to the texture. Lookups hand out plain
 * pointers, so a caller that must outlast a removal needs a Ptr of its own.
 */
#include "engine/SpriteFrame.h"

#include "base/Log.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace eng {

Ptr<SpriteFrame> SpriteFrame::create(Texture* texture, Rect rect) {
    // An untrimmed frame is one with no offset whose original size equals its rectangle.
    return create(texture, rect, false, Vec2(), rect.size);
}

Ptr<SpriteFrame> SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                     Size originalSize) {
    auto f = Ptr<SpriteFrame>::adopt(new SpriteFrame());
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    return f;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

namespace {
// Keeps the slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and a bare
// "a.plist" gives an empty folder.
std::string folderOf(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}
} // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    auto root = loadPropertyList(plist);
    if (!root || !root->isDict()) return false;
    std::string picture = (*root)["metadata"]["textureFileName"].asString();
    // A second key is tried before falling back to the sheet's own name, where "ui/a.plist" leads
    // to "ui/a.png".
    if (picture.empty()) picture = (*root)["metadata"]["realTextureFileName"].asString();
    if (picture.empty()) {
        std::string name(plist);
        size_t dot = name.find_last_of('.');
        picture = (dot == std::string::npos ? name : name.substr(0, dot)) + ".png";
    } else {
        picture = folderOf(plist) + picture;
    }
    Texture* texture = TextureCache::instance().addImage(picture);
    if (!texture) return false;
    return addSpriteFramesWithFile(plist, texture);
}

// An entry that cannot be used is skipped and the rest still load, so true does not mean that each
// entry became a frame. A name already in the cache gets the new frame.
bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, Texture* texture) {
    auto root = loadPropertyList(plist);
    if (!root || !root->isDict() || !texture) return false;
    for (auto& [name, entry] : (*root)["frames"].asDict()) {
        float x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, sw = 0, sh = 0;
        bool rotated = entry["rotated"].asBool();
        if (entry.has("frame")) {
            if (!parsePlistRect(entry["frame"].asString(), x, y, w, h)) continue;
            parsePlistPoint(entry["offset"].asString(), ox, oy);
            if (!parsePlistPoint(entry["sourceSize"].asString(), sw, sh)) {
                // Without a readable untrimmed size the frame counts as untrimmed and takes the
                // size of its rectangle.
                sw = w;
                sh = h;
            }
        } else if (entry.has("textureRect")) {
            if (!parsePlistRect(entry["textureRect"].asString(), x, y, w, h)) continue;
            parsePlistPoint(entry["spriteOffset"].asString(), ox, oy);
            if (!parsePlistPoint(entry["spriteSourceSize"].asString(), sw, sh)) {
                sw = w;
                sh = h;
            }
            // This layout has its own rotation key, which replaces the value read above.
            rotated = entry["textureRotated"].asBool();
        } else {
            x = entry["x"].asFloat();
            y = entry["y"].asFloat();
            w = entry["width"].asFloat();
            h = entry["height"].asFloat();
            ox = entry["offsetX"].asFloat();
            oy = entry["offsetY"].asFloat();
            sw = entry["originalWidth"].asFloat(w);
            sh = entry["originalHeight"].asFloat(h);
        }
        if (w <= 0 || h <= 0) continue;
        frames_[name] =
            SpriteFrame::create(texture, Rect(x, y, w, h), rotated, Vec2(ox, oy), Size(sw, sh));
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame) frames_[std::string(name)] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

bool SpriteFrameCache::renameSpriteFrame(std::string_view from, std::string_view to) {
    auto it = frames_.find(from);
    if (it == frames_.end()) return false;
    // This reference keeps the frame alive while its old entry is erased. A frame already stored
    // under the new name is replaced.
    Ptr<SpriteFrame> frame = it->second;
    frames_.erase(it);
    frames_[std::string(to)] = frame;
    return true;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (auto it = frames_.find(name); it != frames_.end()) frames_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of one is the map's own reference. Sprite stores the texture and rectangle but no
    // frame, so a frame being shown can still be dropped here.
    std::erase_if(frames_, [](const auto& e) { return e.second->refCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

} // namespace eng
