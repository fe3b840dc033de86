#pragma once
/// Messages of the boss-map battle (and of the world-boss battle, which uses the same family):
/// the player-versus-player flow of loading, turns, actions and results, with an actor named by
/// `charaType` (0 a player's fighter, 1 a monster) and `charaId` (player id or monster battle
/// id), monster columns beside the player columns, and what monsters need: melee attacks,
/// summoning with battle ids from a pool, transformation, forced moves, treasure boxes and the
/// egg rewards. Monsters act on the one client that controls them and send what a fighter sends.
///
/// Every message but 71/55 to 71/57, 71/64, 71/67 and 71/68 begins with the battle's `roomId`;
/// constructors set it to -1, and the second field too where a class says so.
///
/// Relays: the server passes an action of one client to the others as the `BOSSMAPBATTLE_Other`
/// message of the next sub id (a pass as 71/28) with exactly the fields of the message it relays;
/// those classes derive from the message they relay.
///
/// Fields noted "float bits" hold a float's bit pattern; the `...Float` views convert them. All
/// other coordinates are whole pixels.
#include "protocol/Message.h"
#include "protocol/battle/FloatBits.h"

/// Hands the listed fighters and monsters to this client's AI.
struct BOSSMAPBATTLE_AIControlCommon
    : Message<BOSSMAPBATTLE_AIControlCommon, Family::BossmapBattle, 1> {
    int32_t roomId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> aiLevels;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiAiLevels;
    void fields(auto& io) {
        io(roomId, count, playerIds, aiLevels, guaiCount, guaiBattleIds, guaiAiLevels);
    }

    /// The AI level of the `index`-th listed fighter; 0 when `aiLevels` has no entry for it.
    int32_t aiLevelAt(int64_t index) const { return pq::columnAt(aiLevels, index); }
    /// The AI level of the `index`-th listed monster; 0 when `guaiAiLevels` has no entry for it.
    int32_t guaiAiLevelAt(int64_t index) const { return pq::columnAt(guaiAiLevels, index); }
};

/// Starts loading with the client's own fighter. Second field -1 at construction.
struct BOSSMAPBATTLE_StartLoading : Message<BOSSMAPBATTLE_StartLoading, Family::BossmapBattle, 3> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// The fighters' start positions, in whole pixels. Second field -1 at construction.
struct BOSSMAPBATTLE_PostionsForPlayers
    : Message<BOSSMAPBATTLE_PostionsForPlayers, Family::BossmapBattle, 5> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    void fields(auto& io) { io(roomId, value2, count, playerIds, xs, ys); }
};

/// Ends loading. Second field -1 at construction.
struct BOSSMAPBATTLE_FinishLoading
    : Message<BOSSMAPBATTLE_FinishLoading, Family::BossmapBattle, 8> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// Starts round 1 with the wind, the first actor, the critical flag, the shared number lists and
/// the rounds of the boss map's goal.
struct BOSSMAPBATTLE_GotoBattle : Message<BOSSMAPBATTLE_GotoBattle, Family::BossmapBattle, 9> {
    int32_t roomId = -1;
    int32_t wind = 0;
    int32_t currentCharaType = 0;
    int32_t currentCharaId = 0;
    int32_t critical = 0;
    std::vector<int32_t> randomNumbers1;
    std::vector<int32_t> randomNumbers2;
    /// Drawn beside the goal picture for 1 to 99 only.
    int32_t targetRounds = 0;
    void fields(auto& io) {
        io(roomId, wind, currentCharaType, currentCharaId, critical, randomNumbers1, randomNumbers2,
           targetRounds);
    }
};

/// Decoded but not acted on. Second field -1 at construction.
struct BOSSMAPBATTLE_StartNewTimer
    : Message<BOSSMAPBATTLE_StartNewTimer, Family::BossmapBattle, 10> {
    int32_t roomId = -1;
    int32_t value2 = -1;
    void fields(auto& io) { io(roomId, value2); }
};

