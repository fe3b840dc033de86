// The selling model: moving items between grid and sell list, the six-entry limit, the sale
// request and its pending flag across refusals and unasked lists, the gold total in 64 bits,
// and the typed amount's checks.
#include "player/RecoveryRules.h"
#include "protocol/recycle/RecycleMessages.h"

#include <gtest/gtest.h>

namespace r = pq::recycle;

namespace {

// The braces in the tests below follow this order, so {8, 10, 5, 0, 8} is item 8 with ten pieces
// at 5 gold each, equipment flag 0 and kind 8.
struct RowSpec {
    int32_t id, count, gold, equipment, kind;
};

// Turns rows into the parallel columns the message carries. Each row pushes exactly one value to
// every column, so the columns always come out equally long, and a test that needs unequal ones
// has to shorten a column itself.
RecycleSendRecycleItemList listOf(std::initializer_list<RowSpec> rows) {
    RecycleSendRecycleItemList list;
    for (const RowSpec& row : rows) {
        list.itemIds.push_back(row.id);
        list.names.push_back("item" + std::to_string(row.id));
        list.icons.push_back("shopitems/gold.png");
        list.counts.push_back(row.count);
        list.column5.push_back(0);
        list.column6.push_back(row.gold);
        list.equipmentTab.push_back(row.equipment);
        list.kinds.push_back(row.kind);
    }
    return list;
}

} // namespace

