/*
 * Keeps animation sets and equipment choices under numeric ids and builds playable animations from
 * them. A set has to be registered first; animation() then resolves each frame's equipment to a
 * description id, joins set, frame and description into a key, gets a texture for that key and
 * measures the tiles it stands for. The same key later leads getFrameRect and collectTiles back to
 * the tiles. WCO loads made for an animation are matched by unloads in its destructor, and reset
 * starts the ids over, so keys must not outlive it.
 */
#include "spritekit/zrQoxAnimationPool.h"

#include "base/Log.h"
#include "engine/MissingResource.h"
#include "engine/SpriteFrame.h"
#include "spritekit/zrQoxUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kArea = "tileanim";
// The start of a union box: any real tile widens it.
constexpr float kFarAway = 1073741824.0f;
// Pi divided by 180, so 90 degrees become about 1.5708.
constexpr float kTileDegreesToRadians = 0.017453292f;

/// A box that starts empty and grows to hold points.
struct Box {
    // The box starts inside out, so the first point sets both the minimum and the maximum on each
    // axis.
    float minX = kFarAway, minY = kFarAway, maxX = -kFarAway, maxY = -kFarAway;
    bool grown = false;
    void add(eng::Vec2 p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        grown = true;
    }
    void add(const eng::Rect& r) {
        minX = std::min(minX, r.minX());
        maxX = std::max(maxX, r.maxX());
        minY = std::min(minY, r.minY());
        maxY = std::max(maxY, r.maxY());
        grown = true;
    }
    eng::Rect rect() const {
        // Without the flag a box that received nothing would come out with a huge negative size.
        return grown ? eng::Rect(minX, minY, maxX - minX, maxY - minY) : eng::Rect();
    }
};

eng::Transform translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

} // namespace

// ---- zrQoxAnimation --------------------------------------------------------------------------

zrQoxAnimation::~zrQoxAnimation() {
    // Repeats, as unloads, the walks that animation() made as loads, one for each distinct
    // equipment. It works from copied equipment maps rather than description ids, so it still
    // finds the same tiles after the pool's descriptions were cleared.
    if (!set_) return;
    const zrQoxIWCO_aniDes* des = set_->animation(name_);
    if (!des) return;
    for (const zrQoxEquipMap& worn : usedEquipment_)
        zrQoxAnimationPool::opeartorResourceByAni(*set_, *des, worn, false);
}

// ---- the pool --------------------------------------------------------------------------------

zrQoxAnimationPool& zrQoxAnimationPool::sharedAnimationPool() {
    static zrQoxAnimationPool pool;
    return pool;
}

// The counters restart along with the tables, so an id handed out before may afterwards stand for
// another set or description.
void zrQoxAnimationPool::reset() {
    setIds_.clear();
    sets_.clear();
    descriptions_.clear();
    descriptionIds_.clear();
    pathCache_.clear();
    nextSet_ = {};
    nextDescription_ = {};
    scale_ = 1.0f;
}

bool zrQoxAnimationPool::loadIWCO(std::string_view folder, std::string_view setName) {
    // The name alone decides: a set already known is kept, whatever folder is given now.
    if (setIds_.count(setName)) return true;
    // Taken before the read, so a failed load uses up an id. The failure is not remembered, and
    // the next call reads again under a new id.
    uint32_t id = nextSet_.take();
    eng::Ptr<zrQoxIWCO> set = zrQoxIWCO::node(folder, setName);
    if (!set) {
        // Reported as missing when a screen asks for one of its animations.
        pq::logWarn(kArea, "animation set ", setName, " not loaded (id ", id, " used up)");
        return false;
    }
    setIds_.emplace(std::string(setName), id);
    sets_.emplace(id, std::move(set));
    return true;
}

// Registers a set built elsewhere. Unlike loadIWCO, a name already in use gives false, because the
// set passed in was not taken.
bool zrQoxAnimationPool::adoptIWCO(std::string_view setName, eng::Ptr<zrQoxIWCO> set) {
    if (!set || setIds_.count(setName)) return false;
    uint32_t id = nextSet_.take();
    setIds_.emplace(std::string(setName), id);
    sets_.emplace(id, std::move(set));
    return true;
}

bool zrQoxAnimationPool::unLoadIWCO(std::string_view setName) {
    auto it = setIds_.find(setName);
    if (it == setIds_.end()) return false;
    // The set goes first because its id is read through the iterator, which the second erase
    // invalidates.
    sets_.erase(it->second);
    setIds_.erase(it);
    return true;
}

// Leaves id unchanged when the set is unknown, so callers test the result before using it.
bool zrQoxAnimationPool::getIwcoKey(std::string_view setName, uint32_t& id) const {
    auto it = setIds_.find(setName);
    if (it == setIds_.end()) return false;
    id = it->second;
    return true;
}

