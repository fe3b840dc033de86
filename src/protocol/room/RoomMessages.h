#pragma once
/// Messages of player-versus-player rooms.
#include "protocol/Message.h"

/// RoomCreateRoom 60/1, sent by client.
struct RoomCreateRoom : Message<RoomCreateRoom, Family::Room, 1> {
    std::string roomName;
    int32_t battleMode = 0;
    int32_t playerNumMode = 0;
    std::string password;
    int32_t startMode = 0;
    int32_t innerMode = 0;
    void fields(auto& io) {
        io(roomName, battleMode, playerNumMode, password, startMode, innerMode);
    }
};

/// RoomCreateRoomOk 60/2, sent by server.
struct RoomCreateRoomOk : Message<RoomCreateRoomOk, Family::Room, 2> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// RoomGetRoomList 60/3, sent by client.
struct RoomGetRoomList : Message<RoomGetRoomList, Family::Room, 3> {};

/// RoomGetRoomListOk 60/4, sent by server.
struct RoomGetRoomListOk : Message<RoomGetRoomListOk, Family::Room, 4> {
    int32_t count = 0;
    std::vector<int32_t> roomIds;
    std::vector<std::string> roomNames;
    std::vector<int32_t> battleStates;
    std::vector<int32_t> battleModes;
    std::vector<int32_t> playerNumModes;
    std::vector<std::string> passwords;
    std::vector<int32_t> playerCounts;
    std::vector<int32_t> startModes;
    std::vector<bool> value10;
    void fields(auto& io) {
        io(count, roomIds, roomNames, battleStates, battleModes, playerNumModes, passwords,
           playerCounts, startModes, value10);
    }
};

/// RoomEnterRoom 60/5, sent by client.
struct RoomEnterRoom : Message<RoomEnterRoom, Family::Room, 5> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// RoomEnterRoomOk 60/6, sent by server.
struct RoomEnterRoomOk : Message<RoomEnterRoomOk, Family::Room, 6> {
    int32_t roomId = 0;
    int32_t battleMode = 0;
    int32_t channel = 0;
    int32_t playerNumMode = 0;
    int32_t mapId = 0;
    int32_t ownerId = 0;
    int32_t startMode = 0;
    int32_t seatCount = 0;
    std::vector<bool> seatOpen;
    std::vector<int32_t> playerIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<bool> ready;
    std::vector<int32_t> sexes;
    std::vector<std::string> equipmentResources;
    std::vector<int32_t> weaponProficiency;
    std::vector<int32_t> strengthenLevel;
    std::vector<int32_t> vipLevel;
    std::vector<std::string> wingResources;
    std::vector<std::string> titles;
    std::vector<int32_t> qualifyingTier;
    std::vector<int32_t> skillIcons;
    std::vector<int32_t> skillValues;
    std::vector<int32_t> rebirthRanks;
    std::vector<bool> doubleExp;
    std::vector<bool> value26;
    int32_t serverMode = 0;
    std::vector<bool> vipProtected;
    void fields(auto& io) {
        io(roomId, battleMode, channel, playerNumMode, mapId, ownerId, startMode, seatCount,
           seatOpen, playerIds, names, levels, ready, sexes, equipmentResources, weaponProficiency,
           strengthenLevel, vipLevel, wingResources, titles, qualifyingTier, skillIcons,
           skillValues, rebirthRanks, doubleExp, value26, serverMode, vipProtected);
    }
};

/// RoomQuitRoom 60/7, sent by client.
struct RoomQuitRoom : Message<RoomQuitRoom, Family::Room, 7> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    void fields(auto& io) { io(roomId, seatIndex); }
};

/// RoomQuitRoomOk 60/8, sent by server.
struct RoomQuitRoomOk : Message<RoomQuitRoomOk, Family::Room, 8> {
    bool kicked = false;
    void fields(auto& io) { io(kicked); }
};

/// RoomPlayerEnter 60/9, sent by server.
struct RoomPlayerEnter : Message<RoomPlayerEnter, Family::Room, 9> {
    int32_t value1 = 0;
    std::string value2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<std::string> value6;
    void fields(auto& io) { io(value1, value2, value3, value4, value5, value6); }
};

/// RoomPlayerQuit 60/10, sent by server.
struct RoomPlayerQuit : Message<RoomPlayerQuit, Family::Room, 10> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// RoomUpdateSeat 60/11, sent by client.
struct RoomUpdateSeat : Message<RoomUpdateSeat, Family::Room, 11> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    int32_t targetSeat = 0;
    void fields(auto& io) { io(roomId, seatIndex, targetSeat); }
};

/// RoomUpdateRoom 60/12, sent by client.
struct RoomUpdateRoom : Message<RoomUpdateRoom, Family::Room, 12> {
    int32_t roomId = 0;
    int32_t battleMode = 0;
    int32_t playerNumMode = 0;
    std::string password;
    int32_t mapId = 0;
    int32_t ownerId = 0;
    int32_t startMode = 0;
    int32_t serverMode = 0;
    void fields(auto& io) {
        io(roomId, battleMode, playerNumMode, password, mapId, ownerId, startMode, serverMode);
    }
};

