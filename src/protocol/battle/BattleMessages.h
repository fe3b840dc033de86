#pragma once
/// Messages of the player-versus-player battle, from loading to the result. Every class reads and
/// writes the same fields.
///
/// Every message but the tips, fail-count and frozen-over ones begins with the battle's `roomId`
/// (the pairing reply's room number). Constructors set `roomId` and the field after it to -1
/// unless a class says otherwise.
///
/// Relays: the server passes an action of one client to the others as the `BATTLE_Other`
/// message of the next sub id (a pass as 70/28, a rebirth position as 70/33). Most relays insert
/// the sending client's id, `senderId`, after `roomId`; the big skill (70/19) is relayed as it
/// is, and the loading percentage, face and fly-item relays (70/42, 70/44, 70/46) keep the
/// layout of the message they relay. The client never reads `senderId`.
///
/// Fields noted "float bits" hold a float's bit pattern; the `...Float` views convert them. All
/// other coordinates are whole pixels.
#include "protocol/Message.h"
#include "protocol/battle/FloatBits.h"

/// Hands the listed fighters to this client's AI.
struct BATTLE_AIControlCommon : Message<BATTLE_AIControlCommon, Family::Battle, 1> {
    int32_t roomId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> aiLevels;
    void fields(auto& io) { io(roomId, count, playerIds, aiLevels); }

    /// The AI level of the `index`-th listed fighter; 0 when `aiLevels` has no entry for it.
    int32_t aiLevelAt(int64_t index) const { return pq::columnAt(aiLevels, index); }
};

/// Starts loading with the client's own fighter.
struct BATTLE_StartLoading : Message<BATTLE_StartLoading, Family::Battle, 3> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// The map's candidate start points, in whole pixels (truncated from the map file).
struct BATTLE_PositionsInMap : Message<BATTLE_PositionsInMap, Family::Battle, 4> {
    int32_t roomId = -1;
    int32_t pointCount = 0;
    std::vector<int32_t> pointXs;
    std::vector<int32_t> pointYs;
    void fields(auto& io) { io(roomId, pointCount, pointXs, pointYs); }
};

/// The fighters' start positions, in whole pixels.
struct BATTLE_PostionsForPlayers : Message<BATTLE_PostionsForPlayers, Family::Battle, 5> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    void fields(auto& io) { io(roomId, value2, count, playerIds, xs, ys); }
};

/// Ends loading; the server answers with `BATTLE_GotoBattle`.
struct BATTLE_FinishLoading : Message<BATTLE_FinishLoading, Family::Battle, 8> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// Starts round 1 with the wind, the first fighter, the critical flag and the shared number
/// lists.
struct BATTLE_GotoBattle : Message<BATTLE_GotoBattle, Family::Battle, 9> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t wind = 0;
    int32_t currentPlayerId = 0;
    /// Non-zero: the fighter whose turn begins has a critical round.
    int32_t critical = 0;
    std::vector<int32_t> randomNumbers1;
    std::vector<int32_t> randomNumbers2;
    void fields(auto& io) {
        io(roomId, value2, wind, currentPlayerId, critical, randomNumbers1, randomNumbers2);
    }
};

/// Decoded but not acted on.
struct BATTLE_StartNewTimer : Message<BATTLE_StartNewTimer, Family::Battle, 10> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    void fields(auto& io) { io(roomId, value2); }
};

/// Ends the turn of `currentPlayerId` (-1 when no current fighter was found for 3 s).
struct BATTLE_EndCurRound : Message<BATTLE_EndCurRound, Family::Battle, 11> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t currentPlayerId = 0;
    void fields(auto& io) { io(roomId, playerId, currentPlayerId); }
};

/// Starts a new round with its wind (clamped to -6..6 by the battle layer), fighter, critical
/// flag, number and shared number lists.
struct BATTLE_CanStartCurRound : Message<BATTLE_CanStartCurRound, Family::Battle, 12> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t wind = 0;
    int32_t currentPlayerId = 0;
    int32_t critical = 0;
    std::vector<int32_t> randomNumbers1;
    int32_t round = 0;
    std::vector<int32_t> randomNumbers2;
    void fields(auto& io) {
        io(roomId, value2, wind, currentPlayerId, critical, randomNumbers1, round, randomNumbers2);
    }
};

