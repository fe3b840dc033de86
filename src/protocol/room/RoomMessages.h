#pragma once
/// Messages of player-versus-player rooms: the room list, creating, searching, entering and
/// leaving rooms, seats, ready states, settings, invitations and the pairing that turns a full
/// room into a battle. The server answers every change with the whole room (`RoomEnterRoomOk`),
/// so the client keeps no room state beyond the latest copy.
///
/// In int fields -1, and in `password` the text "-1", mean none or "leave unchanged". Room
/// passwords travel in the room list to every client; the enter request carries none.
#include "protocol/Message.h"

/// Creates a room with the create-room popup's settings.
struct RoomCreateRoom : Message<RoomCreateRoom, Family::Room, 1> {
    std::string roomName;
    int32_t battleMode = 0;
    int32_t playerNumMode = 0;
    std::string password;
    int32_t startMode = 0;
    /// 1 only for a one-team room of battle mode 1 or 2 in a hall that offers the inner mode.
    int32_t innerMode = 0;
    void fields(auto& io) {
        io(roomName, battleMode, playerNumMode, password, startMode, innerMode);
    }
};

/// Acknowledges a created room; no screen reads it.
struct RoomCreateRoomOk : Message<RoomCreateRoomOk, Family::Room, 2> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// Asks for the room list.
struct RoomGetRoomList : Message<RoomGetRoomList, Family::Room, 3> {};

/// The room list, one column entry per room; the capacity shown is `playerNumModes` times
/// `startModes`.
struct RoomGetRoomListOk : Message<RoomGetRoomListOk, Family::Room, 4> {
    int32_t count = 0;
    std::vector<int32_t> roomIds;
    std::vector<std::string> roomNames;
    /// Non-zero while the room is in battle.
    std::vector<int32_t> battleStates;
    std::vector<int32_t> battleModes;
    std::vector<int32_t> playerNumModes;
    /// "-1" for a room without password, entered without asking for one.
    std::vector<std::string> passwords;
    std::vector<int32_t> playerCounts;
    std::vector<int32_t> startModes;
    std::vector<bool> value10;
    void fields(auto& io) {
        io(count, roomIds, roomNames, battleStates, battleModes, playerNumModes, passwords,
           playerCounts, startModes, value10);
    }
};

/// Enters a room; the server may answer on this pair before it sends the room.
struct RoomEnterRoom : Message<RoomEnterRoom, Family::Room, 5> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// The whole room, sent again on every change; the account keeps the latest copy. Seat columns
/// have one entry per seat, seat 0 first; the first half of the seats is team 0.
struct RoomEnterRoomOk : Message<RoomEnterRoomOk, Family::Room, 6> {
    int32_t roomId = 0;
    /// 1 competitive, 2 resurrection, 3 mixed (ready states counted over all seats), 5 community
    /// war.
    int32_t battleMode = 0;
    /// 1, 2 or 3: the channel badge.
    int32_t channel = 0;
    /// Players per team.
    int32_t playerNumMode = 0;
    int32_t mapId = 0;
    int32_t ownerId = 0;
    /// Teams in the room: 1 (the server finds the opponents when pairing) or 2.
    int32_t startMode = 0;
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
    /// Hundredths of a percent.
    std::vector<int32_t> weaponProficiency;
    std::vector<int32_t> strengthenLevel;
    std::vector<int32_t> vipLevel;
    /// "null" when the seat's player has no wings.
    std::vector<std::string> wingResources;
    std::vector<std::string> titles;
    std::vector<int32_t> qualifyingTier;
    /// Two per seat; the avatar shows the second icon when its `skillValues` entry is larger.
    std::vector<int32_t> skillIcons;
    std::vector<int32_t> skillValues;
    std::vector<int32_t> rebirthRanks;
    std::vector<bool> doubleExp;
    std::vector<bool> value26;
    /// 1: pairing across servers.
    int32_t serverMode = 0;
    /// The owner may not remove such a player whose VIP level is above the owner's.
    std::vector<bool> vipProtected;
    void receiveFields(auto& io) {
        io(roomId, battleMode, channel, playerNumMode, mapId, ownerId, startMode, seatCount,
           seatOpen, playerIds, names, levels, ready, sexes, equipmentResources, weaponProficiency,
           strengthenLevel, vipLevel, wingResources, titles, qualifyingTier, skillIcons,
           skillValues, rebirthRanks, doubleExp, value26, serverMode, vipProtected);
    }

