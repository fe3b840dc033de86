#pragma once
/// The ranked season as resources/server/ranked.json gives it, and the rules that read a
/// player's standing from the store: the season's days and rewards, the points of the
/// fourteen tiers, the rivals that stand in the ranking beside the players, the points a match
/// brings and the rules text. A player's standing is the actor's "ranked" object
/// ({points, wins, matches}); a player without one stands at the season's starting points.
#include "protocol/qualifying/QualifyingMessages.h"
#include "server/GameData.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq::server {

class PlayerStore;

inline constexpr int kRankedTiers = 14;

struct RankedReward {
    std::string icon;
    LocalizedText name;
    int32_t count = 0;
};

/// A rival of the ranking that no player plays.
struct RankedRival {
    int32_t id = 0;
    std::string name;
    int32_t points = 0;
    /// Hundredths of a percent.
    int32_t rate = 0;
};

struct RankedSeasonData {
    int32_t daysLeft = 0;
    std::vector<RankedReward> rewards;
    /// The least points of tiers 1 to 14, rising.
    std::array<int32_t, kRankedTiers> tierPoints{};
    std::array<LocalizedText, kRankedTiers> tierNames;
    std::vector<RankedRival> rivals;
    int32_t startPoints = 0;
    int32_t winPoints = 0;
    int32_t losePoints = 0;
    /// The most rows the ranking shows.
    int32_t rows = 20;
    LocalizedText rules;
};

/// Reads ranked.json; throws naming the field for a season without two rewards, tier points
/// that do not rise, or a missing value.
RankedSeasonData rankedSeasonOf(const nlohmann::json& j);

/// A player's standing.
struct RankedStanding {
    int32_t points = 0;
    int32_t wins = 0;
    int32_t matches = 0;
};
RankedStanding rankedStanding(const nlohmann::json& actor, const RankedSeasonData& season);

/// The tier of a number of points: the highest tier whose least points it reaches, 0 below
/// the first.
int32_t tierOf(int32_t points, const RankedSeasonData& season);
/// The win rate in hundredths of a percent; 0 before the first match.
int32_t winRate(const RankedStanding& standing);

/// The season screen of one player: the ranking of the stored players and the rivals by
/// points (the first `rows`), the rewards, the days and the player's own standing. A player
/// may always start.
QualifyingEnterRoomOk seasonScreen(PlayerStore& store, const nlohmann::json& self,
                                   const RankedSeasonData& season, const std::string& language);

/// A ranked match ended: the player's points rise by the win points or fall by the lose
/// points (never below 0).
void recordRankedMatch(nlohmann::json& actor, const RankedSeasonData& season, bool won);

} // namespace pq::server