/// A fighter's walk: one direction byte (0 or 1) per step and the end position. Relayed as
/// `BATTLE_OtherPlayerMove` with `senderId` inserted.
struct BATTLE_PlayerMove : Message<BATTLE_PlayerMove, Family::Battle, 13>,
                           pq::FloatMoveView<BATTLE_PlayerMove> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t stepCount = 0;
    std::vector<uint8_t> directions;
    int32_t x = 0; // float bits
    int32_t y = 0; // float bits
    void fields(auto& io) { io(roomId, playerId, stepCount, directions, x, y); }
};

/// Another client's `BATTLE_PlayerMove`.
struct BATTLE_OtherPlayerMove : Message<BATTLE_OtherPlayerMove, Family::Battle, 14>,
                                pq::FloatMoveView<BATTLE_OtherPlayerMove> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    int32_t stepCount = 0;
    std::vector<uint8_t> directions;
    int32_t x = 0; // float bits
    int32_t y = 0; // float bits
    void fields(auto& io) { io(roomId, senderId, playerId, stepCount, directions, x, y); }
};

/// The skills or props a fighter uses now. Relayed as `BATTLE_OtherSkillEquip` with `senderId`
/// inserted.
struct BATTLE_SkillEquip : Message<BATTLE_SkillEquip, Family::Battle, 15> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t count = 0;
    std::vector<int32_t> skillIds;
    void fields(auto& io) { io(roomId, playerId, count, skillIds); }
};

/// Another client's `BATTLE_SkillEquip`.
struct BATTLE_OtherSkillEquip : Message<BATTLE_OtherSkillEquip, Family::Battle, 16> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    int32_t count = 0;
    std::vector<int32_t> skillIds;
    void fields(auto& io) { io(roomId, senderId, playerId, count, skillIds); }
};

/// A fighter's new angry value (capped at its maximum by the battle layer).
struct BATTLE_ChangeAngryValue : Message<BATTLE_ChangeAngryValue, Family::Battle, 17> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t angryValue = 0;
    void fields(auto& io) { io(roomId, playerId, angryValue); }
};

/// A fighter uses its big skill. Relayed unchanged as `BATTLE_OtherBigSkill`.
struct BATTLE_BigSkill : Message<BATTLE_BigSkill, Family::Battle, 18> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// Another client's `BATTLE_BigSkill`, without a `senderId`.
struct BATTLE_OtherBigSkill : Message<BATTLE_OtherBigSkill, Family::Battle, 19, BATTLE_BigSkill> {};

/// A shot: launch velocity and point, facing, and every fighter's position at that moment, so
/// that all clients start it from the same placement. Relayed as `BATTLE_OtherShoot` with
/// `senderId` inserted.
struct BATTLE_Shoot : Message<BATTLE_Shoot, Family::Battle, 20>,
                      pq::FloatLaunchView<BATTLE_Shoot>,
                      pq::FloatPlacementView<BATTLE_Shoot> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t velocityX = 0; // float bits
    int32_t velocityY = 0; // float bits
    uint8_t facing = 0;
    int32_t pointX = 0; // float bits
    int32_t pointY = 0; // float bits
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) {
        io(roomId, playerId, velocityX, velocityY, facing, pointX, pointY, count, playerIds,
           curPositionX, curPositionY);
    }
};

/// Another client's `BATTLE_Shoot`.
struct BATTLE_OtherShoot : Message<BATTLE_OtherShoot, Family::Battle, 21>,
                           pq::FloatLaunchView<BATTLE_OtherShoot>,
                           pq::FloatPlacementView<BATTLE_OtherShoot> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    int32_t velocityX = 0; // float bits
    int32_t velocityY = 0; // float bits
    uint8_t facing = 0;
    int32_t pointX = 0; // float bits
    int32_t pointY = 0; // float bits
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) {
        io(roomId, senderId, playerId, velocityX, velocityY, facing, pointX, pointY, count,
           playerIds, curPositionX, curPositionY);
    }
};

