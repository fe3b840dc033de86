#pragma once
/// Messages of the boss-map battle.
#include "protocol/Message.h"

/// BOSSMAPBATTLE_AIControlCommon 71/1, sent by server.
struct BOSSMAPBATTLE_AIControlCommon
    : Message<BOSSMAPBATTLE_AIControlCommon, Family::BossmapBattle, 1> {
    int32_t roomId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> aiLevels;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiAiLevels;
    void fields(auto& io) {
        io(roomId, count, playerIds, aiLevels, guaiCount, guaiBattleIds, guaiAiLevels);
    }
};

/// BOSSMAPBATTLE_StartLoading 71/3, sent by client.
struct BOSSMAPBATTLE_StartLoading : Message<BOSSMAPBATTLE_StartLoading, Family::BossmapBattle, 3> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BOSSMAPBATTLE_PostionsForPlayers 71/5, sent by server.
struct BOSSMAPBATTLE_PostionsForPlayers
    : Message<BOSSMAPBATTLE_PostionsForPlayers, Family::BossmapBattle, 5> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    void fields(auto& io) { io(roomId, value2, count, playerIds, xs, ys); }
};

/// BOSSMAPBATTLE_FinishLoading 71/8, sent by client.
struct BOSSMAPBATTLE_FinishLoading
    : Message<BOSSMAPBATTLE_FinishLoading, Family::BossmapBattle, 8> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BOSSMAPBATTLE_GotoBattle 71/9, sent by server.
struct BOSSMAPBATTLE_GotoBattle : Message<BOSSMAPBATTLE_GotoBattle, Family::BossmapBattle, 9> {
    int32_t roomId = 0;
    int32_t wind = 0;
    int32_t currentCharaType = 0;
    int32_t currentCharaId = 0;
    int32_t critical = 0;
    std::vector<int32_t> randomNumbers1;
    std::vector<int32_t> randomNumbers2;
    int32_t targetRounds = 0;
    void fields(auto& io) {
        io(roomId, wind, currentCharaType, currentCharaId, critical, randomNumbers1, randomNumbers2,
           targetRounds);
    }
};

/// BOSSMAPBATTLE_StartNewTimer 71/10, sent by server.
struct BOSSMAPBATTLE_StartNewTimer
    : Message<BOSSMAPBATTLE_StartNewTimer, Family::BossmapBattle, 10> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(roomId, value2); }
};

/// BOSSMAPBATTLE_EndCurRound 71/11, sent by client.
struct BOSSMAPBATTLE_EndCurRound : Message<BOSSMAPBATTLE_EndCurRound, Family::BossmapBattle, 11> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// BOSSMAPBATTLE_CanStartCurRound 71/12, sent by server.
struct BOSSMAPBATTLE_CanStartCurRound
    : Message<BOSSMAPBATTLE_CanStartCurRound, Family::BossmapBattle, 12> {
    int32_t roomId = 0;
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

/// BOSSMAPBATTLE_PlayerMove 71/13, sent by client.
struct BOSSMAPBATTLE_PlayerMove : Message<BOSSMAPBATTLE_PlayerMove, Family::BossmapBattle, 13> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t stepCount = 0;
    std::vector<uint8_t> directions;
    int32_t x = 0; // float bits
    int32_t y = 0; // float bits
    void fields(auto& io) { io(roomId, charaType, charaId, stepCount, directions, x, y); }
};

/// BOSSMAPBATTLE_OtherPlayerMove 71/14, sent by server.
struct BOSSMAPBATTLE_OtherPlayerMove
    : Message<BOSSMAPBATTLE_OtherPlayerMove, Family::BossmapBattle, 14, BOSSMAPBATTLE_PlayerMove> {
};

/// BOSSMAPBATTLE_SkillEquip 71/15, sent by client.
struct BOSSMAPBATTLE_SkillEquip : Message<BOSSMAPBATTLE_SkillEquip, Family::BossmapBattle, 15> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> skillIds;
    void fields(auto& io) { io(roomId, charaType, charaId, count, skillIds); }
};