/// Ends the turn; sent with the player's own fighter (`charaType` 0).
struct BOSSMAPBATTLE_EndCurRound : Message<BOSSMAPBATTLE_EndCurRound, Family::BossmapBattle, 11> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// Starts a new round (wind clamped to -6..6 by the battle layer); `value9` is kept unread.
struct BOSSMAPBATTLE_CanStartCurRound
    : Message<BOSSMAPBATTLE_CanStartCurRound, Family::BossmapBattle, 12> {
    int32_t roomId = -1;
    int32_t wind = 0;
    int32_t currentCharaType = 0;
    int32_t currentCharaId = 0;
    int32_t critical = 0;
    std::vector<int32_t> randomNumbers1;
    int32_t round = 0;
    std::vector<int32_t> randomNumbers2;
    int32_t value9 = 0;
    void fields(auto& io) {
        io(roomId, wind, currentCharaType, currentCharaId, critical, randomNumbers1, round,
           randomNumbers2, value9);
    }
};

/// An actor's walk: its step count, one direction byte whatever the count, and the point the
/// walk starts from (a monster's hop carries no steps and the point where it lands).
struct BOSSMAPBATTLE_PlayerMove : Message<BOSSMAPBATTLE_PlayerMove, Family::BossmapBattle, 13>,
                                  pq::FloatMoveView<BOSSMAPBATTLE_PlayerMove> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t stepCount = 0;
    std::vector<uint8_t> directions;
    int32_t x = 0; // float bits
    int32_t y = 0; // float bits
    void fields(auto& io) { io(roomId, charaType, charaId, stepCount, directions, x, y); }
};

/// Another client's `BOSSMAPBATTLE_PlayerMove`.
struct BOSSMAPBATTLE_OtherPlayerMove
    : Message<BOSSMAPBATTLE_OtherPlayerMove, Family::BossmapBattle, 14, BOSSMAPBATTLE_PlayerMove> {
};

/// The skills or props an actor uses now.
struct BOSSMAPBATTLE_SkillEquip : Message<BOSSMAPBATTLE_SkillEquip, Family::BossmapBattle, 15> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> skillIds;
    void fields(auto& io) { io(roomId, charaType, charaId, count, skillIds); }
};

/// Another client's `BOSSMAPBATTLE_SkillEquip`.
struct BOSSMAPBATTLE_OtherSkillEquip
    : Message<BOSSMAPBATTLE_OtherSkillEquip, Family::BossmapBattle, 16, BOSSMAPBATTLE_SkillEquip> {
};

/// An actor's new angry value.
struct BOSSMAPBATTLE_ChangeAngryValue
    : Message<BOSSMAPBATTLE_ChangeAngryValue, Family::BossmapBattle, 17> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t angryValue = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, angryValue); }
};

/// An actor uses its big skill. Second field -1 at construction.
struct BOSSMAPBATTLE_BigSkill : Message<BOSSMAPBATTLE_BigSkill, Family::BossmapBattle, 18> {
    int32_t roomId = -1;
    int32_t charaType = -1;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// Another client's `BOSSMAPBATTLE_BigSkill`.
struct BOSSMAPBATTLE_OtherBigSkill
    : Message<BOSSMAPBATTLE_OtherBigSkill, Family::BossmapBattle, 19, BOSSMAPBATTLE_BigSkill> {};

/// A shot: launch velocity and point, facing, and the position of every fighter and monster at
/// that moment.
struct BOSSMAPBATTLE_Shoot : Message<BOSSMAPBATTLE_Shoot, Family::BossmapBattle, 20>,
                             pq::FloatLaunchView<BOSSMAPBATTLE_Shoot>,
                             pq::FloatPlacementView<BOSSMAPBATTLE_Shoot>,
                             pq::FloatGuaiPlacementView<BOSSMAPBATTLE_Shoot> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t velocityX = 0; // float bits
    int32_t velocityY = 0; // float bits
    uint8_t facing = 0;
    int32_t pointX = 0; // float bits
    int32_t pointY = 0; // float bits
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiCurPositionX; // float bits
    std::vector<int32_t> guaiCurPositionY; // float bits
    void fields(auto& io) {
        io(roomId, charaType, charaId, velocityX, velocityY, facing, pointX, pointY, count,
           playerIds, curPositionX, curPositionY, guaiCount, guaiBattleIds, guaiCurPositionX,
           guaiCurPositionY);
    }

