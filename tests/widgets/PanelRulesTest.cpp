/*
 * These tests pin down plain functions that turn server replies into what the panels show: worn
 * equipment slots, titles and ranking rows. Each test builds a reply in memory, passes it through
 * one or two rule functions and compares the records or texts that come out, so no scene or server
 * takes part. Many replies are damaged on purpose, with short columns or wrong counts, because the
 * rules must answer those with empty values. TitleChoice and RankingChoice keep state between
 * calls, so the order of the presses in their tests matters.
 */
#include "widgets/PanelRules.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/title/TitleMessages.h"
#include "widgets/TitleFixture.h"

#include <gtest/gtest.h>

namespace p = pq::player;

namespace {

/// A worn-equipment reply of `n` rows, every column as long as the rows.
PlayerGetBodyEquipmentOk wornRows(int n) {
    // The values differ by row so that a mix-up shows: row 2 has id 102, icon item2.png, level 2
    // and stars 2. Stars wrap at 4, so row 4 is back at 0.
    PlayerGetBodyEquipmentOk reply;
    reply.count = n;
    for (int i = 0; i < n; ++i) {
        reply.itemIds.push_back(100 + i);
        reply.itemIcons.push_back("shopitems/item" + std::to_string(i) + ".png");
        reply.levels.push_back(i);
        reply.starLevels.push_back(i % 4);
        reply.hole1.push_back(1);
        reply.hole2.push_back(0);
        reply.hole3.push_back(1);
        reply.mosaic1.push_back(4);
        reply.mosaic2.push_back(0);
        reply.mosaic3.push_back(5);
    }
    return reply;
}

TEST(PanelRules, SlotsComeFromTheirRowsAndMissingRowsAreEmpty) {
    PlayerGetBodyEquipmentOk reply = wornRows(5);
    // The row's other columns stay filled (its level is 1), so the checks below prove that an id
    // of -1 blanks the whole slot.
    reply.itemIds[1] = -1;
    // Only two parts are named here; partMap itself fills in "null" for the others that are
    // checked.
    const p::PartMap parts = p::partMap({"weapon=gun7", "bbody=b2"});
    EXPECT_EQ(parts.at("wing"), "null");
    EXPECT_EQ(parts.at("ring"), "null");

    const auto slots = p::slotRecords(reply, parts);
    EXPECT_EQ(slots[0].picture, "shopitems/item0.png");
    EXPECT_TRUE(slots[1].empty()); // item id -1
    EXPECT_EQ(slots[1].strengthen, 0);
    EXPECT_EQ(slots[2].strengthen, 2);
    EXPECT_EQ(slots[2].quality, 2);
    EXPECT_EQ(slots[2].holes, (std::array<int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(slots[2].stones, (std::array<int32_t, 3>{4, 0, 5}));
    EXPECT_EQ(slots[3].picture, "shopitems/gun7.png"); // the weapon's part, not its icon
    EXPECT_TRUE(slots[4].empty());                     // the wing part is "null"
    for (int s = 5; s < p::kSlotCount; ++s)            // rows the reply does not have
        EXPECT_TRUE(slots[static_cast<size_t>(s)].empty()) << s;
}

TEST(PanelRules, ShortColumnsAndHostileNamesGiveEmptySlots) {
    PlayerGetBodyEquipmentOk reply = wornRows(8);
    // Row 2 onward keeps its id but loses its icon. Slot 4 still gets a picture below, since that
    // one comes from the wing part and not from this column.
    reply.itemIcons.resize(2);
    reply.hole3.clear();
    reply.itemIcons[0] = "../../etc/passwd";
    reply.itemIcons[1] = "/abs.png";
    // The announced count cannot bound the loop alone: with 8 rows present, reading up to 40 would
    // run past every column.
    reply.count = 40; // more rows announced than present
    const auto slots = p::slotRecords(reply, p::partMap({"weapon=../x", "wing=w1"}));
    EXPECT_TRUE(slots[0].empty());
    EXPECT_TRUE(slots[1].empty());
    EXPECT_TRUE(slots[2].empty()); // the picture column is too short
    EXPECT_TRUE(slots[3].empty()); // a weapon part that leaves the folder
    EXPECT_EQ(slots[4].picture, "shopitems/w1.png");
    EXPECT_EQ(slots[4].holes[2], 0); // missing cell reads 0
    // A negative count means no rows. The part map is empty as well, without even the "null"
    // entries that partMap adds.
    reply.count = -3;
    for (const p::SlotRecord& slot : p::slotRecords(reply, {}))
        EXPECT_TRUE(slot.empty());
}

TEST(PanelRules, StoneAndQualityPicturesStayInRange) {
    // For each hole, stones up to 3 share one picture and 4 and 5 have their own. The picture
    // numbers do not follow the hole order: hole 2 ends at 9 but hole 3 ends at 6. Stones above 5
    // and holes outside 1 to 3 give no picture.
    struct Case {
        int hole, stone;
        const char* picture;
    } cases[] = {
        {1, 0, "property_stone1"},
        {1, 3, "property_stone1"},
        {1, 4, "property_stone2"},
        {1, 5, "property_stone3"},
        {2, 1, "property_stone7"},
        {2, 5, "property_stone9"},
        {3, 2, "property_stone4"},
        {3, 4, "property_stone5"},
        {3, 5, "property_stone6"},
        {1, 6, ""},
        {3, 99, ""},
        {0, 1, ""},
        {4, 1, ""},
    };
    for (const Case& c : cases) {
        const std::string picture = p::stonePicture(c.hole, c.stone);
        // An empty expectation needs its own branch, because the other one adds the folder and the
        // extension to the name.
        if (*c.picture == '\0')
            EXPECT_EQ(picture, "") << c.hole << " " << c.stone;
        else
            EXPECT_EQ(picture, std::string("gameResources/ui/property/") + c.picture + ".png")
                << c.hole << " " << c.stone;
    }
    EXPECT_TRUE(p::stoneGlows(4));
    EXPECT_FALSE(p::stoneGlows(6));
    EXPECT_EQ(p::qualityPicture(0), "");
    EXPECT_EQ(p::qualityPicture(3), "gameResources/ui/player/purple.png");
    EXPECT_EQ(p::qualityPicture(4), "");
    EXPECT_EQ(p::qualityPicture(-1), "");
    EXPECT_EQ(p::strengthenText(0), "");
    EXPECT_EQ(p::strengthenText(12), ":12");
}

TEST(PanelRules, AttributeTexts) {
    // A bracketed prefix is cut off, and the fallback appears when nothing remains after it.
    EXPECT_EQ(p::titleForDisplay("", "None"), "None");
    EXPECT_EQ(p::titleForDisplay("[Guild]", "None"), "None");
    EXPECT_EQ(p::titleForDisplay("[Guild]Hunter", "None"), "Hunter");
    EXPECT_EQ(p::titleForDisplay("Hunter", "None"), "Hunter");
    // The number counts hundredths of a percent: 1234 / 100 gives 12.34.
    EXPECT_EQ(p::percentText(5000), "50.00%");
    EXPECT_EQ(p::percentText(1234), "12.34%");
}

// Reduces the rows to their ids, so that one comparison checks both the order and which rows were
// dropped.
std::vector<int> ids(const std::vector<p::TitleRow>& rows) {
    std::vector<int> out;
    for (const p::TitleRow& row : rows)
        out.push_back(row.id);
    return out;
}

TEST(PanelRules, TitleListOrderAndPlaceholder) {
    // Title 3 falls out for state 9 and title 5 for flag 7. Titles 2 and 4 are earned (states 2
    // and 3) and title 1 is not, which leaves 2, 4, 1 behind the placeholder's id 0.
    const auto plain = p::titleRows(
        paneltest::titleList(
            {{1, "A", 1, 0}, {2, "B", 2, 0}, {3, "C", 9, 0}, {4, "D", 3, 0}, {5, "E", 2, 7}}),
        "Custom", "Make one");
    // The custom placeholder first, earned before not earned; bad state or flag left out.
    EXPECT_EQ(ids(plain), (std::vector<int>{0, 2, 4, 1}));
    EXPECT_EQ(plain[0].state, p::kTitlePlaceholder);
    EXPECT_EQ(plain[0].name, "Custom");

    // Titles with flag 1 take the placeholder's place at the top, earned first: 3, then 2. Even
    // the unearned 2 stands before the earned plain title 1.
    const auto custom = p::titleRows(
        paneltest::titleList({{1, "A", 2, 0}, {2, "B", 1, 1}, {3, "C", 2, 1}}), "Custom", "");
    EXPECT_EQ(ids(custom), (std::vector<int>{3, 2, 1}));

    // One missing cell drops its row: title 2 has no days left, so only the placeholder and title
    // 1 remain.
    TitleGetTitleListOk ragged = paneltest::titleList({{1, "A", 2, 0}, {2, "B", 2, 0}});
    ragged.daysLeft.pop_back();
    EXPECT_EQ(ids(p::titleRows(ragged, "Custom", "")), (std::vector<int>{0, 1}));
}

TEST(PanelRules, TitlePressesMatchTheRowNotTheName) {
    // Two titles that show the same name: a press sets only its own row.
    const auto rows =
        p::titleRows(paneltest::titleList({{7, "Same", 3, 0}, {8, "Same", 2, 0}, {9, "Far", 1, 0}}),
                     "Custom", "");
    ASSERT_EQ(ids(rows), (std::vector<int>{0, 7, 8, 9}));
    p::TitleChoice choice;
    // The choice starts on the title with state 3, here id 7. Rows are counted from the
    // placeholder, so that is row 1, and press takes row numbers too, while the request carries
    // the title's id.
    choice.reset(rows);
    EXPECT_EQ(choice.current(), 1);

    p::TitlePress press = choice.press(2);
    EXPECT_EQ(press.untick, 1);
    EXPECT_EQ(press.tick, 2);
    EXPECT_EQ(press.request, std::make_pair(8, 0));

    press = choice.press(2); // the worn one again: taken off, second field 0
    EXPECT_EQ(press.untick, 2);
    EXPECT_EQ(press.tick, -1);
    EXPECT_EQ(press.request, std::make_pair(0, 0));
    EXPECT_FALSE(choice.chosen());

    press = choice.press(2); // and worn again
    EXPECT_EQ(press.untick, -1);
    EXPECT_EQ(press.request, std::make_pair(8, 0));

    press = choice.press(3); // not earned: a notice, the current choice is sent again
    EXPECT_TRUE(press.notEarned);
    EXPECT_EQ(press.request, std::make_pair(8, 0));
    press = choice.press(0); // the placeholder cannot be chosen either
    EXPECT_TRUE(press.notEarned);

    // No title has state 3, so the choice starts empty. Row 1 is unearned and row 12 lies past the
    // two rows.
    p::TitleChoice none;
    none.reset(p::titleRows(paneltest::titleList({{9, "Far", 1, 0}}), "Custom", ""));
    EXPECT_FALSE(none.press(1).request); // nothing chosen yet: nothing to send
    EXPECT_FALSE(none.press(12).request);
}

TEST(PanelRules, RankingCodesAndSwitches) {
    // The codes run in blocks that start at 9, 5 and 1 for periods 0, 1 and 2, plus the category:
    // period 1 with category 3 gives 5 + 3 = 8. Category 4 has a code in period 0 only. Here -1
    // stands for no code.
    struct Case {
        int period, category, code;
    } cases[] = {{0, 0, 9}, {1, 0, 5}, {2, 0, 1},  {0, 1, 10}, {1, 1, 6},  {2, 1, 2},  {0, 2, 11},
                 {1, 3, 8}, {2, 3, 4}, {0, 4, 13}, {1, 4, -1}, {2, 4, -1}, {3, 0, -1}, {0, 5, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(p::rankingCode(c.period, c.category).value_or(-1), c.code)
            << c.period << " " << c.category;

    p::RankingChoice choice;
    EXPECT_TRUE(choice.choosePeriod(p::kPeriodTotal)); // entering: total power
    EXPECT_EQ(*p::rankingCode(choice.period, choice.category), 13);
    // Choosing the period already shown reports no change.
    EXPECT_FALSE(choice.choosePeriod(p::kPeriodTotal));
    EXPECT_TRUE(choice.choosePeriod(p::kPeriodMonth)); // power turns into level
    EXPECT_EQ(choice.category, p::kCategoryLevel);
    EXPECT_FALSE(choice.powerShown());
    EXPECT_FALSE(choice.chooseCategory(p::kCategoryPower));
    EXPECT_TRUE(choice.choosePeriod(p::kPeriodTotal)); // back: power shown, level kept
    EXPECT_TRUE(choice.powerShown());
    EXPECT_EQ(choice.category, p::kCategoryLevel);
}

TEST(PanelRules, RankRowsMarkOnlyTheOwnFirstRow) {
    PlayerGetTopRecordOk reply;
    // Two rows share id 42 and rank 150, so only their position can explain the different results.
    // The names column is one short.
    reply.ranks = {150, 150, 3};
    reply.playerNames = {"Me", "You"};
    reply.values = {10, 20, 30};
    reply.playerIds = {42, 42, 7};
    const auto rows = p::rankRows(reply, 42);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].own);
    EXPECT_EQ(rows[0].rank, "100+");
    EXPECT_FALSE(rows[1].own); // the own id in another row is not highlighted
    EXPECT_EQ(rows[1].rank, "150");
    EXPECT_EQ(rows[2].name, ""); // a name the column lacks
    EXPECT_EQ(rows[2].playerId, 7);
    // Id 7 does appear in the list, but in the third row, so the first is not marked.
    EXPECT_FALSE(p::rankRows(reply, 7)[0].own);
}

} // namespace
