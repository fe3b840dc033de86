#pragma once
/// Messages of the team challenge.
#include "protocol/Message.h"

/// GetInfoChallenge 98/1, sent by client.
struct GetInfoChallenge : Message<GetInfoChallenge, Family::Challenge, 1> {};

/// GetInfoChallengeOk 98/2, sent by server.
struct GetInfoChallengeOk : Message<GetInfoChallengeOk, Family::Challenge, 2> {
    int32_t value1 = 0;
    int32_t myPoints = 0;
    std::vector<std::string> rewardIcons;
    std::vector<std::string> topNames;
    std::vector<std::string> topPowers;
    std::string rulesText;
    bool value7 = false;
    int32_t todayPoints = 0;
    void fields(auto& io) {
        io(value1, myPoints, rewardIcons, topNames, topPowers, rulesText, value7, todayPoints);
    }
};

/// ChallengeJoinBattle 98/3, sent by client.
struct ChallengeJoinBattle : Message<ChallengeJoinBattle, Family::Challenge, 3> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// GetBattleTeamList 98/4, sent by server.
struct GetBattleTeamList : Message<GetBattleTeamList, Family::Challenge, 4> {
    std::vector<int32_t> teamIds;
    std::vector<int32_t> memberCounts;
    std::vector<int32_t> capacities;
    std::vector<std::string> teamNames;
    std::vector<std::string> captainNames;
    std::vector<int32_t> averageForces;
    void fields(auto& io) {
        io(teamIds, memberCounts, capacities, teamNames, captainNames, averageForces);
    }
};

/// GetBattleTeamInfo 98/5, sent by server.
struct GetBattleTeamInfo : Message<GetBattleTeamInfo, Family::Challenge, 5> {
    int32_t teamId = 0;
    int32_t value2 = 0;
    int32_t maxMembers = 0;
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
    std::vector<int32_t> strengthenLevel;
    std::vector<int32_t> vipLevel;
    std::vector<std::string> wingResources;
    std::vector<std::string> titles;
    std::vector<int32_t> qualifyingTier;
    std::vector<int32_t> skillIcons;
    std::vector<int32_t> skillValues;
    std::vector<int32_t> rebirthRanks;
    std::vector<bool> doubleExp;
    std::string teamName;
    int32_t applyNums = 0;
    std::vector<bool> value25;
    void fields(auto& io) {
        io(teamId, value2, maxMembers, ownerId, seatCount, seatOpen, playerIds, names, levels,
           ready, sexes, equipmentResources, weaponProficiency, strengthenLevel, vipLevel,
           wingResources, titles, qualifyingTier, skillIcons, skillValues, rebirthRanks, doubleExp,
           teamName, applyNums, value25);
    }
};

/// ChallengePlayerEnter 98/6, sent by server.
struct ChallengePlayerEnter : Message<ChallengePlayerEnter, Family::Challenge, 6> {
    int32_t value1 = 0;
    std::string value2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<std::string> value6;
    void fields(auto& io) { io(value1, value2, value3, value4, value5, value6); }
};

/// CreateBattleTeam 98/7, sent by client.
struct CreateBattleTeam : Message<CreateBattleTeam, Family::Challenge, 7> {
    std::string teamName;
    void fields(auto& io) { io(teamName); }
};

/// ChallengeInvite 98/8, sent by client.
struct ChallengeInvite : Message<ChallengeInvite, Family::Challenge, 8> {
    int32_t teamId = 0;
    int32_t playerId = 0;
    void fields(auto& io) { io(teamId, playerId); }
};

/// ChallengeBeInvite 98/9, sent by server.
struct ChallengeBeInvite : Message<ChallengeBeInvite, Family::Challenge, 9> {
    int32_t teamId = 0;
    std::string inviterName;
    std::string teamName;
    int32_t value4 = 0;
    void fields(auto& io) { io(teamId, inviterName, teamName, value4); }
};

/// ChallengeGameReady 98/10, sent by client.
struct ChallengeGameReady : Message<ChallengeGameReady, Family::Challenge, 10> {
    int32_t teamId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void fields(auto& io) { io(teamId, seatIndex, ready); }
};

/// ChallengeGameReadyOk 98/11, sent by server.
struct ChallengeGameReadyOk : Message<ChallengeGameReadyOk, Family::Challenge, 11> {
    int32_t value1 = 0;
    bool value2 = false;
    void fields(auto& io) { io(value1, value2); }
};