/// BOSSMAPBATTLE_OtherSkillEquip 71/16, sent by server.
struct BOSSMAPBATTLE_OtherSkillEquip
    : Message<BOSSMAPBATTLE_OtherSkillEquip, Family::BossmapBattle, 16, BOSSMAPBATTLE_SkillEquip> {
};

/// BOSSMAPBATTLE_ChangeAngryValue 71/17, sent by server.
struct BOSSMAPBATTLE_ChangeAngryValue
    : Message<BOSSMAPBATTLE_ChangeAngryValue, Family::BossmapBattle, 17> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t angryValue = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, angryValue); }
};

/// BOSSMAPBATTLE_BigSkill 71/18, sent by client.
struct BOSSMAPBATTLE_BigSkill : Message<BOSSMAPBATTLE_BigSkill, Family::BossmapBattle, 18> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// BOSSMAPBATTLE_OtherBigSkill 71/19, sent by server.
struct BOSSMAPBATTLE_OtherBigSkill
    : Message<BOSSMAPBATTLE_OtherBigSkill, Family::BossmapBattle, 19, BOSSMAPBATTLE_BigSkill> {};

/// BOSSMAPBATTLE_Shoot 71/20, sent by client.
struct BOSSMAPBATTLE_Shoot : Message<BOSSMAPBATTLE_Shoot, Family::BossmapBattle, 20> {
    int32_t roomId = 0;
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
};

/// BOSSMAPBATTLE_OtherShoot 71/21, sent by server.
struct BOSSMAPBATTLE_OtherShoot
    : Message<BOSSMAPBATTLE_OtherShoot, Family::BossmapBattle, 21, BOSSMAPBATTLE_Shoot> {};

/// BOSSMAPBATTLE_Hurt 71/22, sent by client.
struct BOSSMAPBATTLE_Hurt : Message<BOSSMAPBATTLE_Hurt, Family::BossmapBattle, 22> {
    int32_t roomId = 0;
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
};

/// BOSSMAPBATTLE_Fly 71/23, sent by client.
struct BOSSMAPBATTLE_Fly : Message<BOSSMAPBATTLE_Fly, Family::BossmapBattle, 23> {
    int32_t roomId = 0;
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

/// BOSSMAPBATTLE_OtherFly 71/24, sent by server.
struct BOSSMAPBATTLE_OtherFly
    : Message<BOSSMAPBATTLE_OtherFly, Family::BossmapBattle, 24, BOSSMAPBATTLE_Fly> {};

/// BOSSMAPBATTLE_Pass 71/26, sent by client.
struct BOSSMAPBATTLE_Pass : Message<BOSSMAPBATTLE_Pass, Family::BossmapBattle, 26> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// BOSSMAPBATTLE_GameOver 71/27, sent by server.
struct BOSSMAPBATTLE_GameOver : Message<BOSSMAPBATTLE_GameOver, Family::BossmapBattle, 27> {
    int32_t roomId = 0;
    int32_t markedPlayerId = 0;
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
    std::vector<int32_t> stars;
    int32_t rewardCount = 0;
    std::vector<int32_t> rewardOwners;
    std::vector<std::string> rewardNames;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> rewardCounts;
    std::vector<int32_t> value20;
    void fields(auto& io) {
        io(roomId, markedPlayerId, lost, count, playerIds, percentValues, statValues1, statValues2,
           statValues3, expGained, exp, expMax, nextExpMax, stars, rewardCount, rewardOwners,
           rewardNames, rewardIcons, rewardCounts, value20);
    }
};

/// BOSSMAPBATTLE_OtherPass 71/28, sent by server.
struct BOSSMAPBATTLE_OtherPass
    : Message<BOSSMAPBATTLE_OtherPass, Family::BossmapBattle, 28, BOSSMAPBATTLE_Pass> {};

/// BOSSMAPBATTLE_UpdateHP 71/29, sent by server.
struct BOSSMAPBATTLE_UpdateHP : Message<BOSSMAPBATTLE_UpdateHP, Family::BossmapBattle, 29> {
    int32_t roomId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    std::vector<int32_t> hps;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiHps;
    void fields(auto& io) { io(roomId, count, playerIds, hps, guaiCount, guaiBattleIds, guaiHps); }
};

/// BOSSMAPBATTLE_SomeOneDead 71/30, sent by server.
struct BOSSMAPBATTLE_SomeOneDead : Message<BOSSMAPBATTLE_SomeOneDead, Family::BossmapBattle, 30> {
    int32_t roomId = 0;
    int32_t count = 0;
    std::vector<int32_t> playerIds;
    int32_t guaiCount = 0;
    std::vector<int32_t> guaiBattleIds;
    void fields(auto& io) { io(roomId, count, playerIds, guaiCount, guaiBattleIds); }
};

/// BOSSMAPBATTLE_BackToRoom 71/31, sent by client.
struct BOSSMAPBATTLE_BackToRoom : Message<BOSSMAPBATTLE_BackToRoom, Family::BossmapBattle, 31> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// BOSSMAPBATTLE_PlayerLose 71/32, sent by server.
struct BOSSMAPBATTLE_PlayerLose : Message<BOSSMAPBATTLE_PlayerLose, Family::BossmapBattle, 32> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BOSSMAPBATTLE_PlayerReborn 71/33, sent by server.
struct BOSSMAPBATTLE_PlayerReborn : Message<BOSSMAPBATTLE_PlayerReborn, Family::BossmapBattle, 33> {
    int32_t roomId = 0;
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

/// BOSSMAPBATTLE_OutOfScene 71/36, sent by client.
struct BOSSMAPBATTLE_OutOfScene : Message<BOSSMAPBATTLE_OutOfScene, Family::BossmapBattle, 36> {
    int32_t roomId = 0;
    int32_t currentCharaType = 0;
    int32_t currentCharaId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, currentCharaType, currentCharaId, charaType, charaId); }
};