    // Each replaces the column of its name with a copy of the list.
    void setPlayerIds(const std::vector<int32_t>& v) { playerIds = v; }
    void setcurPositionX(const std::vector<int32_t>& v) { curPositionX = v; }
    void setcurPositionY(const std::vector<int32_t>& v) { curPositionY = v; }
    void setGuaiBattleIds(const std::vector<int32_t>& v) { guaiBattleIds = v; }
    void setGuaiCurPositionX(const std::vector<int32_t>& v) { guaiCurPositionX = v; }
    void setGuaiCurPositionY(const std::vector<int32_t>& v) { guaiCurPositionY = v; }
};

/// Another client's `BOSSMAPBATTLE_Shoot`.
struct BOSSMAPBATTLE_OtherShoot
    : Message<BOSSMAPBATTLE_OtherShoot, Family::BossmapBattle, 21, BOSSMAPBATTLE_Shoot> {};

/// Damage this client computed for an attack of the actor: hit players in `playerIds` and
/// `hurtvalue`, hit monsters in `guaiBattleIds` and `guaiHurtvalue`. `skillRate` is set only for
/// a player whose active weapon skill is of kind 7 (its rate times 10000), else 0.
struct BOSSMAPBATTLE_Hurt : Message<BOSSMAPBATTLE_Hurt, Family::BossmapBattle, 22> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t playerCount = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hurtvalue;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiHurtvalue;
    int32_t skillRate = 0;
    void fields(auto& io) {
        io(roomId, charaType, charaId, playerCount, playerIds, hurtvalue, guaiCount, guaiBattleIds,
           guaiHurtvalue, skillRate);
    }

    // Each replaces the column of its name with a copy of the list.
    void setPlayerIds(const std::vector<int32_t>& v) { playerIds = v; }
    void setHurtvalue(const std::vector<int32_t>& v) { hurtvalue = v; }
    void setGuaiBattleIds(const std::vector<int32_t>& v) { guaiBattleIds = v; }
    void setGuaiHurtvalue(const std::vector<int32_t>& v) { guaiHurtvalue = v; }
};

/// A fly, laid out as a shot with a flag (`value7`) after `facing`.
struct BOSSMAPBATTLE_Fly : Message<BOSSMAPBATTLE_Fly, Family::BossmapBattle, 23>,
                           pq::FloatLaunchView<BOSSMAPBATTLE_Fly>,
                           pq::FloatPlacementView<BOSSMAPBATTLE_Fly>,
                           pq::FloatGuaiPlacementView<BOSSMAPBATTLE_Fly> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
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
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiCurPositionX; // float bits
    std::vector<int32_t> guaiCurPositionY; // float bits
    void fields(auto& io) {
        io(roomId, charaType, charaId, velocityX, velocityY, facing, value7, pointX, pointY, count,
           playerIds, curPositionX, curPositionY, guaiCount, guaiBattleIds, guaiCurPositionX,
           guaiCurPositionY);
    }
};

/// Another client's `BOSSMAPBATTLE_Fly`.
struct BOSSMAPBATTLE_OtherFly
    : Message<BOSSMAPBATTLE_OtherFly, Family::BossmapBattle, 24, BOSSMAPBATTLE_Fly> {};

/// An actor passes its turn; a monster turn without an actor passes `charaType` 1 and `charaId`
/// -1.
struct BOSSMAPBATTLE_Pass : Message<BOSSMAPBATTLE_Pass, Family::BossmapBattle, 26> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// The result, with the eggs of the egg-reward scene. Unlike the player-versus-player result,
/// `count` is the fourth field. Per-player columns have `count` entries, reward columns
/// `rewardCount`.
struct BOSSMAPBATTLE_GameOver : Message<BOSSMAPBATTLE_GameOver, Family::BossmapBattle, 27> {
    int32_t roomId = -1;
    /// The result row of this player gets a mark.
    int32_t markedPlayerId = 0;
    /// 0: the players won.
    int32_t lost = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> percentValues;
    std::vector<int32_t> statValues1;
    std::vector<int32_t> statValues2;
    std::vector<int32_t> statValues3;
    std::vector<int32_t> expGained;
    std::vector<int32_t> exp;
    std::vector<int32_t> expMax;
    std::vector<int32_t> nextExpMax;
    /// When the first player's entry is 0 the egg rewards are skipped.
    std::vector<int32_t> stars;
    int32_t rewardCount = 0;
    /// The player who receives each reward entry.
    std::vector<int32_t> rewardOwners;
    std::vector<std::string> rewardNames;
    /// Icon paths under "gameResources/".
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> rewardCounts;
    std::vector<int32_t> value20;
    void fields(auto& io) {
        io(roomId, markedPlayerId, lost, count, playerIds, percentValues, statValues1, statValues2,
           statValues3, expGained, exp, expMax, nextExpMax, stars, rewardCount, rewardOwners,
           rewardNames, rewardIcons, rewardCounts, value20);
    }
};

