#pragma once
/// Family 81: the equipment hall. The player's equipment and materials, strengthening and stone
/// merging, the rate table, gem holes and inlay, attribute recasting with skill locks, property
/// transfer and the consume information of each function.
#include "protocol/Message.h"

#include <optional>
#include <string_view>

struct StrengthenMergeOk;

/// Asks for the item list of the equipment hall.
struct StrengthenGetItemList : Message<StrengthenGetItemList, Family::Strengthen, 1> {};

namespace pq {

/// One row of the hall's item list: entry i of every column.
struct StrengthenItemRow {
    int32_t itemId = 0;
    std::string name;
    std::string icon;
    int32_t kind = 0;
    int32_t subKind = 0;
    int32_t count = 0;
    bool expired = false;
    int32_t strengthenLevel = 0;
    int32_t attack = 0;
    int32_t column14 = 0;
    int32_t baseHp = 0;
    int32_t column16 = 0;
    int32_t baseDefence = 0;
    int32_t rateBonus = 0;
    std::string skillText1;
    std::string skillText2;
    int32_t skillGrade1 = 0;
    int32_t skillGrade2 = 0;
    int32_t attackHoleState = kNoHole;
    std::string attackStoneName;
    int32_t defendHoleState = kNoHole;
    std::string defendStoneName;
    int32_t specialHoleState = kNoHole;
    std::string specialStoneName;
    int32_t attackStoneLevel = 0;
    int32_t defendStoneLevel = 0;
    int32_t specialStoneLevel = 0;
    int32_t stoneValue = 0;
    int32_t attackStoneKind = 0;
    int32_t defendStoneKind = 0;
    int32_t specialStoneKind = 0;
    int32_t attackStoneSubKind = 0;
    int32_t defendStoneSubKind = 0;
    int32_t specialStoneSubKind = 0;
    int32_t attackStoneValue = 0;
    int32_t defendStoneValue = 0;
    int32_t specialStoneValue = 0;
    int32_t starLevel = 0;
    int32_t extraAttack = 0;
    int32_t extraHp = 0;
    int32_t extraDefence = 0;
    int32_t column46 = 0;
    int32_t column47 = 0;
    int32_t column48 = 0;
    int32_t lockedSkillId = 0;
    int32_t skillId1 = 0;
    int32_t skillId2 = 0;

    /// Hole states.
    static constexpr int32_t kNoHole = -1;
    static constexpr int32_t kEmptyHole = 0;
    static constexpr int32_t kFilledHole = 1;
};

} // namespace pq

/// The hall's item list: parallel columns, one row per item. The hall keeps it as its working
/// copy and edits it in place after each successful action. Every row operation keeps the
/// columns aligned: an appended row gets an entry in every column, after any column whose length
/// differs from the row count (the length of `itemIds`) is brought to it, padded with the
/// defaults of `pq::StrengthenItemRow` or cut.
struct StrengthenGetItemListOk : Message<StrengthenGetItemListOk, Family::Strengthen, 2> {
    /// The item id of the punch drill.
    static constexpr int32_t kPunchDrillId = 25;

