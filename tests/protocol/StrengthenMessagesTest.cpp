/*
 * Tests the strengthen messages, above all the item list, which stores each row spread over many
 * parallel columns. One list with numbered fields is decoded from Wire bytes, then rows are
 * appended and updated while the columns are checked to stay equally long. The remaining tests
 * cover the skill list's lookups, the bytes of two messages, the column order of the rate table
 * and some defaults.
 */
#include "protocol/strengthen/StrengthenMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

/// Sizes of a spread of columns of every kind, from each part of the list.
std::vector<size_t> columnSizes(const StrengthenGetItemListOk& l) {
    return {l.itemIds.size(),           l.names.size(),
            l.expired.size(),           l.rateBonuses.size(),
            l.skillTexts2.size(),       l.attackHoleStates.size(),
            l.specialStoneNames.size(), l.specialStoneValues.size(),
            l.starLevels.size(),        l.extraAttacks.size(),
            l.lockedSkillIds.size(),    l.skillIds2.size()};
}

// Row i is entry i of every column, so a column that misses one append would shift later rows onto
// the wrong values. The 12 must equal the number of sizes that columnSizes returns.
void expectAligned(const StrengthenGetItemListOk& l) {
    EXPECT_EQ(columnSizes(l), std::vector<size_t>(12, l.rowCount()));
}

/// An item list of one row as the server sends it: 4 values, then 47 one-entry columns whose
/// entries count up from 5 (texts "t<n>", bools true), so each column shows its place.
Bytes oneRowItemList() {
    // The four leading values are fields 1 to 4, so the first column is field 5 and the last is
    // field 51. To insert a field, renumber everything after it here and in the expectations of
    // the decoding test.
    Wire w;
    w.i32(1).i32(250).i32(3).i32(120);
    w.ints({5}).strs({"t6"}).strs({"t7"});
    for (int n = 8; n <= 10; ++n)
        w.ints({n});
    w.bools({true});
    for (int n = 12; n <= 18; ++n)
        w.ints({n});
    w.strs({"t19"}).strs({"t20"}).ints({21}).ints({22});
    w.ints({23}).strs({"t24"}).ints({25}).strs({"t26"}).ints({27}).strs({"t28"});
    for (int n = 29; n <= 51; ++n)
        w.ints({n});
    return w.message(81, 2);
}

TEST(StrengthenItemList, DecodesTheFiftyOneFieldsInOrder) {
    auto list = decode<StrengthenGetItemListOk>(oneRowItemList());
    ASSERT_TRUE(list);
    // 4 single values plus 47 columns.
    EXPECT_EQ(list->valueCount, 51);
    EXPECT_EQ(list->vipAddition, 250);
    EXPECT_EQ(list->communityAddition, 120);
    const pq::StrengthenItemRow row = list->row(0);
    // Each number expected from the row is the position of its field on the wire, so a failure
    // names the column that was read instead.
    EXPECT_EQ(row.itemId, 5);
    EXPECT_EQ(row.icon, "t7");
    EXPECT_EQ(row.count, 10);
    EXPECT_TRUE(row.expired);
    EXPECT_EQ(row.rateBonus, 18);
    EXPECT_EQ(row.skillText2, "t20");
    EXPECT_EQ(row.attackHoleState, 23);
    EXPECT_EQ(row.specialStoneName, "t28");
    EXPECT_EQ(row.stoneValue, 32);
    EXPECT_EQ(row.specialStoneValue, 41);
    EXPECT_EQ(row.starLevel, 42);
    EXPECT_EQ(row.lockedSkillId, 49);
    EXPECT_EQ(row.skillId2, 51);
    expectAligned(*list);
}

