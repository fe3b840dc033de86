/*
 * Treats the strengthen item list, which travels as parallel columns, as a table of rows. kColumns
 * ties each column to its row field, and row() and appendRow() walk it, so a column left out of it
 * would be neither read nor lengthened with the others. The update methods check the row first and
 * then write through setAt(), which fills a short column before storing. The skill list methods at
 * the end are separate and choose a skill by the last marked row.
 */
#include "protocol/strengthen/StrengthenMessages.h"

#include "base/Log.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace {

using List = StrengthenGetItemListOk;
using Row = pq::StrengthenItemRow;

/// Each column of the list beside its field of a row, in wire order.
constexpr auto kColumns = std::make_tuple(
    std::pair{&List::itemIds, &Row::itemId}, std::pair{&List::names, &Row::name},
    std::pair{&List::icons, &Row::icon}, std::pair{&List::kinds, &Row::kind},
    std::pair{&List::subKinds, &Row::subKind}, std::pair{&List::counts, &Row::count},
    std::pair{&List::expired, &Row::expired},
    std::pair{&List::strengthenLevels, &Row::strengthenLevel},
    std::pair{&List::attacks, &Row::attack}, std::pair{&List::column14, &Row::column14},
    std::pair{&List::baseHp, &Row::baseHp}, std::pair{&List::column16, &Row::column16},
    std::pair{&List::baseDefence, &Row::baseDefence},
    std::pair{&List::rateBonuses, &Row::rateBonus}, std::pair{&List::skillTexts1, &Row::skillText1},
    std::pair{&List::skillTexts2, &Row::skillText2},
    std::pair{&List::skillGrades1, &Row::skillGrade1},
    std::pair{&List::skillGrades2, &Row::skillGrade2},
    std::pair{&List::attackHoleStates, &Row::attackHoleState},
    std::pair{&List::attackStoneNames, &Row::attackStoneName},
    std::pair{&List::defendHoleStates, &Row::defendHoleState},
    std::pair{&List::defendStoneNames, &Row::defendStoneName},
    std::pair{&List::specialHoleStates, &Row::specialHoleState},
    std::pair{&List::specialStoneNames, &Row::specialStoneName},
    std::pair{&List::attackStoneLevels, &Row::attackStoneLevel},
    std::pair{&List::defendStoneLevels, &Row::defendStoneLevel},
    std::pair{&List::specialStoneLevels, &Row::specialStoneLevel},
    std::pair{&List::stoneValues, &Row::stoneValue},
    std::pair{&List::attackStoneKinds, &Row::attackStoneKind},
    std::pair{&List::defendStoneKinds, &Row::defendStoneKind},
    std::pair{&List::specialStoneKinds, &Row::specialStoneKind},
    std::pair{&List::attackStoneSubKinds, &Row::attackStoneSubKind},
    std::pair{&List::defendStoneSubKinds, &Row::defendStoneSubKind},
    std::pair{&List::specialStoneSubKinds, &Row::specialStoneSubKind},
    std::pair{&List::attackStoneValues, &Row::attackStoneValue},
    std::pair{&List::defendStoneValues, &Row::defendStoneValue},
    std::pair{&List::specialStoneValues, &Row::specialStoneValue},
    std::pair{&List::starLevels, &Row::starLevel},
    std::pair{&List::extraAttacks, &Row::extraAttack}, std::pair{&List::extraHp, &Row::extraHp},
    std::pair{&List::extraDefence, &Row::extraDefence}, std::pair{&List::column46, &Row::column46},
    std::pair{&List::column47, &Row::column47}, std::pair{&List::column48, &Row::column48},
    std::pair{&List::lockedSkillIds, &Row::lockedSkillId},
    std::pair{&List::skillIds1, &Row::skillId1}, std::pair{&List::skillIds2, &Row::skillId2});

// Calls f once for each pair, in the order of the tuple. The pairs differ in type, so f must be
// generic, as the auto lambdas of row() and appendRow() are.
template <typename F>
void eachColumn(F&& f) {
    std::apply([&](const auto&... column) { (f(column.first, column.second), ...); }, kColumns);
}