    int32_t vipLevel = 0;
    int32_t vipAddition = 0;
    int32_t value3 = 0;
    int32_t communityAddition = 0;
    std::vector<int32_t> itemIds;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> kinds;
    std::vector<int32_t> subKinds;
    std::vector<int32_t> counts;
    std::vector<bool> expired;
    std::vector<int32_t> strengthenLevels;
    std::vector<int32_t> attacks;
    std::vector<int32_t> column14;
    std::vector<int32_t> baseHp;
    std::vector<int32_t> column16;
    std::vector<int32_t> baseDefence;
    std::vector<int32_t> rateBonuses;
    std::vector<std::string> skillTexts1;
    std::vector<std::string> skillTexts2;
    std::vector<int32_t> skillGrades1;
    std::vector<int32_t> skillGrades2;
    std::vector<int32_t> attackHoleStates;
    std::vector<std::string> attackStoneNames;
    std::vector<int32_t> defendHoleStates;
    std::vector<std::string> defendStoneNames;
    std::vector<int32_t> specialHoleStates;
    std::vector<std::string> specialStoneNames;
    std::vector<int32_t> attackStoneLevels;
    std::vector<int32_t> defendStoneLevels;
    std::vector<int32_t> specialStoneLevels;
    std::vector<int32_t> stoneValues;
    std::vector<int32_t> attackStoneKinds;
    std::vector<int32_t> defendStoneKinds;
    std::vector<int32_t> specialStoneKinds;
    std::vector<int32_t> attackStoneSubKinds;
    std::vector<int32_t> defendStoneSubKinds;
    std::vector<int32_t> specialStoneSubKinds;
    std::vector<int32_t> attackStoneValues;
    std::vector<int32_t> defendStoneValues;
    std::vector<int32_t> specialStoneValues;
    std::vector<int32_t> starLevels;
    std::vector<int32_t> extraAttacks;
    std::vector<int32_t> extraHp;
    std::vector<int32_t> extraDefence;
    std::vector<int32_t> column46;
    std::vector<int32_t> column47;
    std::vector<int32_t> column48;
    std::vector<int32_t> lockedSkillIds;
    std::vector<int32_t> skillIds1;
    std::vector<int32_t> skillIds2;
    void fields(auto& io) {
        io(vipLevel, vipAddition, value3, communityAddition, itemIds, names, icons, kinds, subKinds,
           counts, expired, strengthenLevels, attacks, column14, baseHp, column16, baseDefence,
           rateBonuses, skillTexts1, skillTexts2, skillGrades1, skillGrades2, attackHoleStates,
           attackStoneNames, defendHoleStates, defendStoneNames, specialHoleStates,
           specialStoneNames, attackStoneLevels, defendStoneLevels, specialStoneLevels, stoneValues,
           attackStoneKinds, defendStoneKinds, specialStoneKinds, attackStoneSubKinds,
           defendStoneSubKinds, specialStoneSubKinds, attackStoneValues, defendStoneValues,
           specialStoneValues, starLevels, extraAttacks, extraHp, extraDefence, column46, column47,
           column48, lockedSkillIds, skillIds1, skillIds2);
    }

    /// The number of rows: the length of `itemIds`.
    size_t rowCount() const { return itemIds.size(); }
    /// The row at that index; entries that a short column lacks read as the defaults.
    pq::StrengthenItemRow row(size_t index) const;
    /// Appends a row to every column.
    void appendRow(const pq::StrengthenItemRow& row);

    bool isHaveItemById(int32_t id) const;
    /// The count of the first punch-drill row, 0 without one.
    int32_t getPunchDrillNumer() const;
    /// Adds to the punch-drill count; without a punch-drill row it appends one holding `delta`.
    void updatePunchDrillNumber(int32_t delta);
    void updateStrengthenLevel(size_t row, int32_t level);
    void updateAttackOpenState(size_t row, int32_t state);
    void updateDefendOpenState(size_t row, int32_t state);
    void updateSpecialOpenState(size_t row, int32_t state);
    /// Sets every value of one hole at once; zeros, an empty name and state 0 empty the hole.
    void updateAttackDataAfterMosaicOk(int32_t kind, int32_t subKind, int32_t level, int32_t value,
                                       std::string_view name, int32_t state, size_t row);
    void updateDefendDataAfterMosaicOk(int32_t kind, int32_t subKind, int32_t level, int32_t value,
                                       std::string_view name, int32_t state, size_t row);
    void updateSpecialDataAfterMosaicOk(int32_t kind, int32_t subKind, int32_t level, int32_t value,
                                        std::string_view name, int32_t state, size_t row);
    void updateWeaponValue(size_t row, std::string_view text1, int32_t grade1,
                           std::string_view text2, int32_t grade2);
    /// Appends the item of a merge result: its item fields, no skills, three missing holes.
    void addItem(const StrengthenMergeOk* merged);
    /// Appends the item fields (itemIds to rateBonuses) of that row of another list, with the
    /// defaults of `addItem` for the rest; nothing for a row the list does not have.
    void addItemByIndex(const StrengthenGetItemListOk* list, size_t row);
    /// Appends the first row with that item id of another list, holes and gems included (the
    /// columns from `extraAttacks` on get the defaults); nothing when the id is absent.
    void addItemById(const StrengthenGetItemListOk* list, int32_t id);

private:
    /// Whether the row exists; logs a row past the end.
    bool hasRow(size_t row) const;
    /// Sets one entry of a column, padding it to the row count first; ignores a row past the end.
    template <typename Column, typename Value>
    void setAt(Column& column, size_t row, const Value& value, const Value& pad);
};

/// Merges stones, into a target item or (-1) without one.
struct StrengthenMerge : Message<StrengthenMerge, Family::Strengthen, 3> {
    static constexpr int32_t kNoTarget = -1;
    int32_t targetItemId = kNoTarget;
    std::vector<int32_t> materialIds;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(targetItemId, materialIds, replaceWithGold); }
};

