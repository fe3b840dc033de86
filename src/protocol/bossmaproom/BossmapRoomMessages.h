#pragma once
/// Messages of boss-map rooms and their hall.
#include "protocol/Message.h"
#include "protocol/room/RoomMessages.h"

/// BossmapRoomCreateRoom 18/1, sent by client.
struct BossmapRoomCreateRoom : Message<BossmapRoomCreateRoom, Family::BossmapRoom, 1> {
    int32_t bossmapId = 0;
    std::string password;
    int32_t difficulty = 0;
    void fields(auto& io) { io(bossmapId, password, difficulty); }
};

/// BossmapRoomGetRoomList 18/3, sent by client.
struct BossmapRoomGetRoomList : Message<BossmapRoomGetRoomList, Family::BossmapRoom, 3> {};

/// BossmapRoomGetRoomListOk 18/4, sent by server.
struct BossmapRoomGetRoomListOk : Message<BossmapRoomGetRoomListOk, Family::BossmapRoom, 4> {
    int32_t count = 0;
    std::vector<int32_t> roomIds;
    std::vector<std::string> bossmapNames;
    std::vector<int32_t> states;
    std::vector<int32_t> capacities;
    std::vector<std::string> passwords;
    std::vector<int32_t> playerCounts;
    std::vector<bool> full;
    std::vector<int32_t> bossmapIds;
    std::vector<int32_t> difficulties;
    void fields(auto& io) {
        io(count, roomIds, bossmapNames, states, capacities, passwords, playerCounts, full,
           bossmapIds, difficulties);
    }
};

/// BossmapRoomEnterRoom 18/5, sent by client.
struct BossmapRoomEnterRoom : Message<BossmapRoomEnterRoom, Family::BossmapRoom, 5> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// BossmapRoomEnterRoomOk 18/6, sent by server.
struct BossmapRoomEnterRoomOk : Message<BossmapRoomEnterRoomOk, Family::BossmapRoom, 6> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t bossmapId = 0;
    int32_t ownerId = 0;
    int32_t seatCount = 0;
    std::vector<bool> seatOpen;
    std::vector<int32_t> playerIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<bool> ready;
    std::vector<int32_t> sexes;
    std::vector<std::string> equipmentResources;
    std::vector<int32_t> weaponProficiency;
    std::string value14;
    std::string bossmapName;
    std::vector<int32_t> strengthenLevel;
    std::vector<int32_t> vipLevel;
    std::vector<std::string> wingResources;
    std::vector<std::string> titles;
    std::vector<int32_t> qualifyingTier;
    std::vector<int32_t> skillIcons;
    std::vector<int32_t> skillValues;
    std::vector<int32_t> rebirthRanks;
    std::vector<bool> doubleExp;
    int32_t difficulty = 0;
    std::vector<int32_t> clearedDifficulties;
    std::vector<bool> value27;
    std::vector<bool> vipProtected;
    void fields(auto& io) {
        io(roomId, value2, bossmapId, ownerId, seatCount, seatOpen, playerIds, names, levels, ready,
           sexes, equipmentResources, weaponProficiency, value14, bossmapName, strengthenLevel,
           vipLevel, wingResources, titles, qualifyingTier, skillIcons, skillValues, rebirthRanks,
           doubleExp, difficulty, clearedDifficulties, value27, vipProtected);
    }
};

/// BossmapRoomQuitRoom 18/7, sent by client.
// CHECK: derived with changes: as `RoomQuitRoom` (Part 2.121): `roomId` int; `seatIndex` int
struct BossmapRoomQuitRoom : Message<BossmapRoomQuitRoom, Family::BossmapRoom, 7, RoomQuitRoom> {
    int32_t seatIndex = 0;
    void fields(auto& io) { io(seatIndex); }
};

/// BossmapRoomQuitRoomOk 18/8, sent by server.
struct BossmapRoomQuitRoomOk : Message<BossmapRoomQuitRoomOk, Family::BossmapRoom, 8> {
    bool kicked = false;
    void fields(auto& io) { io(kicked); }
};

/// BossmapRoomPlayerEnter 18/9, sent by server.
struct BossmapRoomPlayerEnter : Message<BossmapRoomPlayerEnter, Family::BossmapRoom, 9> {
    int32_t value1 = 0;
    std::string value2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<std::string> value6;
    void fields(auto& io) { io(value1, value2, value3, value4, value5, value6); }
};

