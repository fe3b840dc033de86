// The reward screens' arithmetic: today's gift box, the rows of flattened and parallel
// columns that need not agree, and the offsets of a row of cells.
#include "economy/rewards/RewardRules.h"

#include <gtest/gtest.h>

namespace {

using namespace pq::rewards;

// Cuts the rows down to their names, so a failed comparison shows which items were taken.
std::vector<std::string> names(const std::vector<RewardItem>& items) {
    std::vector<std::string> out;
    for (const RewardItem& item : items)
        out.push_back(item.name);
    return out;
}

TEST(RewardRules, TodaysGiftBoxIsTheFirstFlaggedOneAndElseDayThree) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<bool> current;
        int day;
        std::string key;
    };
    // The day is read from the flagged key, not from its position: "5" standing first gives day 5.
    // A key outside the five days, such as "12", shows day 3 but is kept as the key. With no
    // usable flag the key is empty.
    const Case cases[] = {
        {{"1", "2", "3", "4", "5"}, {false, true, false, false, true}, 2, "2"},
        {{"1", "2", "3", "4", "5"}, {false, false, false, false, false}, 3, ""},
        {{"1", "2", "7"}, {false, false, true}, 3, "7"}, // another key: shown as day 3
        {{"1"}, {false, false, true}, 3, ""},            // a flag without its key
        {{"5", "4"}, {true, true}, 5, "5"},
        {{"12", "2"}, {true}, 3, "12"},
    };
    for (const Case& c : cases) {
        const GiftDay day = currentGiftDay(c.keys, c.current);
        EXPECT_EQ(day.day, c.day) << c.key;
        EXPECT_EQ(day.key, c.key);
    }
}

TEST(RewardRules, AFlattenedRowTakesOnlyWhatEveryColumnHolds) {
    // A negative count takes no items from the columns, so row 2 starts at 2 + 0 = 2 and row 3 at
    // 2 + 0 + 3 = 5.
    const std::vector<int32_t> perRow = {2, -1, 3, 7};
    const std::vector<std::string> n = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    const std::vector<std::string> icons(n.size(), "i.png");
    // Nine counts against eleven names: row 3 asks for seven items and has five places, but from
    // index 5 only 9 - 5 = 4 are whole.
    const std::vector<std::string> counts = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(names(flattenedRow(perRow, 0, n, icons, counts, 5)),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(flattenedRow(perRow, 1, n, icons, counts, 5).empty()) << "a negative count";
    EXPECT_EQ(names(flattenedRow(perRow, 2, n, icons, counts, 5)),
              (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(names(flattenedRow(perRow, 3, n, icons, counts, 5)),
              (std::vector<std::string>{"f", "g", "h", "i"}))
        << "the counts column ends at the ninth item";
    // The names serve as a full-length counts column here, so the limit of three places is what
    // cuts the row.
    EXPECT_EQ(flattenedRow(perRow, 3, n, icons, n, 3).size(), 3u) << "no more than the places";
    EXPECT_TRUE(flattenedRow(perRow, 9, n, icons, counts, 5).empty()) << "a row not listed";
    EXPECT_EQ(flattenedStart(perRow, 3), 5u);
}

TEST(RewardRules, ParallelRowsStopAtTheShortestColumnAndThePlaces) {
    // The three icons end the rows before the fourth name. A count of -1 does not drop its row; it
    // is kept as text.
    const std::vector<RewardItem> rows =
        rewardRows({"a", "b", "c", "d"}, {"1.png", "2.png", "3.png"}, {5, -1, 7, 8}, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].count, "-1");
    // With four whole rows it is the limit of three that decides.
    EXPECT_EQ(rewardRows({"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {1, 2, 3, 4}, 3).size(), 3u);
    EXPECT_TRUE(rewardRows({"a"}, {}, {1}, 3).empty());
}

// Cells stand 150 apart around zero, so the offset is 150 * index - 75 * (count - 1): the last of
// five is at 600 - 300 = 300.
TEST(RewardRules, ARowOfCellsIsCentred) {
    EXPECT_EQ(rowOffset(0, 1), 0);
    EXPECT_EQ(rowOffset(0, 2), -75);
    EXPECT_EQ(rowOffset(1, 2), 75);
    EXPECT_EQ(rowOffset(0, 3), -150);
    EXPECT_EQ(rowOffset(2, 3), 150);
    EXPECT_EQ(rowOffset(4, 5), 300);
}

} // namespace
