#pragma once
/// Messages of the player-versus-player battle.
#include "protocol/Message.h"

/// BATTLE_AIControlCommon 70/1, sent by server.
struct BATTLE_AIControlCommon : Message<BATTLE_AIControlCommon, Family::Battle, 1> {
    int32_t roomId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> aiLevels;
    void fields(auto& io) { io(roomId, count, playerIds, aiLevels); }
};

/// BATTLE_StartLoading 70/3, sent by client.
struct BATTLE_StartLoading : Message<BATTLE_StartLoading, Family::Battle, 3> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_PositionsInMap 70/4, sent by client.
struct BATTLE_PositionsInMap : Message<BATTLE_PositionsInMap, Family::Battle, 4> {
    int32_t roomId = 0;
    int32_t pointCount = 0;
    std::vector<int32_t> pointXs;
    std::vector<int32_t> pointYs;
    void fields(auto& io) { io(roomId, pointCount, pointXs, pointYs); }
};

/// BATTLE_PostionsForPlayers 70/5, sent by server.
struct BATTLE_PostionsForPlayers : Message<BATTLE_PostionsForPlayers, Family::Battle, 5> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    void fields(auto& io) { io(roomId, value2, count, playerIds, xs, ys); }
};

/// BATTLE_FinishLoading 70/8, sent by client.
struct BATTLE_FinishLoading : Message<BATTLE_FinishLoading, Family::Battle, 8> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_GotoBattle 70/9, sent by server.
struct BATTLE_GotoBattle : Message<BATTLE_GotoBattle, Family::Battle, 9> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t wind = 0;
    int32_t currentPlayerId = 0;
    int32_t critical = 0;
    std::vector<int32_t> randomNumbers1;
    std::vector<int32_t> randomNumbers2;
    void fields(auto& io) {
        io(roomId, value2, wind, currentPlayerId, critical, randomNumbers1, randomNumbers2);
    }
};

/// BATTLE_StartNewTimer 70/10, sent by server.
struct BATTLE_StartNewTimer : Message<BATTLE_StartNewTimer, Family::Battle, 10> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(roomId, value2); }
};

/// BATTLE_EndCurRound 70/11, sent by client.
struct BATTLE_EndCurRound : Message<BATTLE_EndCurRound, Family::Battle, 11> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t currentPlayerId = 0;
    void fields(auto& io) { io(roomId, playerId, currentPlayerId); }
};

/// BATTLE_CanStartCurRound 70/12, sent by server.
struct BATTLE_CanStartCurRound : Message<BATTLE_CanStartCurRound, Family::Battle, 12> {
    int32_t roomId = 0;
    int32_t value2 = 0;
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

/// BATTLE_PlayerMove 70/13, sent by client.
struct BATTLE_PlayerMove : Message<BATTLE_PlayerMove, Family::Battle, 13> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t stepCount = 0;
    std::vector<uint8_t> directions;
    int32_t x = 0; // float bits
    int32_t y = 0; // float bits
    void fields(auto& io) { io(roomId, playerId, stepCount, directions, x, y); }
};

/// BATTLE_OtherPlayerMove 70/14, sent by server.
struct BATTLE_OtherPlayerMove : Message<BATTLE_OtherPlayerMove, Family::Battle, 14> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    int32_t stepCount = 0;
    std::vector<uint8_t> directions;
    int32_t x = 0; // float bits
    int32_t y = 0; // float bits
    void fields(auto& io) { io(roomId, senderId, playerId, stepCount, directions, x, y); }
};

/// BATTLE_SkillEquip 70/15, sent by client.
struct BATTLE_SkillEquip : Message<BATTLE_SkillEquip, Family::Battle, 15> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t count = 0;
    std::vector<int32_t> skillIds;
    void fields(auto& io) { io(roomId, playerId, count, skillIds); }
};

/// BATTLE_OtherSkillEquip 70/16, sent by server.
struct BATTLE_OtherSkillEquip : Message<BATTLE_OtherSkillEquip, Family::Battle, 16> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    int32_t count = 0;
    std::vector<int32_t> skillIds;
    void fields(auto& io) { io(roomId, senderId, playerId, count, skillIds); }
};

/// BATTLE_ChangeAngryValue 70/17, sent by server.
struct BATTLE_ChangeAngryValue : Message<BATTLE_ChangeAngryValue, Family::Battle, 17> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t angryValue = 0;
    void fields(auto& io) { io(roomId, playerId, angryValue); }
};

