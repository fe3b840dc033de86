#pragma once
/// Checked access to the parallel columns of a reply. A column that the server sent may be shorter
/// than a count or another column promises; a read past its end gives the caller's default and a
/// write past it changes nothing.
#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

/// The element at `index`, or `fallback` when the column has no such element.
template <typename T>
T columnAt(const std::vector<T>& column, int64_t index, T fallback = T{}) {
    if (index < 0 || static_cast<uint64_t>(index) >= column.size()) return fallback;
    return column[static_cast<size_t>(index)];
}

/// Stores `value` at `index`; false (and no change) when the column has no such element.
template <typename T>
bool setColumnAt(std::vector<T>& column, int64_t index, T value) {
    if (index < 0 || static_cast<uint64_t>(index) >= column.size()) return false;
    column[static_cast<size_t>(index)] = std::move(value);
    return true;
}

} // namespace pq
