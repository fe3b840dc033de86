#pragma once
/// Messages of the world-boss hall: whether it is open, a hall's state (the boss's hit points,
/// the player's damage and cool-down, the damage ranking), the players who fought the boss,
/// clearing the cool-down, starting a world-boss battle and its result. The battle itself uses
/// the boss-map battle family.
#include "protocol/Message.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

namespace pq {

/// `hurt` as a percentage of `hpMax` in single precision; 0 when `hpMax` is 0.
float worldBossHurtPercent(int32_t hurt, int32_t hpMax);

} // namespace pq

/// Asks whether the hall is open; no screen sends it.
struct WorldBossHallGetOpenState : Message<WorldBossHallGetOpenState, Family::WorldBossHall, 1> {};

/// Pushed to the island screen: whether the hall is open.
struct WorldBossHallSendOpenState : Message<WorldBossHallSendOpenState, Family::WorldBossHall, 2> {
    bool open = false;
    void receiveFields(auto& io) { io(open); }
};

/// Asks for a hall's state; `hallId` is a position in the last reply's `hallIds`, or -1 for the
/// player's current hall.
struct WorldBossHallGetRoomState : Message<WorldBossHallGetRoomState, Family::WorldBossHall, 3> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// A hall's state.
struct WorldBossHallGetRoomStateOk
    : Message<WorldBossHallGetRoomStateOk, Family::WorldBossHall, 4> {
    /// The hall to name in the start request.
    int32_t hallId = 0;
    /// The first entry plus 1 fills the hall picture's name.
    std::vector<int32_t> hallIds;
    /// Also the world boss's maximum hit points for the battle.
    int32_t bossHpMax = 0;
    int32_t bossHp = 0;
    /// The first four build the boss figure.
    std::vector<std::string> bossResources;
    std::vector<std::string> rankPlayerName;
    std::vector<int32_t> rankHurt;
    int32_t myHurt = 0;
    /// Seconds.
    int32_t coolDown = 0;
    std::vector<std::string> value10;
    /// The explanation popup's text, with backslash-n for line breaks.
    std::string explainText;
    int32_t clearCdPrice = 0;
    void receiveFields(auto& io) {
        io(hallId, hallIds, bossHpMax, bossHp, bossResources, rankPlayerName, rankHurt, myHurt,
           coolDown, value10, explainText, clearCdPrice);
    }

    /// The hall shows at most this many rows of the ranking.
    static constexpr int kRankRowsShown = 8;
    /// Ranking rows to show: one per name, at most `kRankRowsShown`.
    int rankRowCount() const;
    /// The damage of ranking row `row`; 0 when `rankHurt` has no entry for it.
    int32_t rankHurtAt(int64_t row) const;
    /// The player's own damage as a percentage of `bossHpMax`; 0 when that is 0.
    float myHurtPercent() const { return pq::worldBossHurtPercent(myHurt, bossHpMax); }
};

/// Starts a world-boss battle in the hall of the last room-state reply.
struct WorldBossHallStart : Message<WorldBossHallStart, Family::WorldBossHall, 5> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// The set-up of the world-boss battle (battle type 5), stored like a boss-map pairing reply.
struct WorldBossHallStartOk
    : Message<WorldBossHallStartOk, Family::WorldBossHall, 6, BossmapRoomMakePairOk> {};

/// The start is refused.
struct WorldBossHallStartFail : Message<WorldBossHallStartFail, Family::WorldBossHall, 7> {};

/// Asks for the players who fought the boss (always for the current hall, -1).
struct WorldBossHallGetHallState : Message<WorldBossHallGetHallState, Family::WorldBossHall, 8> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// One entry per player who fought the boss, with the damage dealt.
struct WorldBossHallGetHallStateOk
    : Message<WorldBossHallGetHallStateOk, Family::WorldBossHall, 9> {
    std::vector<std::string> playerNames;
    std::vector<int32_t> hurts;
    void receiveFields(auto& io) { io(playerNames, hurts); }

    /// The damage of entry `index` as a percentage of `bossHpMax`; 0 when the entry is missing or
    /// `bossHpMax` is 0.
    float hurtPercentAt(int64_t index, int32_t bossHpMax) const;
};

/// Pays to clear the hall's cool-down, after the player confirms.
struct WorldBossHallAccelerate : Message<WorldBossHallAccelerate, Family::WorldBossHall, 10> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// The result of a world-boss battle; the global state keeps the latest in one object, whose
/// `value1` stays -1 until a result arrives.
struct WorldBossHallSendSettlementInfo
    : Message<WorldBossHallSendSettlementInfo, Family::WorldBossHall, 11> {
    int32_t value1 = -1;
    int32_t value2 = 0;
    /// Hundredths of a percent.
    int32_t hurtPercent = 0;
    bool lastKill = false;
    /// True: the boss was beaten.
    bool won = false;
    void receiveFields(auto& io) { io(value1, value2, hurtPercent, lastKill, won); }

    /// Marks the kept result as not received yet.
    void init() { value1 = -1; }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::WorldBossHall> {
    using type = pq::MessageList<WorldBossHallSendOpenState, WorldBossHallGetRoomStateOk,
                                 WorldBossHallStartOk, WorldBossHallStartFail,
                                 WorldBossHallGetHallStateOk, WorldBossHallSendSettlementInfo>;
};
