#pragma once
/// Messages of the three-player team challenge: the overview, the list of teams, the player's
/// own team (a small room of three seats), creating a team, applying and the captain's decisions,
/// invitations, seats, ready states, leaving, the team ranking, and the pairing, which the server
/// answers with `RoomMakePairOk` or `RoomMakePairFail`. The client only writes its requests and
/// only reads the server's messages, except for the five requests that read and write their
/// fields (apply, audit, applicant list, pairing, seat change).
#include "protocol/Message.h"

/// Asks for the challenge overview.
struct GetInfoChallenge : Message<GetInfoChallenge, Family::Challenge, 1> {};

/// The challenge overview: points, rewards, the top three and the rules.
struct GetInfoChallengeOk : Message<GetInfoChallengeOk, Family::Challenge, 2> {
    int32_t value1 = 0;
    int32_t myPoints = 0;
    /// Icon paths under "gameResources/".
    std::vector<std::string> rewardIcons;
    std::vector<std::string> topNames;
    std::vector<std::string> topPowers;
    std::string rulesText;
    bool value7 = false;
    /// Shown only when above 0.
    int32_t todayPoints = 0;
    void receiveFields(auto& io) {
        io(value1, myPoints, rewardIcons, topNames, topPowers, rulesText, value7, todayPoints);
    }
};

/// Asks for the team list with the player's own id (every 5 s while the list is shown).
struct ChallengeJoinBattle : Message<ChallengeJoinBattle, Family::Challenge, 3> {
    int32_t playerId = 0;
    void sendFields(auto& io) { io(playerId); }
};

/// The teams, one column entry per team.
struct GetBattleTeamList : Message<GetBattleTeamList, Family::Challenge, 4> {
    std::vector<int32_t> teamIds;
    std::vector<int32_t> memberCounts;
    std::vector<int32_t> capacities;
    std::vector<std::string> teamNames;
    std::vector<std::string> captainNames;
    std::vector<int32_t> averageForces;
    void receiveFields(auto& io) {
        io(teamIds, memberCounts, capacities, teamNames, captainNames, averageForces);
    }
};

/// The player's own team, a reply and a push. Seat columns have one entry per seat.
struct GetBattleTeamInfo : Message<GetBattleTeamInfo, Family::Challenge, 5> {
    /// Members of a full team and seats until a reply says otherwise.
    static constexpr int32_t kDefaultTeamSize = 3;

    int32_t teamId = 0;
    int32_t value2 = 0;
    int32_t maxMembers = kDefaultTeamSize;
    int32_t ownerId = 0;
    int32_t seatCount = kDefaultTeamSize;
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
    std::string teamName;
    /// Waiting applicants.
    int32_t applyNums = 0;
    std::vector<bool> value25;
    void receiveFields(auto& io) {
        io(teamId, value2, maxMembers, ownerId, seatCount, seatOpen, playerIds, names, levels,
           ready, sexes, equipmentResources, weaponProficiency, strengthenLevel, vipLevel,
           wingResources, titles, qualifyingTier, skillIcons, skillValues, rebirthRanks, doubleExp,
           teamName, applyNums, value25);
    }

    /// The LAST seat holding the player (the search does not stop at the first), or -1.
    int onGetPlayerIndexByID(int32_t playerId) const;
    /// Seats with a player (a player id above 0).
    int onGetPlayerNum() const;
};

/// A player entered the team; no screen handles it.
struct ChallengePlayerEnter : Message<ChallengePlayerEnter, Family::Challenge, 6> {
    int32_t value1 = 0;
    std::string value2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::vector<std::string> value6;
    void receiveFields(auto& io) { io(value1, value2, value3, value4, value5, value6); }
};

/// Creates a team with the typed name.
struct CreateBattleTeam : Message<CreateBattleTeam, Family::Challenge, 7> {
    std::string teamName;
    void sendFields(auto& io) { io(teamName); }
};

/// Invites a friend into the own team.
struct ChallengeInvite : Message<ChallengeInvite, Family::Challenge, 8> {
    int32_t teamId = 0;
    int32_t playerId = 0;
    void sendFields(auto& io) { io(teamId, playerId); }
};

/// An invitation pushed to the invited player; accepting sends `ChallengeAuditPlayer`.
struct ChallengeBeInvite : Message<ChallengeBeInvite, Family::Challenge, 9> {
    int32_t teamId = 0;
    std::string inviterName;
    std::string teamName;
    int32_t value4 = 0;
    void receiveFields(auto& io) { io(teamId, inviterName, teamName, value4); }
};

/// Sets the player's ready flag to `ready`.
struct ChallengeGameReady : Message<ChallengeGameReady, Family::Challenge, 10> {
    int32_t teamId = 0;
    int32_t seatIndex = 0;
    bool ready = false;
    void sendFields(auto& io) { io(teamId, seatIndex, ready); }
};

/// A changed ready flag; no screen handles it.
struct ChallengeGameReadyOk : Message<ChallengeGameReadyOk, Family::Challenge, 11> {
    int32_t value1 = 0;
    bool value2 = false;
    void receiveFields(auto& io) { io(value1, value2); }
};

/// Leaves the own team (own seat) or, sent by the captain, removes the player of `seatIndex`.
struct ChallengeQuitRoom : Message<ChallengeQuitRoom, Family::Challenge, 12> {
    int32_t teamId = 0;
    int32_t seatIndex = 0;
    void sendFields(auto& io) { io(teamId, seatIndex); }
};

