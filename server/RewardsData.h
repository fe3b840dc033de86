#pragma once
/// What the local server gives for signing in and for logging in day after day: the sign-in
/// calendar's daily reward and its two packs (a run of consecutive days, an accumulated number
/// of days in the month), the five daily login gifts, the gift codes and the
/// exchange shop's offers. Read from rewards.json.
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

/// An offer of the exchange shop: a catalogue item, its price in a currency (0 diamonds, 1 gold,
/// 2 medals), and its limit of days (-1 none) or of uses.
struct ExchangeOffer {
    int32_t itemId = 0;
    int32_t price = 0;
    int32_t currency = 0;
    int32_t days = -1;
    int32_t count = 0;
};

struct ExchangeShop {
    /// How long an offer of three stands, and what a new one costs at once.
    int32_t seconds = 3600;
    int32_t diamondRefresh = 0;
    int32_t medalRefresh = 0;
    /// The offers, shown three at a time in turn; at least three.
    std::vector<ExchangeOffer> offers;
};

/// The lottery wheel: sixteen prizes with their drawing weights, the prize pool it shows, what
/// each draw adds to the player's accumulated value, and the seed of its draws.
struct LotteryWheel {
    std::vector<Reward> prizes;
    std::vector<int32_t> weights;
    int32_t pool = 0;
    int32_t accumulatedPerDraw = 0;
    int32_t seed = 1;
    /// The win's notice; "{name}" and "{prize}" stand for the winner and the prize.
    LocalizedText winText;
};

/// The recharge-reward panel: the chest the first recharge unlocks, the six prizes of its
/// lottery (each with the id the client matches and a drawing weight), and the draws each
/// recharge grants.
struct RechargeReward {
    std::vector<Reward> chest;
    std::vector<Reward> prizes;
    std::vector<int32_t> prizeIds;
    std::vector<int32_t> weights;
    int32_t drawsPerRecharge = 1;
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
    ExchangeShop exchange;
    LotteryWheel lottery;
    RechargeReward rechargeReward;
};

/// Throws on a malformed file, or an exchange offer of an item the catalogue lacks.
RewardsData rewardsDataOf(const nlohmann::json& file, const GameData& data);

} // namespace pq::server