/// Damage this client computed for a blast of `playerId`: the hit fighters and their damage.
/// `skillRate` is the active weapon skill's rate times 10000 when that skill is of kind 7, else 0.
struct BATTLE_Hurt : Message<BATTLE_Hurt, Family::Battle, 22> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hurtvalue;
    int32_t skillRate = 0;
    void fields(auto& io) { io(roomId, playerId, count, playerIds, hurtvalue, skillRate); }
};

/// A fly, laid out as a shot with a flag of the fighter (`value6`) after `facing`. Relayed as
/// `BATTLE_OtherFly` with `senderId` inserted.
struct BATTLE_Fly : Message<BATTLE_Fly, Family::Battle, 23>,
                    pq::FloatLaunchView<BATTLE_Fly>,
                    pq::FloatPlacementView<BATTLE_Fly> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t velocityX = 0; // float bits
    int32_t velocityY = 0; // float bits
    uint8_t facing = 0;
    int32_t value6 = 0;
    int32_t pointX = 0; // float bits
    int32_t pointY = 0; // float bits
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) {
        io(roomId, playerId, velocityX, velocityY, facing, value6, pointX, pointY, count, playerIds,
           curPositionX, curPositionY);
    }
};

/// Another client's `BATTLE_Fly`; `value7` is the relayed flag, not read.
struct BATTLE_OtherFly : Message<BATTLE_OtherFly, Family::Battle, 24>,
                         pq::FloatLaunchView<BATTLE_OtherFly>,
                         pq::FloatPlacementView<BATTLE_OtherFly> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    int32_t velocityX = 0; // float bits
    int32_t velocityY = 0; // float bits
    uint8_t facing = 0;
    int32_t value7 = 0;
    int32_t pointX = 0; // float bits
    int32_t pointY = 0; // float bits
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) {
        io(roomId, senderId, playerId, velocityX, velocityY, facing, value7, pointX, pointY, count,
           playerIds, curPositionX, curPositionY);
    }
};

/// A fighter passes its turn. Relayed as `BATTLE_OtherPass` (70/28) with `senderId` inserted.
struct BATTLE_Pass : Message<BATTLE_Pass, Family::Battle, 26> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// The result; the battle state record keeps the last one for the result screens. Per-player
/// columns have `count` entries in the order of `playerIds`, per-card columns `cardCount`.
struct BATTLE_GameOver : Message<BATTLE_GameOver, Family::Battle, 27> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    /// The result row of this player gets a mark.
    int32_t markedPlayerId = 0;
    /// The winning side (`camps` of the pairing reply).
    int32_t winnerCamp = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> percentValues;
    std::vector<int32_t> statValues1;
    std::vector<int32_t> statValues2;
    std::vector<int32_t> statValues3;
    std::vector<int32_t> expGained;
    /// Experience within the level before this battle's gain.
    std::vector<int32_t> exp;
    /// Experience of a full bar.
    std::vector<int32_t> expMax;
    /// Experience of a full bar in the next level.
    std::vector<int32_t> nextExpMax;
    /// The reward card taken, -1 for none.
    std::vector<int32_t> cardChoices;
    int32_t cardCount = 0;
    std::vector<int32_t> value17;
    std::vector<std::string> cardNames;
    /// Icon paths under "gameResources/".
    std::vector<std::string> cardIcons;
    std::vector<int32_t> cardCounts;
    /// Score gained; shown in team-challenge battles.
    std::vector<int32_t> challengeScores;
    void fields(auto& io) {
        io(roomId, value2, markedPlayerId, winnerCamp, count, playerIds, percentValues, statValues1,
           statValues2, statValues3, expGained, exp, expMax, nextExpMax, cardChoices, cardCount,
           value17, cardNames, cardIcons, cardCounts, challengeScores);
    }
};

/// Another client's `BATTLE_Pass`.
struct BATTLE_OtherPass : Message<BATTLE_OtherPass, Family::Battle, 28> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId); }
};

/// New current hit points of the listed fighters.
struct BATTLE_UpdateHP : Message<BATTLE_UpdateHP, Family::Battle, 29> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hps;
    void fields(auto& io) { io(roomId, value2, count, playerIds, hps); }
};