// The tabs do not exclude each other. Kind 0 or 1 puts a row under weapons, and an equipment flag
// of 0 puts it under other, so the fourth case shows in both. A count of 10000 hides the row
// everywhere: the third and fifth cases differ only in their count, 4 against 10000.
TEST(RecoveryRules, TabsAndHiddenCounts) {
    struct Case {
        r::Row row;
        bool weapons, equipment, other;
    };
    const Case cases[] = {
        {{1, "", "", 1, 0, 0, 1, 0}, true, false, false},
        {{1, "", "", 1, 0, 0, 1, 3}, false, true, false},
        {{1, "", "", 4, 0, 0, 0, 8}, false, false, true},
        {{1, "", "", 4, 0, 0, 0, 1}, true, false, true},
        {{1, "", "", 10000, 0, 0, 0, 8}, false, false, false},
        {{1, "", "", 10000, 0, 0, 1, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r::shownInTab(r::kWeaponsTab, c.row), c.weapons);
        EXPECT_EQ(r::shownInTab(r::kEquipmentTab, c.row), c.equipment);
        EXPECT_EQ(r::shownInTab(r::kOtherTab, c.row), c.other);
    }
}

TEST(RecoveryRules, UnequalColumnsGiveTheShortestRows) {
    RecycleSendRecycleItemList list = listOf({{1, 2, 10, 0, 8}, {2, 3, 10, 0, 8}});
    // Seven columns keep two values and one column keeps a single value, so only the first row is
    // complete.
    list.kinds.pop_back();
    r::SellModel model;
    model.listArrived(list);
    EXPECT_EQ(model.rows().size(), 1u);
    // A new list replaces the old rows instead of adding to them, so an empty list clears the
    // grid.
    model.listArrived(RecycleSendRecycleItemList{});
    EXPECT_TRUE(model.rows().empty());
    // Row 0 no longer exists here. An index past the rows is answered with Nothing and is not a
    // precondition of the caller.
    EXPECT_EQ(model.pickFromGrid(0).pick, r::Pick::Nothing);
}

TEST(RecoveryRules, EquipmentMovesWholeAndStacksAskForAnAmount) {
    r::SellModel model;
    model.listArrived(listOf({{7, 1, 300, 1, 0}, {8, 10, 5, 0, 8}, {9, -1, 5, 0, 8}}));
    // A count of -1 marks a row that cannot be sold, which differs from a count of 0, an emptied
    // cell.
    EXPECT_EQ(model.pickFromGrid(2).pick, r::Pick::NotSold);
    EXPECT_EQ(model.pickFromGrid(0).pick, r::Pick::Moved);
    // sellCount is what remains in the grid for a row, not what has been put on the sell list.
    EXPECT_EQ(model.sellCount(0), 0);
    EXPECT_EQ(model.pickFromGrid(0).pick, r::Pick::Nothing) << "an empty cell";
    const r::PickResult stack = model.pickFromGrid(1);
    EXPECT_EQ(stack.pick, r::Pick::AskAmount);
    // The offered maximum is the whole remaining stack. Picking only asks; nothing moves until
    // moveToSellList is called with an amount.
    EXPECT_EQ(stack.max, 10);
    // Two moves from one row merge into a single entry: 3 + 2 = 5 listed, and 10 - 5 = 5 left in
    // the grid.
    ASSERT_TRUE(model.moveToSellList(1, 3));
    ASSERT_TRUE(model.moveToSellList(1, 2));
    ASSERT_EQ(model.entries().size(), 2u);
    EXPECT_EQ(model.entries()[1].count, 5);
    EXPECT_EQ(model.sellCount(1), 5);
    // Only five pieces are left after the two moves, so six are refused although the stack began
    // with ten.
    EXPECT_FALSE(model.moveToSellList(1, 6)) << "more than the grid holds";
    EXPECT_EQ(model.goldTotal(), 300 + 5 * 5);
    // Back from the sell list: the stack asks, the equipment returns whole.
    EXPECT_EQ(model.pickFromSellList(1).pick, r::Pick::AskAmount);
    // Returning all five pieces removes the entry itself, so no entry with a count of 0 stays on
    // the list.
    ASSERT_TRUE(model.returnToGrid(1, 5));
    EXPECT_EQ(model.entries().size(), 1u);
    EXPECT_EQ(model.sellCount(1), 10);
    EXPECT_EQ(model.pickFromSellList(0).pick, r::Pick::Moved);
    EXPECT_TRUE(model.entries().empty());
    EXPECT_EQ(model.sellCount(0), 1);
}

TEST(RecoveryRules, TheSeventhEntryIsRefusedEvenForAListedStack) {
    r::SellModel model;
    model.listArrived(listOf({{1, 1, 1, 1, 0},
                              {2, 1, 1, 1, 0},
                              {3, 1, 1, 1, 0},
                              {4, 1, 1, 1, 0},
                              {5, 1, 1, 1, 0},
                              {6, 9, 1, 0, 8},
                              {7, 1, 1, 1, 0}}));
    // Five pieces of equipment and then part of the stack make six entries, which fills the list.
    for (size_t row = 0; row < 5; ++row)
        ASSERT_EQ(model.pickFromGrid(row).pick, r::Pick::Moved);
    ASSERT_TRUE(model.moveToSellList(5, 2));
    EXPECT_EQ(model.entries().size(), 6u);
    EXPECT_EQ(model.pickFromGrid(6).pick, r::Pick::Full);
    // Row 5 is already listed and has 7 of its 9 pieces left. Adding to it would need no new
    // entry, but the pick tests for a full list first.
    EXPECT_EQ(model.pickFromGrid(5).pick, r::Pick::Full);
}

TEST(RecoveryRules, ReturningRestoresOnlyTheEntrysRow) {
    // Two rows carry the same item: one entry must not refill both.
    r::SellModel model;
    model.listArrived(listOf({{4, 1, 10, 1, 0}, {4, 1, 10, 1, 0}}));
    ASSERT_EQ(model.pickFromGrid(0).pick, r::Pick::Moved);
    ASSERT_EQ(model.pickFromGrid(1).pick, r::Pick::Moved);
    // Removing entry 0 shifts the other entry down to index 0. It still names row 1, which is why
    // an entry stores its row: the item id 4 could not tell the two rows apart.
    ASSERT_EQ(model.pickFromSellList(0).pick, r::Pick::Moved);
    EXPECT_EQ(model.sellCount(0), 1);
    EXPECT_EQ(model.sellCount(1), 0);
    ASSERT_EQ(model.entries().size(), 1u);
    EXPECT_EQ(model.entries()[0].row, 1u);
}

TEST(RecoveryRules, SaleListsAndPendingFlagAcrossAnswers) {
    r::SellModel model;
    const RecycleSendRecycleItemList list = listOf({{7, 1, 300, 1, 0}, {8, 10, 5, 0, 8}});
    model.listArrived(list);
    model.pickFromGrid(0);
    model.moveToSellList(1, 4);
    // The second call must rebuild both columns. If it appended, the ids would read 7, 8, 7, 8 and
    // the sale would name each item twice.
    model.prepareSale();
    model.prepareSale();
    EXPECT_EQ(model.saleIds(), (std::vector<int32_t>{7, 8})) << "made anew at each press";
    EXPECT_EQ(model.saleCounts(), (std::vector<int32_t>{1, 4}));
    model.saleSent();
    // Refused: nothing to send twice, nothing to announce; the sell list stays.
    model.clearSale();
    EXPECT_FALSE(model.salePending());
    EXPECT_TRUE(model.saleIds().empty());
    EXPECT_EQ(model.entries().size(), 2u);
    // An unasked list refills the grid and empties the sell list, announcing nothing.
    EXPECT_FALSE(model.listArrived(list));
    EXPECT_TRUE(model.entries().empty());
    EXPECT_EQ(model.sellCount(0), 1);
    // The list that just arrived emptied the sell list, so an item has to be moved again before
    // there is a sale to prepare.
    model.pickFromGrid(0);
    model.prepareSale();
    model.saleSent();
    // The return value tells the caller whether this list answers a sent sale. The same list
    // returned false above because clearSale had dropped the pending state. Answering also clears
    // the flag, so a further list would count as unasked.
    EXPECT_TRUE(model.listArrived(list)) << "the answer to the sale";
    EXPECT_FALSE(model.salePending());
}

// Each entry is worth 2147483647 * 9999, about 2.1e13, so a single product already exceeds 32
// bits. The multiplication must be widened before it happens, not only the sum.
TEST(RecoveryRules, GoldTotalDoesNotOverflow) {
    r::SellModel model;
    model.listArrived(listOf({{1, 9999, INT32_MAX, 0, 8}, {2, 9999, INT32_MAX, 0, 8}}));
    model.moveToSellList(0, 9999);
    model.moveToSellList(1, 9999);
    EXPECT_EQ(model.goldTotal(), int64_t(INT32_MAX) * 9999 * 2);
}

TEST(RecoveryRules, TypedAmountChecksInOrder) {
    using C = r::AmountCheck;
    struct Case {
        const char* text;
        C check;
        int32_t value;
    };
    // The range is tested before the characters, using the number at the start of the text. "3a"
    // starts with 3, passes the range and fails on its letter, while "a" starts with no number,
    // counts as 0 and is BelowOne. 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32
    // bits.
    for (Case c : {Case{"", C::Empty, 0},
                   {"12", C::AboveMax, 0},
                   {"0", C::BelowOne, 0},
                   {"3a", C::NotDigits, 0},
                   {"a", C::BelowOne, 0},
                   {"3.5", C::NotDigits, 0},
                   {"99999999999999999999", C::AboveMax, 0},
                   {"4294967297", C::AboveMax, 0},
                   {"10", C::Ok, 10},
                   {"007", C::Ok, 7}})
        EXPECT_EQ(r::checkAmount(c.text, 10).check, c.check) << c.text;
    EXPECT_EQ(r::checkAmount("007", 10).value, 7);
}
