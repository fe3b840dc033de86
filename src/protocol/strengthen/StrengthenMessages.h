#pragma once
/// Messages of equipment strengthening.
#include "protocol/Message.h"

/// StrengthenGetItemList 81/1, sent by client.
struct StrengthenGetItemList : Message<StrengthenGetItemList, Family::Strengthen, 1> {};

/// StrengthenGetItemListOk 81/2, sent by server.
struct StrengthenGetItemListOk : Message<StrengthenGetItemListOk, Family::Strengthen, 2> {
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
};

/// StrengthenMerge 81/3, sent by client.
struct StrengthenMerge : Message<StrengthenMerge, Family::Strengthen, 3> {
    int32_t targetItemId = 0;
    std::vector<int32_t> materialIds;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(targetItemId, materialIds, replaceWithGold); }
};

/// StrengthenMergeOk 81/4, sent by server.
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
    void fields(auto& io) {
        io(success, message, itemId, name, icon, kind, subKind, count, expired, strengthenLevel,
           attack, column14, baseHp, column16, baseDefence, rateBonus);
    }
};

/// StrengthenGetRateList 81/5, sent by client.
struct StrengthenGetRateList : Message<StrengthenGetRateList, Family::Strengthen, 5> {};

/// StrengthenGetRateListOk 81/6, sent by server.
// CHECK: no table found
struct StrengthenGetRateListOk : Message<StrengthenGetRateListOk, Family::Strengthen, 6> {};

/// StrengthenPurify 81/7, sent by client.
struct StrengthenPurify : Message<StrengthenPurify, Family::Strengthen, 7> {
    int32_t itemId = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    void fields(auto& io) { io(itemId, value2, value3); }
};

/// StrengthenPurifyOk 81/8, sent by server.
struct StrengthenPurifyOk : Message<StrengthenPurifyOk, Family::Strengthen, 8> {
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    void fields(auto& io) { io(texts, values); }
};

/// StrengthenChangeProperty 81/9, sent by client.
struct StrengthenChangeProperty : Message<StrengthenChangeProperty, Family::Strengthen, 9> {
    int32_t fromItemId = 0;
    int32_t toItemId = 0;
    void fields(auto& io) { io(fromItemId, toItemId); }
};

/// StrengthenChangePropertyOk 81/10, sent by server.
struct StrengthenChangePropertyOk : Message<StrengthenChangePropertyOk, Family::Strengthen, 10> {};

/// StrengthenGetSkillList 81/11, sent by client.
struct StrengthenGetSkillList : Message<StrengthenGetSkillList, Family::Strengthen, 11> {};

/// StrengthenSendSkillList 81/12, sent by server.
struct StrengthenSendSkillList : Message<StrengthenSendSkillList, Family::Strengthen, 12> {
    int32_t value1 = 0;
    std::string icon;
    int32_t strengthenLevel = 0;
    std::vector<int32_t> skillIds;
    std::vector<std::string> skillNames;
    std::vector<bool> marks;
    void fields(auto& io) { io(value1, icon, strengthenLevel, skillIds, skillNames, marks); }
};

/// StrengthenLockSkill 81/13, sent by client.
struct StrengthenLockSkill : Message<StrengthenLockSkill, Family::Strengthen, 13> {
    int32_t itemId = 0;
    int32_t skillId = 0;
    void fields(auto& io) { io(itemId, skillId); }
};

/// StrengthenLockSkillOk 81/14, sent by server.
struct StrengthenLockSkillOk : Message<StrengthenLockSkillOk, Family::Strengthen, 14> {};

/// StrengthenPunch 81/15, sent by client.
struct StrengthenPunch : Message<StrengthenPunch, Family::Strengthen, 15> {
    int32_t itemId = 0;
    int32_t hole = 0;
    int32_t remove = 0;
    int32_t payDiamonds = 0;
    void fields(auto& io) { io(itemId, hole, remove, payDiamonds); }
};

/// StrengthenPunchOk 81/16, sent by server.
struct StrengthenPunchOk : Message<StrengthenPunchOk, Family::Strengthen, 16> {
    int32_t hole = 0;
    int32_t removed = 0;
    int32_t returnedItemId = 0;
    int32_t removeResult = 0;
    void fields(auto& io) { io(hole, removed, returnedItemId, removeResult); }
};

/// StrengthenMosaic 81/17, sent by client.
struct StrengthenMosaic : Message<StrengthenMosaic, Family::Strengthen, 17> {
    int32_t itemId = 0;
    std::vector<int32_t> stoneIds;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(itemId, stoneIds, replaceWithGold); }
};

/// StrengthenMosaicOk 81/18, sent by server.
struct StrengthenMosaicOk : Message<StrengthenMosaicOk, Family::Strengthen, 18> {};

/// StrengthenGetConsumeInfo 81/19, sent by client.
struct StrengthenGetConsumeInfo : Message<StrengthenGetConsumeInfo, Family::Strengthen, 19> {
    int32_t function = 0;
    void fields(auto& io) { io(function); }
};

/// StrengthenGetConsumeInfoOk 81/20, sent by server.
struct StrengthenGetConsumeInfoOk : Message<StrengthenGetConsumeInfoOk, Family::Strengthen, 20> {
    int32_t cost = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(cost, value2); }
};

/// StrengthenPurify_New 81/23, sent by client.
struct StrengthenPurify_New : Message<StrengthenPurify_New, Family::Strengthen, 23> {
    int32_t itemId = 0;
    std::vector<int32_t> materialIds;
    int32_t lockedSkillId = 0;
    void fields(auto& io) { io(itemId, materialIds, lockedSkillId); }
};

/// StrengthenUnlockSkill 81/24, sent by client.
struct StrengthenUnlockSkill : Message<StrengthenUnlockSkill, Family::Strengthen, 24> {
    int32_t itemId = 0;
    void fields(auto& io) { io(itemId); }
};

/// StrengthenUnlockSkillOk 81/25, sent by server.
struct StrengthenUnlockSkillOk : Message<StrengthenUnlockSkillOk, Family::Strengthen, 25> {};

/// StrengthenGuideMerge 81/26, sent by client.
// CHECK: derived with changes: as `StrengthenMerge` (same three fields), sent by the strengthen
// screen while its tutorial runs
struct StrengthenGuideMerge
    : Message<StrengthenGuideMerge, Family::Strengthen, 26, StrengthenMerge> {};