/// The merge result: whether it worked, a message, and the resulting item as one row of the item
/// list. The client never sends it, and its writer carries only `success` and `message`.
struct StrengthenMergeOk : Message<StrengthenMergeOk, Family::Strengthen, 4> {
    bool success = false;
    std::string message;
    int32_t itemId = 0;
    std::string name;
    std::string icon;
    int32_t kind = 0;
    int32_t subKind = 0;
    int32_t count = 0;
    bool expired = false;
    int32_t strengthenLevel = 0;
    int32_t attack = 0;
    int32_t column14 = 0;
    int32_t baseHp = 0;
    int32_t column16 = 0;
    int32_t baseDefence = 0;
    int32_t rateBonus = 0;
    void receiveFields(auto& io) {
        io(success, message, itemId, name, icon, kind, subKind, count, expired, strengthenLevel,
           attack, column14, baseHp, column16, baseDefence, rateBonus);
    }
    void sendFields(auto& io) { io(success, message); }
};

/// Asks for the rate table.
struct StrengthenGetRateList : Message<StrengthenGetRateList, Family::Strengthen, 5> {};

/// The rate table: columns indexed by strengthen level. A rate is the item's total growth at that
/// level in hundredths of a percent of its base value; `costs` is the gold price.
struct StrengthenGetRateListOk : Message<StrengthenGetRateListOk, Family::Strengthen, 6> {
    std::vector<int32_t> column1;
    std::vector<int32_t> costs;
    std::vector<int32_t> weaponRates;
    std::vector<int32_t> column4;
    std::vector<int32_t> column5;
    std::vector<int32_t> column6;
    std::vector<int32_t> column7;
    std::vector<int32_t> column8;
    std::vector<int32_t> headRates;
    std::vector<int32_t> faceRates;
    std::vector<int32_t> bodyRates;
    std::vector<int32_t> wingRates;
    std::vector<int32_t> column13;
    std::vector<int32_t> column14;
    std::vector<int32_t> column15;
    std::vector<int32_t> column16;
    std::vector<int32_t> column17;
    std::vector<int32_t> ringRates;
    std::vector<int32_t> necklaceRates;
    void fields(auto& io) {
        io(column1, costs, weaponRates, column4, column5, column6, column7, column8, headRates,
           faceRates, bodyRates, wingRates, column13, column14, column15, column16, column17,
           ringRates, necklaceRates);
    }
};

/// The first recast request; the factory serves 81/23 with it too, but nothing sends it.
struct StrengthenPurify : Message<StrengthenPurify, Family::Strengthen, 7> {
    int32_t itemId = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    void fields(auto& io) { io(itemId, value2, value3); }
};

/// The recast reply.
struct StrengthenPurifyOk : Message<StrengthenPurifyOk, Family::Strengthen, 8> {
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    void fields(auto& io) { io(texts, values); }
};

/// Transfers the properties of one item to another of its type.
struct StrengthenChangeProperty : Message<StrengthenChangeProperty, Family::Strengthen, 9> {
    int32_t fromItemId = 0;
    int32_t toItemId = 0;
    void fields(auto& io) { io(fromItemId, toItemId); }
};

/// The transfer is done.
struct StrengthenChangePropertyOk : Message<StrengthenChangePropertyOk, Family::Strengthen, 10> {};

/// Asks for the weapon skills of the item on show.
struct StrengthenGetSkillList : Message<StrengthenGetSkillList, Family::Strengthen, 11> {};

/// The weapon skills of an item: parallel columns of ids, names and marks; a set mark marks the
/// skill in use. The helpers read the columns with checked access, so unequal columns are safe.
struct StrengthenSendSkillList : Message<StrengthenSendSkillList, Family::Strengthen, 12> {
    static constexpr int32_t kNoSkill = -1;
    int32_t value1 = 0;
    std::string icon;
    int32_t strengthenLevel = 0;
    std::vector<int32_t> skillIds;
    std::vector<std::string> skillNames;
    std::vector<bool> marks;
    void fields(auto& io) { io(value1, icon, strengthenLevel, skillIds, skillNames, marks); }

    /// The number of skill ids above 0.
    int skillSize() const;
    /// The id of the last marked skill, else the first skill id, else -1.
    int32_t getSelectedSkillId() const;
    /// The id of the last marked skill, else -1.
    int32_t getLockSkillId() const;
    /// The name of the last row with that id; empty when the id is absent.
    std::string getSkillName(int32_t id) const;

private:
    std::optional<size_t> lastMarkedRow() const;
};

