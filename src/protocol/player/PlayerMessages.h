#pragma once
/// Messages of the player record, equipment, loadout and rankings.
#include "protocol/Message.h"
#include "protocol/friend/FriendMessages.h"

/// PlayerGetBodyEquipmentOk 21/6, sent by server.
// CHECK: 30 to 32 | `hole1`, `hole2`, `hole3` | int[] | per row: above 0 when the item's first,
// second or third stone hole holds a stone, which the equipment slot then draws || 33 to 35 |
// `mosaic1`, `mosaic2`, `mosaic3` | int[] | per row: the stone of the first, second and third hole;
// below 4, 4 and 5 select one of the hole's three pictures, 4 and 5 with a glow animation; the bag
// cells receive the three as
struct PlayerGetBodyEquipmentOk : Message<PlayerGetBodyEquipmentOk, Family::Player, 6> {
    int32_t count = 0;
    std::vector<int32_t> itemIds;
    std::vector<std::string> itemDescs;
    std::vector<std::string> itemIcons;
    std::vector<std::string> animeNames;
    std::vector<std::string> itemDetails;
    std::vector<uint8_t> itemKinds;
    std::vector<uint8_t> itemSubkinds;
    std::vector<int32_t> sexes;
    std::vector<int32_t> levels;
    std::vector<int32_t> hpValues;
    std::vector<int32_t> physicalValues;
    std::vector<int32_t> attackValues;
    std::vector<int32_t> attackAreaValues;
    std::vector<int32_t> value15;
    std::vector<int32_t> value16;
    std::vector<int32_t> critValues;
    std::vector<int32_t> value18;
    std::vector<int32_t> value19;
    std::vector<std::string> timeTexts;
    std::vector<int32_t> itemCounts;
    std::vector<int32_t> proficiencies;
    std::vector<bool> expired;
    std::vector<bool> hasStrengthenInfo;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::vector<int32_t> skillEffectTypes;
    std::vector<int32_t> skillEffectRanks;
    std::vector<int32_t> starLevels;
    std::vector<int32_t> recommendedIds;
    int32_t petId = 0;
    void fields(auto& io) {
        io(count, itemIds, itemDescs, itemIcons, animeNames, itemDetails, itemKinds, itemSubkinds,
           sexes, levels, hpValues, physicalValues, attackValues, attackAreaValues, value15,
           value16, critValues, value18, value19, timeTexts, itemCounts, proficiencies, expired,
           hasStrengthenInfo, page, pageCount, skillEffectTypes, skillEffectRanks, starLevels,
           recommendedIds, petId);
    }
};

/// PlayerGetStoreEquipmentOk 21/2, sent by server.
// CHECK: derived with changes: as `PlayerGetBodyEquipmentOk` fields 1 to 36, then `requiredLevels`
// int[]; `remainingDays` int[]; `takenOn` int[]; `bagDescs` string[]
struct PlayerGetStoreEquipmentOk
    : Message<PlayerGetStoreEquipmentOk, Family::Player, 2, PlayerGetBodyEquipmentOk> {
    std::vector<int32_t> remainingDays;
    std::vector<int32_t> takenOn;
    std::vector<std::string> bagDescs;
    void fields(auto& io) { io(remainingDays, takenOn, bagDescs); }
};

/// PlayerTakeOnEquipment 21/3, sent by client.
struct PlayerTakeOnEquipment : Message<PlayerTakeOnEquipment, Family::Player, 3> {
    int32_t itemKind = -1;
    int32_t itemId = -1;
    void fields(auto& io) { io(itemKind, itemId); }
};

/// PlayerTakeOnEquipmentOk 21/4, sent by server.
struct PlayerTakeOnEquipmentOk
    : Message<PlayerTakeOnEquipmentOk, Family::Player, 4, PlayerGetBodyEquipmentOk> {};

/// PlayerGetBodyEquipment 21/5, sent by client.
struct PlayerGetBodyEquipment : Message<PlayerGetBodyEquipment, Family::Player, 5> {
    int32_t playerId = -1;
    void fields(auto& io) { io(playerId); }
};

/// PlayerGetSkillList 21/7, sent by client.
struct PlayerGetSkillList : Message<PlayerGetSkillList, Family::Player, 7> {};

/// PlayerGetSkillListOk 21/8, sent by server.
// CHECK: no table found
struct PlayerGetSkillListOk : Message<PlayerGetSkillListOk, Family::Player, 8> {};

/// PlayerGetPropList 21/9, sent by client.
struct PlayerGetPropList : Message<PlayerGetPropList, Family::Player, 9> {};

