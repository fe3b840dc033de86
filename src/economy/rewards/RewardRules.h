#pragma once
/// The reward screens' arithmetic: which gift box is today's, which items of flattened columns
/// belong to a box or a rule row, and where a row of reward cells stands. The columns come
/// from the server and need not agree: a row takes only what every column it reads holds,
/// negative counts are empty, and a row never holds more items than its screen has places.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq::rewards {

/// One item of a reward grid: its name, icon path (under the resource root) and count text.
struct RewardItem {
    std::string name;
    std::string icon;
    std::string count;
};

/// The items of rows given as parallel columns: row i at index i of each, as many rows as the
/// shortest column, at most `places`.
std::vector<RewardItem> rewardRows(const std::vector<std::string>& names,
                                   const std::vector<std::string>& icons,
                                   const std::vector<int32_t>& counts, size_t places);

/// Row `row`'s items of flattened columns: the items of each row follow those of the rows
/// before it, `perRow` giving how many each has (a negative count is none). Only items that
/// every column holds are taken, at most `places`.
std::vector<RewardItem> flattenedRow(const std::vector<int32_t>& perRow, size_t row,
                                     const std::vector<std::string>& names,
                                     const std::vector<std::string>& icons,
                                     const std::vector<std::string>& counts, size_t places);
/// Index of row `row`'s first item in the flattened columns.
size_t flattenedStart(const std::vector<int32_t>& perRow, size_t row);

/// Today's gift box: the first box flagged current gives the key that a claim sends back; its
/// key "1" to "5" is the day shown. Another key, or no flagged box (then the key is empty),
/// shows day 3.
struct GiftDay {
    int day = 3;
    std::string key;
};
GiftDay currentGiftDay(const std::vector<std::string>& keys, const std::vector<bool>& current);

/// Horizontal offset of cell i of a row of n cells, 150 apart and centred on 0.
float rowOffset(size_t i, size_t n);

} // namespace pq::rewards
