#pragma once
/// Messages of boss-map rooms and their hall: the boss maps with their cool-downs and opening
/// rules, a map's information popup, creating a room for a map and difficulty, the hall's room
/// list, entering, searching and leaving rooms, seats, ready states, settings, invitations,
/// paying to skip a cool-down, and the pairing that starts a boss-map battle. As with the
/// player-versus-player rooms, the server answers every change with the whole room
/// (`BossmapRoomEnterRoomOk`).
///
/// In int fields -1, and in `password` the text "-1", mean none or "leave unchanged". Room
/// passwords travel in the room list to every client; the enter request carries none.
#include "protocol/Message.h"
#include "protocol/room/RoomMessages.h"

/// Creates a room for a boss map (an id of `BossmapRoomSendBossmapItems`) and difficulty.
struct BossmapRoomCreateRoom : Message<BossmapRoomCreateRoom, Family::BossmapRoom, 1> {
    int32_t bossmapId = 0;
    std::string password;
    /// 1 normal, 2 difficult, 3 hell.
    int32_t difficulty = 0;
    void fields(auto& io) { io(bossmapId, password, difficulty); }
};

/// Asks for the hall's room list.
struct BossmapRoomGetRoomList : Message<BossmapRoomGetRoomList, Family::BossmapRoom, 3> {};

/// The hall's room list, one column entry per room; the hall keeps a copy of the last one.
struct BossmapRoomGetRoomListOk : Message<BossmapRoomGetRoomListOk, Family::BossmapRoom, 4> {
    int32_t count = 0;
    std::vector<int32_t> roomIds;
    std::vector<std::string> bossmapNames;
    /// 0 waiting, 1 in battle (not entered).
    std::vector<int32_t> states;
    std::vector<int32_t> capacities;
    /// "-1" for a room without password.
    std::vector<std::string> passwords;
    std::vector<int32_t> playerCounts;
    /// Set: not entered.
    std::vector<bool> full;
    std::vector<int32_t> bossmapIds;
    std::vector<int32_t> difficulties;
    void fields(auto& io) {
        io(count, roomIds, bossmapNames, states, capacities, passwords, playerCounts, full,
           bossmapIds, difficulties);
    }
};

/// Enters a room.
struct BossmapRoomEnterRoom : Message<BossmapRoomEnterRoom, Family::BossmapRoom, 5> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// The whole boss-map room, sent again on every change; the account keeps the latest copy. Seat
/// columns have one entry per seat.
struct BossmapRoomEnterRoomOk : Message<BossmapRoomEnterRoomOk, Family::BossmapRoom, 6> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t bossmapId = 0;
    int32_t ownerId = 0;
    int32_t seatCount = 0;
    /// False: the seat is locked.
    std::vector<bool> seatOpen;
    /// 0 or less: the seat is empty.
    std::vector<int32_t> playerIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<bool> ready;
    std::vector<int32_t> sexes;
    /// Four avatar part resources per seat, seat-major.
    std::vector<std::string> equipmentResources;
    std::vector<int32_t> weaponProficiency;
    std::string value14;
    /// Shown with the difficulty in brackets.
    std::string bossmapName;
    std::vector<int32_t> strengthenLevel;
    std::vector<int32_t> vipLevel;
    /// "null" when the seat's player has no wings.
    std::vector<std::string> wingResources;
    std::vector<std::string> titles;
    std::vector<int32_t> qualifyingTier;
    /// Two per seat, as in `RoomEnterRoomOk`.
    std::vector<int32_t> skillIcons;
    std::vector<int32_t> skillValues;
    std::vector<int32_t> rebirthRanks;
    std::vector<bool> doubleExp;
    /// 1 normal, 2 difficult, 3 hell.
    int32_t difficulty = 0;
    /// Per seat: the highest difficulty of this map its player has cleared; negative: skipped.
    std::vector<int32_t> clearedDifficulties;
    std::vector<bool> value27;
    /// The owner may not remove such a player whose VIP level is above the owner's.
    std::vector<bool> vipProtected;
    void receiveFields(auto& io) {
        io(roomId, value2, bossmapId, ownerId, seatCount, seatOpen, playerIds, names, levels, ready,
           sexes, equipmentResources, weaponProficiency, value14, bossmapName, strengthenLevel,
           vipLevel, wingResources, titles, qualifyingTier, skillIcons, skillValues, rebirthRanks,
           doubleExp, difficulty, clearedDifficulties, value27, vipProtected);
    }

    /// The first seat holding the player, or -1.
    int onGetPlayerIndexByID(int32_t playerId) const;
    /// Occupied seats of team 0 (first half of the seats) or 1; -1 for another team.
    int onGetPlayerNumByTeam(int32_t team) const;
    /// Set ready flags among the seats of team 0 or 1; -1 for another team.
    int onGetPlayerReadyNumByTeam(int32_t team) const;
};