/// BossmapRoomPlayerQuit 18/10, sent by server.
struct BossmapRoomPlayerQuit : Message<BossmapRoomPlayerQuit, Family::BossmapRoom, 10> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// BossmapRoomUpdateSeat 18/11, sent by client.
struct BossmapRoomUpdateSeat : Message<BossmapRoomUpdateSeat, Family::BossmapRoom, 11> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    int32_t targetSeat = 0;
    void fields(auto& io) { io(roomId, seatIndex, targetSeat); }
};

/// BossmapRoomUpdateRoom 18/12, sent by client.
struct BossmapRoomUpdateRoom : Message<BossmapRoomUpdateRoom, Family::BossmapRoom, 12> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    std::string password;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t difficulty = 0;
    void fields(auto& io) { io(roomId, value2, password, value4, value5, difficulty); }
};

/// BossmapRoomQuickGame 18/13, sent by client.
struct BossmapRoomQuickGame : Message<BossmapRoomQuickGame, Family::BossmapRoom, 13> {};

/// BossmapRoomSelectRoom 18/14, sent by client.
struct BossmapRoomSelectRoom : Message<BossmapRoomSelectRoom, Family::BossmapRoom, 14> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// BossmapRoomSelectRoomOk 18/15, sent by server.
struct BossmapRoomSelectRoomOk : Message<BossmapRoomSelectRoomOk, Family::BossmapRoom, 15> {
    int32_t roomId = 0;
    std::string password;
    void fields(auto& io) { io(roomId, password); }
};

/// BossmapRoomGameReady 18/16, sent by client.
struct BossmapRoomGameReady : Message<BossmapRoomGameReady, Family::BossmapRoom, 16> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(roomId, seatIndex, ready); }
};

/// BossmapRoomGameReadyOk 18/17, sent by server.
struct BossmapRoomGameReadyOk : Message<BossmapRoomGameReadyOk, Family::BossmapRoom, 17> {
    int32_t value1 = 0;
    bool value2 = false;
    void fields(auto& io) { io(value1, value2); }
};

/// BossmapRoomGetBossMapList 18/18, sent by client.
struct BossmapRoomGetBossMapList : Message<BossmapRoomGetBossMapList, Family::BossmapRoom, 18> {};

/// BossmapRoomSendBossMapList 18/19, sent by server.
struct BossmapRoomSendBossMapList : Message<BossmapRoomSendBossMapList, Family::BossmapRoom, 19> {
    int32_t count = 0;
    std::vector<int32_t> mapIds;
    std::vector<std::string> mapNames;
    std::vector<std::string> mapImages;
    std::vector<std::string> mapFiles;
    std::vector<std::string> value6;
    std::vector<std::string> mapDescriptions;
    std::vector<bool> value8;
    std::vector<int32_t> coldTimes;
    std::vector<bool> unlocked;
    std::vector<int32_t> value11;
    void fields(auto& io) {
        io(count, mapIds, mapNames, mapImages, mapFiles, value6, mapDescriptions, value8, coldTimes,
           unlocked, value11);
    }
};

/// BossMapGetList 18/18, sent by client.
struct BossMapGetList : Message<BossMapGetList, Family::BossmapRoom, 18> {};

/// BossMapGetListOk 18/19, sent by server.
struct BossMapGetListOk
    : Message<BossMapGetListOk, Family::BossmapRoom, 19, BossmapRoomSendBossMapList> {};

/// BossmapRoomGetRoomInfo 18/20, sent by client.
struct BossmapRoomGetRoomInfo : Message<BossmapRoomGetRoomInfo, Family::BossmapRoom, 20> {
    int32_t bossmapId = 0;
    void fields(auto& io) { io(bossmapId); }
};

/// BossmapRoomSendRoomInfo 18/21, sent by server.
struct BossmapRoomSendRoomInfo : Message<BossmapRoomSendRoomInfo, Family::BossmapRoom, 21> {
    std::string title;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::vector<std::string> rewardIcons;
    int32_t value5 = 0;
    void fields(auto& io) { io(title, value2, value3, rewardIcons, value5); }
};

