#pragma once
/// The image-baking loader: reads a tile-animation set (the same IWCO file as the tile sprites
/// use) together with a WCO variant that carries its pictures inside, and bakes frames into RGBA
/// pictures in software, then packs an animation's frames into sheets that a sprite-sheet
/// character can play (`WCharacter::AnimationWithWAnimationFrames`). Tiles are placed by x and y
/// only; their flips and rotation are not applied.
///
/// WCO variant (big-endian): "wco", i32 chunk count, 12-byte chunks as in the atlas WCO (the last
/// i32 is the picture index); the trailer holds n picture offsets (i32 each) and then n (i32) as
/// the last bytes. A picture at its offset: an 8-byte NUL-padded type ("png" or "jpg"), i32
/// length, two i16 that are skipped, then the picture file's bytes.
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "spritekit/KitStream.h"
#include "spritekit/WImage.h"
#include "spritekit/zrQoxIWCO.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One chunk of a WCO variant: a rectangle of one of its pictures.
struct WWcoTile {
    int16_t x = 0, y = 0, width = 0, height = 0;
    int32_t imageIndex = 0;
};

class WWco {
public:
    /// Reads the file (download directory first); false when it is missing or malformed.
    bool initWithWco(const std::string& path);
    /// Reads a file already in memory.
    bool initWithBytes(std::string path, std::vector<uint8_t> bytes);
    /// Chunk i, or null.
    const WWcoTile* getWcoTile(int32_t index) const;
    /// Embedded picture i decoded, or nullopt for an index past the list or a bad picture.
    std::optional<eng::Image> getResImg(int32_t index) const;
    size_t imageCount() const { return offsets_.size(); }
    const std::string& getPath() const { return path_; }

private:
    std::string path_;
    std::vector<uint8_t> bytes_;
    std::vector<WWcoTile> tiles_;
    std::vector<int32_t> offsets_;
};

/// An animation's frames baked and packed into sheets.
struct WAnimationFrames {
    struct Frame {
        size_t sheet = 0;
        /// The frame's cell in its sheet, points from the top-left.
        eng::Rect rect;
        eng::Vec2 anchor;
    };
    std::string name;
    std::vector<eng::Image> sheets;
    std::vector<Frame> frames;
};

class WIwcoManager {
public:
    /// Reads the set's IWCO file; false (manager left empty) when it is missing or malformed.
    bool initWithIwcoFile(std::string_view folder, std::string_view name);

    const zrQoxIWCO_aniDes* GetAnimation(std::string_view name) const;
    const zrQoxIWCO_frame* GetIwco_frame(size_t index) const;
    const zrQoxIWCO_frame* GetIwco_frameFromIwcoAnimation(const zrQoxIWCO_aniDes& animation,
                                                          size_t index) const;

    /// The WCO file at a path, read and cached on first use; null when it cannot be read.
    WWco* getWco(const std::string& path);
    /// Picture i of a WCO, cached under the WCO path with i before ".wco"; null when missing.
    const eng::Image* getImageFromWco(WWco& wco, int32_t index);

    /// The frame baked into one picture whose origin is the top-left of its box in frame
    /// pixels; null for a frame without parts or without a tile to draw, or one larger than a
    /// texture can be.
    std::unique_ptr<WImage> GetFrameImage(const zrQoxIWCO_frame& frame,
                                          const zrQoxEquipMap& equipment, bool clearCaches,
                                          bool skipUnnamedParts);
    /// Every frame of the animation baked and packed into sheets of at most the largest texture
    /// size; null without frames or when a frame cell cannot fit a sheet.
    std::unique_ptr<WAnimationFrames> GetAnimationFrames(std::string_view animation,
                                                         const zrQoxEquipMap& equipment, bool flag,
                                                         bool skipUnnamedParts);
    void clearResouce();

    const std::string& setPath() const { return setPath_; }
    const std::string& wcoFolder() const { return wcoFolder_; }

private:
    std::string setPath_, wcoFolder_;
    eng::Ptr<zrQoxIWCO> set_;
    std::map<std::string, std::unique_ptr<WWco>, std::less<>> wcos_;
    std::map<std::string, std::optional<eng::Image>, std::less<>> images_;
};
