#pragma once
/// Messages of the ranked season: the season screen with the ranking and the player's standing,
/// the rules, starting a ranked match and leaving. A started match is paired like a room and
/// answered with `RoomMakePairOk` or `RoomMakePairFail`.
#include "protocol/Message.h"

/// Enters the season screen.
struct QualifyingEnterRoom : Message<QualifyingEnterRoom, Family::Qualifying, 1> {};

/// The season's ranking (one entry per row in the ranking columns), top-ten rewards and the
/// player's own standing.
struct QualifyingEnterRoomOk : Message<QualifyingEnterRoomOk, Family::Qualifying, 2> {
    std::vector<int32_t> playerIds;
    std::vector<int32_t> ranks;
    std::vector<std::string> names;
    std::vector<int32_t> points;
    /// Above 0: a tier badge.
    std::vector<int32_t> tiers;
    /// Hundredths of a percent.
    std::vector<int32_t> winRates;
    /// Icon paths under "gameResources/".
    std::vector<std::string> rewardIcons;
    std::vector<std::string> rewardNames;
    std::vector<int32_t> rewardCounts;
    int32_t seasonDay = 0;
    int32_t myRank = 0;
    /// Sent back by `QualifyingStart`.
    int32_t myPoints = 0;
    int32_t myTier = 0;
    std::string value14;
    int32_t tierProgress = 0;
    int32_t tierProgressMax = 0;
    bool tutorialDone = false;
    void receiveFields(auto& io) {
        io(playerIds, ranks, names, points, tiers, winRates, rewardIcons, rewardNames, rewardCounts,
           seasonDay, myRank, myPoints, myTier, value14, tierProgress, tierProgressMax,
           tutorialDone);
    }
};

/// Starts a ranked match with the points of the last enter reply.
struct QualifyingStart : Message<QualifyingStart, Family::Qualifying, 3> {
    int32_t myPoints = 0;
    void sendFields(auto& io) { io(myPoints); }
};

/// Leaves the season screen.
struct QualifyingExit : Message<QualifyingExit, Family::Qualifying, 5> {};

/// Asks for the season rules.
struct QualifingRules : Message<QualifingRules, Family::Qualifying, 6> {};

/// The rules text of the rules popup.
struct QualifingRulesOk : Message<QualifingRulesOk, Family::Qualifying, 7> {
    std::string rules;
    void fields(auto& io) { io(rules); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Qualifying> {
    using type = pq::MessageList<QualifyingEnterRoom, QualifyingEnterRoomOk, QualifingRules,
                                 QualifingRulesOk>;
};