/// The item fields of a row (itemIds to rateBonuses) with the defaults for everything else.
Row itemFieldsOnly(const Row& from) {
    // Copied field by field, so a field added to the row later stays at its default here.
    // addItemById() works the other way round: it takes the whole row and resets some fields.
    Row row;
    row.itemId = from.itemId;
    row.name = from.name;
    row.icon = from.icon;
    row.kind = from.kind;
    row.subKind = from.subKind;
    row.count = from.count;
    row.expired = from.expired;
    row.strengthenLevel = from.strengthenLevel;
    row.attack = from.attack;
    row.column14 = from.column14;
    row.baseHp = from.baseHp;
    row.column16 = from.column16;
    row.baseDefence = from.baseDefence;
    row.rateBonus = from.rateBonus;
    return row;
}

// With duplicates the lowest index wins. The optional keeps a match at index 0 apart from no
// match.
template <typename Column>
std::optional<size_t> firstIndexOf(const Column& column, int32_t value) {
    for (size_t i = 0; i < column.size(); ++i)
        if (column[i] == value) return i;
    return std::nullopt;
}

} // namespace

pq::StrengthenItemRow StrengthenGetItemListOk::row(size_t index) const {
    Row row;
    eachColumn([&](auto column, auto field) {
        // Both parameters are member pointers, one into the list and one into the row. A column
        // too short for the index leaves its field at the default, so an index past every column
        // yields a default row and no error; callers that care check the row count first.
        const auto& values = this->*column;
        if (index < values.size()) row.*field = values[index];
    });
    return row;
}

void StrengthenGetItemListOk::appendRow(const pq::StrengthenItemRow& row) {
    // Read once before the walk, because the pushes below lengthen the columns and each one has to
    // be measured against the same count.
    const size_t rows = rowCount();
    const Row pad;
    eachColumn([&](auto column, auto field) {
        auto& values = this->*column;
        if (values.size() != rows) {
            // Entries past the row count belong to no row; cutting them keeps the new row at
            // the same index in every column.
            pq::logWarn("protocol", "strengthen item list: a column holds ", values.size(),
                        " entries for ", rows, " rows; aligned before appending");
            // With 3 rows, a column of 1 entry gains two defaults and a column of 5 loses its last
            // two, so the new value lands at index 3 in both.
            values.resize(rows, pad.*field);
        }
        values.push_back(row.*field);
    });
}

template <typename Column, typename Value>
void StrengthenGetItemListOk::setAt(Column& column, size_t row, const Value& value,
                                    const Value& pad) {
    // Writes nothing for a row outside the list, which also covers callers that did not ask
    // hasRow().
    if (row >= rowCount()) return;
    // Grows to the full row count and not just to this row: with 4 rows, an empty column and row
    // 1, the result is pad, value, pad, pad. The pad therefore has to be the value that means
    // "nothing" in that column.
    if (column.size() <= row) column.resize(rowCount(), pad);
    column[row] = value;
}

// The update methods ask this once before their first write, so a bad row leaves one warning and
// no partly updated item.
bool StrengthenGetItemListOk::hasRow(size_t row) const {
    if (row < rowCount()) return true;
    pq::logWarn("protocol", "strengthen item list: no row ", row, " of ", rowCount());
    return false;
}

bool StrengthenGetItemListOk::isHaveItemById(int32_t id) const {
    return firstIndexOf(itemIds, id).has_value();
}

int32_t StrengthenGetItemListOk::getPunchDrillNumer() const {
    auto at = firstIndexOf(itemIds, kPunchDrillId);
    // Gives 0 both when there is no drill row and when the count column is too short for it.
    return at && *at < counts.size() ? counts[*at] : 0;
}

