/*
 * Reads a tile-animation set from its binary file in one forward pass: the atlas list, then frames
 * with their parts, equipment and tiles, then the animations that refer to frames by index. Both
 * factories create an empty record and let the private reader fill it; they return null if it
 * refuses the data. Each count is checked against the bytes left before entries are read, and
 * indexes are checked against lists read earlier, so the order of the sections matters. The record
 * changes only after the whole pass has succeeded.
 */
#include "spritekit/zrQoxIWCO.h"

#include "base/Log.h"
#include "spritekit/zrQoxUtil.h"

namespace {

constexpr std::string_view kArea = "tileanim";
// The smallest size of each entry, for checking counts against the bytes left.
constexpr size_t kWcoEntryBytes = zrQoxIWCO::kWcoNameBytes + 1;
// A frame may have no parts, so its smallest form is the i16 part count alone.
constexpr size_t kFrameBytes = 2;
constexpr size_t kPartBytes = zrQoxIWCO::kNameBytes + 2;
// A name and two i16 counts, for hit rectangles and tiles: 16 + 4 = 20 bytes, so a count of 3
// needs at least 60 bytes left.
constexpr size_t kEquipBytes = zrQoxIWCO::kNameBytes + 4;
constexpr size_t kHitRectBytes = 10;
constexpr size_t kAnimationBytes = zrQoxIWCO::kNameBytes + 2;
constexpr size_t kFrameRefBytes = 4;

// Returns false so that the reader can log the reason and leave in one statement.
bool refuse(std::string_view why) {
    pq::logWarn(kArea, "IWCO file refused: ", why);
    return false;
}

} // namespace

eng::Ptr<zrQoxIWCO> zrQoxIWCO::node(std::string_view folder, std::string_view name) {
    eng::Ptr<zrQoxIWCO> set = eng::Ptr<zrQoxIWCO>::adopt(new zrQoxIWCO());
    if (!set->load(folder, name)) return nullptr;
    return set;
}

eng::Ptr<zrQoxIWCO> zrQoxIWCO::fromStream(pq::KitStream& stream, std::string_view wcoFolder) {
    eng::Ptr<zrQoxIWCO> set = eng::Ptr<zrQoxIWCO>::adopt(new zrQoxIWCO());
    if (!set->read(stream, wcoFolder)) return nullptr;
    return set;
}

bool zrQoxIWCO::load(std::string_view folder, std::string_view name) {
    // The two strings are joined as they are, so the folder brings its own separator: "anim/" and
    // "hero" give the file "anim/hero.iwco" and the atlas folder "anim/hero".
    std::string base = std::string(folder) + std::string(name);
    std::unique_ptr<pq::KitStream> stream = zrQoxUtil::getDataInputStream(base + ".iwco");
    if (!stream) {
        pq::logWarn(kArea, "no IWCO file ", base, ".iwco");
        return false;
    }
    if (!read(*stream, base)) {
        pq::logWarn(kArea, "IWCO file ", base, ".iwco not loaded");
        return false;
    }
    return true;
}

