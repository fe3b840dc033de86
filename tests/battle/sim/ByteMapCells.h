#pragma once
// Byte maps for the terrain tests, drawn in code: by a rule for each cell, or as rows of text.
#include "battle/sim/WBPixelByte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace bytemaps {

/// `width` x `height` cells at the origin, row 0 on top; cell (column, row) is
/// `cellAt(column, row)`.
template <typename CellAt>
WBPixelByte cellsBy(int width, int height, CellAt&& cellAt) {
    std::vector<uint8_t> cells(size_t(width) * size_t(height), WBPixelByte::kEmpty);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            cells[size_t(row) * size_t(width) + size_t(column)] = uint8_t(cellAt(column, row));
    WBPixelByte map;
    EXPECT_TRUE(map.initWithCells(0, 0, width, height, std::move(cells)));
    return map;
}

/// Rows of equal length separated by spaces, top row first: '.' or '0' empty, '1' breakable,
/// '2' unbreakable.
inline WBPixelByte fromRows(std::string_view rows) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at <= rows.size();) {
        const size_t end = std::min(rows.find(' ', at), rows.size());
        if (end > at) lines.push_back(rows.substr(at, end - at));
        at = end + 1;
    }
    const int width = lines.empty() ? 0 : int(lines[0].size());
    return cellsBy(width, int(lines.size()), [&](int column, int row) {
        const char c = lines[size_t(row)][size_t(column)];
        return c == '.' ? 0 : c - '0';
    });
}

} // namespace bytemaps