void StrengthenGetItemListOk::updatePunchDrillNumber(int32_t delta) {
    if (auto at = firstIndexOf(itemIds, kPunchDrillId)) {
        // The argument is a change, not a new total: 5 drills and -1 leave 4. A count that reaches
        // 0 keeps its row, so the indexes of the other rows do not shift.
        setAt(counts, *at, getPunchDrillNumer() + delta, 0);
        return;
    }
    // Without a drill row the change itself becomes the count. Only the id and the count are set;
    // the name, icon and kind stay at their defaults.
    Row drill;
    drill.itemId = kPunchDrillId;
    drill.count = delta;
    appendRow(drill);
}

void StrengthenGetItemListOk::updateStrengthenLevel(size_t row, int32_t level) {
    if (!hasRow(row)) return;
    setAt(strengthenLevels, row, level, 0);
}

void StrengthenGetItemListOk::updateAttackOpenState(size_t row, int32_t state) {
    if (!hasRow(row)) return;
    // Missing entries are filled with the no-hole state and not with 0, since 0 is the state of an
    // open hole and would give the other items one.
    setAt(attackHoleStates, row, state, Row::kNoHole);
}

void StrengthenGetItemListOk::updateDefendOpenState(size_t row, int32_t state) {
    if (!hasRow(row)) return;
    setAt(defendHoleStates, row, state, Row::kNoHole);
}

void StrengthenGetItemListOk::updateSpecialOpenState(size_t row, int32_t state) {
    if (!hasRow(row)) return;
    setAt(specialHoleStates, row, state, Row::kNoHole);
}

void StrengthenGetItemListOk::updateAttackDataAfterMosaicOk(int32_t kind, int32_t subKind,
                                                            int32_t level, int32_t value,
                                                            std::string_view name, int32_t state,
                                                            size_t row) {
    // The six columns together describe one hole, so they are written in one go. The state comes
    // from the caller and is not derived from the gem; the name is copied into the column, so the
    // view need not outlive the call.
    if (!hasRow(row)) return;
    setAt(attackStoneKinds, row, kind, 0);
    setAt(attackStoneSubKinds, row, subKind, 0);
    setAt(attackStoneLevels, row, level, 0);
    setAt(attackStoneValues, row, value, 0);
    setAt(attackStoneNames, row, std::string(name), std::string());
    setAt(attackHoleStates, row, state, Row::kNoHole);
}

void StrengthenGetItemListOk::updateDefendDataAfterMosaicOk(int32_t kind, int32_t subKind,
                                                            int32_t level, int32_t value,
                                                            std::string_view name, int32_t state,
                                                            size_t row) {
    // Same steps as for the attack hole, on the defend columns; a change to one of the three
    // methods belongs in the others too.
    if (!hasRow(row)) return;
    setAt(defendStoneKinds, row, kind, 0);
    setAt(defendStoneSubKinds, row, subKind, 0);
    setAt(defendStoneLevels, row, level, 0);
    setAt(defendStoneValues, row, value, 0);
    setAt(defendStoneNames, row, std::string(name), std::string());
    setAt(defendHoleStates, row, state, Row::kNoHole);
}

void StrengthenGetItemListOk::updateSpecialDataAfterMosaicOk(int32_t kind, int32_t subKind,
                                                             int32_t level, int32_t value,
                                                             std::string_view name, int32_t state,
                                                             size_t row) {
    if (!hasRow(row)) return;
    setAt(specialStoneKinds, row, kind, 0);
    setAt(specialStoneSubKinds, row, subKind, 0);
    setAt(specialStoneLevels, row, level, 0);
    setAt(specialStoneValues, row, value, 0);
    setAt(specialStoneNames, row, std::string(name), std::string());
    setAt(specialHoleStates, row, state, Row::kNoHole);
}

void StrengthenGetItemListOk::updateWeaponValue(size_t row, std::string_view text1, int32_t grade1,
                                                std::string_view text2, int32_t grade2) {
    // Replaces the texts and grades of both attributes. The skill ids and the locked skill id of
    // the row are not touched.
    if (!hasRow(row)) return;
    setAt(skillTexts1, row, std::string(text1), std::string());
    setAt(skillGrades1, row, grade1, 0);
    setAt(skillTexts2, row, std::string(text2), std::string());
    setAt(skillGrades2, row, grade2, 0);
}

