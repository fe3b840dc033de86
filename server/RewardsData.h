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

/// One type of the star draw: its id (the currency's item id), the currency's icon under "ui/"
/// and the actor value it spends, its name, the price of a draw (a base and a step for each
/// star held), its free refreshes and the diamond price of one more, and each rung's prizes:
/// a refresh or a claim moves every rung on to its next prize.
struct StarDrawType {
    int32_t id = 0;
    std::string icon;
    std::string currency;
    LocalizedText name;
    int32_t baseCost = 0;
    int32_t costStep = 0;
    int32_t freeRefreshes = 0;
    int32_t refreshPrice = 0;
    std::array<std::vector<Reward>, 8> rungs;
};

/// The star draw: its introduction, its types, the weights of a draw's gains (index 0 a miss)
/// and the seed of the draws.
struct StarDraw {
    LocalizedText introduction;
    std::vector<StarDrawType> types;
    std::vector<int32_t> gainWeights;
    int32_t seed = 1;
    const StarDrawType* type(int32_t id) const;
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
    StarDraw starDraw;
};

/// The repeatable random number of draw `n` of an actor from a wheel's seed: the lottery and the
/// star draw pick their outcomes with it, so a player's draws repeat from the same state.
uint64_t seededRoll(int32_t seed, int32_t actorId, int64_t n);

/// Throws on a malformed file, or an exchange offer of an item the catalogue lacks.
RewardsData rewardsDataOf(const nlohmann::json& file, const GameData& data);

} // namespace pq::server