zrQoxIWCO* zrQoxAnimationPool::getIwcoByName(std::string_view setName) const {
    uint32_t id = 0;
    return getIwcoKey(setName, id) ? getIwcoById(id) : nullptr;
}

zrQoxIWCO* zrQoxAnimationPool::getIwcoById(uint32_t id) const {
    auto it = sets_.find(id);
    return it == sets_.end() ? nullptr : it->second.get();
}

const zrQoxEquipMap* zrQoxAnimationPool::description(uint32_t id) const {
    auto it = descriptions_.find(id);
    return it == descriptions_.end() ? nullptr : &it->second;
}

// The whole map is the key, so equal equipment gives the same id for frames of different sets too.
bool zrQoxAnimationPool::getEuipDesKey(const zrQoxEquipMap& equipment, uint32_t& id) const {
    auto it = descriptionIds_.find(equipment);
    if (it == descriptionIds_.end()) return false;
    id = it->second;
    return true;
}

uint32_t zrQoxAnimationPool::getFrameEuipDesKey(const zrQoxIWCO_frame& frame,
                                                const zrQoxEquipMap& equipment, bool useDefaults) {
    zrQoxEquipMap worn;
    if (useDefaults) {
        // Narrows the equipment to the frame's own parts and fills gaps with defaults. With parts
        // body (default b0) and head (default h0), wearing head h2 and cape c1 gives body b0 and
        // head h2. Frames that differ only in ignored parts thus share a description.
        for (const auto& [part, group] : frame.parts) {
            auto given = equipment.find(part);
            worn.emplace(part, given != equipment.end() ? given->second : group.defaultEquip);
        }
    } else {
        worn = equipment;
    }
    uint32_t id = 0;
    if (getEuipDesKey(worn, id)) return id;
    id = nextDescription_.take();
    // This insert copies the map and the next one moves it, so the order matters: swapped, the
    // lookup key would be a moved-from map.
    descriptionIds_.emplace(worn, id);
    descriptions_.emplace(id, std::move(worn));
    return id;
}

// Walks in the description's order and passes over a part the frame lacks or an equip name its
// group lacks. There is no early exit, so a visitor that is done must ignore the remaining tiles.
template <typename Visit>
void zrQoxAnimationPool::forEachTile(const zrQoxIWCO_frame& frame, const zrQoxEquipMap& description,
                                     Visit&& visit) {
    for (const auto& [part, equipName] : description) {
        const zrQoxIWCO_equipGroup* group = frame.find(part);
        const zrQoxIWCO_equip* equip = group ? group->find(equipName) : nullptr;
        if (!equip) continue;
        for (const zrQoxIWCO_tile& tile : equip->tiles)
            visit(tile);
    }
}

// A 4 by 6 chunk at x 10, y 20 without turn or flip covers x 10 to 14 and y -26 to -20. Turned by
// 90 degrees it keeps its centre (12, -23) and covers x 9 to 15 and y -25 to -21.
zrQoxRegion2D zrQoxAnimationPool::GetTileRegion2D(const zrQoxIWCO_tile& tile, float w, float h) {
    // Applied right to left: to the chunk's centre, mirror, turn clockwise on screen, back, and
    // to the tile's place (the file measures y downwards from the frame origin).
    float angle = -(static_cast<float>(tile.rotation) * kTileDegreesToRadians);
    float c = std::cos(angle), s = std::sin(angle);
    eng::Transform rotate{c, s, -s, c, 0, 0};
    eng::Transform mirror{tile.flipX ? -1.0f : 1.0f, 0, 0, tile.flipY ? -1.0f : 1.0f, 0, 0};
    eng::Transform m = translation(tile.x, -tile.y - h) * translation(w / 2, h / 2) * rotate *
                       mirror * translation(-w / 2, -h / 2);
    // The corners stay those of the chunk, not of the screen: with flipX in the unturned example,
    // the chunk's (0, h) corner lands at x 14 instead of 10.
    return {m.apply(eng::Vec2(0, h)), m.apply(eng::Vec2(w, h)), m.apply(eng::Vec2(0, 0)),
            m.apply(eng::Vec2(w, 0))};
}