/// The listed fighters die; with `firstKill` in a battle of more than two the camera shows
/// `killerId`.
struct BATTLE_SomeOneDead : Message<BATTLE_SomeOneDead, Family::Battle, 30> {
    int32_t roomId = -1;
    int32_t killerId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    bool firstKill = false;
    void fields(auto& io) { io(roomId, killerId, count, playerIds, firstKill); }
};

/// Returns from the reward screen to the room.
struct BATTLE_BackToRoom : Message<BATTLE_BackToRoom, Family::Battle, 31> {
    int32_t roomId = -1;
    void fields(auto& io) { io(roomId); }
};

/// A fighter dropped out of the battle.
struct BATTLE_PlayerLose : Message<BATTLE_PlayerLose, Family::Battle, 32> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, value2, playerId); }
};

/// Places reborn fighters; the relay of `BATTLE_RebornPosition`, in the same layout.
struct BATTLE_PlayerReborn : Message<BATTLE_PlayerReborn, Family::Battle, 33>,
                             pq::FloatPlacementView<BATTLE_PlayerReborn> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) { io(roomId, playerId, count, playerIds, curPositionX, curPositionY); }
};

/// A fighter (`playerId`) fell out of the map during the turn of `currentPlayerId`.
struct BATTLE_OutOfScene : Message<BATTLE_OutOfScene, Family::Battle, 36> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t currentPlayerId = 0;
    void fields(auto& io) { io(roomId, playerId, currentPlayerId); }
};

/// A reborn fighter's new position in a resurrection battle. Relayed as `BATTLE_PlayerReborn`
/// (70/33) in the same layout.
struct BATTLE_RebornPosition : Message<BATTLE_RebornPosition, Family::Battle, 37>,
                               pq::FloatPlacementView<BATTLE_RebornPosition> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) { io(roomId, playerId, count, playerIds, curPositionX, curPositionY); }
};

/// Decoded but not acted on.
struct BATTLE_UpdateMedal : Message<BATTLE_UpdateMedal, Family::Battle, 38> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t value3 = 0;
    std::vector<int32_t> value4;
    std::vector<int32_t> value5;
    void fields(auto& io) { io(roomId, value2, value3, value4, value5); }
};

/// Leaves a running battle.
struct BATTLE_QuitBattle : Message<BATTLE_QuitBattle, Family::Battle, 39> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// Decoded but not acted on.
struct BATTLE_QuitBattleOk : Message<BATTLE_QuitBattleOk, Family::Battle, 40> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// The loading percentage of one fighter this client builds (`fighterId`). Relayed as
/// `BATTLE_OtherLoadingPercent` in the same layout.
struct BATTLE_LoadingPercent : Message<BATTLE_LoadingPercent, Family::Battle, 41> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t fighterId = 0;
    int32_t percent = 0;
    void fields(auto& io) { io(roomId, playerId, fighterId, percent); }
};

/// Another client's `BATTLE_LoadingPercent`.
struct BATTLE_OtherLoadingPercent : Message<BATTLE_OtherLoadingPercent, Family::Battle, 42> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t fighterId = 0;
    int32_t percent = 0;
    void fields(auto& io) { io(roomId, senderId, fighterId, percent); }
};

/// A fighter shows a face; the client fills `senderId` with its own id. Relayed as
/// `BATTLE_OtherUsingFace` in the same layout.
struct BATTLE_UsingFace : Message<BATTLE_UsingFace, Family::Battle, 43> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    int32_t faceId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId, faceId); }
};

/// Another client's `BATTLE_UsingFace`.
struct BATTLE_OtherUsingFace
    : Message<BATTLE_OtherUsingFace, Family::Battle, 44, BATTLE_UsingFace> {};

/// A fighter uses a fly item; the client fills `senderId` with its own id. Relayed as
/// `BATTLE_OtherUseFly` in the same layout.
struct BATTLE_UseFly : Message<BATTLE_UseFly, Family::Battle, 45> {
    int32_t roomId = -1;
    int32_t senderId = -1;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId); }
};

