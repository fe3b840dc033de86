#pragma once
/// A battle map's description: background colour, the far and middle background pictures, the
/// terrain pieces and the spawn points. It is read from "gameResources/battle/map/" + name +
/// ".map": the magic "jovmap" and then the client scrambler's output over an XML text. A file
/// with a wrong magic, a broken document, a missing attribute, an out-of-range number or a
/// picture name that could leave the map folder gives no map.
#include <box2d/b2_math.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class WMap {
public:
    static constexpr std::string_view kMagic = "jovmap";
    static constexpr std::string_view kFolder = "gameResources/battle/map/";
    /// The largest magnitude a number of a map file may have.
    static constexpr int kMaxNumber = 1000000;

    struct BGIMG {
        std::string path;
        b2Vec2 pos{0, 0};
    };
    struct PIXELIMG {
        std::string path;
        /// Empty when the piece has no pixel file; its picture's alpha then decides.
        std::string pixelFile;
        b2Vec2 pos{0, 0};
        bool isBreakable = true;
        /// From "w", "h" when there is a pixel file, else (0, 0): the picture keeps its size.
        b2Vec2 size{0, 0};
    };

    /// Plain forms of the two records, for building a map in code: the path as a fixed-size,
    /// zero-terminated text (a path that fills the field is cut at its end), and the numbers.
    static constexpr size_t kPlainPathSize = 128;
    struct BGIMG_STRUCT {
        char path[kPlainPathSize] = {};
        float x = 0, y = 0;
    };
    struct PIXELIMG_STRUCT {
        char path[kPlainPathSize] = {};
        /// Empty for a piece whose picture's alpha decides.
        char pixelFile[kPlainPathSize] = {};
        float x = 0, y = 0;
        /// 1 unbreakable; anything else breakable.
        int breakType = 0;
        /// Used only with a pixel file.
        float w = 0, h = 0;
    };
    /// Appends the records of the plain forms to the map's far-background, middle-background
    /// and terrain lists, in the order given.
    static void initMapWithData(WMap& map, std::span<const BGIMG_STRUCT> bgList,
                                std::span<const BGIMG_STRUCT> midList,
                                std::span<const PIXELIMG_STRUCT> pixelList);

    std::vector<BGIMG> bgImages;
    int bgParallax = 4;
    b2Vec2 bgSize{0, 0};
    std::vector<BGIMG> midImages;
    int midParallax = 2;
    b2Vec2 midSize{0, 0};
    b2Vec2 pixelSize{0, 0};
    uint8_t bgColour[3] = {0, 0, 0};
    std::vector<PIXELIMG> pixelImages;
    std::vector<b2Vec2> points;

    /// Reads the map file of a map name (a plain name: no folders).
    static std::optional<WMap> GetMapFromResource(std::string_view name);
    /// Reads a map file by resource path.
    static std::optional<WMap> readMap(std::string_view path);
    /// Parses the bytes of a map file.
    static std::optional<WMap> parse(std::span<const uint8_t> bytes);
    /// The description's text (the file without its magic, descrambled) parsed.
    static std::optional<WMap> parseText(std::string_view xml);

    // Resource packs of a map's pictures or of the explosion pictures: two unused integers, a
    // count, then per entry a name (16-bit length and bytes), a length a and the body stored
    // as its last a - a/2 bytes followed by its first a/2 bytes; big-endian. Entries are
    // written into the cache directory; only plain file names are accepted, for the packs and
    // for their entries alike.
    struct PackEntry {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    /// The entries of a pack, bodies restored; none for a damaged pack or a name that is not a
    /// plain file name.
    static std::optional<std::vector<PackEntry>> parsePack(std::span<const uint8_t> pack);
    /// Unpacks "gameResources/battle/map/" + name + ".pack" into the cache directory of that
    /// map; false when there is no such pack or it cannot be unpacked.
    static bool extractMapPack(std::string_view name);
    /// Unpacks "gameResources/battle/explode/" + name + ".pack" into the cache directory of the
    /// explosion pictures.
    static bool extractExplodePack(std::string_view name);
    /// Removes the cache directory of a map's pack.
    static void deleteMapImgs(std::string_view name);
    /// Removes the cache directory of the explosion pictures (the name is not used).
    static void deleteExplodeImgs(std::string_view name);
};