/// PlayerGetPropListOk 21/10, sent by server.
struct PlayerGetPropListOk
    : Message<PlayerGetPropListOk, Family::Player, 10, PlayerGetSkillListOk> {};

/// PlayerGetPlayerSkill 21/11, sent by client.
struct PlayerGetPlayerSkill : Message<PlayerGetPlayerSkill, Family::Player, 11> {};

/// PlayerGetPlayerSkillOk 21/12, sent by server.
struct PlayerGetPlayerSkillOk
    : Message<PlayerGetPlayerSkillOk, Family::Player, 12, PlayerGetSkillListOk> {};

/// PlayerGetPlayerProp 21/13, sent by client.
struct PlayerGetPlayerProp : Message<PlayerGetPlayerProp, Family::Player, 13> {};

/// PlayerGetPlayerPropOk 21/14, sent by server.
struct PlayerGetPlayerPropOk
    : Message<PlayerGetPlayerPropOk, Family::Player, 14, PlayerGetSkillListOk> {};

/// PlayerChangeSkill 21/15, sent by client.
struct PlayerChangeSkill : Message<PlayerChangeSkill, Family::Player, 15> {
    int32_t itemId = -1;
    int32_t slot = -1;
    void fields(auto& io) { io(itemId, slot); }
};

/// PlayerChangeSkillOk 21/16, sent by server.
struct PlayerChangeSkillOk
    : Message<PlayerChangeSkillOk, Family::Player, 16, PlayerGetSkillListOk> {};

/// PlayerChangeProp 21/17, sent by client.
struct PlayerChangeProp : Message<PlayerChangeProp, Family::Player, 17, PlayerChangeSkill> {};

/// PlayerChangePropOk 21/18, sent by server.
struct PlayerChangePropOk : Message<PlayerChangePropOk, Family::Player, 18, PlayerGetSkillListOk> {
};

/// PlayerGetOnlinePlayerOk 21/21, sent by server.
struct PlayerGetOnlinePlayerOk
    : Message<PlayerGetOnlinePlayerOk, Family::Player, 21, FriendSendFriendList> {};

/// PlayerGetTopRecord 21/30, sent by client.
struct PlayerGetTopRecord : Message<PlayerGetTopRecord, Family::Player, 30> {
    int32_t rankType = -1;
    void fields(auto& io) { io(rankType); }
};

/// PlayerGetTopRecordOk 21/31, sent by server.
struct PlayerGetTopRecordOk : Message<PlayerGetTopRecordOk, Family::Player, 31> {
    std::vector<int32_t> ranks;
    std::vector<std::string> playerNames;
    std::vector<int32_t> values;
    std::vector<int32_t> playerIds;
    void fields(auto& io) { io(ranks, playerNames, values, playerIds); }
};

/// PlayerGetPlayerInfo 21/32, sent by client.
struct PlayerGetPlayerInfo : Message<PlayerGetPlayerInfo, Family::Player, 32> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// PlayerGetPlayerInfoOk 21/33, sent by server.
// CHECK: no table found
struct PlayerGetPlayerInfoOk : Message<PlayerGetPlayerInfoOk, Family::Player, 33> {};

/// PlayerRename 21/35, sent by client.
struct PlayerRename : Message<PlayerRename, Family::Player, 35> {
    std::string newName;
    void fields(auto& io) { io(newName); }
};

/// PlayerRenameOk 21/36, sent by server.
struct PlayerRenameOk : Message<PlayerRenameOk, Family::Player, 36> {
    std::string newName;
    void fields(auto& io) { io(newName); }
};

/// PlayerGetBuffList 21/37, sent by client.
struct PlayerGetBuffList : Message<PlayerGetBuffList, Family::Player, 37> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// PlayerGetBuffListOk 21/38, sent by server.
struct PlayerGetBuffListOk : Message<PlayerGetBuffListOk, Family::Player, 38> {
    std::vector<std::string> value1;
    std::vector<std::string> value2;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    std::vector<int32_t> value5;
    std::vector<int32_t> value6;
    std::vector<int32_t> value7;
    void fields(auto& io) { io(value1, value2, value3, value4, value5, value6, value7); }
};

/// PlayerGetStrengthenInfo 21/39, sent by client.
struct PlayerGetStrengthenInfo : Message<PlayerGetStrengthenInfo, Family::Player, 39> {
    int32_t itemId = -1;
    void fields(auto& io) { io(itemId); }
};

/// PlayerGetStrengthenInfoOk 21/40, sent by server.
struct PlayerGetStrengthenInfoOk : Message<PlayerGetStrengthenInfoOk, Family::Player, 40> {
    std::string info;
    void fields(auto& io) { io(info); }
};