/// Another client's `BATTLE_UseFly`.
struct BATTLE_OtherUseFly : Message<BATTLE_OtherUseFly, Family::Battle, 46, BATTLE_UseFly> {};

/// Asks for the battle tips.
struct BATTLE_GetTips : Message<BATTLE_GetTips, Family::Battle, 47> {};

/// The tip texts that the tips widget shows in turn.
struct BATTLE_GetTipsOk : Message<BATTLE_GetTipsOk, Family::Battle, 48> {
    std::vector<std::string> tips;
    void fields(auto& io) { io(tips); }
};

/// Never sent.
struct BATTLE_GetTipsVersion : Message<BATTLE_GetTipsVersion, Family::Battle, 49> {};

/// Decoded but not acted on.
struct BATTLE_GetTipsVersionOk : Message<BATTLE_GetTipsVersionOk, Family::Battle, 50> {
    std::string version;
    void fields(auto& io) { io(version); }
};

/// Resets the battle failure count (the shop's reset popup).
struct BATTLE_ResetFailNum : Message<BATTLE_ResetFailNum, Family::Battle, 51> {};

/// Confirms the reset failure count.
struct BATTLE_ResetFailNumOk : Message<BATTLE_ResetFailNumOk, Family::Battle, 52> {};

/// The fighters that this client's fighter froze.
struct BATTLE_BeFrozen : Message<BATTLE_BeFrozen, Family::Battle, 53> {
    int32_t roomId = -1;
    std::vector<int32_t> playerIds;
    void fields(auto& io) { io(roomId, playerIds); }
};

/// The fighters whose freezing ends.
struct BATTLE_FrozenOver : Message<BATTLE_FrozenOver, Family::Battle, 54> {
    std::vector<int32_t> playerIds;
    void fields(auto& io) { io(playerIds); }
};

/// The acting fighter's attributes after a shot (energy truncated from its float value).
struct BATTLE_SendPlayerBattleAttribute
    : Message<BATTLE_SendPlayerBattleAttribute, Family::Battle, 55> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    int32_t hp = 0;
    int32_t energy = 0;
    int32_t angryValue = 0;
    int32_t hpMax = 0;
    int32_t energyMax = 0;
    int32_t angryMax = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t value11 = 0;
    void fields(auto& io) {
        io(roomId, playerId, hp, energy, angryValue, hpMax, energyMax, angryMax, attack, defence,
           value11);
    }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Battle> {
    using type = pq::MessageList<
        BATTLE_AIControlCommon, BATTLE_StartLoading, BATTLE_PositionsInMap,
        BATTLE_PostionsForPlayers, BATTLE_FinishLoading, BATTLE_GotoBattle, BATTLE_StartNewTimer,
        BATTLE_EndCurRound, BATTLE_CanStartCurRound, BATTLE_PlayerMove, BATTLE_OtherPlayerMove,
        BATTLE_SkillEquip, BATTLE_OtherSkillEquip, BATTLE_ChangeAngryValue, BATTLE_BigSkill,
        BATTLE_OtherBigSkill, BATTLE_Shoot, BATTLE_OtherShoot, BATTLE_Hurt, BATTLE_Fly,
        BATTLE_OtherFly, BATTLE_Pass, BATTLE_GameOver, BATTLE_OtherPass, BATTLE_UpdateHP,
        BATTLE_SomeOneDead, BATTLE_BackToRoom, BATTLE_PlayerLose, BATTLE_PlayerReborn,
        BATTLE_OutOfScene, BATTLE_RebornPosition, BATTLE_UpdateMedal, BATTLE_QuitBattle,
        BATTLE_QuitBattleOk, BATTLE_LoadingPercent, BATTLE_OtherLoadingPercent, BATTLE_UsingFace,
        BATTLE_OtherUsingFace, BATTLE_UseFly, BATTLE_OtherUseFly, BATTLE_GetTips, BATTLE_GetTipsOk,
        BATTLE_GetTipsVersion, BATTLE_GetTipsVersionOk, BATTLE_ResetFailNum, BATTLE_ResetFailNumOk,
        BATTLE_BeFrozen, BATTLE_FrozenOver, BATTLE_SendPlayerBattleAttribute>;
};
