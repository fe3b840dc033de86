/*
 * Cuts the server's parallel reward columns into item lists, finds the current gift box and
 * centres a row of cells. Nothing here keeps state: a caller passes in the columns it received and
 * draws what comes back. Columns of unequal length are read as far as the shortest one reaches.
 */
#include "economy/rewards/RewardRules.h"

#include "base/Format.h"
#include "protocol/Columns.h"

#include <algorithm>

namespace pq::rewards {
namespace {
constexpr float kCellStep = 150;
} // namespace

std::vector<RewardItem> rewardRows(const std::vector<std::string>& names,
                                   const std::vector<std::string>& icons,
                                   const std::vector<int32_t>& counts, size_t places) {
    const size_t n = std::min({names.size(), icons.size(), counts.size(), places});
    std::vector<RewardItem> rows;
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i)
        rows.push_back({names[i], icons[i], itoa(counts[i])});
    return rows;
}

size_t flattenedStart(const std::vector<int32_t>& perRow, size_t row) {
    size_t start = 0;
    for (size_t i = 0; i < row && i < perRow.size(); ++i)
        start += size_t(std::max(perRow[i], 0));
    return start;
}

std::vector<RewardItem> flattenedRow(const std::vector<int32_t>& perRow, size_t row,
                                     const std::vector<std::string>& names,
                                     const std::vector<std::string>& icons,
                                     const std::vector<std::string>& counts, size_t places) {
    const size_t held = std::min({names.size(), icons.size(), counts.size()});
    const size_t start = flattenedStart(perRow, row);
    // Clamped before the cast, since a negative count turned into a size_t would become a huge
    // one.
    const size_t wanted = size_t(std::max(columnAt(perRow, int64_t(row)), 0));
    std::vector<RewardItem> items;
    // For perRow {2, 3} and row 1, start is 2 and wanted is 3, so indexes 2 to 4 are read; with
    // just 4 items held, the row ends after index 3.
    for (size_t i = start; i < start + wanted && i < held && items.size() < places; ++i)
        items.push_back({names[i], icons[i], counts[i]});
    return items;
}

GiftDay currentGiftDay(const std::vector<std::string>& keys, const std::vector<bool>& current) {
    GiftDay day;
    for (size_t i = 0; i < current.size(); ++i) {
        if (!current[i]) continue;
        day.key = columnAt(keys, int64_t(i));
        if (day.key.size() == 1 && day.key[0] >= '1' && day.key[0] <= '5')
            day.day = day.key[0] - '0';
        break;
    }
    return day;
}

float rowOffset(size_t i, size_t n) {
    // An empty row counts as one cell, because n - 1 would wrap round at zero. Three cells stand
    // at -150, 0 and 150, two at -75 and 75.
    return kCellStep * float(i) - kCellStep / 2 * float(n > 0 ? n - 1 : 0);
}

} // namespace pq::rewards
