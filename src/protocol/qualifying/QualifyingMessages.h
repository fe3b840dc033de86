#pragma once
/// Messages of the ranked season.
#include "protocol/Message.h"

/// QualifyingEnterRoom 77/1, sent by client.
struct QualifyingEnterRoom : Message<QualifyingEnterRoom, Family::Qualifying, 1> {};

/// QualifyingEnterRoomOk 77/2, sent by server.
struct QualifyingEnterRoomOk : Message<QualifyingEnterRoomOk, Family::Qualifying, 2> {
    std::vector<int32_t> playerIds;
    std::vector<int32_t> ranks;
    std::vector<std::string> names;
    std::vector<int32_t> points;
    std::vector<int32_t> tiers;
    std::vector<int32_t> winRates;
    std::vector<std::string> rewardIcons;
    std::vector<std::string> rewardNames;
    std::vector<int32_t> rewardCounts;
    int32_t seasonDay = 0;
    int32_t myRank = 0;
    int32_t myPoints = 0;
    int32_t myTier = 0;
    std::string value14;
    int32_t tierProgress = 0;
    int32_t tierProgressMax = 0;
    bool tutorialDone = false;
    void fields(auto& io) {
        io(playerIds, ranks, names, points, tiers, winRates, rewardIcons, rewardNames, rewardCounts,
           seasonDay, myRank, myPoints, myTier, value14, tierProgress, tierProgressMax,
           tutorialDone);
    }
};

/// QualifyingStart 77/3, sent by client.
struct QualifyingStart : Message<QualifyingStart, Family::Qualifying, 3> {
    int32_t myPoints = 0;
    void fields(auto& io) { io(myPoints); }
};

/// QualifyingExit 77/5, sent by client.
struct QualifyingExit : Message<QualifyingExit, Family::Qualifying, 5> {};

/// QualifingRules 77/6, sent by client.
struct QualifingRules : Message<QualifingRules, Family::Qualifying, 6> {};

/// QualifingRulesOk 77/7, sent by server.
struct QualifingRulesOk : Message<QualifingRulesOk, Family::Qualifying, 7> {
    std::string rules;
    void fields(auto& io) { io(rules); }
};
