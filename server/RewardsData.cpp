/*
 * Turns the rewards file into the typed data that the sign-in, gift code, exchange, lottery, star
 * draw and recharge features read. The parser goes through the file part by part and throws at the
 * first missing or malformed value, so a caller gets either the complete data or an exception.
 * List sizes are checked here, which lets later code rely on them. Prizes and their weights go
 * into parallel vectors, where one index must mean the same prize. The seeded roll stands apart
 * from parsing and keeps no state.
 */
#include "server/RewardsData.h"

#include <algorithm>
#include <stdexcept>

namespace pq::server {
namespace {

using nlohmann::json;

// An empty list is accepted here; callers that need a prize check for it themselves. The array
// test matters because looping over a JSON object would quietly visit its values.
std::vector<Reward> rewardList(const json& list) {
    if (!list.is_array()) throw std::runtime_error("rewards.json: a reward list must be a list");
    std::vector<Reward> rewards;
    for (const json& entry : list)
        rewards.push_back(rewardFrom(entry));
    return rewards;
}

RewardPack packOf(const json& pack) {
    RewardPack out;
    out.days = pack.at("days").get<int32_t>();
    // Zero or negative days would make a pack that asks for no signing in at all.
    if (out.days < 1) throw std::runtime_error("rewards.json: a pack needs at least one day");
    out.rewards = rewardList(pack.at("rewards"));
    return out;
}

} // namespace

// A pure function: the same seed, actor and draw number give the same result, so changing a
// constant or shift changes every player's future draws. Multiplication and shift bind tighter
// than the xor, so actor 3 enters as 3 << 20, or 3145728. The arithmetic is unsigned and wraps on
// overflow by definition.
uint64_t seededRoll(int32_t seed, int32_t actorId, int64_t n) {
    uint64_t x = uint64_t(seed) * 0x9E3779B97F4A7C15ull ^ uint64_t(actorId) << 20 ^
                 uint64_t(n) * 0xBF58476D1CE4E5B9ull;
    // Folding the high bits into the low ones lets them affect a result that is reduced to a small
    // range.
    x ^= x >> 31;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 29;
    return x;
}

// Returns the first type with this id, or null when there is none. The pointer leads into the
// types vector and ends with it.
const StarDrawType* StarDraw::type(int32_t id) const {
    for (const StarDrawType& t : types)
        if (t.id == id) return &t;
    return nullptr;
}

RewardsData rewardsDataOf(const json& file, const GameData& game) {
    RewardsData data;
    const json& signIn = file.at("signIn");
    data.note = localizedTextOf(signIn.at("note"), "note", "rewards.json");
    data.detail = localizedTextOf(signIn.at("detail"), "detail", "rewards.json");
    data.daily = rewardList(signIn.at("daily"));
    data.consecutive = packOf(signIn.at("consecutive"));
    data.accumulated = packOf(signIn.at("accumulated"));
    const json& gifts = file.at("dailyGifts");
    // The loop below indexes one list for each day, so the count must match exactly.
    if (!gifts.is_array() || gifts.size() != data.dailyGifts.size())
        throw std::runtime_error("rewards.json: dailyGifts must hold five days");
    for (size_t day = 0; day < data.dailyGifts.size(); ++day)
        data.dailyGifts[day] = rewardList(gifts[day]);
    const json& codes = file.at("giftCodes");
    for (const auto& [name, text] : codes.at("texts").items())
        data.giftCodeTexts[name] = localizedTextOf(text, name.c_str(), "rewards.json");
    // These three answers must exist; other texts in the file are kept as well.
    for (const char* name : {"redeemed", "used", "unknown"})
        if (!data.giftCodeTexts.count(name))
            throw std::runtime_error(std::string("rewards.json: no gift code text ") + name);
    // A code listed twice keeps the rewards of its last entry.
    for (const json& code : codes.at("codes"))
        data.giftCodes[code.at("code").get<std::string>()] = rewardList(code.at("rewards"));
    const json& shop = file.at("exchange");
    data.exchange.seconds = shop.at("seconds").get<int32_t>();
    data.exchange.diamondRefresh = shop.at("diamondRefresh").get<int32_t>();
    data.exchange.medalRefresh = shop.at("medalRefresh").get<int32_t>();
    for (const json& entry : shop.at("offers")) {
        ExchangeOffer offer;
        offer.itemId = entry.at("item").get<int32_t>();
        offer.price = entry.at("price").get<int32_t>();
        offer.currency = entry.at("currency").get<int32_t>();
        offer.days = entry.value("days", -1);
        offer.count = entry.value("count", 0);
        // Checked before the offer is stored, so each offer kept names an item of the catalogue.
        if (!game.item(offer.itemId))
            throw std::runtime_error("rewards.json: an exchange offer names an unknown item");
        data.exchange.offers.push_back(offer);
    }
    // The shop shows three offers at a time, and its period must last at least a second.
    if (data.exchange.offers.size() < 3 || data.exchange.seconds < 1)
        throw std::runtime_error("rewards.json: the exchange needs three offers and a time");
    const json& wheel = file.at("lottery");
    data.lottery.pool = wheel.at("pool").get<int32_t>();
    data.lottery.accumulatedPerDraw = wheel.at("accumulatedPerDraw").get<int32_t>();
    data.lottery.seed = wheel.at("seed").get<int32_t>();
    data.lottery.winText = localizedTextOf(wheel.at("winText"), "winText", "rewards.json");
    for (const json& prize : wheel.at("prizes")) {
        data.lottery.prizes.push_back(rewardFrom(prize));
        // A missing weight counts as 1 and a negative one as 0. It is pushed together with its
        // prize to keep the two vectors in step.
        data.lottery.weights.push_back(std::max(prize.value("weight", 1), 0));
    }
    if (data.lottery.prizes.size() != 16)
        throw std::runtime_error("rewards.json: the lottery needs sixteen prizes");
    const json& stars = file.at("starDraw");
    data.starDraw.introduction =
        localizedTextOf(stars.at("introduction"), "introduction", "rewards.json");
    data.starDraw.seed = stars.at("seed").get<int32_t>();
    data.starDraw.gainWeights = stars.at("gainWeights").get<std::vector<int32_t>>();
    for (const json& entry : stars.at("types")) {
        StarDrawType type;
        type.id = entry.at("id").get<int32_t>();
        type.icon = entry.at("icon").get<std::string>();
        type.currency = entry.at("currency").get<std::string>();
        type.name = localizedTextOf(entry.at("name"), "name", "rewards.json");
        type.baseCost = entry.at("baseCost").get<int32_t>();
        type.costStep = entry.value("costStep", 0);
        type.freeRefreshes = entry.value("freeRefreshes", 0);
        type.refreshPrice = entry.at("refreshPrice").get<int32_t>();
        const json& rungs = entry.at("rungs");
        // Checked before the loop, which indexes all eight rungs.
        if (!rungs.is_array() || rungs.size() != type.rungs.size())
            throw std::runtime_error("rewards.json: a star draw type needs eight rungs");
        for (size_t k = 0; k < type.rungs.size(); ++k) {
            type.rungs[k] = rewardList(rungs[k]);
            // A rung moves on from prize to prize, so it needs at least one to show.
            if (type.rungs[k].empty())
                throw std::runtime_error("rewards.json: a star draw rung needs a prize");
        }
        data.starDraw.types.push_back(std::move(type));
    }
    const json& panel = file.at("rechargeReward");
    data.rechargeReward.chest = rewardList(panel.at("chest"));
    data.rechargeReward.drawsPerRecharge = panel.value("drawsPerRecharge", 1);
    for (const json& prize : panel.at("prizes")) {
        data.rechargeReward.prizes.push_back(rewardFrom(prize));
        // The prize, its id and its weight share one index; all three must be pushed in the same
        // pass.
        data.rechargeReward.prizeIds.push_back(prize.at("id").get<int32_t>());
        data.rechargeReward.weights.push_back(std::max(prize.value("weight", 1), 0));
    }
    // The chest may hold up to four items, while the lottery needs exactly six prizes.
    if (data.rechargeReward.chest.size() > 4 || data.rechargeReward.prizes.size() != 6)
        throw std::runtime_error("rewards.json: the recharge reward needs six prizes, four items");
    return data;
}

} // namespace pq::server