/// BOSSMAPBATTLE_RebornPosition 71/37, sent by client.
struct BOSSMAPBATTLE_RebornPosition
    : Message<BOSSMAPBATTLE_RebornPosition, Family::BossmapBattle, 37, BOSSMAPBATTLE_PlayerReborn> {
};

/// BOSSMAPBATTLE_UpdateMedal 71/38, sent by server.
struct BOSSMAPBATTLE_UpdateMedal : Message<BOSSMAPBATTLE_UpdateMedal, Family::BossmapBattle, 38> {
    int32_t roomId = 0;
    int32_t value2 = 0;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    void fields(auto& io) { io(roomId, value2, value3, value4); }
};

/// BOSSMAPBATTLE_QuitBattle 71/39, sent by client.
struct BOSSMAPBATTLE_QuitBattle : Message<BOSSMAPBATTLE_QuitBattle, Family::BossmapBattle, 39> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BOSSMAPBATTLE_QuitBattleOk 71/40, sent by server.
struct BOSSMAPBATTLE_QuitBattleOk : Message<BOSSMAPBATTLE_QuitBattleOk, Family::BossmapBattle, 40> {
    int32_t roomId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(roomId, playerId); }
};

/// BOSSMAPBATTLE_LoadingPercent 71/41, sent by client.
struct BOSSMAPBATTLE_LoadingPercent
    : Message<BOSSMAPBATTLE_LoadingPercent, Family::BossmapBattle, 41> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t percent = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, percent); }
};

/// BOSSMAPBATTLE_OtherLoadingPercent 71/42, sent by server.
struct BOSSMAPBATTLE_OtherLoadingPercent
    : Message<BOSSMAPBATTLE_OtherLoadingPercent, Family::BossmapBattle, 42,
              BOSSMAPBATTLE_LoadingPercent> {};

/// BOSSMAPBATTLE_UsingFace 71/43, sent by client.
struct BOSSMAPBATTLE_UsingFace : Message<BOSSMAPBATTLE_UsingFace, Family::BossmapBattle, 43> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t faceId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, faceId); }
};