/// BossmapRoomInvite 18/22, sent by client.
struct BossmapRoomInvite : Message<BossmapRoomInvite, Family::BossmapRoom, 22> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BossmapRoomBeInvite 18/23, sent by server.
struct BossmapRoomBeInvite : Message<BossmapRoomBeInvite, Family::BossmapRoom, 23> {
    int32_t roomId = 0;
    std::string inviterName;
    void fields(auto& io) { io(roomId, inviterName); }
};

/// BossmapRoomMakePair 18/24, sent by client.
struct BossmapRoomMakePair : Message<BossmapRoomMakePair, Family::BossmapRoom, 24> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// BossmapRoomMakePairOk 18/25, sent by server.
struct BossmapRoomMakePairOk : Message<BossmapRoomMakePairOk, Family::BossmapRoom, 25> {
    int32_t roomId = 0;
    int32_t battleType = 0;
    std::string bossName;
    std::string battleMap;
    std::string map_icon;
    int32_t playerCount = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> value8;
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<int32_t> sexes;
    std::vector<std::string> partResources1;
    std::vector<std::string> partResources2;
    std::vector<std::string> partResources3;
    std::vector<std::string> partResources4;
    std::vector<int32_t> attackAnimationKinds;
    std::vector<int32_t> camps;
    std::vector<int32_t> hp;
    std::vector<int32_t> energy;
    std::vector<int32_t> angryMax;
    std::vector<int32_t> attack;
    std::vector<int32_t> value24;
    std::vector<int32_t> critRate;
    std::vector<int32_t> defence;
    std::vector<int32_t> bigSkillKinds;
    std::vector<int32_t> blastRadius;
    std::vector<int32_t> slotIds;
    std::vector<int32_t> slotCounts;
    std::vector<std::string> value31;
    std::vector<std::string> value32;
    std::vector<std::string> value33;
    std::vector<int32_t> value34;
    std::vector<int32_t> value35;
    std::vector<int32_t> value36;
    std::vector<int32_t> value37;
    std::vector<int32_t> value38;
    std::vector<int32_t> value39;
    std::vector<int32_t> value40;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiIds;
    std::vector<int32_t> guaiXs;
    std::vector<int32_t> guaiYs;
    std::vector<std::string> guaiNames;
    std::vector<int32_t> guaiCamps;
    std::vector<int32_t> value48;
    std::vector<std::string> value49;
    std::vector<std::string> value50;
    std::vector<std::string> value51;
    std::vector<std::string> guaiResources;
    std::vector<int32_t> value53;
    std::vector<int32_t> guaiPresent;
    std::vector<int32_t> guaiLevels;
    std::vector<int32_t> value56;
    std::vector<int32_t> guaiHp;
    std::vector<int32_t> guaiAngryMax;
    std::vector<int32_t> guaiEnergy;
    std::vector<int32_t> guaiDefence;
    std::vector<int32_t> guaiAttack;
    std::vector<int32_t> guaiBlastRadius;
    std::vector<int32_t> guaiCritRate;
    std::vector<int32_t> value64;
    std::vector<std::string> value65;
    std::vector<std::string> value66;
    std::vector<std::string> guaiSetNames;
    std::vector<int32_t> guaiHasSkills;
    std::vector<int32_t> guaiSkills;
    int32_t value70 = 0;
    std::vector<int32_t> guaiBattleIdPool;
    std::vector<int32_t> bonusCounts;
    std::vector<int32_t> bonusTypes;
    std::vector<int32_t> bonusValues;
    std::vector<int32_t> value75;
    std::vector<int32_t> value76;
    std::vector<std::string> partResources5;
    std::vector<std::string> value78;
    std::vector<std::string> value79;
    std::vector<int32_t> weaponSkillOwners;
    std::vector<std::string> weaponSkillNames;
    std::vector<int32_t> weaponSkillTypes;
    std::vector<int32_t> weaponSkillValue1;
    std::vector<int32_t> weaponSkillValue2;
    std::vector<int32_t> weaponSkillValue3;
    std::vector<int32_t> damageReduction;
    std::vector<int32_t> penetration;
    std::vector<int32_t> critThresholds;
    std::vector<int32_t> reduceBuryChances;
    std::vector<int32_t> rebirthRanks;
    std::vector<int32_t> critKinds;
    int32_t value92 = 0;
    std::vector<int32_t> guaiDamageReduction;
    std::vector<int32_t> guaiPenetration;
    std::vector<int32_t> guaiCritThresholds;
    std::vector<int32_t> value96;
    std::vector<int32_t> guaiValues5;
    std::vector<int32_t> petIds;
    std::vector<std::string> value99;
    std::vector<int32_t> petStyles;
    std::vector<int32_t> petTypes;
    std::vector<int32_t> petAttackChances;
    std::vector<int32_t> petAttackRates;
    std::vector<int32_t> value104;
    std::vector<std::string> petEffects;
    void fields(auto& io) {
        io(roomId, battleType, bossName, battleMap, map_icon, playerCount, playerIds, value8, xs,
           ys, names, levels, sexes, partResources1, partResources2, partResources3, partResources4,
           attackAnimationKinds, camps, hp, energy, angryMax, attack, value24, critRate, defence,
           bigSkillKinds, blastRadius, slotIds, slotCounts, value31, value32, value33, value34,
           value35, value36, value37, value38, value39, value40, guaiCount, guaiBattleIds, guaiIds,
           guaiXs, guaiYs, guaiNames, guaiCamps, value48, value49, value50, value51, guaiResources,
           value53, guaiPresent, guaiLevels, value56, guaiHp, guaiAngryMax, guaiEnergy, guaiDefence,
           guaiAttack, guaiBlastRadius, guaiCritRate, value64, value65, value66, guaiSetNames,
           guaiHasSkills, guaiSkills, value70, guaiBattleIdPool, bonusCounts, bonusTypes,
           bonusValues, value75, value76, partResources5, value78, value79, weaponSkillOwners,
           weaponSkillNames, weaponSkillTypes, weaponSkillValue1, weaponSkillValue2,
           weaponSkillValue3, damageReduction, penetration, critThresholds, reduceBuryChances,
           rebirthRanks, critKinds, value92, guaiDamageReduction, guaiPenetration,
           guaiCritThresholds, value96, guaiValues5, petIds, value99, petStyles, petTypes,
           petAttackChances, petAttackRates, value104, petEffects);
    }
};

