/*
 * Picks one of three constant byte tables by index and unpacks it into a combination record.
 * `initAiCombination` chains the steps: `tableFor` reduces the index to 0..2, `table` gives a view
 * of the static bytes, and `fill` splits them into two item rows and, through `readCombos`, two
 * combination lists.
 */
#include "battle/sim/WAICombination.h"

#include "base/Log.h"

namespace {

constexpr uint8_t E = CAICombination::kEnd;

// Row 1, row 2, list 1 (marker, count, two zeros, entries), list 2 likewise; four bytes a line.
// clang-format off
constexpr uint8_t kTable0[] = {
    2, 3, 4, E,
    10, 10, 17, E,
    aicombo::kList1, 4, 0, 0,
    2, 3, E, 0,
    2, 4, E, 0,
    2, 2, E, 0,
    3, 3, E, 0,
    aicombo::kList2, 2, 0, 0,
    10, 10, E, 0,
    10, 7, E, 0,
};
constexpr uint8_t kTable1[] = {
    6, 3, 18, E,
    10, 11, 13, E,
    aicombo::kList1, 4, 0, 0,
    7, 3, E, 0,
    3, 18, E, 0,
    7, 18, E, 0,
    7, 7, E, 0,
    aicombo::kList2, 2, 0, 0,
    10, 3, E, 0,
    11, 13, E, 0,
};
constexpr uint8_t kTable2[] = {
    5, 6, 7, E,
    10, 10, 10, E,
    aicombo::kList1, 4, 0, 0,
    5, 7, E, 0,
    4, 4, E, 0,
    5, E, 0, 0,
    7, E, 0, 0,
    aicombo::kList2, 3, 0, 0,
    10, 7, E, 0,
    4, 10, E, 0,
    10, E, 0, 0,
};
// clang-format on
static_assert(sizeof kTable0 == 40 && sizeof kTable1 == 40 && sizeof kTable2 == 44);

// `count` entries of four bytes from `at` on, as many as the table holds.
void readCombos(std::vector<std::unique_ptr<CAICombination::Combo>>& out,
                std::span<const uint8_t> bytes, size_t at, size_t count) {
    out.clear();
    for (size_t j = 0; j < count; ++j) {
        size_t from = at + 4 * j;
        if (from + 4 > bytes.size()) {
            pq::logWarn("battle", "AI combination table ends inside entry ", j);
            return;
        }
        auto combo = std::make_unique<CAICombination::Combo>();
        // The end mark stays 255 here; `HeroAiHost` narrows the ids to int8_t, where it becomes
        // the -1 that ends an `AiCombination`.
        for (size_t b = 0; b < 4; ++b)
            (*combo)[b] = bytes[from + b];
        out.push_back(std::move(combo));
    }
}

} // namespace

namespace aicombo {

int tableFor(int index) {
    // The remainder takes the sign of the index: -1 gives -1, not 2, and so falls to table 0.
    int remainder = index % 3;
    return remainder == 1 ? 1 : remainder == 2 ? 2 : 0;
}

std::span<const uint8_t> table(int which) {
    switch (which) {
    case 1: return kTable1;
    case 2: return kTable2;
    default: return kTable0;
    }
}

void fill(CAICombination& record, std::span<const uint8_t> bytes) {
    // Two rows and the header of list 1 take 12 bytes; anything shorter leaves the record
    // untouched.
    if (bytes.size() < 12) return;
    record.rowItems1.assign(bytes.begin(), bytes.begin() + 4);
    record.rowItems2.insert(record.rowItems2.end(), bytes.begin() + 4, bytes.begin() + 8);
    const size_t count1 = bytes[9];
    readCombos(record.combos1, bytes, 12, count1);
    // List 2 starts right after the entries of list 1. In table 2, `count1` is 4, so its header is
    // at 28, its count (3) at 29 and its entries fill 32..43.
    const size_t list2 = 12 + 4 * count1;
    const size_t count2 = list2 + 1 < bytes.size() ? bytes[list2 + 1] : 0;
    readCombos(record.combos2, bytes, list2 + 4, count2);
}

} // namespace aicombo

void WAICombination::initAiCombination(int index) {
    aicombo::fill(*this, aicombo::table(aicombo::tableFor(index)));
}