/// BOSSMAPBATTLE_OtherUsingFace 71/44, sent by server.
struct BOSSMAPBATTLE_OtherUsingFace
    : Message<BOSSMAPBATTLE_OtherUsingFace, Family::BossmapBattle, 44, BOSSMAPBATTLE_UsingFace> {};

/// BOSSMAPBATTLE_UseFly 71/45, sent by client.
struct BOSSMAPBATTLE_UseFly : Message<BOSSMAPBATTLE_UseFly, Family::BossmapBattle, 45> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    void fields(auto& io) { io(roomId, charaType, charaId); }
};

/// BOSSMAPBATTLE_OtherUseFly 71/46, sent by server.
struct BOSSMAPBATTLE_OtherUseFly
    : Message<BOSSMAPBATTLE_OtherUseFly, Family::BossmapBattle, 46, BOSSMAPBATTLE_UseFly> {};

/// BOSSMAPBATTLE_NearAttack 71/47, sent by client.
struct BOSSMAPBATTLE_NearAttack : Message<BOSSMAPBATTLE_NearAttack, Family::BossmapBattle, 47> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t attackKind = 0;
    void fields(auto& io) { io(roomId, charaType, charaId, attackKind); }
};

/// BOSSMAPBATTLE_OtherNearAttack 71/48, sent by server.
struct BOSSMAPBATTLE_OtherNearAttack
    : Message<BOSSMAPBATTLE_OtherNearAttack, Family::BossmapBattle, 48, BOSSMAPBATTLE_NearAttack> {
};

/// BOSSMAPBATTLE_BuildGuai 71/49, sent by client.
struct BOSSMAPBATTLE_BuildGuai : Message<BOSSMAPBATTLE_BuildGuai, Family::BossmapBattle, 49> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> guaiBattleIds;
    std::vector<int32_t> guaiKinds;
    std::vector<int32_t> guaiCurPositionX;
    std::vector<int32_t> guaiCurPositionY;
    void fields(auto& io) {
        io(roomId, charaType, charaId, count, guaiBattleIds, guaiKinds, guaiCurPositionX,
           guaiCurPositionY);
    }
};

/// BOSSMAPBATTLE_OtherBuildGuai 71/50, sent by server.
struct BOSSMAPBATTLE_OtherBuildGuai
    : Message<BOSSMAPBATTLE_OtherBuildGuai, Family::BossmapBattle, 50, BOSSMAPBATTLE_BuildGuai> {};

/// BOSSMAPBATTLE_RequestGuaiBattleId 71/51, sent by client.
struct BOSSMAPBATTLE_RequestGuaiBattleId
    : Message<BOSSMAPBATTLE_RequestGuaiBattleId, Family::BossmapBattle, 51> {
    int32_t roomId = 0;
    int32_t count = 0;
    void fields(auto& io) { io(roomId, count); }
};

/// BOSSMAPBATTLE_RequestGuaiBattleIdOk 71/52, sent by server.
struct BOSSMAPBATTLE_RequestGuaiBattleIdOk
    : Message<BOSSMAPBATTLE_RequestGuaiBattleIdOk, Family::BossmapBattle, 52> {
    int32_t roomId = 0;
    int32_t count = 0;
    std::vector<int32_t> guaiBattleIds;
    void fields(auto& io) { io(roomId, count, guaiBattleIds); }
};

/// BOSSMAPBATTLE_BossChange 71/53, sent by client.
struct BOSSMAPBATTLE_BossChange : Message<BOSSMAPBATTLE_BossChange, Family::BossmapBattle, 53> {
    int32_t roomId = 0;
    int32_t charaId = 0;
    int32_t guaiId = 0;
    int32_t transformId = 0;
    void fields(auto& io) { io(roomId, charaId, guaiId, transformId); }
};

/// BOSSMAPBATTLE_OtherChange 71/54, sent by server.
struct BOSSMAPBATTLE_OtherChange
    : Message<BOSSMAPBATTLE_OtherChange, Family::BossmapBattle, 54, BOSSMAPBATTLE_BossChange> {};

/// BOSSMAPBATTLE_Reward 71/55, sent by client.
struct BOSSMAPBATTLE_Reward : Message<BOSSMAPBATTLE_Reward, Family::BossmapBattle, 55> {};

