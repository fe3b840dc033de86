#include "ui/TipsGrid.h"

namespace pq {

namespace {
constexpr float kUpperRowY = 60;
constexpr float kLowerRowY = -90;
constexpr float kSingleRowY = -20;

struct TwoRows {
    size_t upper;
    /// x of the first upper item, and the shift that makes the row's own x of lower items.
    float upperStart, lowerShift;
};
/// By n from 6 to 10: items on the upper row, and the x shifts of both rows.
constexpr TwoRows kTwoRows[] = {
    {3, -150, 0},    // 6: the lower row restarts at -150 (see below)
    {3, -150, -675}, // 7
    {4, -225, -825}, // 8
    {4, -225, -900}, // 9
    {5, -300, -1050} // 10
};
} // namespace

eng::Vec2 tipsGridOffset(size_t i, size_t n) {
    const float c = float(i % 16) * kTipsGridPitch;
    if (n <= 5) return {c - 75.0f * float(n - 1), kSingleRowY};
    const TwoRows& rows = kTwoRows[n - 6];
    if (i < rows.upper) return {c + rows.upperStart, kUpperRowY};
    if (n == 6) return {float(i % 3) * kTipsGridPitch - 150.0f, kLowerRowY};
    return {c + rows.lowerShift, kLowerRowY};
}

} // namespace pq