/// Locks a weapon skill for recasting; the shop sends it with `skillId` alone.
struct StrengthenLockSkill : Message<StrengthenLockSkill, Family::Strengthen, 13> {
    int32_t itemId = 0;
    int32_t skillId = 0;
    void fields(auto& io) { io(itemId, skillId); }
};

/// The skill is locked.
struct StrengthenLockSkillOk : Message<StrengthenLockSkillOk, Family::Strengthen, 14> {};

/// Punches a hole (1 attack, 2 defend, 3 special) or takes its gem out.
struct StrengthenPunch : Message<StrengthenPunch, Family::Strengthen, 15> {
    static constexpr int32_t kAttackHole = 1;
    static constexpr int32_t kDefendHole = 2;
    static constexpr int32_t kSpecialHole = 3;
    int32_t itemId = 0;
    int32_t hole = 0;
    int32_t remove = 0;
    int32_t payDiamonds = 0;
    void fields(auto& io) { io(itemId, hole, remove, payDiamonds); }
};

/// The punch or removal result; `removeResult` 0 is success, 1 and 2 two kinds of failure.
struct StrengthenPunchOk : Message<StrengthenPunchOk, Family::Strengthen, 16> {
    int32_t hole = 0;
    int32_t removed = 0;
    int32_t returnedItemId = 0;
    int32_t removeResult = 0;
    void fields(auto& io) { io(hole, removed, returnedItemId, removeResult); }
};

/// Inlays gems, one id for each hole whose chosen gem differs from the one it holds.
struct StrengthenMosaic : Message<StrengthenMosaic, Family::Strengthen, 17> {
    int32_t itemId = 0;
    std::vector<int32_t> stoneIds;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(itemId, stoneIds, replaceWithGold); }
    void pushbackStoneId(int32_t id) { stoneIds.push_back(id); }
};

/// The gems are inlaid.
struct StrengthenMosaicOk : Message<StrengthenMosaicOk, Family::Strengthen, 18> {};

/// Asks for the cost of a function (1 merge, 2 mosaic, 3 punch screen).
struct StrengthenGetConsumeInfo : Message<StrengthenGetConsumeInfo, Family::Strengthen, 19> {
    int32_t function = 0;
    void fields(auto& io) { io(function); }
};

/// The gold cost of the function.
struct StrengthenGetConsumeInfoOk : Message<StrengthenGetConsumeInfoOk, Family::Strengthen, 20> {
    int32_t cost = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(cost, value2); }
};

/// The recast request: the purification stone, a lock stone (or 0), and the locked skill or 0.
struct StrengthenPurify_New : Message<StrengthenPurify_New, Family::Strengthen, 23> {
    int32_t itemId = 0;
    std::vector<int32_t> materialIds;
    int32_t lockedSkillId = 0;
    void fields(auto& io) { io(itemId, materialIds, lockedSkillId); }
};

/// Unlocks the locked skill of an item.
struct StrengthenUnlockSkill : Message<StrengthenUnlockSkill, Family::Strengthen, 24> {
    int32_t itemId = 0;
    void fields(auto& io) { io(itemId); }
};

/// The skill is unlocked.
struct StrengthenUnlockSkillOk : Message<StrengthenUnlockSkillOk, Family::Strengthen, 25> {};

/// The merge request of the strengthen screen while its tutorial runs: the fields of
/// `StrengthenMerge`.
struct StrengthenGuideMerge : Message<StrengthenGuideMerge, Family::Strengthen, 26> {
    int32_t targetItemId = StrengthenMerge::kNoTarget;
    std::vector<int32_t> materialIds;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(targetItemId, materialIds, replaceWithGold); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Strengthen> {
    using type =
        pq::MessageList<StrengthenGetItemList, StrengthenGetItemListOk, StrengthenMerge,
                        StrengthenMergeOk, StrengthenGetRateList, StrengthenGetRateListOk,
                        StrengthenPurify, StrengthenPurifyOk, StrengthenChangeProperty,
                        StrengthenChangePropertyOk, StrengthenSendSkillList, StrengthenLockSkillOk,
                        StrengthenPunch, StrengthenPunchOk, StrengthenMosaic, StrengthenMosaicOk,
                        StrengthenGetConsumeInfo, StrengthenGetConsumeInfoOk,
                        pq::At<StrengthenPurify, 23>, StrengthenUnlockSkill,
                        StrengthenUnlockSkillOk, StrengthenGuideMerge>;
};