/// Another client's `BOSSMAPBATTLE_Pass`.
struct BOSSMAPBATTLE_OtherPass
    : Message<BOSSMAPBATTLE_OtherPass, Family::BossmapBattle, 28, BOSSMAPBATTLE_Pass> {};

/// New current hit points of the listed fighters and monsters.
struct BOSSMAPBATTLE_UpdateHP : Message<BOSSMAPBATTLE_UpdateHP, Family::BossmapBattle, 29> {
    int32_t roomId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hps;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiHps;
    void fields(auto& io) { io(roomId, count, playerIds, hps, guaiCount, guaiBattleIds, guaiHps); }
};

/// The listed fighters and monsters die.
struct BOSSMAPBATTLE_SomeOneDead : Message<BOSSMAPBATTLE_SomeOneDead, Family::BossmapBattle, 30> {
    int32_t roomId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    void fields(auto& io) { io(roomId, count, playerIds, guaiCount, guaiBattleIds); }
};

/// Returns from the result screen to the kept boss-map room.
struct BOSSMAPBATTLE_BackToRoom : Message<BOSSMAPBATTLE_BackToRoom, Family::BossmapBattle, 31> {
    int32_t roomId = -1;
    void fields(auto& io) { io(roomId); }
};

/// A fighter dropped out of the battle. Second field -1 at construction.
struct BOSSMAPBATTLE_PlayerLose : Message<BOSSMAPBATTLE_PlayerLose, Family::BossmapBattle, 32> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// Places reborn fighters and monsters.
struct BOSSMAPBATTLE_PlayerReborn : Message<BOSSMAPBATTLE_PlayerReborn, Family::BossmapBattle, 33>,
                                    pq::FloatPlacementView<BOSSMAPBATTLE_PlayerReborn>,
                                    pq::FloatGuaiPlacementView<BOSSMAPBATTLE_PlayerReborn> {
    int32_t roomId = -1;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiCurPositionX; // float bits
    std::vector<int32_t> guaiCurPositionY; // float bits
    void fields(auto& io) {
        io(roomId, count, playerIds, curPositionX, curPositionY, guaiCount, guaiBattleIds,
           guaiCurPositionX, guaiCurPositionY);
    }
};

/// The actor `charaType`/`charaId` fell out of the map during the turn of the current actor
/// (named first, the opposite order of the player-versus-player message).
struct BOSSMAPBATTLE_OutOfScene : Message<BOSSMAPBATTLE_OutOfScene, Family::BossmapBattle, 36> {
    int32_t roomId = -1;
    int32_t currentCharaType = 0;
    int32_t currentCharaId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, currentCharaType, currentCharaId, charaType, charaId); }
};

/// New positions of reborn actors, laid out as `BOSSMAPBATTLE_PlayerReborn`.
struct BOSSMAPBATTLE_RebornPosition
    : Message<BOSSMAPBATTLE_RebornPosition, Family::BossmapBattle, 37, BOSSMAPBATTLE_PlayerReborn> {
};

/// Decoded but not acted on.
struct BOSSMAPBATTLE_UpdateMedal : Message<BOSSMAPBATTLE_UpdateMedal, Family::BossmapBattle, 38> {
    int32_t roomId = -1;
    int32_t value2 = 0;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    void fields(auto& io) { io(roomId, value2, value3, value4); }
};

/// Leaves a running battle.
struct BOSSMAPBATTLE_QuitBattle : Message<BOSSMAPBATTLE_QuitBattle, Family::BossmapBattle, 39> {
    int32_t roomId = -1;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// Decoded but not acted on. Second field -1 at construction.
struct BOSSMAPBATTLE_QuitBattleOk : Message<BOSSMAPBATTLE_QuitBattleOk, Family::BossmapBattle, 40> {
    int32_t roomId = -1;
    int32_t playerId = -1;
    void fields(auto& io) { io(roomId, playerId); }
};

/// The loading percentage of one actor.
struct BOSSMAPBATTLE_LoadingPercent
    : Message<BOSSMAPBATTLE_LoadingPercent, Family::BossmapBattle, 41> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t percent = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, percent); }
};

