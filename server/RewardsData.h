#pragma once
/// What the local server gives for signing in and for logging in day after day: the sign-in
/// calendar's daily reward and its two packs (a run of consecutive days, an accumulated number
/// of days in the month), and the five daily login gifts. Read from rewards.json.
#include "server/GameData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

namespace pq::server {

struct RewardPack {
    int32_t days = 0;
    std::vector<Reward> rewards;
};

struct RewardsData {
    /// The note line and the detail text of the calendar.
    LocalizedText note;
    LocalizedText detail;
    /// What every sign-in gives.
    std::vector<Reward> daily;
    RewardPack consecutive;
    RewardPack accumulated;
    /// The gift of each login day, 1 to 5.
    std::array<std::vector<Reward>, 5> dailyGifts;
};

/// Throws on a malformed file.
RewardsData rewardsDataOf(const nlohmann::json& file);

} // namespace pq::server
