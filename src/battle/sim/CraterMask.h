#pragma once
/// The shape a weapon's blast cuts out of the terrain: a mask of width x height that selects
/// cells, either one byte a cell (selected where the byte is 1, as the crater files give it) or
/// four bytes a cell (selected where the colour bytes are not all 0). The mask, not the blast
/// radius, shapes the crater.
#include <cstddef>
#include <cstdint>
#include <vector>

struct CraterMask {
    int width = 0;
    int height = 0;
    /// 1 for a one-byte mask, 4 for an RGBA picture used as a mask.
    int bytesPerCell = 1;
    std::vector<uint8_t> bytes;

    bool valid() const {
        return width > 0 && height > 0 && (bytesPerCell == 1 || bytesPerCell == 4) &&
               bytes.size() >= size_t(width) * size_t(height) * size_t(bytesPerCell);
    }
    /// Whether the mask removes terrain at column l, row j (row 0 on top); callers stay inside.
    bool selects(int l, int j) const {
        size_t at = (size_t(j) * size_t(width) + size_t(l)) * size_t(bytesPerCell);
        if (bytesPerCell == 1) return bytes[at] == 1;
        return bytes[at] != 0 || bytes[at + 1] != 0 || bytes[at + 2] != 0;
    }
};
