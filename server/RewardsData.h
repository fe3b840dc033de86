#pragma once
/// What the local server gives for signing in and for logging in day after day: the sign-in
/// calendar's daily reward and its two packs (a run of consecutive days, an accumulated number
/// of days in the month), the five daily login gifts and the gift codes. Read from rewards.json.
#include "server/GameData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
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
    /// What each gift code gives; a code is redeemed once, by one player.
    std::map<std::string, std::vector<Reward>> giftCodes;
    /// The answers to a gift code: "redeemed" (followed by the rewards), "used", "unknown".
    std::map<std::string, LocalizedText> giftCodeTexts;
};

/// Throws on a malformed file.
RewardsData rewardsDataOf(const nlohmann::json& file);

} // namespace pq::server