void StrengthenGetItemListOk::addItem(const StrengthenMergeOk* merged) {
    if (merged == nullptr) return;
    // Fields that are not set below, such as holes, gems, skills and stars, keep the row's
    // defaults. The item becomes a new last row even if its id is already listed, and lookups by
    // id then still find the earlier row.
    Row row;
    row.itemId = merged->itemId;
    row.name = merged->name;
    row.icon = merged->icon;
    row.kind = merged->kind;
    row.subKind = merged->subKind;
    row.count = merged->count;
    row.expired = merged->expired;
    row.strengthenLevel = merged->strengthenLevel;
    row.attack = merged->attack;
    row.column14 = merged->column14;
    row.baseHp = merged->baseHp;
    row.column16 = merged->column16;
    row.baseDefence = merged->baseDefence;
    row.rateBonus = merged->rateBonus;
    appendRow(row);
}

void StrengthenGetItemListOk::addItemByIndex(const StrengthenGetItemListOk* list, size_t row) {
    // row() would answer a bad index with a default row, so it is refused here before an empty
    // item can be appended.
    if (list == nullptr || row >= list->rowCount()) {
        pq::logWarn("protocol", "strengthen item list: no row ", row, " to add");
        return;
    }
    appendRow(itemFieldsOnly(list->row(row)));
}

void StrengthenGetItemListOk::addItemById(const StrengthenGetItemListOk* list, int32_t id) {
    if (list == nullptr) return;
    auto at = firstIndexOf(list->itemIds, id);
    if (!at) return;
    // Unlike addItemByIndex(), this carries skill texts, holes, gems and the star level along. An
    // id the other list does not hold adds nothing and logs nothing.
    Row row = list->row(*at);
    // The star level is the last column copied; the ones after it start at their defaults.
    const Row defaults;
    row.extraAttack = defaults.extraAttack;
    row.extraHp = defaults.extraHp;
    row.extraDefence = defaults.extraDefence;
    row.column46 = defaults.column46;
    row.column47 = defaults.column47;
    row.column48 = defaults.column48;
    row.lockedSkillId = defaults.lockedSkillId;
    row.skillId1 = defaults.skillId1;
    row.skillId2 = defaults.skillId2;
    appendRow(row);
}

int StrengthenSendSkillList::skillSize() const {
    int n = 0;
    // Ids of 0 or below count as empty places, so the result can be smaller than the column and is
    // no bound for its indexes.
    for (int32_t id : skillIds)
        if (id > 0) ++n;
    return n;
}

std::optional<size_t> StrengthenSendSkillList::lastMarkedRow() const {
    std::optional<size_t> row;
    // Limited to the shorter column, so the returned row can index skillIds without another check.
    const size_t rows = std::min(marks.size(), skillIds.size());
    // Runs to the end on purpose of the last mark: marks on rows 0 and 2 give row 2.
    for (size_t i = 0; i < rows; ++i)
        if (marks[i]) row = i;
    return row;
}

int32_t StrengthenSendSkillList::getLockSkillId() const {
    auto row = lastMarkedRow();
    return row ? skillIds[*row] : kNoSkill;
}

int32_t StrengthenSendSkillList::getSelectedSkillId() const {
    // Differs from getLockSkillId() when nothing is marked: with skills 7 and 9 this gives 7, the
    // other gives kNoSkill.
    if (auto row = lastMarkedRow()) return skillIds[*row];
    // No skill at all has no defined choice; -1 says "none" as getLockSkillId does.
    return skillIds.empty() ? kNoSkill : skillIds.front();
}

std::string StrengthenSendSkillList::getSkillName(int32_t id) const {
    std::string name;
    // The last match wins, as with the marks. If that match has no name entry the result is empty,
    // even when an earlier one had a name.
    for (size_t i = 0; i < skillIds.size(); ++i)
        if (skillIds[i] == id) name = i < skillNames.size() ? skillNames[i] : std::string();
    return name;
}
