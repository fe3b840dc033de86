#pragma once
/// Progress of the updater in the int counts its delegates take: sizes and counts are 64-bit
/// inside, and a value beyond the int range is shown as the largest int, or, for a pair of done
/// and total, both are scaled down together so that the share done stays right.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace pq {

inline int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// Done and total, halved together until the total fits an int.
inline std::pair<int, int> intProgress(int64_t done, int64_t total) {
    while (total > INT_MAX) {
        done /= 2;
        total /= 2;
    }
    return {clampToInt(done), clampToInt(total)};
}

} // namespace pq