TEST(StrengthenItemList, AppendedRowsKeepEveryColumnAligned) {
    auto list = decode<StrengthenGetItemListOk>(oneRowItemList());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getPunchDrillNumer(), 0);

    // No drill yet: a new row that holds only the drill and its count.
    list->updatePunchDrillNumber(3);
    expectAligned(*list);
    EXPECT_EQ(list->getPunchDrillNumer(), 3);
    // A new row must say "no hole" explicitly, because a zero-filled entry would mean an open,
    // empty hole.
    EXPECT_EQ(list->row(1).attackHoleState, pq::StrengthenItemRow::kNoHole);
    // The argument is a change, not a new total: 3 - 1 = 2. The existing drill row is reused, so
    // the row count stays at 2.
    list->updatePunchDrillNumber(-1);
    EXPECT_EQ(list->getPunchDrillNumer(), 2);
    EXPECT_EQ(list->rowCount(), 2u);

    StrengthenMergeOk merged;
    merged.itemId = 700;
    merged.name = "sword";
    merged.expired = true;
    merged.rateBonus = 500;
    // Only the item fields come from the merge result; texts, stars and skills get empty or zero
    // values, and the holes get kNoHole.
    list->addItem(&merged);
    expectAligned(*list);
    const pq::StrengthenItemRow added = list->row(2);
    EXPECT_EQ(added.itemId, 700);
    EXPECT_EQ(added.name, "sword");
    EXPECT_TRUE(added.expired);
    EXPECT_EQ(added.rateBonus, 500);
    EXPECT_EQ(added.skillText1, "");
    EXPECT_EQ(added.defendHoleState, pq::StrengthenItemRow::kNoHole);
    EXPECT_EQ(added.starLevel, 0);
    EXPECT_EQ(added.skillId1, 0);

    // From another list: by index only the item fields, by id the holes and gems as well.
    auto other = decode<StrengthenGetItemListOk>(oneRowItemList());
    ASSERT_TRUE(other);
    list->addItemByIndex(other.get(), 0);
    list->addItemById(other.get(), 5);
    list->addItemById(other.get(), 404);  // absent: nothing
    list->addItemByIndex(other.get(), 1); // no such row: nothing
    expectAligned(*list);
    // One decoded row, the drill, the merged item and two copies make five; the two refused calls
    // added nothing.
    ASSERT_EQ(list->rowCount(), 5u);
    EXPECT_EQ(list->row(3).rateBonus, 18);
    EXPECT_EQ(list->row(3).attackHoleState, pq::StrengthenItemRow::kNoHole);
    EXPECT_EQ(list->row(3).starLevel, 0);
    EXPECT_EQ(list->row(4).attackHoleState, 23);
    EXPECT_EQ(list->row(4).starLevel, 42);
    // The copy by id is not complete either: the extra attack and the skill ids start again at 0,
    // although the source row has values there.
    EXPECT_EQ(list->row(4).extraAttack, 0);
    EXPECT_EQ(list->row(4).skillId2, 0);
    EXPECT_TRUE(list->isHaveItemById(700));
    EXPECT_FALSE(list->isHaveItemById(404));
}

// The number of rows comes from the item ids, so a row is valid even where another column is
// shorter. The update first pads that column to the row count and then writes.
TEST(StrengthenItemList, RowUpdatesWriteOneRowAndRefuseRowsPastTheEnd) {
    StrengthenGetItemListOk list;
    // A short reply: two rows, but some columns came with fewer entries.
    list.itemIds = {1, 2};
    list.strengthenLevels = {4};
    list.attackHoleStates = {};
    list.updateStrengthenLevel(1, 9);
    list.updateAttackOpenState(1, pq::StrengthenItemRow::kEmptyHole);
    EXPECT_EQ(list.strengthenLevels, (std::vector<int32_t>{4, 9}));
    // Hole columns are padded with -1, no hole, so row 0 does not appear to have gained an open
    // hole.
    EXPECT_EQ(list.attackHoleStates, (std::vector<int32_t>{-1, 0}));

    // The row index is the last argument here but the first in updateWeaponValue; all of them are
    // ints, so a mix-up would compile.
    list.updateDefendDataAfterMosaicOk(12, 3, 2, 80, "ruby", pq::StrengthenItemRow::kFilledHole, 0);
    const pq::StrengthenItemRow row = list.row(0);
    EXPECT_EQ(row.defendStoneKind, 12);
    EXPECT_EQ(row.defendStoneSubKind, 3);
    EXPECT_EQ(row.defendStoneLevel, 2);
    EXPECT_EQ(row.defendStoneValue, 80);
    EXPECT_EQ(row.defendStoneName, "ruby");
    EXPECT_EQ(row.defendHoleState, pq::StrengthenItemRow::kFilledHole);
    list.updateWeaponValue(1, "fire", 2, "ice", 3);
    EXPECT_EQ(list.row(1).skillText2, "ice");
    EXPECT_EQ(list.row(1).skillGrade1, 2);

    list.updateStrengthenLevel(2, 1);
    list.updateSpecialOpenState(7, 1);
    list.updateAttackDataAfterMosaicOk(11, 1, 1, 1, "x", 1, 2);
    EXPECT_EQ(list.strengthenLevels.size(), 2u);
    // A refused row leaves the column untouched: it is not even padded.
    EXPECT_TRUE(list.specialHoleStates.empty());
    EXPECT_TRUE(list.attackStoneNames.empty());
}