/// Another client's `BOSSMAPBATTLE_LoadingPercent`.
struct BOSSMAPBATTLE_OtherLoadingPercent
    : Message<BOSSMAPBATTLE_OtherLoadingPercent, Family::BossmapBattle, 42,
              BOSSMAPBATTLE_LoadingPercent> {};

/// An actor shows a face; sent with `charaType` 1, and receivers look only at `charaId`.
struct BOSSMAPBATTLE_UsingFace : Message<BOSSMAPBATTLE_UsingFace, Family::BossmapBattle, 43> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t faceId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, faceId); }
};

/// Another client's `BOSSMAPBATTLE_UsingFace`.
struct BOSSMAPBATTLE_OtherUsingFace
    : Message<BOSSMAPBATTLE_OtherUsingFace, Family::BossmapBattle, 44, BOSSMAPBATTLE_UsingFace> {};

/// An actor uses a fly item.
struct BOSSMAPBATTLE_UseFly : Message<BOSSMAPBATTLE_UseFly, Family::BossmapBattle, 45> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// Another client's `BOSSMAPBATTLE_UseFly`.
struct BOSSMAPBATTLE_OtherUseFly
    : Message<BOSSMAPBATTLE_OtherUseFly, Family::BossmapBattle, 46, BOSSMAPBATTLE_UseFly> {};

/// A monster's melee attack or movement decision; `attackKind` is its AI's decision code.
struct BOSSMAPBATTLE_NearAttack : Message<BOSSMAPBATTLE_NearAttack, Family::BossmapBattle, 47> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t attackKind = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, attackKind); }
};

/// Another client's `BOSSMAPBATTLE_NearAttack`.
struct BOSSMAPBATTLE_OtherNearAttack
    : Message<BOSSMAPBATTLE_OtherNearAttack, Family::BossmapBattle, 48, BOSSMAPBATTLE_NearAttack> {
};

/// Summons monsters: the summoner, and the new monsters' battle ids (taken from the pool), kinds
/// and positions. Some summoning bosses send the positions as whole pixels and another as float
/// bits; the columns hold whichever the boss sent, and the `...Float` views read the second kind.
struct BOSSMAPBATTLE_BuildGuai : Message<BOSSMAPBATTLE_BuildGuai, Family::BossmapBattle, 49>,
                                 pq::FloatGuaiPlacementView<BOSSMAPBATTLE_BuildGuai> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiKinds;
    std::vector<int32_t> guaiCurPositionX; // pixels or float bits, by boss
    std::vector<int32_t> guaiCurPositionY; // pixels or float bits, by boss
    void fields(auto& io) {
        io(roomId, charaType, charaId, count, guaiBattleIds, guaiKinds, guaiCurPositionX,
           guaiCurPositionY);
    }
};

/// Another client's `BOSSMAPBATTLE_BuildGuai`; the summoning client also replays its own locally.
struct BOSSMAPBATTLE_OtherBuildGuai
    : Message<BOSSMAPBATTLE_OtherBuildGuai, Family::BossmapBattle, 50, BOSSMAPBATTLE_BuildGuai> {};

/// Asks for as many fresh monster battle ids as a summoning used.
struct BOSSMAPBATTLE_RequestGuaiBattleId
    : Message<BOSSMAPBATTLE_RequestGuaiBattleId, Family::BossmapBattle, 51> {
    int32_t roomId = -1;
    int32_t count = 0;
    void fields(auto& io) { io(roomId, count); }
};

/// Fresh monster battle ids that refill the pool.
struct BOSSMAPBATTLE_RequestGuaiBattleIdOk
    : Message<BOSSMAPBATTLE_RequestGuaiBattleIdOk, Family::BossmapBattle, 52> {
    int32_t roomId = -1;
    int32_t count = 0;
    std::vector<int32_t> guaiBattleIds;
    void fields(auto& io) { io(roomId, count, guaiBattleIds); }
};

/// A transforming boss (battle id `charaId`, monster id `guaiId`) takes the form `transformId`.
struct BOSSMAPBATTLE_BossChange : Message<BOSSMAPBATTLE_BossChange, Family::BossmapBattle, 53> {
    int32_t roomId = -1;
    int32_t charaId = 0;
    int32_t guaiId = 0;
    int32_t transformId = 0;
    void fields(auto& io) { io(roomId, charaId, guaiId, transformId); }
};