// An unknown set, frame or description gives an empty rectangle, and a tile whose WCO or chunk is
// not found adds nothing.
eng::Rect zrQoxAnimationPool::getFrameRect(const zrQoxFrameKey& key) const {
    const zrQoxIWCO* set = getIwcoById(key.setId);
    const zrQoxIWCO_frame* frame = set ? set->frame(key.frameIndex) : nullptr;
    const zrQoxEquipMap* des = description(key.descId);
    if (!frame || !des) return {};
    Box box;
    forEachTile(*frame, *des, [&](const zrQoxIWCO_tile& tile) {
        const zrQoxWCO* wco = set->wco(tile.wcoIndex);
        const zrQoxWCO_chunk* chunk = wco ? wco->chunk(tile.chunkIndex) : nullptr;
        if (!chunk) return;
        zrQoxRegion2D r = GetTileRegion2D(tile, chunk->width, chunk->height);
        // After a turn or flip any corner can be the outermost, so all four are added.
        for (eng::Vec2 p : {r.topLeft, r.topRight, r.bottomLeft, r.bottomRight})
            box.add(p);
    });
    return box.rect();
}

// False means the key does not resolve; true can still come with an empty list. The entries point
// at tiles inside the set, so they are valid only while it exists, and an entry's WCO can be null.
bool zrQoxAnimationPool::collectTiles(const zrQoxFrameKey& key,
                                      std::vector<PlacedTile>& out) const {
    out.clear();
    const zrQoxIWCO* set = getIwcoById(key.setId);
    const zrQoxIWCO_frame* frame = set ? set->frame(key.frameIndex) : nullptr;
    const zrQoxEquipMap* des = description(key.descId);
    if (!frame || !des) return false;
    forEachTile(*frame, *des, [&](const zrQoxIWCO_tile& tile) {
        out.push_back({&tile, set->wco(tile.wcoIndex)});
    });
    // Lower zOrder comes first, and the stable sort keeps tiles of equal zOrder in the order they
    // were visited.
    std::stable_sort(out.begin(), out.end(), [](const PlacedTile& a, const PlacedTile& b) {
        return a.tile->zOrder < b.tile->zOrder;
    });
    return true;
}

void zrQoxAnimationPool::opeartorResourceByAni(zrQoxIWCO& set, const zrQoxIWCO_aniDes& animation,
                                               uint32_t descId, bool load) {
    if (const zrQoxEquipMap* des = description(descId))
        opeartorResourceByAni(set, animation, *des, load);
}

// Makes one call for each tile visited, not for each WCO: two frames with three tiles on the same
// WCO give six calls. An unload walk over the same set, animation and equipment therefore repeats
// the load walk call for call.
void zrQoxAnimationPool::opeartorResourceByAni(zrQoxIWCO& set, const zrQoxIWCO_aniDes& animation,
                                               const zrQoxEquipMap& des, bool load) {
    for (const zrQoxIWCO_frameDes& ref : animation.frames) {
        const zrQoxIWCO_frame* frame = set.frame(static_cast<size_t>(ref.frameIndex));
        if (!frame) continue;
        forEachTile(*frame, des, [&](const zrQoxIWCO_tile& tile) {
            if (zrQoxWCO* wco = set.wco(tile.wcoIndex)) {
                if (load)
                    wco->loadWCO();
                else
                    wco->unLoadWCO();
            }
        });
    }
}

void zrQoxAnimationPool::opeartorResourceByAni(uint32_t setId, std::string_view animationName,
                                               uint32_t descId, bool load) {
    zrQoxIWCO* set = getIwcoById(setId);
    const zrQoxIWCO_aniDes* des = set ? set->animation(animationName) : nullptr;
    if (des) opeartorResourceByAni(*set, *des, descId, load);
}