TEST(StrengthenSkillList, HelpersOverTheColumns) {
    // value1, icon, strengthen level, ids, names, marks: the second of three skills in use.
    auto list = decode<StrengthenSendSkillList>(Wire()
                                                    .i32(0)
                                                    .str("equip/w1.png")
                                                    .i32(5)
                                                    .ints({31, 0, 32})
                                                    .strs({"fire", "none", "ice"})
                                                    .bools({false, false, true})
                                                    .message(81, 12));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->icon, "equip/w1.png");
    EXPECT_EQ(list->strengthenLevel, 5);
    // The id 0 marks an empty place and is not counted, so three entries give two skills.
    EXPECT_EQ(list->skillSize(), 2);
    EXPECT_EQ(list->getSelectedSkillId(), 32);
    EXPECT_EQ(list->getLockSkillId(), 32);
    EXPECT_EQ(list->getSkillName(31), "fire");

    struct Case {
        const char* what;
        std::vector<int32_t> ids;
        std::vector<std::string> names;
        std::vector<bool> marks;
        int size;
        int32_t selected, locked;
        int32_t nameOf;
        std::string name;
    };
    const Case cases[] = {
        {"empty", {}, {}, {}, 0, -1, -1, 1, ""},
        {"no mark: the first skill", {7, 8}, {"a", "b"}, {false, false}, 2, 7, -1, 8, "b"},
        {"last mark wins", {7, 8, 9}, {"a", "b", "c"}, {true, false, true}, 3, 9, 9, 9, "c"},
        {"marks past the ids", {7}, {"a"}, {false, true, true}, 1, 7, -1, 7, "a"},
        {"names short", {7, 8}, {"a"}, {false, true}, 2, 8, 8, 8, ""},
        {"same id twice: the last name", {7, 7}, {"a", "b"}, {}, 2, 7, -1, 7, "b"},
        {"absent id", {7}, {"a"}, {}, 1, 7, -1, 99, ""},
    };
    // The columns are set directly, with lengths that may differ. Without a usable mark the
    // selected skill falls back to the first id, while the locked one is -1; marks beyond the ids
    // are ignored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StrengthenSendSkillList s;
        s.skillIds = c.ids;
        s.skillNames = c.names;
        s.marks = c.marks;
        EXPECT_EQ(s.skillSize(), c.size);
        EXPECT_EQ(s.getSelectedSkillId(), c.selected);
        EXPECT_EQ(s.getLockSkillId(), c.locked);
        EXPECT_EQ(s.getSkillName(c.nameOf), c.name);
    }
}

TEST(StrengthenMessages, MergeResultWritesOnlyItsFirstTwoFields) {
    StrengthenMergeOk result;
    result.success = true;
    result.message = "ok";
    result.itemId = 9;
    // The head announces two values, the flag and the text: 8 + 2 + 5 = 15 bytes. The item id set
    // above does not appear.
    const Bytes expected = {0, 81, 4, 0, 0, 0, 15, 2, 2, 1, 6, 0, 2, 'o', 'k'};
    EXPECT_EQ(sent(result), expected);
}

TEST(StrengthenMessages, RateTableColumnsInOrderAndRequestDefaults) {
    Wire w;
    // Column n holds n and 100 x n, so each expected pair tells which column a field was read
    // from: 9 and 900 belong to the ninth.
    for (int n = 1; n <= 19; ++n)
        w.ints({n, 100 * n});
    auto rates = decode<StrengthenGetRateListOk>(w.message(81, 6));
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->costs, (std::vector<int32_t>{2, 200}));
    EXPECT_EQ(rates->headRates, (std::vector<int32_t>{9, 900}));
    EXPECT_EQ(rates->wingRates, (std::vector<int32_t>{12, 1200}));
    EXPECT_EQ(rates->necklaceRates, (std::vector<int32_t>{19, 1900}));

    // 81/23 is served with the first recast class, which keeps its own pair.
    auto purify = MessageFactory::CreateProtocol(81, 23);
    ASSERT_TRUE(dynamic_cast<StrengthenPurify*>(purify.get()));
    EXPECT_EQ(purify->sub, 7);
    EXPECT_EQ(StrengthenMerge().targetItemId, -1);
    StrengthenGuideMerge guide;
    guide.materialIds = {3};
    // The unset target goes out as -1, four 0xFF bytes, followed by the one material id and a last
    // int of 0: 8 + 5 + 7 + 5 = 25 bytes.
    const Bytes expected = {0,   81, 26, 0, 0, 0, 25, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF,
                            132, 0,  1,  0, 0, 0, 3,  4, 0, 0,    0,    0};
    EXPECT_EQ(sent(guide), expected);

    StrengthenMosaic mosaic;
    mosaic.pushbackStoneId(4);
    mosaic.pushbackStoneId(6);
    EXPECT_EQ(mosaic.stoneIds, (std::vector<int32_t>{4, 6}));
}

} // namespace
