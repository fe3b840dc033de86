#pragma once
/// The reward grid of the tips layers: how many rows can show, and where each of up to ten
/// reward icons stands relative to the layer's centre (one row for up to five, two rows
/// above).
#include "engine/Geometry.h"

#include <cstddef>

namespace pq {

/// The grid has places for this many rewards.
inline constexpr size_t kTipsGridSlots = 10;
/// Distance between two icons of a row, in pixels.
inline constexpr float kTipsGridPitch = 150;

/// The rows that can show: the shortest of the three columns, at most the grid's places.
constexpr size_t tipsGridRows(size_t names, size_t icons, size_t counts) {
    size_t shortest = names < icons ? names : icons;
    shortest = shortest < counts ? shortest : counts;
    return shortest < kTipsGridSlots ? shortest : kTipsGridSlots;
}

/// The offset in pixels of item i of n (1 <= n <= 10, i < n) from the layer's centre.
eng::Vec2 tipsGridOffset(size_t i, size_t n);

} // namespace pq