/// Another client's `BOSSMAPBATTLE_BossChange`.
struct BOSSMAPBATTLE_OtherChange
    : Message<BOSSMAPBATTLE_OtherChange, Family::BossmapBattle, 54, BOSSMAPBATTLE_BossChange> {};

/// The player smashes an egg of the egg-reward scene.
struct BOSSMAPBATTLE_Reward : Message<BOSSMAPBATTLE_Reward, Family::BossmapBattle, 55> {};

/// Opens the chosen egg with the player's next reward.
struct BOSSMAPBATTLE_RewardOk : Message<BOSSMAPBATTLE_RewardOk, Family::BossmapBattle, 56> {};

/// Opens an unopened egg with the next reward of another player.
struct BOSSMAPBATTLE_OtherRewardOk
    : Message<BOSSMAPBATTLE_OtherRewardOk, Family::BossmapBattle, 57> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// Moves the listed fighters and monsters by force (the tornado after it hits).
struct BOSSMAPBATTLE_ChangePosition
    : Message<BOSSMAPBATTLE_ChangePosition, Family::BossmapBattle, 59>,
      pq::FloatPlacementView<BOSSMAPBATTLE_ChangePosition>,
      pq::FloatGuaiPlacementView<BOSSMAPBATTLE_ChangePosition> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiCurPositionX; // float bits
    std::vector<int32_t> guaiCurPositionY; // float bits
    void fields(auto& io) {
        io(roomId, charaType, charaId, count, playerIds, curPositionX, curPositionY, guaiCount,
           guaiBattleIds, guaiCurPositionX, guaiCurPositionY);
    }
};

/// Another client's `BOSSMAPBATTLE_ChangePosition`; the client only reads it.
struct BOSSMAPBATTLE_OtherChangePosition
    : Message<BOSSMAPBATTLE_OtherChangePosition, Family::BossmapBattle, 60,
              BOSSMAPBATTLE_ChangePosition> {
    void sendFields(auto&) {}
};

/// Monsters that the sender's boss removes. The client only writes it: a received one decodes
/// to no fields.
struct BOSSMAPBATTLE_KillGuai : Message<BOSSMAPBATTLE_KillGuai, Family::BossmapBattle, 61> {
    int32_t roomId = -1;
    std::vector<int32_t> guaiBattleIds;
    void sendFields(auto& io) { io(roomId, guaiBattleIds); }
};

/// The acting fighter's attributes after a shot. Second field -1 at construction.
struct BOSSMAPBATTLE_SendPlayerBattleAttribute
    : Message<BOSSMAPBATTLE_SendPlayerBattleAttribute, Family::BossmapBattle, 62> {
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

/// Asks for the treasure table when a battle layer starts.
struct BOSSMAPBATTLE_GetTreasureInfo
    : Message<BOSSMAPBATTLE_GetTreasureInfo, Family::BossmapBattle, 63> {
    int32_t roomId = -1;
    void sendFields(auto& io) { io(roomId); }
};

/// The treasure table, one row per treasure kind from `treasureIds` to `weights`, and the
/// candidate box positions.
struct BOSSMAPBATTLE_GetTreasureInfoOk
    : Message<BOSSMAPBATTLE_GetTreasureInfoOk, Family::BossmapBattle, 64> {
    int32_t value1 = 0;
    std::vector<int32_t> treasureIds;
    std::vector<int32_t> codes1;
    std::vector<int32_t> codes2;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> values1;
    std::vector<int32_t> values2;
    std::vector<int32_t> values3;
    /// Drawing weight of each kind.
    std::vector<int32_t> weights;
    std::vector<int32_t> positionXs;
    std::vector<int32_t> positionYs;
    void receiveFields(auto& io) {
        io(value1, treasureIds, codes1, codes2, names, icons, values1, values2, values3, weights,
           positionXs, positionYs);
    }
};

/// A fighter touched treasure boxes.
struct BOSSMAPBATTLE_TreasureContact
    : Message<BOSSMAPBATTLE_TreasureContact, Family::BossmapBattle, 65> {
    int32_t roomId = -1;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> treasureIds;
    void sendFields(auto& io) { io(roomId, charaType, charaId, count, treasureIds); }
};

/// Another client's `BOSSMAPBATTLE_TreasureContact`; the client only reads it.
struct BOSSMAPBATTLE_OtherTreasureContact
    : Message<BOSSMAPBATTLE_OtherTreasureContact, Family::BossmapBattle, 66,
              BOSSMAPBATTLE_TreasureContact> {
    void receiveFields(auto& io) { io(roomId, charaType, charaId, count, treasureIds); }
    void sendFields(auto&) {}
};

/// Never sent.
struct BOSSMAPBATTLE_RequestSynchroClients
    : Message<BOSSMAPBATTLE_RequestSynchroClients, Family::BossmapBattle, 67> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::vector<int32_t> value5;
    void sendFields(auto& io) { io(value1, value2, value3, value4, value5); }
};