    /// The first seat holding the player, or -1.
    int onGetPlayerIndexByID(int32_t playerId) const;
    /// Occupied seats of team 0 or 1; -1 for another team.
    int onGetPlayerNumByTeam(int32_t team) const;
    /// Set ready flags among the seats of team 0 or 1; -1 for another team.
    int onGetPlayerReadyNumByTeam(int32_t team) const;
    /// Whether the team's occupied seats and set ready flags are as many.
    bool onGetAllReadyByTeam(int32_t team) const;
    /// Whether, over all seats, the set ready flags are as many as the occupied seats, with at
    /// least two seats occupied.
    bool onGetAllReadyInMixMode() const;
};

/// Leaves the room, or, sent by the owner with another player's seat, removes that player.
struct RoomQuitRoom : Message<RoomQuitRoom, Family::Room, 7> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    void fields(auto& io) { io(roomId, seatIndex); }
};

/// Confirms leaving; `kicked` when the owner removed the player.
struct RoomQuitRoomOk : Message<RoomQuitRoomOk, Family::Room, 8> {
    bool kicked = false;
    void receiveFields(auto& io) { io(kicked); }
};

/// A player entered the room; no screen handles it (the room changes with `RoomEnterRoomOk`).
struct RoomPlayerEnter : Message<RoomPlayerEnter, Family::Room, 9> {
    int32_t value1 = 0;
    std::string value2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<std::string> value6;
    void receiveFields(auto& io) { io(value1, value2, value3, value4, value5, value6); }
};

/// A player left the room; no screen handles it.
struct RoomPlayerQuit : Message<RoomPlayerQuit, Family::Room, 10> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// Moves the player from the own seat to the touched seat.
struct RoomUpdateSeat : Message<RoomUpdateSeat, Family::Room, 11> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    int32_t targetSeat = 0;
    void fields(auto& io) { io(roomId, seatIndex, targetSeat); }
};

/// Changes the room's settings (-1 and "-1" leave one unchanged); with everything unchanged it
/// makes the server send the room again.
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

/// Joins any fitting room; the filters come from settings that stay at -1.
struct RoomQuickGame : Message<RoomQuickGame, Family::Room, 13> {
    int32_t filter1 = 0;
    int32_t filter2 = 0;
    int32_t filter3 = 0;
    void sendFields(auto& io) { io(filter1, filter2, filter3); }
};

/// Searches a room by number; a search sends no password, so it always carries "-1".
struct RoomSelectRoom : Message<RoomSelectRoom, Family::Room, 14> {
    int32_t roomId = 0;
    std::string password = "-1";
    void sendFields(auto& io) { io(roomId, password); }
};

/// The searched room's number and password.
struct RoomSelectRoomOk : Message<RoomSelectRoomOk, Family::Room, 15> {
    int32_t roomId = 0;
    std::string password = "-1";
    void receiveFields(auto& io) { io(roomId, password); }
};

/// Sets the player's ready flag to `ready`.
struct RoomGameReady : Message<RoomGameReady, Family::Room, 16> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(roomId, seatIndex, ready); }
};

/// A changed ready flag; no screen handles it.
struct RoomGameReadyOk : Message<RoomGameReadyOk, Family::Room, 17> {
    int32_t roomId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(roomId, seatIndex, ready); }
};

/// Asks the server to pair the room. The server answers first on this pair (pairing has begun;
/// decoded with this class), then with `RoomMakePairOk` or `RoomMakePairFail`.
struct RoomMakePair : Message<RoomMakePair, Family::Room, 18> {
    int32_t roomId = 0;
    /// 1: pairing across servers.
    int32_t serverMode = 0;
    void fields(auto& io) { io(roomId, serverMode); }
};

