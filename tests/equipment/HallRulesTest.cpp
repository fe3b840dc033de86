// The bookkeeping the hall's screens share: which tab lists a row, what a screen's filter keeps,
// the grid's size, the stock every material slot carries, the decorations of a cell and the
// repair of a list whose columns differ in length.
#include "equipment/hall/HallRules.h"

#include <gtest/gtest.h>

namespace hall = pq::hall;

namespace {

// Rows are added one by one through appendRow, which gives the columns equal length; alignColumns
// accepts such a list as it is.
StrengthenGetItemListOk listOf(const std::vector<pq::StrengthenItemRow>& rows) {
    StrengthenGetItemListOk list;
    for (const pq::StrengthenItemRow& row : rows)
        list.appendRow(row);
    return list;
}

// Fields that are not named here keep the defaults of StrengthenItemRow, and a row without an
// explicit count has one unit.
pq::StrengthenItemRow item(int32_t id, int32_t kind, int32_t subKind, int32_t count = 1) {
    pq::StrengthenItemRow row;
    row.itemId = id;
    row.kind = kind;
    row.subKind = subKind;
    row.count = count;
    return row;
}

TEST(HallRules, EachRowIsListedOnOneTabOrNone) {
    struct Case {
        int kind, subKind, tab;
    };
    // -1: no tab lists it.
    const Case cases[] = {{0, 0, 0}, {1, 3, 0}, {2, 1, 1}, {2, 4, 1}, {2, 5, 2}, {3, 1, 1},
                          {3, 2, 2}, {4, 1, 1}, {4, 0, 2}, {6, 1, 2}, {7, 2, 2}, {7, 1, -1}};
    // Every case is tried on every tab, so a row accepted by two tabs fails as surely as one
    // accepted by none. For a case of -1 no tab number matches, and all tabs have to refuse it.
    for (const Case& c : cases)
        for (int tab = 0; tab < hall::kTabCount; ++tab)
            EXPECT_EQ(hall::tabAccepts(tab, c.kind, c.subKind), tab == c.tab)
                << "kind " << c.kind << " subkind " << c.subKind << " tab " << tab;
}

TEST(HallRules, TheGridHasNineCellsAtLeastInWholeLines) {
    // A line holds three cells and three lines are the minimum. Ten rows need a fourth line, which
    // makes 12, and thirteen need a fifth, which makes 15.
    for (auto [rows, cells] : {std::pair{0, 9}, {4, 9}, {9, 9}, {10, 12}, {12, 12}, {13, 15}})
        EXPECT_EQ(hall::gridCellCount(rows), cells) << rows;
    EXPECT_FLOAT_EQ(hall::cellPlace(0).x, 114);
    EXPECT_FLOAT_EQ(hall::cellPlace(0).y, 400);
    // Cell 5 is the third of the second line: two steps of 145 from 114 give 404, and one line of
    // 140 down from 400 gives 260.
    EXPECT_FLOAT_EQ(hall::cellPlace(5).x, 404);
    EXPECT_FLOAT_EQ(hall::cellPlace(5).y, 260);
}

TEST(HallRules, TheOpeningTabFollowsTheScreenAndARememberedTabItAllows) {
    // A remembered tab of -1 means none, and the screen's own default applies.
    EXPECT_EQ(hall::openingTab(hall::kMerge, -1), 2);
    EXPECT_EQ(hall::openingTab(hall::kStrengthen, -1), 0);
    EXPECT_EQ(hall::openingTab(hall::kStrengthen, 2), 2);
    // The result is empty here, not a fallback tab, so a caller has to test it before use.
    EXPECT_EQ(hall::openingTab(hall::kRecast, 1), std::nullopt);
    EXPECT_EQ(hall::openingTab(hall::kTransfer, 2), std::nullopt);
    EXPECT_TRUE(hall::tabEnabled(hall::kTransfer, 1));
}

TEST(HallRules, TheFilterKeepsMaterialsOnceForEveryMatchAndEveryOtherRow) {
    const StrengthenGetItemListOk list = listOf(
        {item(1001, 0, 0), item(9, 6, 1), item(16, 6, 3), item(24, 7, 2), item(490, 10, 12)});
    // The pair 6, 1 stands twice in the filter, so item 9 is copied twice. Items 16 and 24 are
    // materials that match no pair and drop out.
    const StrengthenGetItemListOk kept = hall::filterList(list, {{6, 1}, {6, 2}, {6, 1}});
    // The weapon and the gift bag stay; the stone twice (two entries match), the holy stone and
    // the adhesive not at all.
    EXPECT_EQ(kept.itemIds, (std::vector<int32_t>{1001, 9, 9, 490}));
    // An empty filter keeps the whole list; it does not mean that nothing is accepted.
    EXPECT_EQ(hall::filterList(list, {}).itemIds, list.itemIds);
}

TEST(HallRules, EveryMaterialSlotKnowsTheStockOfTheSoldMaterials) {
    const hall::Stock stock =
        hall::stockOf(listOf({item(13, 6, 1, 4), item(16, 6, 3, 0), item(15, 6, 2, 2),
                              item(1001, 0, 0), item(24, 7, 2, 1)}));
    // Counts and types run in parallel: four of item 13, two of item 15 and one of item 24. Item
    // 16 has count 0 and the weapon is not sold, so neither gets an entry.
    EXPECT_EQ(stock.counts, (std::vector<int32_t>{4, 2, 1}));
    EXPECT_EQ(stock.types, (std::vector<int32_t>{1, 3, 6}));
    EXPECT_TRUE(stock.owns(hall::kLuckyStoneType));
    EXPECT_FALSE(stock.owns(hall::kHolyStoneType)) << "a count of 0 is not owned";
    ASSERT_NE(hall::purchase(hall::kStrengthenStoneType), nullptr);
    EXPECT_EQ(hall::purchase(hall::kStrengthenStoneType)->shopItemId, 13);
    EXPECT_STREQ(hall::purchase(hall::kStrengthenStoneType)->slotNameKey, "E_NOENOUGH_TOBUY8");
    // A type without a purchase gives null, so the pointer has to be checked before its fields are
    // read.
    EXPECT_EQ(hall::purchase(7), nullptr);
}

TEST(HallRules, UsedUpMaterialsHideButEquipmentWithoutCountStays) {
    // The three calls part the reasons: kind 6 at count 0 hides, kind 0 at count 0 does not, and a
    // row named among the hidden rows hides even with a count of 1.
    EXPECT_TRUE(hall::cellHidden(item(9, 6, 1, 0), 0, {}));
    EXPECT_FALSE(hall::cellHidden(item(1001, 0, 0, 0), 0, {}));
    EXPECT_TRUE(hall::cellHidden(item(1001, 0, 0, 1), 3, {1, 3}));
}

TEST(HallRules, GemDotsStackDownwardsAndSkipWhatTheyCannotShow) {
    pq::StrengthenItemRow row;
    row.attackHoleState = 1;
    row.attackStoneLevel = 2;
    row.defendHoleState = 0; // open, empty: no dot
    row.specialHoleState = 1;
    row.specialStoneLevel = 5;
    std::vector<hall::GemDot> dots = hall::gemDots(row);
    // The empty defend hole takes no place in the stack: the special gem stands at 90, one step of
    // 20 below the first dot at 110, although it is the third socket.
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].socket, 0);
    EXPECT_STREQ(dots[0].picture, "gameResources/ui/property/property_stone1.png");
    EXPECT_FLOAT_EQ(dots[0].y, 110);
    EXPECT_FALSE(dots[0].glows);
    EXPECT_EQ(dots[1].socket, 2);
    EXPECT_STREQ(dots[1].picture, "gameResources/ui/property/property_stone6.png");
    EXPECT_FLOAT_EQ(dots[1].y, 90);
    EXPECT_TRUE(dots[1].glows);
    // A gem above level 5 draws nothing and leaves its place to the next.
    row.attackStoneLevel = 6;
    // With the attack gem at level 6 there is one dot left, and the special gem moves up from 90
    // to 110.
    dots = hall::gemDots(row);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_FLOAT_EQ(dots[0].y, 110);
}