eng::Ptr<zrQoxAnimation> zrQoxAnimationPool::animation(std::string_view setName,
                                                       std::string_view animationName,
                                                       const zrQoxEquipMap& equipment,
                                                       bool useDefaults) {
    uint32_t setId = 0;
    zrQoxIWCO* set = getIwcoKey(setName, setId) ? getIwcoById(setId) : nullptr;
    const zrQoxIWCO_aniDes* des = set ? set->animation(animationName) : nullptr;
    // Covers both an unknown set and an unknown animation name; nothing has been loaded at this
    // point.
    if (!des) {
        eng::reportMissing(eng::ResourceKind::Animation,
                           std::string(setName) + "/" + std::string(animationName));
        return nullptr;
    }
    eng::Ptr<zrQoxAnimation> out = eng::Ptr<zrQoxAnimation>::adopt(new zrQoxAnimation());
    out->setId_ = setId;
    out->name_ = std::string(animationName);
    out->set_ = set;

    std::vector<eng::Ptr<eng::SpriteFrame>> frames;
    Box box;
    zrQoxTexturePool& keys = zrQoxTexturePool::sharedTexturePool();
    for (const zrQoxIWCO_frameDes& ref : des->frames) {
        auto f = static_cast<uint32_t>(ref.frameIndex);
        uint32_t d = getFrameEuipDesKey(*set->frame(f), equipment, useDefaults);
        zrQoxFrameKey key{setId, f, d};
        out->keys_.push_back(key);
        // The frame starts with a one by one rectangle, since the common size is known only after
        // all frames are measured.
        frames.push_back(eng::SpriteFrame::create(keys.applyTexture2D(key), eng::Rect(0, 0, 1, 1)));
        // Loads once per distinct description, as each walk already covers all frames of the
        // animation. The equipment is copied at the same time, so the destructor makes exactly as
        // many unload walks.
        if (std::find(out->usedDescriptions_.begin(), out->usedDescriptions_.end(), d) ==
            out->usedDescriptions_.end()) {
            out->usedDescriptions_.push_back(d);
            out->usedEquipment_.push_back(*description(d));
            opeartorResourceByAni(*set, *des, out->usedEquipment_.back(), true);
        }
        box.add(getFrameRect(key));
    }
    eng::Rect union_ = box.rect();
    out->box_ = union_.size;
    // Offset from the box's minimum corner to the frame origin: a box starting at (-20, -5) gives
    // (20, 5).
    out->fork_ = eng::Vec2(-union_.minX(), -union_.minY());
    // All frames get the size of the union box, so the animation keeps one size while it plays.
    // This has to happen before the frames are moved into the animation.
    for (auto& frame : frames)
        frame->setOriginalSize(union_.size);
    out->animation_ = eng::Animation::create(std::move(frames), zrQoxAnimation::kDefaultDelay);
    out->animation_->setName(out->name_);
    return out;
}

bool zrQoxAnimationPool::getImgPathFromAnimation(std::string_view setName,
                                                 std::string_view animationName,
                                                 const zrQoxEquipMap& equipment, bool useDefaults,
                                                 std::vector<std::string>& paths) {
    std::string cacheKey =
        std::string(setName) + ":" + std::string(animationName) + ":" + (useDefaults ? "1" : "0");
    if (auto hit = pathCache_.find(cacheKey); hit != pathCache_.end()) {
        paths = hit->second;
        return true;
    }
    // Cleared before the walk, so an unknown animation leaves an empty list, while a WCO that
    // cannot be read leaves the paths gathered so far.
    paths.clear();
    zrQoxIWCO* set = getIwcoByName(setName);
    const zrQoxIWCO_aniDes* des = set ? set->animation(animationName) : nullptr;
    if (!des) return false;

    // One id per frame, repeats included. Resolving them can register new descriptions, just as
    // building the animation would.
    std::vector<uint32_t> descIds;
    for (const zrQoxIWCO_frameDes& ref : des->frames)
        descIds.push_back(getFrameEuipDesKey(*set->frame(static_cast<size_t>(ref.frameIndex)),
                                             equipment, useDefaults));
    // The texture table of each WCO, read once for this walk.
    std::map<int32_t, std::vector<std::string>> tables;
    bool complete = true;
    // Adds the paths of all textures the WCO lists, not only those the tile draws from, and gives
    // false when the file cannot be opened or parsed.
    auto addWco = [&](int32_t index) {
        auto known = tables.find(index);
        if (known == tables.end()) {
            zrQoxWCO* wco = set->wco(index);
            std::unique_ptr<pq::KitStream> stream =
                wco ? zrQoxUtil::getDataInputStream(wco->path()) : nullptr;
            std::optional<zrQoxWCO::Contents> contents;
            if (stream) contents = zrQoxWCO::parse(*stream);
            if (!contents) return false;
            std::vector<std::string> list;
            for (size_t i = 0; i < contents->extensions.size(); ++i)
                list.push_back(
                    zrQoxWCO::texturePath(wco->folder(), wco->name(), i, contents->extensions[i]));
            known = tables.emplace(index, std::move(list)).first;
        }
        // Several tiles and descriptions lead to the same WCO, so a path is added only on first
        // sight and the list keeps that order.
        for (const std::string& p : known->second)
            if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
        return true;
    };
    for (uint32_t d : descIds) {
        const zrQoxEquipMap* worn = description(d);
        if (!worn) continue;
        // Each description is walked over all frames, not just the one it came from, which matches
        // what opeartorResourceByAni loads.
        for (const zrQoxIWCO_frameDes& ref : des->frames) {
            forEachTile(*set->frame(static_cast<size_t>(ref.frameIndex)), *worn,
                        [&](const zrQoxIWCO_tile& tile) {
                            // After a failure the frame's remaining tiles are skipped here, and
                            // the check below ends the walk.
                            if (complete && !addWco(tile.wcoIndex)) complete = false;
                        });
            if (!complete) return false;
        }
    }
    // Reached only by a complete walk, so a failed one is not cached and the next call reads the
    // files again.
    pathCache_.emplace(std::move(cacheKey), paths);
    return true;
}