/// The set-up of a paired player-versus-player battle, copied into the battle state record.
/// Per-fighter columns have one entry per fighter in seat order; fighters are built for indexes
/// below `playerCount`, reading the columns through `pq::columnAt`.
struct RoomMakePairOk : Message<RoomMakePairOk, Family::Room, 19> {
    /// The battle's id in every later battle message.
    int32_t roomId = 0;
    int32_t battleType = 0;
    /// "gameResources/battle/map/" + name + ".map".
    std::string battleMap;
    int32_t playerCount = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> value6;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    /// 0 male figure, anything else female.
    std::vector<int32_t> sexes;
    std::vector<std::string> partResources1;
    std::vector<std::string> partResources2;
    std::vector<std::string> partResources3;
    std::vector<std::string> partResources4;
    /// Non-zero: the "-s" attack animations; 0: the "-t" ones.
    std::vector<int32_t> attackAnimationKinds;
    /// Side, 0 or 1.
    std::vector<int32_t> camps;
    std::vector<int32_t> hp;
    std::vector<int32_t> energy;
    std::vector<int32_t> angryMax;
    std::vector<int32_t> attack;
    std::vector<int32_t> value20;
    /// Hundredths of a percent.
    std::vector<int32_t> critRate;
    std::vector<int32_t> defence;
    std::vector<int32_t> bigSkillKinds;
    std::vector<int32_t> blastRadius;
    /// Eight per fighter, fighter-major: four skill slots, then four prop slots.
    std::vector<int32_t> slotIds;
    std::vector<int32_t> slotCounts;
    /// Not per fighter: icons shown on the loading screen in battle type 4.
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
    /// Per fighter: how many entries of `bonusTypes` and `bonusValues` are the fighter's (the
    /// entries of all fighters follow each other in seat order).
    std::vector<int32_t> bonusCounts;
    std::vector<int32_t> bonusTypes;
    std::vector<int32_t> bonusValues;
    std::vector<int32_t> value40;
    std::vector<int32_t> value41;
    std::vector<std::string> partResources5;
    std::vector<std::string> titles;
    std::vector<std::string> value44;
    /// Not per fighter: the weapon-skill rows and the player id owning each.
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
    /// 1 or more: the fighter has that pet.
    std::vector<int32_t> petIds;
    std::vector<std::string> value59;
    /// 0 attacking, 1 plane, 2 shooting pet.
    std::vector<int32_t> petStyles;
    std::vector<int32_t> petTypes;
    std::vector<int32_t> petAttackChances;
    std::vector<int32_t> petAttackRates;
    std::vector<int32_t> value64;
    std::vector<std::string> petEffects;
    std::vector<std::string> serverNames;
    /// The id under which the receiving player is listed in `playerIds`.
    int32_t selfPlayerId = 0;
    void receiveFields(auto& io) {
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

/// The room could not be paired.
struct RoomMakePairFail : Message<RoomMakePairFail, Family::Room, 20> {};

/// Invites a friend into the room.
struct RoomInvite : Message<RoomInvite, Family::Room, 21> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void sendFields(auto& io) { io(roomId, playerId); }
};

/// An invitation pushed to the invited player.
struct RoomBeInvite : Message<RoomBeInvite, Family::Room, 22> {
    int32_t roomId = 0;
    int32_t battleMode = 0;
    std::string inviterName;
    void receiveFields(auto& io) { io(roomId, battleMode, inviterName); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Room> {
    using type = pq::MessageList<RoomCreateRoom, RoomCreateRoomOk, RoomGetRoomList,
                                 RoomGetRoomListOk, RoomEnterRoom, RoomEnterRoomOk, RoomQuitRoom,
                                 RoomQuitRoomOk, RoomPlayerEnter, RoomPlayerQuit, RoomUpdateSeat,
                                 RoomUpdateRoom, RoomQuickGame, RoomSelectRoom, RoomSelectRoomOk,
                                 RoomGameReady, RoomGameReadyOk, RoomMakePair, RoomMakePairOk,
                                 RoomMakePairFail, RoomInvite, RoomBeInvite>;
};