/// Leaves the room or removes a player, laid out as `RoomQuitRoom`.
struct BossmapRoomQuitRoom : Message<BossmapRoomQuitRoom, Family::BossmapRoom, 7, RoomQuitRoom> {};

/// Confirms leaving; `kicked` when the owner removed the player.
struct BossmapRoomQuitRoomOk : Message<BossmapRoomQuitRoomOk, Family::BossmapRoom, 8> {
    bool kicked = false;
    void receiveFields(auto& io) { io(kicked); }
};

/// A player entered the room; no screen handles it.
struct BossmapRoomPlayerEnter : Message<BossmapRoomPlayerEnter, Family::BossmapRoom, 9> {
    int32_t value1 = 0;
    std::string value2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<std::string> value6;
    void fields(auto& io) { io(value1, value2, value3, value4, value5, value6); }
};

/// A player left the room; no screen handles it.
struct BossmapRoomPlayerQuit : Message<BossmapRoomPlayerQuit, Family::BossmapRoom, 10> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// Moves the player from the own seat to the touched seat.
struct BossmapRoomUpdateSeat : Message<BossmapRoomUpdateSeat, Family::BossmapRoom, 11> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    int32_t targetSeat = 0;
    void fields(auto& io) { io(roomId, seatIndex, targetSeat); }
};

/// Changes the room's settings (-1 and "-1" leave one unchanged); with everything unchanged it
/// makes the server send the room again.
struct BossmapRoomUpdateRoom : Message<BossmapRoomUpdateRoom, Family::BossmapRoom, 12> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    std::string password;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t difficulty = 0;
    void fields(auto& io) { io(roomId, value2, password, value4, value5, difficulty); }
};

/// Joins any fitting boss-map room.
struct BossmapRoomQuickGame : Message<BossmapRoomQuickGame, Family::BossmapRoom, 13> {};

/// Searches a room by number (the room-number popup).
struct BossmapRoomSelectRoom : Message<BossmapRoomSelectRoom, Family::BossmapRoom, 14> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// The searched room's number and password, for the password popup.
struct BossmapRoomSelectRoomOk : Message<BossmapRoomSelectRoomOk, Family::BossmapRoom, 15> {
    int32_t roomId = 0;
    std::string password;
    void fields(auto& io) { io(roomId, password); }
};

/// Sets the player's ready flag to `ready`.
struct BossmapRoomGameReady : Message<BossmapRoomGameReady, Family::BossmapRoom, 16> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(roomId, seatIndex, ready); }
};

/// A changed ready flag; no screen handles it.
struct BossmapRoomGameReadyOk : Message<BossmapRoomGameReadyOk, Family::BossmapRoom, 17> {
    int32_t value1 = 0;
    bool value2 = false;
    void fields(auto& io) { io(value1, value2); }
};

/// Asks for the maps of the map-choice popup.
struct BossmapRoomGetBossMapList : Message<BossmapRoomGetBossMapList, Family::BossmapRoom, 18> {};

/// The maps of the map-choice popup, one entry per map.
struct BossmapRoomSendBossMapList : Message<BossmapRoomSendBossMapList, Family::BossmapRoom, 19> {
    int32_t count = 0;
    std::vector<int32_t> mapIds;
    std::vector<std::string> mapNames;
    /// The map's text image; its part before the first "." plus "_bg.png" is its icon.
    std::vector<std::string> mapImages;
    /// Files under "gameResources/map/".
    std::vector<std::string> mapFiles;
    std::vector<std::string> value6;
    std::vector<std::string> mapDescriptions;
    std::vector<bool> value8;
    std::vector<int32_t> coldTimes;
    /// False: shown locked.
    std::vector<bool> unlocked;
    std::vector<int32_t> value11;
    void receiveFields(auto& io) {
        io(count, mapIds, mapNames, mapImages, mapFiles, value6, mapDescriptions, value8, coldTimes,
           unlocked, value11);
    }
};

/// The same request and reply under their other names; one type serves both, so an 18/19 object
/// is read through the one field list it was decoded with.
using BossMapGetList = BossmapRoomGetBossMapList;
using BossMapGetListOk = BossmapRoomSendBossMapList;

