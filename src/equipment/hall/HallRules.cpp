/*
 * Holds the hall screens' rules as functions without stored state: which tab takes an item, which
 * rows a screen lists, where cells go and which materials can be bought. The item list is made of
 * parallel columns, and a row index ties an item's values together. `alignColumns` evens out
 * columns of different lengths, `filterList` narrows the list to a screen's kinds, and `tabRows`
 * picks the row indices for one tab. `stockOf` uses the purchase table to count the owned
 * materials.
 */
#include "equipment/hall/HallRules.h"

#include "widgets/ShopRules.h"

#include <algorithm>
#include <type_traits>

namespace pq::hall {

namespace {

// Both lookups below return the first match, so a type, or a pair of kind and sub-kind, must not
// appear twice. No row may have type 0, which `purchaseTypeOf` returns for no match.
constexpr Purchase kPurchases[] = {
    {kStrengthenStoneType, 6, 1, 13, "shopitems/strengthen_the_stone_5.png", "E_NOENOUGH_TOBUY9",
     "E_NOENOUGH_TOBUY8"},
    {kHolyStoneType, 6, 3, 16, "shopitems/holy_spirit_stone.png", "E_NOENOUGH_TOBUY10",
     "E_NOENOUGH_TOBUY10"},
    {kLuckyStoneType, 6, 2, 15, "shopitems/birthstone_2.png", "E_NOENOUGH_TOBUY11",
     "E_NOENOUGH_TOBUY11"},
    {kStarStoneType, 6, 6, 438, "shopitems/rising_star_stone.png", "E_NOENOUGH_TOBUY12",
     "E_NOENOUGH_TOBUY12"},
    {kPurificationType, 6, 4, 17, "shopitems/purification_of2.png", "E_NOENOUGH_TOBUY13",
     "E_NOENOUGH_TOBUY13"},
    {kAdhesiveType, 7, 2, 24, "shopitems/adhesives.png", "E_NOENOUGH_TOBUY15",
     "E_NOENOUGH_TOBUY15"},
};

/// Kinds that a screen's filter decides on; every other row stays in every screen's list.
bool filteredKind(int kind) {
    return kind == 6 || kind == 7 || kind == 8 || kind == 11 || kind == 12 || kind == 13;
}

int defaultTab(int function) {
    return function == kMerge ? kMaterialsTab : kWeaponsTab;
}

/// Whether every column of the list has as many entries as there are rows.
struct ColumnCheck {
    size_t rows = 0;
    bool aligned = true;
    template <typename... Columns>
    void operator()(Columns&... columns) {
        (check(columns), ...);
    }
    template <typename Column>
    void check(const Column& column) {
        // Plain numbers among the fields belong to the list as a whole and have no size, so they
        // are skipped at compile time.
        if constexpr (!std::is_arithmetic_v<Column>) aligned = aligned && column.size() == rows;
    }
};

} // namespace

const Purchase* purchase(int type) {
    for (const Purchase& p : kPurchases)
        if (p.type == type) return &p;
    return nullptr;
}

int purchaseTypeOf(int kind, int subKind) {
    for (const Purchase& p : kPurchases)
        if (p.kind == kind && p.subKind == subKind) return p.type;
    return 0;
}

bool tabAccepts(int tab, int kind, int subKind) {
    const bool weapon = kind == 0 || kind == 1;
    const bool outfit =
        (kind == 2 && subKind >= 1 && subKind <= 4) || ((kind == 3 || kind == 4) && subKind == 1);
    switch (tab) {
    case kWeaponsTab: return weapon;
    case kOutfitTab: return outfit;
    // Materials take whatever the other two tabs refuse, apart from the one additive pair. Kind 3
    // with sub-kind 2, for example, is neither weapon nor outfit and lands here.
    case kMaterialsTab: return !weapon && !outfit && !(kind == kAdditiveKind && subKind == 1);
    default: return false;
    }
}

bool tabEnabled(int function, int tab) {
    if (tab < 0 || tab >= kTabCount) return false;
    if (function == kRecast && tab == kOutfitTab) return false;
    if (function == kTransfer && tab == kMaterialsTab) return false;
    return true;
}

std::optional<int> openingTab(int function, int remembered) {
    // A negative value means no tab is remembered. A remembered tab that this function disables
    // gives no tab at all, not the default one.
    const int tab = remembered >= 0 ? remembered : defaultTab(function);
    if (!tabEnabled(function, tab)) return std::nullopt;
    return tab;
}

StrengthenGetItemListOk filterList(const StrengthenGetItemListOk& list,
                                   const std::vector<ShowItem>& filter) {
    // An empty filter means no restriction, not an empty result.
    if (filter.empty()) return list;
    StrengthenGetItemListOk kept;
    // `appendRow` carries row values, so the list-wide numbers are copied by hand; a new one has
    // to be added here and in `alignColumns`.
    kept.vipLevel = list.vipLevel;
    kept.vipAddition = list.vipAddition;
    kept.value3 = list.value3;
    kept.communityAddition = list.communityAddition;
    for (size_t i = 0; i < list.rowCount(); ++i) {
        const StrengthenItemRow row = list.row(i);
        if (!filteredKind(row.kind)) {
            kept.appendRow(row);
            continue;
        }
        // The search does not stop at a match, so a pair listed twice in the filter would add the
        // row twice.
        for (const ShowItem& wanted : filter)
            if (wanted.kind == row.kind && wanted.subKind == row.subKind) kept.appendRow(row);
    }
    return kept;
}

// The results are indices into the full list, not positions within the tab, so they can be used
// with `row` directly.
std::vector<int> tabRows(const StrengthenGetItemListOk& list, int tab) {
    std::vector<int> rows;
    for (size_t i = 0; i < list.rowCount(); ++i) {
        // A column that is too short reads as 0, and kind 0 counts as a weapon.
        const int kind = i < list.kinds.size() ? list.kinds[i] : 0;
        const int subKind = i < list.subKinds.size() ? list.subKinds[i] : 0;
        if (tabAccepts(tab, kind, subKind)) rows.push_back(static_cast<int>(i));
    }
    return rows;
}

int gridCellCount(int rows) {
    constexpr int kLeast = 9, kColumns = 3;
    const int cells = std::max(rows, kLeast);
    // Rounds up to whole rows of three, with nine cells at the least: 0 rows give 9 cells and 10
    // rows give 12.
    return (cells + kColumns - 1) / kColumns * kColumns;
}

// Cells fill from left to right and then downwards, with y growing upwards. Index 0 is at (114,
// 400), and index 4, in the second row and column, at (259, 260).
CellPlace cellPlace(int index) {
    const int r = index / 3 + 1;
    const int c = index % 3 + 1;
    return {145.0f * static_cast<float>(c) - 31.0f, 540.0f - 140.0f * static_cast<float>(r)};
}

bool cellHidden(const StrengthenItemRow& row, int rowIndex, const std::vector<int>& hiddenRows) {
    if (std::find(hiddenRows.begin(), hiddenRows.end(), rowIndex) != hiddenRows.end()) return true;
    // An emptied stack disappears, but weapon kinds 0 and 1 stay visible even with a count of 0.
    return row.count == 0 && row.kind != 0 && row.kind != 1;
}

bool Stock::owns(int type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

Stock stockOf(const StrengthenGetItemListOk& list) {
    Stock stock;
    for (size_t i = 0; i < list.rowCount(); ++i) {
        const StrengthenItemRow row = list.row(i);
        const int type = purchaseTypeOf(row.kind, row.subKind);
        // Rows that are used up or not in the purchase table are skipped. Counts and types grow
        // together, so equal positions belong to the same row; a type found in two rows gets two
        // entries, not a sum.
        if (row.count < 1 || type == 0) continue;
        stock.counts.push_back(row.count);
        stock.types.push_back(type);
    }
    return stock;
}

std::optional<int> lastRowOf(const StrengthenGetItemListOk& list, int kind, int subKind) {
    // The scan runs to the end, so a later match replaces an earlier one; `rowOfItem` stops at the
    // first instead.
    std::optional<int> last;
    for (size_t i = 0; i < list.rowCount(); ++i)
        if (i < list.kinds.size() && i < list.subKinds.size() && list.kinds[i] == kind &&
            list.subKinds[i] == subKind)
            last = static_cast<int>(i);
    return last;
}

std::optional<int> rowOfItem(const StrengthenGetItemListOk& list, int32_t itemId) {
    for (size_t i = 0; i < list.itemIds.size(); ++i)
        if (list.itemIds[i] == itemId) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<StarLook> starLook(int grade) {
    switch (grade) {
    case 1:
        return StarLook{"gameResources/ui/player/green.png",
                        "gameResources/ui/strengthen/rising_star_bg1.png", false};
    case 2:
        return StarLook{"gameResources/ui/player/cyan.png",
                        "gameResources/ui/strengthen/rising_star_bg2.png", false};
    // Grade 3 has no second picture, so users of the result must expect null there.
    case 3: return StarLook{"gameResources/ui/player/purple.png", nullptr, true};
    default: return std::nullopt;
    }
}

std::vector<GemDot> gemDots(const StrengthenItemRow& row) {
    // A socket that holds a gem shows the dot of its level: the first picture up to level 3.
    auto grade = [](int32_t state, int32_t level) {
        if (state != StrengthenItemRow::kFilledHole) return 0;
        // Levels 1 to 3 share grade 1 and higher levels pass through unchanged: level 2 gives 1,
        // level 4 gives 4. A socket that is not filled gives 0.
        return level <= 3 ? 1 : level;
    };
    std::vector<GemDot> dots;
    // Each mark's drop is taken off a height of 110, so a drop of 20 puts the dot at 90.
    for (const shop::StoneMark& mark :
         shop::stoneMarks(grade(row.attackHoleState, row.attackStoneLevel),
                          grade(row.defendHoleState, row.defendStoneLevel),
                          grade(row.specialHoleState, row.specialStoneLevel)))
        dots.push_back(
            {mark.slot, mark.picture, mark.glows, 110.0f - static_cast<float>(mark.drop)});
    return dots;
}

// True means the list was already even and is untouched; false means it was rebuilt row by row,
// not that it failed.
bool alignColumns(StrengthenGetItemListOk& list) {
    ColumnCheck check{list.rowCount()};
    list.fields(check);
    if (check.aligned) return true;
    StrengthenGetItemListOk aligned;
    aligned.vipLevel = list.vipLevel;
    aligned.vipAddition = list.vipAddition;
    aligned.value3 = list.value3;
    aligned.communityAddition = list.communityAddition;
    for (size_t i = 0; i < list.rowCount(); ++i)
        aligned.appendRow(list.row(i));
    // The list is replaced after the loop because the loop still reads its rows from it.
    list = std::move(aligned);
    return false;
}

} // namespace pq::hall
