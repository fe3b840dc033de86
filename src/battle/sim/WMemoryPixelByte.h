#pragma once
/// The cells of one terrain piece as its pixel file gives them: one byte a pixel, row 0 on
/// top (0 empty, 1 breakable, 2 unbreakable).
#include <cstddef>
#include <cstdint>
#include <vector>

struct WMemoryPixelByte {
    std::vector<uint8_t> cells;
    int width = 0;
    int height = 0;

    /// Takes the cells; false (unchanged) when their count is not width x height.
    bool init(std::vector<uint8_t> newCells, int w, int h) {
        if (w < 0 || h < 0 || newCells.size() != size_t(w) * size_t(h)) return false;
        cells = std::move(newCells);
        width = w;
        height = h;
        return true;
    }
    /// The cell at column x, row y; callers stay inside.
    uint8_t getPxiel(int x, int y) const { return cells[size_t(y) * size_t(width) + size_t(x)]; }
};