/// BATTLE_BigSkill 70/18, sent by client.
struct BATTLE_BigSkill : Message<BATTLE_BigSkill, Family::Battle, 18> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_OtherBigSkill 70/19, sent by server.
struct BATTLE_OtherBigSkill : Message<BATTLE_OtherBigSkill, Family::Battle, 19> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_Shoot 70/20, sent by client.
struct BATTLE_Shoot : Message<BATTLE_Shoot, Family::Battle, 20> {
    int32_t roomId = 0;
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
        io(roomId, playerId, velocityX, velocityY, facing, pointX, pointY, count, playerIds,
           curPositionX, curPositionY);
    }
};

/// BATTLE_OtherShoot 70/21, sent by server.
struct BATTLE_OtherShoot : Message<BATTLE_OtherShoot, Family::Battle, 21> {
    int32_t roomId = 0;
    int32_t senderId = 0;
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

/// BATTLE_Hurt 70/22, sent by client.
struct BATTLE_Hurt : Message<BATTLE_Hurt, Family::Battle, 22> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hurtvalue;
    int32_t skillRate = 0;
    void fields(auto& io) { io(roomId, playerId, count, playerIds, hurtvalue, skillRate); }
};

/// BATTLE_Fly 70/23, sent by client.
struct BATTLE_Fly : Message<BATTLE_Fly, Family::Battle, 23> {
    int32_t roomId = 0;
    int32_t playerId = 0;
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

/// BATTLE_OtherFly 70/24, sent by server.
struct BATTLE_OtherFly : Message<BATTLE_OtherFly, Family::Battle, 24> {
    int32_t roomId = 0;
    int32_t senderId = 0;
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

/// BATTLE_Pass 70/26, sent by client.
struct BATTLE_Pass : Message<BATTLE_Pass, Family::Battle, 26> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_GameOver 70/27, sent by server.
struct BATTLE_GameOver : Message<BATTLE_GameOver, Family::Battle, 27> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t markedPlayerId = 0;
    int32_t winnerCamp = 0;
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
    std::vector<int32_t> cardChoices;
    int32_t cardCount = 0;
    std::vector<int32_t> value17;
    std::vector<std::string> cardNames;
    std::vector<std::string> cardIcons;
    std::vector<int32_t> cardCounts;
    std::vector<int32_t> challengeScores;
    void fields(auto& io) {
        io(roomId, value2, markedPlayerId, winnerCamp, count, playerIds, percentValues, statValues1,
           statValues2, statValues3, expGained, exp, expMax, nextExpMax, cardChoices, cardCount,
           value17, cardNames, cardIcons, cardCounts, challengeScores);
    }
};

/// BATTLE_OtherPass 70/28, sent by server.
struct BATTLE_OtherPass : Message<BATTLE_OtherPass, Family::Battle, 28> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId); }
};

/// BATTLE_UpdateHP 70/29, sent by server.
struct BATTLE_UpdateHP : Message<BATTLE_UpdateHP, Family::Battle, 29> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hps;
    void fields(auto& io) { io(roomId, value2, count, playerIds, hps); }
};

/// BATTLE_SomeOneDead 70/30, sent by server.
struct BATTLE_SomeOneDead : Message<BATTLE_SomeOneDead, Family::Battle, 30> {
    int32_t roomId = 0;
    int32_t killerId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    bool firstKill = false;
    void fields(auto& io) { io(roomId, killerId, count, playerIds, firstKill); }
};

/// BATTLE_BackToRoom 70/31, sent by client.
struct BATTLE_BackToRoom : Message<BATTLE_BackToRoom, Family::Battle, 31> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// BATTLE_PlayerLose 70/32, sent by server.
struct BATTLE_PlayerLose : Message<BATTLE_PlayerLose, Family::Battle, 32> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, value2, playerId); }
};

/// BATTLE_PlayerReborn 70/33, sent by server.
struct BATTLE_PlayerReborn : Message<BATTLE_PlayerReborn, Family::Battle, 33> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) { io(roomId, playerId, count, playerIds, curPositionX, curPositionY); }
};

/// BATTLE_OutOfScene 70/36, sent by client.
struct BATTLE_OutOfScene : Message<BATTLE_OutOfScene, Family::Battle, 36> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t currentPlayerId = 0;
    void fields(auto& io) { io(roomId, playerId, currentPlayerId); }
};

/// BATTLE_RebornPosition 70/37, sent by client.
struct BATTLE_RebornPosition : Message<BATTLE_RebornPosition, Family::Battle, 37> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> curPositionX; // float bits
    std::vector<int32_t> curPositionY; // float bits
    void fields(auto& io) { io(roomId, playerId, count, playerIds, curPositionX, curPositionY); }
};

