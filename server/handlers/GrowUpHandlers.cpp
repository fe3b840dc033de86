// Family 88: the growth fund. A role of level 20 or below buys one tier once; as it reaches the
// tier's levels it collects the payouts, all reached ones at once. Refusals are error replies,
// since the client shows any 88/6 as a success.
#include "protocol/growup/GrowUpMessages.h"
#include "protocol/growup/GrowthFund.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;
namespace fund = growth_fund;

/// The actor's fund: its tier (-1: none bought) and the payouts claimed.
struct Fund {
    int tier = -1;
    // A number of payouts, counted from the start of the tier's schedule, and not an amount of
    // diamonds.
    int32_t claimed = 0;
};

Fund fundOf(const json& actor) {
    const auto found = actor.find("growthFund");
    if (found == actor.end() || !found->is_object()) return {};
    const int tier = found->value("tier", -1);
    // A stored tier without a schedule reads as no fund. Callers can therefore treat a tier of 0
    // or more as one that has payouts.
    if (fund::schedule(tier).empty()) return {};
    // A negative stored count is raised to 0, so that it can serve as a position in the schedule.
    return {tier, std::max(found->value("claimed", 0), 0)};
}

// Describes the fund as the client shows it, computed anew from the level and the stored tier and
// count.
GrowUpInfoData infoOf(const json& actor) {
    GrowUpInfoData info(88, GrowUpInfoData::kReplySub);
    const Fund held = fundOf(actor);
    const int32_t level = actor.value("level", 1);
    // The two tables turn the reply's named fields into rows by tier, in the order of the tier
    // numbers.
    std::vector<int32_t>* columns[fund::kTiers] = {&info.primary, &info.intermediate,
                                                   &info.advanced};
    bool* canBuy[fund::kTiers] = {&info.canBuyPrimary, &info.canBuyIntermediate,
                                  &info.canBuyAdvanced};
    for (int tier = 0; tier < fund::kTiers; ++tier) {
        *columns[tier] = {fund::price(tier), fund::totalReturn(tier)};
        *canBuy[tier] = held.tier < 0 && level <= fund::kBuyLevelLimit;
    }
    // The client counts tiers from 1: none (-1) becomes 0 and tier 2 becomes 3.
    info.grade = held.tier + 1;
    info.sum = held.tier < 0 ? 0 : fund::price(held.tier);
    int32_t returned = 0;
    // Adds up the payouts already collected. If the payouts are 100, 200 and 300 and 2 are
    // claimed, returned is 300 and 300 remain for accumulative. The size test stops a stored count
    // that is larger than the schedule.
    for (int32_t i = 0; held.tier >= 0 && i < held.claimed &&
                        static_cast<size_t>(i) < fund::schedule(held.tier).size();
         ++i)
        returned += fund::schedule(held.tier)[static_cast<size_t>(i)].diamonds;
    info.rebates = returned;
    info.accumulative = held.tier < 0 ? 0 : fund::totalReturn(held.tier) - returned;
    info.buyLevelLimit = fund::kBuyLevelLimit;
    info.fundStatus =
        held.tier < 0 ? fund::NotBought : fund::stateOf(held.tier, level, held.claimed);
    return info;
}

} // namespace

void registerGrowUpHandlers(HandlerRegistry& registry) {
    registry.on<GrowUpGetInfo>([](Session& session, GrowUpGetInfo& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        GrowUpInfoData info = infoOf(*actor);
        session.reply(info);
    });
    registry.on<GrowUpBuyData>([](Session& session, GrowUpBuyData& request) {
        const std::string language = session.language();
        std::string refusal;
        bool shortOfDiamonds = false;
        const bool bought = updateActor(session.store(), session.actorName(), [&](json& actor) {
            // Runs before the price is looked up, so that fund::price gets only a tier with a
            // schedule.
            if (fund::schedule(request.fundLevel).empty()) {
                refusal = session.data().replyText("fundNoTier", language);
                return false;
            }
            if (fundOf(actor).tier >= 0) {
                refusal = session.data().replyText("fundHeld", language);
                return false;
            }
            if (actor.value("level", 1) > fund::kBuyLevelLimit) {
                refusal = session.data().replyText("fundTooLate", language);
                return false;
            }
            const int32_t cost = fund::price(request.fundLevel);
            if (actor.value("ticket", 0) < cost) {
                // Too few diamonds is not an error reply: the handler goes on to the normal reply
                // with success false and an empty message. The other failures set refusal instead.
                shortOfDiamonds = true;
                return false;
            }
            addValue(actor, "ticket", -int64_t(cost));
            // The price and the new fund are written in the same update. Claims start at 0,
            // whatever an unreadable earlier entry held.
            actor["growthFund"] = {{"tier", request.fundLevel}, {"claimed", 0}};
            return true;
        });
        if (!bought && !shortOfDiamonds)
            return session.refuse(request, ErrorCode::Refused,
                                  refusal.empty() ? "Please log in first." : refusal);
        if (bought)
            if (std::optional<json> actor = readActor(session.store(), session.actorName()))
                replyAttributes(session, *actor);
        GrowUpBuyData reply(88, GrowUpBuyData::kReplySub);
        reply.success = bought;
        reply.message = bought ? session.data().replyText("fundBought", language) : "";
        session.reply(reply);
    });
    registry.on<GrowUpGetFund>([](Session& session, GrowUpGetFund& request) {
        int32_t paid = 0;
        const bool claimed = updateActor(session.store(), session.actorName(), [&](json& actor) {
            const Fund held = fundOf(actor);
            if (held.tier < 0) return false;
            const fund::Claim claim =
                fund::claimNow(held.tier, actor.value("level", 1), held.claimed);
            // Nothing to collect: either no further level of the schedule is reached or the
            // reached payouts were collected before.
            if (claim.diamonds <= 0) return false;
            addValue(actor, "ticket", claim.diamonds);
            // The new count replaces the old one, it is not added to it. It is stored in the same
            // update as the diamonds, so a repeated request finds these payouts claimed.
            actor["growthFund"]["claimed"] = claim.claimed;
            paid = claim.diamonds;
            return true;
        });
        if (!claimed)
            return session.refuse(request, ErrorCode::Refused,
                                  session.data().replyText("fundNothing", session.language()));
        if (std::optional<json> actor = readActor(session.store(), session.actorName()))
            replyAttributes(session, *actor);
        GrowUpGetFund reply;
        reply.sub = GrowUpGetFund::kReplySub;
        reply.success = true;
        // The message is the bare amount paid, such as "300".
        reply.message = std::to_string(paid);
        session.reply(reply);
    });
    registry.on<GrowupGetExplainData>([](Session& session, GrowupGetExplainData&) {
        GrowupGetExplainDataOk table;
        table.sub = 10;
        // Two columns per tier, levels and then diamonds: tier 1 fills columns 2 and 3. The table
        // has room for three tiers, so it must grow with fund::kTiers. It is the same for every
        // player, so no actor is read.
        std::vector<int32_t>* columns[6] = {&table.primaryLevels,      &table.primaryDiamonds,
                                            &table.intermediateLevels, &table.intermediateDiamonds,
                                            &table.advancedLevels,     &table.advancedDiamonds};
        for (int tier = 0; tier < fund::kTiers; ++tier)
            for (const fund::Payout& p : fund::schedule(tier)) {
                columns[tier * 2]->push_back(p.level);
                columns[tier * 2 + 1]->push_back(p.diamonds);
            }
        session.reply(table);
    });
}

} // namespace pq::server
