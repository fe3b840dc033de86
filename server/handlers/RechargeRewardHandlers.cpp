// Family 87: the recharge-reward panel. A player who has recharged ("recharged" in the actor's
// record, which the payment service sets and a seed may set for tests) may claim the chest
// once; each recharge grants draws of the panel's lottery ("rechargeDraws"), each paying a
// prize drawn by weight.
#include "protocol/reward/RewardMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/RewardsData.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

// The first two are the kinds a request may ask for. The last is the result sent for the chest,
// which has no prize id of its own.
constexpr int32_t kClaimChest = 0, kDraw = 1, kChestClaimed = -1;

// The flag may be a boolean or a number; a value of another type, or none, counts as not
// recharged. The choice yields a temporary, which the reference keeps alive to the end of the
// function.
bool recharged(const json& actor) {
    const json& value = actor.contains("recharged") ? actor["recharged"] : json(false);
    return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<int>() != 0;
}
bool chestClaimable(const json& actor) {
    return recharged(actor) && !actor.value("rechargeChestTaken", false);
}
// Draws granted less draws used: 3 granted and 1 used leave 2. It can fall below zero if the
// record says so, hence the clamp in the list and the test for zero or less before a draw.
int32_t drawsLeft(const json& actor) {
    return actor.value("rechargeDraws", 0) - actor.value("rechargeDrawsUsed", 0);
}

// Picks a row by weight without stored random state: the same actor and draw number give the same
// row. With weights 10, 30 and 60 the total is 100; a pick of 35 passes the first row, becomes 25,
// and lands in the second, index 1.
size_t drawPrize(const RechargeReward& panel, int64_t n, int32_t actorId) {
    int64_t total = 0;
    for (int32_t w : panel.weights)
        total += w;
    // Without a positive total there is nothing to take a remainder by, so the first row is used.
    if (total <= 0) return 0;
    // Adding 1 keeps the first draw, number 0, from wiping out its own factor. Unsigned arithmetic
    // wraps around by definition, so large products are fine.
    uint64_t x =
        (uint64_t(n) + 1) * 0x9E3779B97F4A7C15ull ^ uint64_t(actorId) * 0xBF58476D1CE4E5B9ull;
    // Folds the high bits into the low ones, which weigh most in the remainder below.
    x ^= x >> 29;
    int64_t pick = int64_t(x % uint64_t(total));
    for (size_t i = 0; i < panel.weights.size(); ++i) {
        if (pick < panel.weights[i]) return i;
        pick -= panel.weights[i];
    }
    // Not reached in practice, as the pick is smaller than the sum of the weights.
    return 0;
}

RewardGetRewardListOk panelList(const json& actor, const RechargeReward& panel,
                                const std::string& language) {
    RewardGetRewardListOk list;
    for (const Reward& r : panel.chest) {
        list.incentiveIcons.push_back(r.icon);
        list.incentiveNames.push_back(r.name.in(language));
        // The empty text keeps this column as long as the others, which are matched by position.
        list.incentiveDescriptions.push_back("");
        list.incentiveCounts.push_back(r.count);
    }
    list.rechargeAccumulative = actor.value("rechargeTotal", 0);
    list.rechargeExtract = std::max(drawsLeft(actor), 0);
    list.rechargeDiamond = actor.value("ticket", 0);
    list.rechargeTimes = actor.value("rechargeTimes", 0);
    for (size_t i = 0; i < panel.prizes.size(); ++i) {
        list.lotteryIcons.push_back(panel.prizes[i].icon);
        list.lotteryNames.push_back(panel.prizes[i].name.in(language));
        list.lotteryDescriptions.push_back("");
        // Prizes and their ids are two lists joined by index, so the data must hold an id for each
        // prize.
        list.lotteryIds.push_back(panel.prizeIds[i]);
        list.lotteryCounts.push_back(panel.prizes[i].count);
    }
    list.firstCharge = chestClaimable(actor);
    list.canDrawLottery = drawsLeft(actor) > 0;
    return list;
}

} // namespace

void registerRechargeRewardHandlers(HandlerRegistry& registry) {
    registry.on<RewardGetRewardList>([](Session& session, RewardGetRewardList& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        RewardGetRewardListOk list =
            panelList(*actor, session.data().rewards->rechargeReward, session.language());
        session.reply(list);
    });

    registry.on<RewardGetReward>([](Session& session, RewardGetReward& request) {
        const GameData& data = session.data();
        const RechargeReward& panel = data.rewards->rechargeReward;
        const bool zh = session.language() == "zh-Hans";
        // A draw overwrites this with the prize's id; the chest leaves it as it is.
        int32_t result = kChestClaimed;
        int levels = 0;
        // Stays null if the update never gets to a paid reward, which together with an empty
        // refusal means there was no record to change.
        json after;
        const char* refusal = nullptr;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            if (request.kind == kClaimChest) {
                if (!chestClaimable(actor)) {
                    refusal = zh ? "充值后才能领取宝箱。" : "Recharge first to open the chest.";
                    return false;
                }
                // The mark is set in the same update as the payment, so a second claim finds the
                // chest taken.
                actor["rechargeChestTaken"] = true;
                for (const Reward& r : panel.chest)
                    levels += applyReward(actor, data, r);
            } else if (request.kind == kDraw) {
                if (drawsLeft(actor) <= 0) {
                    refusal = zh ? "没有抽奖次数了。" : "You have no draws left.";
                    return false;
                }
                // The draws used so far number this one: the first has n = 0 and leaves the
                // counter at 1, so the next draw gets a different number.
                const int64_t n = actor.value("rechargeDrawsUsed", 0);
                const size_t row = drawPrize(panel, n, actor.value("id", 0));
                actor["rechargeDrawsUsed"] = n + 1;
                // The row was found in the weights and is used for prizes and ids alike, so the
                // three lists must keep the same order and length.
                levels += applyReward(actor, data, panel.prizes[row]);
                result = panel.prizeIds[row];
            } else {
                refusal = "Unknown reward.";
                return false;
            }
            after = actor;
            return true;
        });
        if (refusal) return session.refuse(request, ErrorCode::Refused, refusal);
        if (after.is_null())
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        // The new attributes and any level-up go out ahead of the answer to the claim itself.
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        RewardGetRewardOk ok;
        ok.result = result;
        session.reply(ok);
    });
}

} // namespace pq::server