/// ChallengeQuitRoom 98/12, sent by client.
struct ChallengeQuitRoom : Message<ChallengeQuitRoom, Family::Challenge, 12> {
    int32_t teamId = 0;
    int32_t seatIndex = 0;
    void fields(auto& io) { io(teamId, seatIndex); }
};

/// ChallengeQuitRoomOk 98/13, sent by server.
struct ChallengeQuitRoomOk : Message<ChallengeQuitRoomOk, Family::Challenge, 13> {};

/// ChallengePlayerQuit 98/14, sent by server.
struct ChallengePlayerQuit : Message<ChallengePlayerQuit, Family::Challenge, 14> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// ChallengeUpdateSeate 98/15, sent by client.
struct ChallengeUpdateSeate : Message<ChallengeUpdateSeate, Family::Challenge, 15> {
    int32_t teamId = 0;
    int32_t seatIndex = 0;
    int32_t targetSeat = 0;
    void fields(auto& io) { io(teamId, seatIndex, targetSeat); }
};

/// ChallengeGetApplyList 98/17, sent by client.
struct ChallengeGetApplyList : Message<ChallengeGetApplyList, Family::Challenge, 17> {
    int32_t playerId = 0;
    int32_t teamId = 0;
    void fields(auto& io) { io(playerId, teamId); }
};

/// ChallengeGetApplyListOk 98/18, sent by server.
struct ChallengeGetApplyListOk : Message<ChallengeGetApplyListOk, Family::Challenge, 18> {
    std::vector<int32_t> playerIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<int32_t> forces;
    void fields(auto& io) { io(playerIds, names, levels, forces); }
};

/// ChallengeAuditPlayer 98/19, sent by client.
struct ChallengeAuditPlayer : Message<ChallengeAuditPlayer, Family::Challenge, 19> {
    int32_t playerId = 0;
    int32_t teamId = 0;
    int32_t accept = 0;
    void fields(auto& io) { io(playerId, teamId, accept); }
};

/// ChallengeAuditPlayerOk 98/20, sent by server.
struct ChallengeAuditPlayerOk : Message<ChallengeAuditPlayerOk, Family::Challenge, 20> {};

/// ChallengeApplyJoinTeam 98/21, sent by client.
struct ChallengeApplyJoinTeam : Message<ChallengeApplyJoinTeam, Family::Challenge, 21> {
    int32_t playerId = 0;
    int32_t teamId = 0;
    void fields(auto& io) { io(playerId, teamId); }
};

/// ChallengeApplyJoinTeamOk 98/22, sent by server.
struct ChallengeApplyJoinTeamOk : Message<ChallengeApplyJoinTeamOk, Family::Challenge, 22> {};

/// ChallengeGetRankList 98/23, sent by client.
struct ChallengeGetRankList : Message<ChallengeGetRankList, Family::Challenge, 23> {};

/// ChallengeSendRankList 98/24, sent by server.
struct ChallengeSendRankList : Message<ChallengeSendRankList, Family::Challenge, 24> {
    std::vector<std::string> teamNames;
    std::vector<int32_t> values;
    std::vector<std::string> averageForces;
    void fields(auto& io) { io(teamNames, values, averageForces); }
};

/// ReceiveApplyNums 98/25, sent by server.
struct ReceiveApplyNums : Message<ReceiveApplyNums, Family::Challenge, 25> {
    int32_t applyNums = 0;
    void fields(auto& io) { io(applyNums); }
};

/// ChallengeMakePair 98/26, sent by client.
struct ChallengeMakePair : Message<ChallengeMakePair, Family::Challenge, 26> {
    int32_t teamId = 0;
    int32_t challengeValue = 0;
    void fields(auto& io) { io(teamId, challengeValue); }
};

/// ChallengeBackToRoom 98/27, sent by client.
struct ChallengeBackToRoom : Message<ChallengeBackToRoom, Family::Challenge, 27> {
    int32_t teamId = 0;
    void fields(auto& io) { io(teamId); }
};

/// ChallengeQuitInterface 98/28, sent by client.
struct ChallengeQuitInterface : Message<ChallengeQuitInterface, Family::Challenge, 28> {};

/// ChallengeGetBattleOpenState 98/29, sent by client.
struct ChallengeGetBattleOpenState : Message<ChallengeGetBattleOpenState, Family::Challenge, 29> {};

/// ChallengeSendBattleOpenState 98/30, sent by server.
struct ChallengeSendBattleOpenState : Message<ChallengeSendBattleOpenState, Family::Challenge, 30> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};