/// RoomQuickGame 60/13, sent by client.
struct RoomQuickGame : Message<RoomQuickGame, Family::Room, 13> {
    int32_t filter1 = 0;
    int32_t filter2 = 0;
    int32_t filter3 = 0;
    void fields(auto& io) { io(filter1, filter2, filter3); }
};

/// RoomSelectRoom 60/14, sent by client.
struct RoomSelectRoom : Message<RoomSelectRoom, Family::Room, 14> {
    int32_t roomId = 0;
    std::string password = "-1";
    void fields(auto& io) { io(roomId, password); }
};

/// RoomSelectRoomOk 60/15, sent by server.
struct RoomSelectRoomOk : Message<RoomSelectRoomOk, Family::Room, 15> {
    int32_t roomId = 0;
    std::string password = "-1";
    void fields(auto& io) { io(roomId, password); }
};

/// RoomGameReady 60/16, sent by client.
struct RoomGameReady : Message<RoomGameReady, Family::Room, 16> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(roomId, seatIndex, ready); }
};

/// RoomGameReadyOk 60/17, sent by server.
struct RoomGameReadyOk : Message<RoomGameReadyOk, Family::Room, 17> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(roomId, seatIndex, ready); }
};

/// RoomMakePair 60/18, sent by client.
struct RoomMakePair : Message<RoomMakePair, Family::Room, 18> {
    int32_t roomId = 0;
    int32_t serverMode = 0;
    void fields(auto& io) { io(roomId, serverMode); }
};

/// RoomMakePairOk 60/19, sent by server.
struct RoomMakePairOk : Message<RoomMakePairOk, Family::Room, 19> {
    int32_t roomId = 0;
    int32_t battleType = 0;
    std::string battleMap;
    int32_t playerCount = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> value6;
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
    std::vector<int32_t> value20;
    std::vector<int32_t> critRate;
    std::vector<int32_t> defence;
    std::vector<int32_t> bigSkillKinds;
    std::vector<int32_t> blastRadius;
    std::vector<int32_t> slotIds;
    std::vector<int32_t> slotCounts;
    std::vector<std::string> itemIcons;
    std::vector<std::string> value28;
    std::vector<std::string> value29;
    std::vector<int32_t> value30;
    std::vector<int32_t> value31;
    std::vector<int32_t> value32;
    std::vector<int32_t> value33;
    std::vector<int32_t> value34;
    std::vector<int32_t> value35;
    std::vector<int32_t> value36;
    std::vector<int32_t> bonusCounts;
    std::vector<int32_t> bonusTypes;
    std::vector<int32_t> bonusValues;
    std::vector<int32_t> value40;
    std::vector<int32_t> value41;
    std::vector<std::string> partResources5;
    std::vector<std::string> titles;
    std::vector<std::string> value44;
    std::vector<int32_t> weaponSkillOwners;
    std::vector<std::string> weaponSkillNames;
    std::vector<int32_t> weaponSkillTypes;
    std::vector<int32_t> weaponSkillValue1;
    std::vector<int32_t> weaponSkillValue2;
    std::vector<int32_t> weaponSkillValue3;
    bool value51 = false;
    std::vector<int32_t> damageReduction;
    std::vector<int32_t> penetration;
    std::vector<int32_t> critThresholds;
    std::vector<int32_t> reduceBuryChances;
    std::vector<int32_t> rebirthRanks;
    std::vector<int32_t> critKinds;
    std::vector<int32_t> petIds;
    std::vector<std::string> value59;
    std::vector<int32_t> petStyles;
    std::vector<int32_t> petTypes;
    std::vector<int32_t> petAttackChances;
    std::vector<int32_t> petAttackRates;
    std::vector<int32_t> value64;
    std::vector<std::string> petEffects;
    std::vector<std::string> serverNames;
    int32_t selfPlayerId = 0;
    void fields(auto& io) {
        io(roomId, battleType, battleMap, playerCount, playerIds, value6, names, levels, sexes,
           partResources1, partResources2, partResources3, partResources4, attackAnimationKinds,
           camps, hp, energy, angryMax, attack, value20, critRate, defence, bigSkillKinds,
           blastRadius, slotIds, slotCounts, itemIcons, value28, value29, value30, value31, value32,
           value33, value34, value35, value36, bonusCounts, bonusTypes, bonusValues, value40,
           value41, partResources5, titles, value44, weaponSkillOwners, weaponSkillNames,
           weaponSkillTypes, weaponSkillValue1, weaponSkillValue2, weaponSkillValue3, value51,
           damageReduction, penetration, critThresholds, reduceBuryChances, rebirthRanks, critKinds,
           petIds, value59, petStyles, petTypes, petAttackChances, petAttackRates, value64,
           petEffects, serverNames, selfPlayerId);
    }
};

/// RoomMakePairFail 60/20, sent by server.
struct RoomMakePairFail : Message<RoomMakePairFail, Family::Room, 20> {};

/// RoomInvite 60/21, sent by client.
struct RoomInvite : Message<RoomInvite, Family::Room, 21> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// RoomBeInvite 60/22, sent by server.
struct RoomBeInvite : Message<RoomBeInvite, Family::Room, 22> {
    int32_t roomId = 0;
    int32_t battleMode = 0;
    std::string inviterName;
    void fields(auto& io) { io(roomId, battleMode, inviterName); }
};