/// Asks for the information popup of one boss map.
struct BossmapRoomGetRoomInfo : Message<BossmapRoomGetRoomInfo, Family::BossmapRoom, 20> {
    int32_t bossmapId = 0;
    void fields(auto& io) { io(bossmapId); }
};

/// The texts and values of a boss map's information popup.
struct BossmapRoomSendRoomInfo : Message<BossmapRoomSendRoomInfo, Family::BossmapRoom, 21> {
    std::string title;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::vector<std::string> rewardIcons;
    int32_t value5 = 0;
    void receiveFields(auto& io) { io(title, value2, value3, rewardIcons, value5); }
};

/// Invites a friend into the room.
struct BossmapRoomInvite : Message<BossmapRoomInvite, Family::BossmapRoom, 22> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void sendFields(auto& io) { io(roomId, playerId); }
};

/// An invitation pushed to the invited player.
struct BossmapRoomBeInvite : Message<BossmapRoomBeInvite, Family::BossmapRoom, 23> {
    int32_t roomId = 0;
    std::string inviterName;
    void receiveFields(auto& io) { io(roomId, inviterName); }
};

/// Asks the server to start the battle. The server answers first on this pair (decoded with this
/// class, which reads no fields), then with `BossmapRoomMakePairOk` or `BossmapRoomMakePairFail`.
struct BossmapRoomMakePair : Message<BossmapRoomMakePair, Family::BossmapRoom, 24> {
    int32_t roomId = 0;
    void sendFields(auto& io) { io(roomId); }
};