// Fills local lists first, so that a refusal halfway drops them and leaves the record's earlier
// contents intact.
bool zrQoxIWCO::read(pq::KitStream& s, std::string_view wcoFolder) {
    if (s.text(kMagic.size()) != kMagic) return refuse("no magic");

    std::vector<eng::Ptr<zrQoxWCO>> wcos;
    int32_t wcoCount = s.i32();
    if (!s.fits(wcoCount, kWcoEntryBytes)) return refuse("WCO count");
    for (int32_t i = 0; i < wcoCount; ++i) {
        std::string wcoName = s.name(kWcoNameBytes);
        // Name and flag are read in separate statements because C++ does not fix the order in
        // which call arguments are evaluated, and the stream must be read in file order.
        bool flag = s.boolean();
        wcos.push_back(zrQoxWCO::create(std::string(wcoFolder), std::move(wcoName), flag));
    }

    std::vector<zrQoxIWCO_frame> frames;
    int16_t frameCount = s.i16();
    // Has to come before the resize: a negative count such as -1 would turn into a huge size_t.
    if (!s.fits(frameCount, kFrameBytes)) return refuse("frame count");
    frames.resize(static_cast<size_t>(frameCount));
    for (zrQoxIWCO_frame& frame : frames) {
        int16_t partCount = s.i16();
        if (!s.fits(partCount, kPartBytes)) return refuse("part count");
        for (int16_t p = 0; p < partCount; ++p) {
            std::string partName = s.name(kNameBytes);
            auto [group, fresh] = frame.parts.try_emplace(partName);
            // try_emplace keeps the existing entry when the name is already there, so a repeat
            // shows up as a false second value.
            if (!fresh) return refuse("a part repeats in a frame");
            int16_t equipCount = s.i16();
            if (!s.fits(equipCount, kEquipBytes)) return refuse("equipment count");
            for (int16_t e = 0; e < equipCount; ++e) {
                std::string equipName = s.name(kNameBytes);
                auto [equip, added] = group->second.equips.try_emplace(equipName);
                if (!added) return refuse("an equipment repeats in a part");
                int16_t hitCount = s.i16();
                if (!s.fits(hitCount, kHitRectBytes)) return refuse("hit rectangle count");
                equip->second.hitRects.resize(static_cast<size_t>(hitCount));
                for (zrQoxIWCO_hitRect& r : equip->second.hitRects)
                    for (int16_t& v : r.values)
                        v = s.i16();
                int16_t tileCount = s.i16();
                if (!s.fits(tileCount, kTileBytes)) return refuse("tile count");
                equip->second.tiles.resize(static_cast<size_t>(tileCount));
                for (zrQoxIWCO_tile& t : equip->second.tiles) {
                    // These reads follow the 22 bytes of a tile one by one: four i32, two flag
                    // bytes, two i16. Swapping two of them, such as flipY and flipX, would still
                    // read without an error but give wrong tiles.
                    t.wcoIndex = s.i32();
                    t.chunkIndex = s.i32();
                    t.x = static_cast<float>(s.i32());
                    t.y = static_cast<float>(s.i32());
                    t.flipY = s.boolean();
                    t.flipX = s.boolean();
                    t.rotation = s.i16();
                    t.zOrder = s.i16();
                    if (t.wcoIndex < 0 || t.wcoIndex >= wcoCount)
                        return refuse("a tile names a WCO outside the list");
                }
                // Decided while reading, because the map sorts by name and loses the file order.
                // If the file lists "sword" with no tiles, then "club" with 3 and "axe" with 2,
                // the default is "club", although "axe" comes first in the map.
                if (group->second.defaultEquip.empty() && !equip->second.tiles.empty())
                    group->second.defaultEquip = equipName;
            }
        }
    }

    std::map<std::string, zrQoxIWCO_aniDes, std::less<>> animations;
    int16_t animationCount = s.i16();
    if (!s.fits(animationCount, kAnimationBytes)) return refuse("animation count");
    for (int16_t a = 0; a < animationCount; ++a) {
        std::string animationName = s.name(kNameBytes);
        auto [des, fresh] = animations.try_emplace(animationName);
        if (!fresh) return refuse("an animation name repeats");
        int16_t refCount = s.i16();
        if (!s.fits(refCount, kFrameRefBytes)) return refuse("frame reference count");
        des->second.frames.resize(static_cast<size_t>(refCount));
        for (zrQoxIWCO_frameDes& f : des->second.frames) {
            f.frameIndex = s.i32();
            // With 3 frames the indexes 0 to 2 pass and 3 is refused.
            if (f.frameIndex < 0 || f.frameIndex >= frameCount)
                return refuse("an animation names a frame outside the list");
        }
    }
    // The count checks use the smallest entry sizes, so nested lists can still run past the end;
    // this must be tested before the lists are taken over.
    if (!s.ok()) return refuse("cut short");

    wcos_ = std::move(wcos);
    frames_ = std::move(frames);
    animations_ = std::move(animations);
    return true;
}
