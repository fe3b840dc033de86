/*
 * Builds the terrain readers' input in memory. Pixel and crater files take one path: a magic, the
 * two sizes and the raw cells are joined, then the whole is deflated and scrambled, magic
 * included. A map file differs: its magic stays readable in front, and the XML behind it is
 * scrambled but not deflated.
 */
#pragma once
// Terrain, crater and map files written the way the resource builder writes them, so that the
// readers' tests start from real files.
#include "net/Scrambler.h"

#include <zlib.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace TerrainFileWriter {

inline std::vector<uint8_t> pack(std::span<const uint8_t> plain, std::string_view key) {
    uLongf size = compressBound(uLong(plain.size()));
    // Size goes in as the buffer's capacity and comes back as the deflated length, hence the
    // resize.
    std::vector<uint8_t> deflated(size);
    compress2(deflated.data(), &size, plain.data(), uLong(plain.size()), 6);
    deflated.resize(size);
    return pq::scramble(deflated, key);
}

inline std::vector<uint8_t> cellsFile(std::string_view magic, uint32_t w, uint32_t h,
                                      std::span<const uint8_t> cells) {
    std::vector<uint8_t> out(magic.begin(), magic.end());
    // Low byte first: 300 becomes 2C 01 00 00. The sizes are not checked against the cells, so a
    // test can promise more than it holds.
    for (uint32_t v : {w, h})
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    out.insert(out.end(), cells.begin(), cells.end());
    return out;
}

inline std::vector<uint8_t> pixelFile(uint32_t w, uint32_t h, std::span<const uint8_t> cells,
                                      std::string_view key) {
    return pack(cellsFile("jovpixel", w, h, cells), key);
}

inline std::vector<uint8_t> craterFile(uint32_t w, uint32_t h, std::span<const uint8_t> cells,
                                       std::string_view key) {
    return pack(cellsFile("jovcircle", w, h, cells), key);
}

inline std::vector<uint8_t> mapFile(std::string_view xml, std::string_view key) {
    std::vector<uint8_t> out = {'j', 'o', 'v', 'm', 'a', 'p'};
    std::vector<uint8_t> scrambled =
        pq::scramble(std::span(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()), key);
    out.insert(out.end(), scrambled.begin(), scrambled.end());
    return out;
}

} // namespace TerrainFileWriter