/// Listened for by the battle layers but not acted on.
struct BOSSMAPBATTLE_SenSynchroClients
    : Message<BOSSMAPBATTLE_SenSynchroClients, Family::BossmapBattle, 68> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::vector<int32_t> value5;
    void receiveFields(auto& io) { io(value1, value2, value3, value4, value5); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::BossmapBattle> {
    using type = pq::MessageList<
        BOSSMAPBATTLE_AIControlCommon, BOSSMAPBATTLE_StartLoading, BOSSMAPBATTLE_PostionsForPlayers,
        BOSSMAPBATTLE_FinishLoading, BOSSMAPBATTLE_GotoBattle, BOSSMAPBATTLE_StartNewTimer,
        BOSSMAPBATTLE_EndCurRound, BOSSMAPBATTLE_CanStartCurRound, BOSSMAPBATTLE_PlayerMove,
        BOSSMAPBATTLE_OtherPlayerMove, BOSSMAPBATTLE_SkillEquip, BOSSMAPBATTLE_OtherSkillEquip,
        BOSSMAPBATTLE_ChangeAngryValue, BOSSMAPBATTLE_BigSkill, BOSSMAPBATTLE_OtherBigSkill,
        BOSSMAPBATTLE_Shoot, BOSSMAPBATTLE_OtherShoot, BOSSMAPBATTLE_Hurt, BOSSMAPBATTLE_Fly,
        BOSSMAPBATTLE_OtherFly, BOSSMAPBATTLE_Pass, BOSSMAPBATTLE_GameOver, BOSSMAPBATTLE_OtherPass,
        BOSSMAPBATTLE_UpdateHP, BOSSMAPBATTLE_SomeOneDead, BOSSMAPBATTLE_BackToRoom,
        BOSSMAPBATTLE_PlayerLose, BOSSMAPBATTLE_PlayerReborn, BOSSMAPBATTLE_OutOfScene,
        BOSSMAPBATTLE_RebornPosition, BOSSMAPBATTLE_UpdateMedal, BOSSMAPBATTLE_QuitBattle,
        BOSSMAPBATTLE_QuitBattleOk, BOSSMAPBATTLE_LoadingPercent, BOSSMAPBATTLE_OtherLoadingPercent,
        BOSSMAPBATTLE_UsingFace, BOSSMAPBATTLE_OtherUsingFace, BOSSMAPBATTLE_UseFly,
        BOSSMAPBATTLE_OtherUseFly, BOSSMAPBATTLE_NearAttack, BOSSMAPBATTLE_OtherNearAttack,
        BOSSMAPBATTLE_BuildGuai, BOSSMAPBATTLE_OtherBuildGuai, BOSSMAPBATTLE_RequestGuaiBattleId,
        BOSSMAPBATTLE_RequestGuaiBattleIdOk, BOSSMAPBATTLE_BossChange, BOSSMAPBATTLE_OtherChange,
        BOSSMAPBATTLE_Reward, BOSSMAPBATTLE_RewardOk, BOSSMAPBATTLE_OtherRewardOk,
        BOSSMAPBATTLE_ChangePosition, BOSSMAPBATTLE_OtherChangePosition, BOSSMAPBATTLE_KillGuai,
        BOSSMAPBATTLE_SendPlayerBattleAttribute, BOSSMAPBATTLE_GetTreasureInfoOk,
        BOSSMAPBATTLE_OtherTreasureContact, BOSSMAPBATTLE_SenSynchroClients>;
};