/// Confirms leaving or being removed.
struct ChallengeQuitRoomOk : Message<ChallengeQuitRoomOk, Family::Challenge, 13> {};

/// A player left the team; no screen handles it.
struct ChallengePlayerQuit : Message<ChallengePlayerQuit, Family::Challenge, 14> {
    int32_t value1 = 0;
    void receiveFields(auto& io) { io(value1); }
};

/// Moves the player from `seatIndex` to `targetSeat`.
struct ChallengeUpdateSeate : Message<ChallengeUpdateSeate, Family::Challenge, 15> {
    int32_t teamId = 0;
    int32_t seatIndex = 0;
    int32_t targetSeat = 0;
    void fields(auto& io) { io(teamId, seatIndex, targetSeat); }
};

/// The captain asks for the applicants of the own team.
struct ChallengeGetApplyList : Message<ChallengeGetApplyList, Family::Challenge, 17> {
    int32_t playerId = 0;
    int32_t teamId = 0;
    void fields(auto& io) { io(playerId, teamId); }
};

/// The applicants, one column entry each.
struct ChallengeGetApplyListOk : Message<ChallengeGetApplyListOk, Family::Challenge, 18> {
    std::vector<int32_t> playerIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<int32_t> forces;
    void receiveFields(auto& io) { io(playerIds, names, levels, forces); }
};

/// Accepts (1) or refuses (0) an applicant, or accepts an invitation with the own id.
struct ChallengeAuditPlayer : Message<ChallengeAuditPlayer, Family::Challenge, 19> {
    int32_t playerId = 0;
    int32_t teamId = 0;
    int32_t accept = 0;
    void fields(auto& io) { io(playerId, teamId, accept); }
};

/// Confirms a decision on an applicant.
struct ChallengeAuditPlayerOk : Message<ChallengeAuditPlayerOk, Family::Challenge, 20> {};

/// Applies to join a team.
struct ChallengeApplyJoinTeam : Message<ChallengeApplyJoinTeam, Family::Challenge, 21> {
    int32_t playerId = 0;
    int32_t teamId = 0;
    void fields(auto& io) { io(playerId, teamId); }
};

/// Confirms an application.
struct ChallengeApplyJoinTeamOk : Message<ChallengeApplyJoinTeamOk, Family::Challenge, 22> {};

/// Asks for the team ranking.
struct ChallengeGetRankList : Message<ChallengeGetRankList, Family::Challenge, 23> {};

/// The team ranking, one entry per ranked team.
struct ChallengeSendRankList : Message<ChallengeSendRankList, Family::Challenge, 24> {
    std::vector<std::string> teamNames;
    std::vector<int32_t> values;
    std::vector<std::string> averageForces;
    void receiveFields(auto& io) { io(teamNames, values, averageForces); }
};

/// Pushes the number of waiting applicants.
struct ReceiveApplyNums : Message<ReceiveApplyNums, Family::Challenge, 25> {
    int32_t applyNums = 0;
    void receiveFields(auto& io) { io(applyNums); }
};

/// Starts the pairing of the own team. The server answers first on this pair (decoded with this
/// class), then with `RoomMakePairOk` or `RoomMakePairFail`.
struct ChallengeMakePair : Message<ChallengeMakePair, Family::Challenge, 26> {
    int32_t teamId = 0;
    /// The island state's value of that name.
    int32_t challengeValue = 0;
    void fields(auto& io) { io(teamId, challengeValue); }
};

/// Returns to the remembered team after the battle.
struct ChallengeBackToRoom : Message<ChallengeBackToRoom, Family::Challenge, 27> {
    int32_t teamId = 0;
    void sendFields(auto& io) { io(teamId); }
};

/// Leaves the challenge scene.
struct ChallengeQuitInterface : Message<ChallengeQuitInterface, Family::Challenge, 28> {};

/// Never sent.
struct ChallengeGetBattleOpenState : Message<ChallengeGetBattleOpenState, Family::Challenge, 29> {};

/// Never decoded; in no factory table.
struct ChallengeSendBattleOpenState : Message<ChallengeSendBattleOpenState, Family::Challenge, 30> {
    int32_t value1 = 0;
    void receiveFields(auto& io) { io(value1); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Challenge> {
    using type =
        pq::MessageList<GetInfoChallenge, GetInfoChallengeOk, ChallengeJoinBattle,
                        GetBattleTeamList, GetBattleTeamInfo, ChallengePlayerEnter,
                        CreateBattleTeam, ChallengeInvite, ChallengeBeInvite, ChallengeGameReady,
                        ChallengeGameReadyOk, ChallengeQuitRoom, ChallengeQuitRoomOk,
                        ChallengePlayerQuit, ChallengeUpdateSeate, ChallengeGetApplyList,
                        ChallengeGetApplyListOk, ChallengeAuditPlayer, ChallengeAuditPlayerOk,
                        ChallengeApplyJoinTeam, ChallengeApplyJoinTeamOk, ChallengeGetRankList,
                        ChallengeSendRankList, ReceiveApplyNums, ChallengeMakePair,
                        ChallengeBackToRoom, ChallengeQuitInterface>;
};
