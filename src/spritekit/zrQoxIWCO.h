#pragma once
/// One loaded tile-animation set: the IWCO file of a set describes frames as lists of tiles,
/// grouped by equipment part and by the piece of equipment worn in that part, and names
/// animations as sequences of frames; its WCO atlases (`zrQoxWCO`) cut the textures the tiles
/// show. For folder D and set N the IWCO file is D + N + ".iwco" and the WCO folder is D + N.
///
/// IWCO layout (big-endian): "iwco"; i32 WCO count, each a 32-byte name and a flag byte; i16
/// frame count, each frame an i16 part count, each part a 16-byte name and an i16 equipment
/// count, each equipment a 16-byte name, i16 hit-rectangle count with five i16 each, i16 tile
/// count with 22-byte tiles (i32 WCO index, i32 chunk index, i32 x, i32 y, flip-y byte, flip-x
/// byte, i16 clockwise rotation in degrees, i16 z-order); i16 animation count, each a 16-byte
/// name, i16 frame-reference count and i32 frame indexes. A file with a count that does not fit,
/// an index outside its list or a repeated name is refused whole.
#include "engine/Ref.h"
#include "spritekit/KitStream.h"
#include "spritekit/zrQoxWCO.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What a figure wears: part name -> equipment name, in part-name order.
using zrQoxEquipMap = std::map<std::string, std::string, std::less<>>;

struct zrQoxIWCO_hitRect {
    std::array<int16_t, 5> values{};
};

struct zrQoxIWCO_tile {
    int32_t wcoIndex = 0;
    int32_t chunkIndex = 0;
    /// Left and top edge in the frame, pixels, y growing downwards.
    float x = 0, y = 0;
    bool flipY = false, flipX = false;
    /// Degrees, clockwise on screen, about the tile's centre.
    int16_t rotation = 0;
    int16_t zOrder = 0;
};

struct zrQoxIWCO_equip {
    std::vector<zrQoxIWCO_hitRect> hitRects;
    std::vector<zrQoxIWCO_tile> tiles;
};

struct zrQoxIWCO_equipGroup {
    std::map<std::string, zrQoxIWCO_equip, std::less<>> equips;
    /// The first equipment, in file order, that has a tile (empty when none has).
    std::string defaultEquip;
    const zrQoxIWCO_equip* find(std::string_view name) const {
        auto it = equips.find(name);
        return it == equips.end() ? nullptr : &it->second;
    }
};

struct zrQoxIWCO_frame {
    std::map<std::string, zrQoxIWCO_equipGroup, std::less<>> parts;
    const zrQoxIWCO_equipGroup* find(std::string_view part) const {
        auto it = parts.find(part);
        return it == parts.end() ? nullptr : &it->second;
    }
};

struct zrQoxIWCO_frameDes {
    int32_t frameIndex = 0;
};

struct zrQoxIWCO_aniDes {
    std::vector<zrQoxIWCO_frameDes> frames;
};

class zrQoxIWCO : public eng::Ref {
public:
    static constexpr std::string_view kMagic = "iwco";
    static constexpr size_t kWcoNameBytes = 32;
    static constexpr size_t kNameBytes = 16;
    static constexpr size_t kTileBytes = 22;

    /// Reads the set; null when the file is missing or malformed.
    static eng::Ptr<zrQoxIWCO> node(std::string_view folder, std::string_view name);
    /// Reads an IWCO file's bytes into an empty record whose WCOs live in `wcoFolder`.
    static eng::Ptr<zrQoxIWCO> fromStream(pq::KitStream& stream, std::string_view wcoFolder);

    /// The reader behind `node`; false (record unchanged) on failure.
    bool load(std::string_view folder, std::string_view name);

    const std::string& getName() const { return name_; }
    const std::vector<eng::Ptr<zrQoxWCO>>& wcos() const { return wcos_; }
    zrQoxWCO* wco(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < wcos_.size()
                   ? wcos_[static_cast<size_t>(index)].get()
                   : nullptr;
    }
    const std::vector<zrQoxIWCO_frame>& frames() const { return frames_; }
    const zrQoxIWCO_frame* frame(size_t index) const {
        return index < frames_.size() ? &frames_[index] : nullptr;
    }
    const std::map<std::string, zrQoxIWCO_aniDes, std::less<>>& animations() const {
        return animations_;
    }
    const zrQoxIWCO_aniDes* animation(std::string_view name) const {
        auto it = animations_.find(name);
        return it == animations_.end() ? nullptr : &it->second;
    }

private:
    zrQoxIWCO() = default;
    bool read(pq::KitStream& stream, std::string_view wcoFolder);

    std::string name_;
    std::vector<eng::Ptr<zrQoxWCO>> wcos_;
    std::vector<zrQoxIWCO_frame> frames_;
    std::map<std::string, zrQoxIWCO_aniDes, std::less<>> animations_;
};
