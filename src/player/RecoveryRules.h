#pragma once
/// The selling screen's model, apart from any screen: the kept list of sellable rows, what is
/// still in the grid per row, the sell list of at most six entries, the sale request and its
/// pending flag, and the checks of the typed amount. The screen draws it; tests drive it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RecycleSendRecycleItemList;

namespace pq::recycle {

enum Tab : int { kWeaponsTab = 0, kEquipmentTab = 1, kOtherTab = 2 };
inline constexpr size_t kMaxEntries = 6;
/// Counts from here on never show in the grid.
inline constexpr int32_t kHiddenCount = 10000;
/// A count that cannot be sold.
inline constexpr int32_t kUnsellable = -1;

/// One sellable row of the latest list.
struct Row {
    int32_t itemId = 0;
    std::string name, icon;
    int32_t count = 0;
    int32_t column5 = 0;
    int32_t goldEach = 0;
    /// 1 a piece of equipment (sold whole), 0 a stackable item.
    int32_t equipment = 0;
    int32_t kind = 0;
};

/// One entry of the sell list: the row it came from and how many.
struct Entry {
    size_t row = 0;
    int32_t count = 0;
};

/// Whether a row shows in a tab.
bool shownInTab(int tab, const Row& row);

/// What a tap asks for.
enum class Pick {
    NotSold,
    Full,
    /// The quantity dialog opens, up to `max`.
    AskAmount,
    /// The whole row moved to the sell list (grid) or back to the grid (sell list).
    Moved,
    Nothing
};
struct PickResult {
    Pick pick = Pick::Nothing;
    int32_t max = 0;
};

class SellModel {
public:
    /// Takes a fresh list: rows are as many as every column holds; the grid is full again and
    /// the sell list empty (its entries would be in the grid twice). Returns whether a sale
    /// was pending, which this list answers.
    bool listArrived(const RecycleSendRecycleItemList& list);

    const std::vector<Row>& rows() const { return rows_; }
    /// The count still in the grid of a row (0 for a row that is not there).
    int32_t sellCount(size_t row) const;
    const std::vector<Entry>& entries() const { return entries_; }
    const Row* rowOf(const Entry& entry) const;

    /// A grid tap on a row.
    PickResult pickFromGrid(size_t row);
    /// A sell-list tap on an entry.
    PickResult pickFromSellList(size_t entry);
    /// Moves `amount` of a row to the sell list (joins the row's entry); false when the amount
    /// is not in the grid or the list is full.
    bool moveToSellList(size_t row, int32_t amount);
    /// Moves `amount` of an entry back to its row; the entry leaves at 0.
    bool returnToGrid(size_t entry, int32_t amount);

    /// Sum over the sell list of count x gold each, in 64 bits.
    int64_t goldTotal() const;

    /// Fills the sale request from the sell list (the lists are made anew at each press).
    void prepareSale();
    const std::vector<int32_t>& saleIds() const { return saleIds_; }
    const std::vector<int32_t>& saleCounts() const { return saleCounts_; }
    void saleSent() { pending_ = true; }
    /// A cancelled box or a refused sale: no request lists, nothing pending.
    void clearSale();
    bool salePending() const { return pending_; }

private:
    std::vector<Row> rows_;
    std::vector<int32_t> sellCount_;
    std::vector<Entry> entries_;
    std::vector<int32_t> saleIds_, saleCounts_;
    bool pending_ = false;
};

/// The typed amount's checks, in the order the dialog makes them.
enum class AmountCheck { Empty, AboveMax, BelowOne, NotDigits, NotWhole, Ok };
struct Amount {
    AmountCheck check = AmountCheck::Empty;
    int32_t value = 0;
};
/// The leading digits are the number; any length of digits is compared without overflow.
Amount checkAmount(std::string_view text, int32_t max);

} // namespace pq::recycle