/// BossmapRoomMakePairFail 18/26, sent by server.
struct BossmapRoomMakePairFail : Message<BossmapRoomMakePairFail, Family::BossmapRoom, 26> {};

/// BossmapRoomGetBossList 18/27, sent by client.
struct BossmapRoomGetBossList : Message<BossmapRoomGetBossList, Family::BossmapRoom, 27> {};

/// BossmapRoomSendBossList 18/28, sent by server.
struct BossmapRoomSendBossList : Message<BossmapRoomSendBossList, Family::BossmapRoom, 28> {
    std::vector<int32_t> value1;
    std::vector<std::string> value2;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    std::vector<int32_t> value5;
    void fields(auto& io) { io(value1, value2, value3, value4, value5); }
};

/// BossmapRoomDoFast 18/29, sent by client.
struct BossmapRoomDoFast : Message<BossmapRoomDoFast, Family::BossmapRoom, 29> {
    int32_t bossmapId = 0;
    void fields(auto& io) { io(bossmapId); }
};

/// BossmapRoomDoFastOk 18/30, sent by server.
struct BossmapRoomDoFastOk : Message<BossmapRoomDoFastOk, Family::BossmapRoom, 30> {};

/// BossmapRoomGetBossmapItems 18/31, sent by client.
struct BossmapRoomGetBossmapItems : Message<BossmapRoomGetBossmapItems, Family::BossmapRoom, 31> {};

/// BossmapRoomSendBossmapItems 18/32, sent by server.
struct BossmapRoomSendBossmapItems : Message<BossmapRoomSendBossmapItems, Family::BossmapRoom, 32> {
    int32_t count = 0;
    std::vector<int32_t> bossmapIds;
    std::vector<std::string> value3;
    std::vector<std::string> images;
    std::vector<int32_t> coldTimes;
    std::vector<bool> open;
    std::vector<int32_t> clearedDifficulties;
    std::vector<int32_t> refreshPrices;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> doubleModes;
    std::vector<int32_t> requiredLevels;
    void fields(auto& io) {
        io(count, bossmapIds, value3, images, coldTimes, open, clearedDifficulties, refreshPrices,
           rewardIcons, doubleModes, requiredLevels);
    }
};
