/*
 * Keeps one list of sellable rows split between the grid and the sell list. Entries name their row
 * by index, so they hold only for the list they were picked from, and listArrived replaces rows,
 * remaining counts and entries together. The pick methods decide what a tap means and, unless an
 * amount must be asked first, do the move themselves. For each row, the remaining count plus its
 * entry's count stays equal to the count that arrived.
 */
#include "player/RecoveryRules.h"

#include "protocol/Columns.h"
#include "protocol/recycle/RecycleMessages.h"

#include <algorithm>

namespace pq::recycle {

bool shownInTab(int tab, const Row& row) {
    if (row.count >= kHiddenCount) return false;
    switch (tab) {
    case kWeaponsTab: return row.kind == 0 || row.kind == 1;
    case kEquipmentTab: return row.kind >= 2 && row.kind <= 4 && row.equipment == 1;
    default: return row.equipment == 0;
    }
}

bool SellModel::listArrived(const RecycleSendRecycleItemList& list) {
    // The reply carries its columns as separate lists, so the shortest one sets the row count:
    // seven ids with six names give six rows.
    const size_t n = std::min({list.itemIds.size(), list.names.size(), list.icons.size(),
                               list.counts.size(), list.column5.size(), list.column6.size(),
                               list.equipmentTab.size(), list.kinds.size()});
    rows_.clear();
    sellCount_.clear();
    for (size_t i = 0; i < n; ++i) {
        rows_.push_back({list.itemIds[i], list.names[i], list.icons[i], list.counts[i],
                         list.column5[i], list.column6[i], list.equipmentTab[i], list.kinds[i]});
        sellCount_.push_back(list.counts[i]);
    }
    // The grid is full again: anything still listed would be offered twice.
    entries_.clear();
    // Read before clearSale, which resets the flag.
    const bool answered = pending_;
    clearSale();
    return answered;
}

int32_t SellModel::sellCount(size_t row) const {
    return row < sellCount_.size() ? sellCount_[row] : 0;
}

const Row* SellModel::rowOf(const Entry& entry) const {
    return entry.row < rows_.size() ? &rows_[entry.row] : nullptr;
}

PickResult SellModel::pickFromGrid(size_t row) {
    if (row >= rows_.size()) return {};
    const int32_t left = sellCount_[row];
    // Tested ahead of the zero case so that the tap gets its own answer instead of Nothing.
    if (left == kUnsellable) return {Pick::NotSold};
    if (left == 0) return {};
    const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                    [row](const Entry& e) { return e.row == row; });
    if (rows_[row].equipment == 0 && rows_[row].count > 1) {
        // The limit is checked before the dialog opens, even for a row already listed.
        if (entries_.size() >= kMaxEntries) return {Pick::Full};
        return {Pick::AskAmount, left};
    }
    if (!listed && entries_.size() >= kMaxEntries) return {Pick::Full};
    moveToSellList(row, left);
    return {Pick::Moved};
}

PickResult SellModel::pickFromSellList(size_t entry) {
    if (entry >= entries_.size()) return {};
    const Entry& e = entries_[entry];
    const Row& row = rows_[e.row];
    if (row.equipment == 0 && e.count > 1) return {Pick::AskAmount, e.count};
    // The count goes by value because returnToGrid may erase the entry that `e` refers to.
    returnToGrid(entry, e.count);
    return {Pick::Moved};
}

bool SellModel::moveToSellList(size_t row, int32_t amount) {
    // An unsellable row is refused here too: its -1 is below any amount of 1 or more.
    if (row >= rows_.size() || amount < 1 || sellCount_[row] < amount) return false;
    auto listed = std::find_if(entries_.begin(), entries_.end(),
                               [row](const Entry& e) { return e.row == row; });
    if (listed == entries_.end()) {
        if (entries_.size() >= kMaxEntries) return false;
        entries_.push_back({row, amount});
    } else {
        listed->count += amount;
    }
    sellCount_[row] -= amount;
    return true;
}

bool SellModel::returnToGrid(size_t entry, int32_t amount) {
    if (entry >= entries_.size() || amount < 1 || entries_[entry].count < amount) return false;
    Entry& e = entries_[entry];
    // Only the entry's own row gets it back, even when another row holds the same item.
    sellCount_[e.row] += amount;
    e.count -= amount;
    if (e.count == 0) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(entry));
    return true;
}

int64_t SellModel::goldTotal() const {
    int64_t total = 0;
    // The count is widened before multiplying, so 5,000 pieces at 1,000,000 gold give
    // 5,000,000,000 without overflow.
    for (const Entry& e : entries_)
        total += int64_t(e.count) * rows_[e.row].goldEach;
    return total;
}

void SellModel::prepareSale() {
    saleIds_.clear();
    saleCounts_.clear();
    for (const Entry& e : entries_) {
        saleIds_.push_back(rows_[e.row].itemId);
        saleCounts_.push_back(e.count);
    }
}

void SellModel::clearSale() {
    saleIds_.clear();
    saleCounts_.clear();
    pending_ = false;
}

Amount checkAmount(std::string_view text, int32_t max) {
    if (text.empty()) return {AmountCheck::Empty};
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // The leading digits, saturated: any longer number is above every maximum.
    int64_t value = 0;
    // The cap lies one above the largest int32_t. With a maximum of 20, "99a" is AboveMax, "abc"
    // has no leading digits and is BelowOne, and "12a" passes both range checks and ends as
    // NotDigits.
    for (size_t i = 0; i < digits; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT32_MAX) + 1);
    if (value > max) return {AmountCheck::AboveMax};
    if (value < 1) return {AmountCheck::BelowOne};
    if (digits != text.size()) return {AmountCheck::NotDigits};
    return {AmountCheck::Ok, static_cast<int32_t>(value)};
}

} // namespace pq::recycle