/// PlayerGetStoreEquipment 21/41, sent by client.
struct PlayerGetStoreEquipment : Message<PlayerGetStoreEquipment, Family::Player, 41> {
    int32_t storeType = 1;
    int32_t page = 1;
    void fields(auto& io) { io(storeType, page); }
};

/// PlayerGetOnlinePlayer 21/42, sent by client.
struct PlayerGetOnlinePlayer : Message<PlayerGetOnlinePlayer, Family::Player, 42> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// PlayerGetAttribute 21/43, sent by client.
struct PlayerGetAttribute : Message<PlayerGetAttribute, Family::Player, 43> {};

/// PlayerGetAttributeOk 21/44, sent by server.
struct PlayerGetAttributeOk : Message<PlayerGetAttributeOk, Family::Player, 44> {
    std::string attributes;
    void fields(auto& io) { io(attributes); }
};

/// PlayerSetWeiboId 21/45, sent by client.
struct PlayerSetWeiboId : Message<PlayerSetWeiboId, Family::Player, 45> {
    int32_t value1 = 0;
    std::string weiboText1;
    std::string weiboText2;
    void fields(auto& io) { io(value1, weiboText1, weiboText2); }
};

/// PlayerSendTeachStep 21/46, sent by client.
struct PlayerSendTeachStep : Message<PlayerSendTeachStep, Family::Player, 46> {
    int32_t step = 0;
    void fields(auto& io) { io(step); }
};

/// PlayerUpdateAttribute 21/47, sent by server.
struct PlayerUpdateAttribute : Message<PlayerUpdateAttribute, Family::Player, 47> {
    std::string attributeJson;
    void fields(auto& io) { io(attributeJson); }
};

/// PlayerLevelUp 21/48, sent by server.
struct PlayerLevelUp : Message<PlayerLevelUp, Family::Player, 48> {
    int32_t level = 0;
    void fields(auto& io) { io(level); }
};

/// PlayerLookPlayerInfo 21/49, sent by client.
struct PlayerLookPlayerInfo : Message<PlayerLookPlayerInfo, Family::Player, 49> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// PlayerLookPlayerInfoOk 21/50, sent by server.
// CHECK: 21 to 28 | `slotTips0` to `slotTips7` | string[] | the texts of the item tip of equipment
// slots 0 to 7, shown when the slot is touched
struct PlayerLookPlayerInfoOk : Message<PlayerLookPlayerInfoOk, Family::Player, 50> {
    int32_t playerId = 0;
    std::string playerName;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t nextLevelExp = 0;
    int32_t qualifyingTier = 0;
    bool value7 = false;
    int32_t vipLevel = 0;
    std::vector<std::string> value9;
    std::string value10;
    int32_t weaponProficiency = 0;
    int32_t fightingCapacity = 0;
    int32_t winRate = 0;
    int32_t gameCount = 0;
    int32_t winCount = 0;
    std::vector<std::string> weiboInfo;
    std::vector<std::string> weiboIcon;
    int32_t rebirthRank = 0;
    bool doubleExpCard = false;
    std::vector<std::string> value20;
    std::string communityName;
    std::string job;
    std::string title;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t critResist = 0;
    int32_t physical = 0;
    int32_t disrupt = 0;
    int32_t luck = 0;
    int32_t crit = 0;
    int32_t attackArea = 0;
    std::vector<std::string> petTips;
    void fields(auto& io) {
        io(playerId, playerName, level, exp, nextLevelExp, qualifyingTier, value7, vipLevel, value9,
           value10, weaponProficiency, fightingCapacity, winRate, gameCount, winCount, weiboInfo,
           weiboIcon, rebirthRank, doubleExpCard, value20, communityName, job, title, hp, attack,
           defence, critResist, physical, disrupt, luck, crit, attackArea, petTips);
    }
};

/// PlayerChangeEquipment 21/51, sent by client.
struct PlayerChangeEquipment : Message<PlayerChangeEquipment, Family::Player, 51> {
    int32_t itemKind = -1;
    int32_t itemId = -1;
    void fields(auto& io) { io(itemKind, itemId); }
};

/// PlayerRewardPlayer 21/56, sent by server.
struct PlayerRewardPlayer : Message<PlayerRewardPlayer, Family::Player, 56> {
    std::vector<std::string> rewardNames;
    std::vector<int32_t> rewardCounts;
    std::vector<std::string> rewardIcons;
    void fields(auto& io) { io(rewardNames, rewardCounts, rewardIcons); }
};

/// PlayerGetRewardPlayer 21/57, sent by client.
struct PlayerGetRewardPlayer : Message<PlayerGetRewardPlayer, Family::Player, 57> {};