/// BATTLE_UpdateMedal 70/38, sent by server.
struct BATTLE_UpdateMedal : Message<BATTLE_UpdateMedal, Family::Battle, 38> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::vector<int32_t> value4;
    std::vector<int32_t> value5;
    void fields(auto& io) { io(roomId, value2, value3, value4, value5); }
};

/// BATTLE_QuitBattle 70/39, sent by client.
struct BATTLE_QuitBattle : Message<BATTLE_QuitBattle, Family::Battle, 39> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_QuitBattleOk 70/40, sent by server.
struct BATTLE_QuitBattleOk : Message<BATTLE_QuitBattleOk, Family::Battle, 40> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BATTLE_LoadingPercent 70/41, sent by client.
struct BATTLE_LoadingPercent : Message<BATTLE_LoadingPercent, Family::Battle, 41> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    int32_t fighterId = 0;
    int32_t percent = 0;
    void fields(auto& io) { io(roomId, playerId, fighterId, percent); }
};

/// BATTLE_OtherLoadingPercent 70/42, sent by server.
struct BATTLE_OtherLoadingPercent : Message<BATTLE_OtherLoadingPercent, Family::Battle, 42> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t fighterId = 0;
    int32_t percent = 0;
    void fields(auto& io) { io(roomId, senderId, fighterId, percent); }
};

/// BATTLE_UsingFace 70/43, sent by client.
struct BATTLE_UsingFace : Message<BATTLE_UsingFace, Family::Battle, 43> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    int32_t faceId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId, faceId); }
};

/// BATTLE_OtherUsingFace 70/44, sent by server.
struct BATTLE_OtherUsingFace : Message<BATTLE_OtherUsingFace, Family::Battle, 44> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    int32_t faceId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId, faceId); }
};

/// BATTLE_UseFly 70/45, sent by client.
struct BATTLE_UseFly : Message<BATTLE_UseFly, Family::Battle, 45> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId); }
};

/// BATTLE_OtherUseFly 70/46, sent by server.
struct BATTLE_OtherUseFly : Message<BATTLE_OtherUseFly, Family::Battle, 46> {
    int32_t roomId = 0;
    int32_t senderId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, senderId, playerId); }
};

/// BATTLE_GetTips 70/47, sent by client.
struct BATTLE_GetTips : Message<BATTLE_GetTips, Family::Battle, 47> {};

/// BATTLE_GetTipsOk 70/48, sent by server.
struct BATTLE_GetTipsOk : Message<BATTLE_GetTipsOk, Family::Battle, 48> {
    std::vector<std::string> tips;
    void fields(auto& io) { io(tips); }
};

/// BATTLE_GetTipsVersion 70/49, sent by client.
struct BATTLE_GetTipsVersion : Message<BATTLE_GetTipsVersion, Family::Battle, 49> {};

/// BATTLE_GetTipsVersionOk 70/50, sent by server.
struct BATTLE_GetTipsVersionOk : Message<BATTLE_GetTipsVersionOk, Family::Battle, 50> {
    std::string version;
    void fields(auto& io) { io(version); }
};

/// BATTLE_ResetFailNum 70/51, sent by client.
struct BATTLE_ResetFailNum : Message<BATTLE_ResetFailNum, Family::Battle, 51> {};

/// BATTLE_ResetFailNumOk 70/52, sent by server.
struct BATTLE_ResetFailNumOk : Message<BATTLE_ResetFailNumOk, Family::Battle, 52> {};

/// BATTLE_BeFrozen 70/53, sent by client.
struct BATTLE_BeFrozen : Message<BATTLE_BeFrozen, Family::Battle, 53> {
    int32_t roomId = 0;
    std::vector<int32_t> playerIds;
    void fields(auto& io) { io(roomId, playerIds); }
};

/// BATTLE_FrozenOver 70/54, sent by server.
struct BATTLE_FrozenOver : Message<BATTLE_FrozenOver, Family::Battle, 54> {
    std::vector<int32_t> playerIds;
    void fields(auto& io) { io(playerIds); }
};

/// BATTLE_SendPlayerBattleAttribute 70/55, sent by client.
struct BATTLE_SendPlayerBattleAttribute
    : Message<BATTLE_SendPlayerBattleAttribute, Family::Battle, 55> {
    int32_t roomId = 0;
    int32_t playerId = 0;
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