TEST(HallRules, StarGradesOneToThreeAreDecorated) {
    // Grades 0 and 4 lie just outside the decorated range and give an empty result, which is why
    // the grades inside it are asserted before they are dereferenced.
    EXPECT_FALSE(hall::starLook(0));
    EXPECT_FALSE(hall::starLook(4));
    ASSERT_TRUE(hall::starLook(2));
    EXPECT_STREQ(hall::starLook(2)->frame, "gameResources/ui/strengthen/rising_star_bg2.png");
    ASSERT_TRUE(hall::starLook(3));
    EXPECT_TRUE(hall::starLook(3)->animated);
}

TEST(HallRules, AListWithShortColumnsIsPaddedBeforeAnyScreenReadsIt) {
    StrengthenGetItemListOk list = listOf({item(1001, 0, 0), item(9, 6, 1, 3)});
    EXPECT_TRUE(hall::alignColumns(list));
    // The columns now hold one count, no star level and three names for two items. The repair
    // fills the short ones and cuts the long one to two entries.
    list.counts.pop_back();
    list.starLevels.clear();
    list.names.push_back("extra");
    // False reports that something had to be repaired, not that the list is unusable: the columns
    // below are in step and the item ids are untouched.
    EXPECT_FALSE(hall::alignColumns(list));
    EXPECT_EQ(list.counts.size(), 2u);
    EXPECT_EQ(list.starLevels.size(), 2u);
    EXPECT_EQ(list.names.size(), 2u);
    EXPECT_EQ(list.itemIds, (std::vector<int32_t>{1001, 9}));
    EXPECT_EQ(hall::rowOfItem(list, 9), 1);
    // A search without a match gives an empty result and not row -1, so the caller has to test it.
    EXPECT_EQ(hall::lastRowOf(list, 6, 1), 1);
    EXPECT_EQ(hall::lastRowOf(list, 6, 4), std::nullopt);
}

} // namespace