/// The set-up of a boss-map battle, fighters and monsters, copied into the battle state record;
/// the world-boss start reply reuses it. Fighter columns have one entry per fighter (built for
/// indexes below `playerCount`), monster columns one per monster (below `guaiCount`); read them
/// through `pq::columnAt`. The class stores no pair of its own: a sender sets main 18, sub 25.
struct BossmapRoomMakePairOk : UnpairedMessage<BossmapRoomMakePairOk> {
    static constexpr Family kFamily = Family::BossmapRoom;
    /// The battle's id in every later battle message.
    int32_t roomId = 0;
    /// 5: the world-boss battle.
    int32_t battleType = 0;
    /// The monster set: "-1" none, a name containing "BOSS" a boss map, another a monster map.
    std::string bossName;
    /// "gameResources/battle/map/" + name + ".map".
    std::string battleMap;
    /// The goal picture under "gameResources/battle/bossmaptarget/", or "-1" for none.
    std::string map_icon;
    int32_t playerCount = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> value8;
    /// Start positions in whole pixels.
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    /// 0 male figure, anything else female.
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
    /// Hundredths of a percent.
    std::vector<int32_t> critRate;
    std::vector<int32_t> defence;
    std::vector<int32_t> bigSkillKinds;
    std::vector<int32_t> blastRadius;
    /// Eight per fighter, fighter-major: four skill slots, then four prop slots.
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
    /// -1 marks a monster without a battle id.
    std::vector<int32_t> guaiBattleIds;
    /// The monster's kind, distinct from its battle id.
    std::vector<int32_t> guaiIds;
    /// Start positions in whole pixels.
    std::vector<int32_t> guaiXs;
    std::vector<int32_t> guaiYs;
    std::vector<std::string> guaiNames;
    std::vector<int32_t> guaiCamps;
    std::vector<int32_t> value48;
    std::vector<std::string> value49;
    std::vector<std::string> value50;
    std::vector<std::string> value51;
    /// A key and a value that the animation manager splits.
    std::vector<std::string> guaiResources;
    std::vector<int32_t> value53;
    /// 0 leaves the monster out of the battle.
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
    /// Non-zero when the monster has an entry in `guaiSkills`.
    std::vector<int32_t> guaiHasSkills;
    /// Flat: for each monster with skills, in monster order, a count and that many values.
    std::vector<int32_t> guaiSkills;
    int32_t value70 = 0;
    /// Battle ids that the controlling client gives to summoned monsters.
    std::vector<int32_t> guaiBattleIdPool;
    /// Per fighter: how many entries of `bonusTypes` and `bonusValues` are the fighter's.
    std::vector<int32_t> bonusCounts;
    std::vector<int32_t> bonusTypes;
    std::vector<int32_t> bonusValues;
    std::vector<int32_t> value75;
    std::vector<int32_t> value76;
    std::vector<std::string> partResources5;
    std::vector<std::string> value78;
    std::vector<std::string> value79;
    /// Not per fighter: the weapon-skill rows and the player id owning each.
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
    /// Five per monster, monster-major.
    std::vector<int32_t> guaiValues5;
    std::vector<int32_t> petIds;
    std::vector<std::string> value99;
    /// 0 attacking, 1 plane, 2 shooting pet.
    std::vector<int32_t> petStyles;
    std::vector<int32_t> petTypes;
    std::vector<int32_t> petAttackChances;
    std::vector<int32_t> petAttackRates;
    std::vector<int32_t> value104;
    std::vector<std::string> petEffects;
    void receiveFields(auto& io) {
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

/// The battle could not be started.
struct BossmapRoomMakePairFail : Message<BossmapRoomMakePairFail, Family::BossmapRoom, 26> {};

/// Asks for the boss list (only a screen that is never opened sends it).
struct BossmapRoomGetBossList : Message<BossmapRoomGetBossList, Family::BossmapRoom, 27> {};

/// The boss list; no screen in use handles it.
struct BossmapRoomSendBossList : Message<BossmapRoomSendBossList, Family::BossmapRoom, 28> {
    std::vector<int32_t> value1;
    std::vector<std::string> value2;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    std::vector<int32_t> value5;
    void fields(auto& io) { io(value1, value2, value3, value4, value5); }
};

/// Pays diamonds to end a boss map's cool-down.
struct BossmapRoomDoFast : Message<BossmapRoomDoFast, Family::BossmapRoom, 29> {
    int32_t bossmapId = 0;
    void fields(auto& io) { io(bossmapId); }
};

/// Confirms the ended cool-down.
struct BossmapRoomDoFastOk : Message<BossmapRoomDoFastOk, Family::BossmapRoom, 30> {};

/// Asks for the boss maps of the boss-map list.
struct BossmapRoomGetBossmapItems : Message<BossmapRoomGetBossmapItems, Family::BossmapRoom, 31> {};

/// The boss maps of the boss-map list, one entry per map; the list keeps a copy and counts
/// `coldTimes` down itself.
struct BossmapRoomSendBossmapItems : Message<BossmapRoomSendBossmapItems, Family::BossmapRoom, 32> {
    int32_t count = 0;
    std::vector<int32_t> bossmapIds;
    std::vector<std::string> value3;
    /// File names under "gameResources/battle/bossmap_map/".
    std::vector<std::string> images;
    /// Remaining cool-down of each map.
    std::vector<int32_t> coldTimes;
    /// False: the map is refused.
    std::vector<bool> open;
    /// 0 none, 1 normal, 2 difficult.
    std::vector<int32_t> clearedDifficulties;
    /// Diamonds that end the cool-down.
    std::vector<int32_t> refreshPrices;
    /// Four item names per map, map-major.
    std::vector<std::string> rewardIcons;
    /// Non-zero: the double mode mark.
    std::vector<int32_t> doubleModes;
    std::vector<int32_t> requiredLevels;
    void receiveFields(auto& io) {
        io(count, bossmapIds, value3, images, coldTimes, open, clearedDifficulties, refreshPrices,
           rewardIcons, doubleModes, requiredLevels);
    }

    /// Sets the cool-down of the `index`-th map; an index outside the list changes nothing.
    void setColdTimeOfIndex(int64_t index, int32_t value);
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::BossmapRoom> {
    using type = pq::MessageList<
        BossmapRoomCreateRoom, BossmapRoomGetRoomList, BossmapRoomGetRoomListOk,
        BossmapRoomEnterRoom, BossmapRoomEnterRoomOk, BossmapRoomQuitRoom, BossmapRoomQuitRoomOk,
        BossmapRoomPlayerEnter, BossmapRoomPlayerQuit, BossmapRoomUpdateSeat, BossmapRoomUpdateRoom,
        BossmapRoomQuickGame, BossmapRoomSelectRoom, BossmapRoomSelectRoomOk, BossmapRoomGameReady,
        BossmapRoomGameReadyOk, BossmapRoomGetBossMapList, BossmapRoomSendBossMapList,
        BossmapRoomGetRoomInfo, BossmapRoomSendRoomInfo, BossmapRoomInvite, BossmapRoomBeInvite,
        BossmapRoomMakePair, pq::At<BossmapRoomMakePairOk, 25>, BossmapRoomMakePairFail,
        BossmapRoomGetBossList, BossmapRoomSendBossList, BossmapRoomDoFast, BossmapRoomDoFastOk,
        BossmapRoomGetBossmapItems, BossmapRoomSendBossmapItems>;
};
