#pragma once
/// The readers of the battle's terrain files. A terrain pixel file and a crater file are the
/// client scrambler's output over a zlib stream; inflated, a pixel file is "jovpixel", W and H
/// (32-bit little-endian) and W x H cells, a crater file "jovcircle", W, H and W x H mask bytes
/// (1 where the blast removes terrain). A crater file sits beside its weapon's burn picture,
/// named like it with ".cle". Files that are short, do not inflate, inflate past the limit,
/// carry a wrong magic or hold fewer cells than their sizes promise are refused.
#include "battle/sim/CraterMask.h"
#include "battle/sim/WMemoryPixelByte.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class WImage;

class BattleUtil {
public:
    static constexpr std::string_view kPixelMagic = "jovpixel";
    static constexpr std::string_view kCraterMagic = "jovcircle";
    static constexpr size_t kPixelSizeHint = 1150976;
    /// No terrain or crater file inflates beyond this.
    static constexpr size_t kMaxInflated = 64u * 1024 * 1024;

    /// Reads a terrain pixel file by resource path; none when it is missing or bad.
    static std::optional<WMemoryPixelByte> read(std::string_view path);
    static std::optional<WMemoryPixelByte> parsePixelFile(std::span<const uint8_t> file,
                                                          std::string_view path);
    /// The mask of a crater file's bytes.
    static std::optional<CraterMask> parseCraterFile(std::span<const uint8_t> file);

    /// Reads the crater pair of a burn picture: both outputs stay untouched when the crater
    /// file cannot be read; both are emptied when the burn picture cannot be loaded. A burn
    /// picture of another size than the mask is scaled to it.
    static void getCircleImg(std::string_view burnPicturePath, std::unique_ptr<WImage>& outBurn,
                             std::unique_ptr<CraterMask>& outMask);
    /// The crater file's path of a burn picture: its extension (from the last dot) replaced.
    static std::string craterPath(std::string_view burnPicturePath);

    /// A whole resource file; none when it is missing or empty.
    static std::optional<std::vector<uint8_t>> read_buffer(std::string_view path);
    /// Descrambles and inflates a terrain or crater file.
    static std::optional<std::vector<uint8_t>> unpack(std::span<const uint8_t> file,
                                                      size_t sizeHint);
    /// A battle pixel picture decoded from its scrambled file; none when it does not load or
    /// ships plain (the battle takes its terrain and crater pictures only scrambled).
    static std::optional<WImage> loadPicture(std::string_view path);
};
