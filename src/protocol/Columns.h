#pragma once
/// Checked access to the parallel columns of list replies. A reply's columns and its announced
/// row count come from the server and need not agree, so helpers read rows through these: a row
/// that a column lacks reads as the caller's default.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace pq {

/// Element `index` of `column`, or `fallback` when the column has no such element.
template <typename T>
T columnAt(const std::vector<T>& column, int64_t index, std::type_identity_t<T> fallback = T{}) {
    if (index < 0 || static_cast<uint64_t>(index) >= column.size()) return fallback;
    return column[static_cast<size_t>(index)];
}

/// Stores `value` at `index`; false (and no change) when the column has no such element.
template <typename T>
bool setColumnAt(std::vector<T>& column, int64_t index, std::type_identity_t<T> value) {
    if (index < 0 || static_cast<uint64_t>(index) >= column.size()) return false;
    column[static_cast<size_t>(index)] = std::move(value);
    return true;
}

/// The rows of a list whose reply announces `count` rows and whose column holds `size`
/// elements: the rows that are both announced and present.
inline size_t rowsPresent(int32_t count, size_t size) {
    return count <= 0 ? 0 : std::min(static_cast<size_t>(count), size);
}

/// Sum of the first `n` elements of a column (fewer when the column is shorter), kept within
/// the range of an int.
inline int32_t sumOfFirst(const std::vector<int32_t>& column, int64_t n) {
    int64_t sum = 0;
    size_t end = n <= 0 ? 0 : std::min(static_cast<size_t>(n), column.size());
    for (size_t i = 0; i < end; ++i)
        sum += column[i];
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

} // namespace pq