/// BOSSMAPBATTLE_RewardOk 71/56, sent by server.
struct BOSSMAPBATTLE_RewardOk : Message<BOSSMAPBATTLE_RewardOk, Family::BossmapBattle, 56> {};

/// BOSSMAPBATTLE_OtherRewardOk 71/57, sent by server.
struct BOSSMAPBATTLE_OtherRewardOk
    : Message<BOSSMAPBATTLE_OtherRewardOk, Family::BossmapBattle, 57> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// BOSSMAPBATTLE_ChangePosition 71/59, sent by client.
struct BOSSMAPBATTLE_ChangePosition
    : Message<BOSSMAPBATTLE_ChangePosition, Family::BossmapBattle, 59> {
    int32_t roomId = 0;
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

/// BOSSMAPBATTLE_OtherChangePosition 71/60, sent by server.
struct BOSSMAPBATTLE_OtherChangePosition
    : Message<BOSSMAPBATTLE_OtherChangePosition, Family::BossmapBattle, 60,
              BOSSMAPBATTLE_ChangePosition> {};

/// BOSSMAPBATTLE_KillGuai 71/61, sent by client.
struct BOSSMAPBATTLE_KillGuai : Message<BOSSMAPBATTLE_KillGuai, Family::BossmapBattle, 61> {
    int32_t roomId = 0;
    std::vector<int32_t> guaiBattleIds;
    void fields(auto& io) { io(roomId, guaiBattleIds); }
};

/// BOSSMAPBATTLE_SendPlayerBattleAttribute 71/62, sent by client.
struct BOSSMAPBATTLE_SendPlayerBattleAttribute
    : Message<BOSSMAPBATTLE_SendPlayerBattleAttribute, Family::BossmapBattle, 62> {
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

/// BOSSMAPBATTLE_GetTreasureInfo 71/63, sent by client.
struct BOSSMAPBATTLE_GetTreasureInfo
    : Message<BOSSMAPBATTLE_GetTreasureInfo, Family::BossmapBattle, 63> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// BOSSMAPBATTLE_GetTreasureInfoOk 71/64, sent by server.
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
    std::vector<int32_t> weights;
    std::vector<int32_t> positionXs;
    std::vector<int32_t> positionYs;
    void fields(auto& io) {
        io(value1, treasureIds, codes1, codes2, names, icons, values1, values2, values3, weights,
           positionXs, positionYs);
    }
};

/// BOSSMAPBATTLE_TreasureContact 71/65, sent by client.
struct BOSSMAPBATTLE_TreasureContact
    : Message<BOSSMAPBATTLE_TreasureContact, Family::BossmapBattle, 65> {
    int32_t roomId = 0;
    int32_t charaType = 0;
    int32_t charaId = 0;
    int32_t count = 0;
    std::vector<int32_t> treasureIds;
    void fields(auto& io) { io(roomId, charaType, charaId, count, treasureIds); }
};

/// BOSSMAPBATTLE_OtherTreasureContact 71/66, sent by server.
struct BOSSMAPBATTLE_OtherTreasureContact
    : Message<BOSSMAPBATTLE_OtherTreasureContact, Family::BossmapBattle, 66,
              BOSSMAPBATTLE_TreasureContact> {};

/// BOSSMAPBATTLE_RequestSynchroClients 71/67, sent by client.
struct BOSSMAPBATTLE_RequestSynchroClients
    : Message<BOSSMAPBATTLE_RequestSynchroClients, Family::BossmapBattle, 67> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::vector<int32_t> value5;
    void fields(auto& io) { io(value1, value2, value3, value4, value5); }
};

/// BOSSMAPBATTLE_SenSynchroClients 71/68, sent by server.
struct BOSSMAPBATTLE_SenSynchroClients
    : Message<BOSSMAPBATTLE_SenSynchroClients, Family::BossmapBattle, 68> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::vector<int32_t> value5;
    void fields(auto& io) { io(value1, value2, value3, value4, value5); }
};
