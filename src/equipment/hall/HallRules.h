#pragma once
/// The bookkeeping that the six screens of the equipment hall share, as plain functions over the
/// hall's item list: which tab lists a row, which rows a screen keeps, how many cells the grid
/// has and where they stand, which materials the hall sells from a slot, and how a cell is
/// decorated (star grade, gem dots). The frame (`StrengthenFrame`) draws what these decide.
#include "protocol/strengthen/StrengthenMessages.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq::hall {

/// Which hall screen a frame is.
enum Function : int {
    kMerge = 0,
    kStrengthen = 1,
    kMosaic = 2,
    kUpStar = 3,
    kRecast = 4,
    kTransfer = 5,
};
inline constexpr int kFunctionCount = 6;

/// The grid's tabs.
enum Tab : int { kWeaponsTab = 0, kOutfitTab = 1, kMaterialsTab = 2 };
inline constexpr int kTabCount = 3;

/// Item kinds the hall tells apart.
inline constexpr int kMaterialKind = 6;
inline constexpr int kAdditiveKind = 7;

/// A material the hall sells from an empty slot.
struct Purchase {
    int type = 0;
    int kind = 0;
    int subKind = 0;
    int shopItemId = 0;
    const char* picture = "";
    /// The buy dialog's name of the material.
    const char* nameKey = "";
    /// The slot notices' name of the material.
    const char* slotNameKey = "";
};

/// Purchase types (1 strengthen stone, 2 holy stone, 3 lucky stone, 4 rising-star stone,
/// 5 purification stone, 6 adhesive).
inline constexpr int kStrengthenStoneType = 1, kHolyStoneType = 2, kLuckyStoneType = 3,
                     kStarStoneType = 4, kPurificationType = 5, kAdhesiveType = 6;
/// The slot's type when it sells nothing.
inline constexpr int kNoPurchase = -1;

/// The material of a purchase type; null outside 1 to 6.
const Purchase* purchase(int type);
/// The purchase type of a row's kind and subkind; 0 when the hall sells no such material.
int purchaseTypeOf(int kind, int subKind);

/// Whether a tab lists a row of that kind and subkind: weapons (kind 0, 1); outfit (kind 2
/// subkinds 1 to 4, kinds 3 and 4 with subkind 1); materials every other row but kind 7
/// subkind 1, which no tab lists.
bool tabAccepts(int tab, int kind, int subKind);

/// The tab a screen selects when it opens: the remembered tab when it is 0 or more (empty when
/// that tab is disabled there: nothing is selected and the grid shows tab 0), else the screen's
/// own default.
std::optional<int> openingTab(int function, int remembered);
/// Whether a screen offers the tab (recast has no outfit tab, transfer no materials tab).
bool tabEnabled(int function, int tab);

/// A kind and subkind that a screen wants in its grid.
struct ShowItem {
    int32_t kind = 0;
    int32_t subKind = 0;
};

/// The screen's list: rows of kind 6, 7, 8, 11, 12 or 13 stay once for every entry of the filter
/// that matches them, every other row stays; an empty filter keeps the list as it is.
StrengthenGetItemListOk filterList(const StrengthenGetItemListOk& list,
                                   const std::vector<ShowItem>& filter);

/// The rows a tab shows, in list order.
std::vector<int> tabRows(const StrengthenGetItemListOk& list, int tab);
/// The grid's cells for that many rows: at least nine, in whole lines of three.
int gridCellCount(int rows);
/// The centre of grid cell `index` (0 first) inside the scrolling layer.
struct CellPlace {
    float x = 0;
    float y = 0;
};
CellPlace cellPlace(int index);

/// Whether a grid cell shows empty: its row sits in a slot (or is used up), or it is a material
/// of count 0 (equipment with a count of 0 stays).
bool cellHidden(const StrengthenItemRow& row, int rowIndex, const std::vector<int>& hiddenRows);

/// What every material slot knows of the player's stock: the counts and purchase types of the
/// rows of count 1 or more that the hall sells, in row order.
struct Stock {
    std::vector<int32_t> counts;
    std::vector<int32_t> types;
    bool owns(int type) const;
};
Stock stockOf(const StrengthenGetItemListOk& list);

/// The last row of that kind and subkind; empty without one.
std::optional<int> lastRowOf(const StrengthenGetItemListOk& list, int kind, int subKind);
/// The row of an item id; empty without one.
std::optional<int> rowOfItem(const StrengthenGetItemListOk& list, int32_t itemId);

/// The star-grade decoration of a cell: grades 1 to 3 have a colour plate and a frame (grade 3
/// an animation in place of the frame); others none.
struct StarLook {
    const char* plate = nullptr;
    const char* frame = nullptr;
    /// The looping animation of grade 3 ("line3" of "shopEfficients").
    bool animated = false;
};
std::optional<StarLook> starLook(int grade);

/// One gem dot of a cell: the socket (0 attack, 1 defence, 2 special), its picture, whether a
/// glow goes under it (levels 4 and 5) and its height in the cell.
struct GemDot {
    int socket = 0;
    const char* picture = nullptr;
    bool glows = false;
    float y = 0;
};
/// The dots of a row: one per socket holding a gem (state 1), top down from y 110 in steps of
/// 20; a gem above level 5 draws nothing and takes no room.
std::vector<GemDot> gemDots(const StrengthenItemRow& row);

/// A list whose columns all have the row count; a short column is padded with the defaults of a
/// row, a long one cut, so that no screen indexes past a column. True when it was already so.
bool alignColumns(StrengthenGetItemListOk& list);

} // namespace pq::hall
