// Family 95: the star draw. Each type keeps, per actor, the stars of the run (0 to 8), the free
// refreshes used and which prize every rung shows. A draw spends the type's currency and gains
// the stars the server draws by its weights, never past the eighth; a reached rung is claimed
// once and the run starts again with the next prizes; the prizes are refreshed only before the
// first star, free while free refreshes remain, then for diamonds (strictly more than the
// price, as the client asks).
#include "protocol/draw/DrawMessages.h"
#include "protocol/draw/StarDraw.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/RewardsData.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;
namespace draw = stardraw;

/// One type's run of an actor.
struct Run {
    // Stars lit in the current run, and also the highest rung that may be claimed; a claim sets it
    // back to 0.
    int32_t won = 0;
    // Counts the free refreshes only. A paid refresh leaves it alone, and a claim does not give
    // the free ones back.
    int32_t refreshesUsed = 0;
    /// Which prize each rung shows: moves on with every refresh and claim.
    int32_t serial = 0;
    // Number of the next draw, counted from 0 and fed to the roll. It carries on through claims
    // and refreshes, so no two draws of this type roll with the same number.
    int64_t draws = 0;
};

// A missing or malformed record reads as a fresh run with everything at zero. Stored numbers are
// brought back into range here, so the handlers need no range checks of their own on the run.
Run runOf(const json& actor, int32_t type) {
    const auto all = actor.find("starDraw");
    if (all == actor.end() || !all->is_object()) return {};
    const auto found = all->find(std::to_string(type));
    if (found == all->end() || !found->is_object()) return {};
    Run run;
    run.won = draw::clampWon(found->value("won", 0));
    run.refreshesUsed = std::max(found->value("refreshesUsed", 0), 0);
    run.serial = std::max(found->value("serial", 0), 0);
    run.draws = std::max(found->value("draws", int64_t{0}), int64_t{0});
    return run;
}

// Replaces the type's whole entry and leaves the other types as they are, so a new field of Run
// must be added both here and in runOf. Indexing a missing "starDraw" yields null, which the
// object check then turns into an empty object.
void keep(json& actor, int32_t type, const Run& run) {
    if (!actor["starDraw"].is_object()) actor["starDraw"] = json::object();
    actor["starDraw"][std::to_string(type)] = {{"won", run.won},
                                               {"refreshesUsed", run.refreshesUsed},
                                               {"serial", run.serial},
                                               {"draws", run.draws}};
}

// The rung counts from 0 and needs at least one choice, since the remainder is taken by their
// number. Each rung cycles at its own length: at serial 4, a rung with three choices shows index 1
// and one with two choices shows index 0.
const Reward& prizeOf(const StarDrawType& type, int rung, int32_t serial) {
    const std::vector<Reward>& choices = type.rungs[static_cast<size_t>(rung)];
    return choices[static_cast<size_t>(serial) % choices.size()];
}

// The price follows the stars already lit, so a claim also brings it back to that of an empty run.
int32_t costOf(const StarDrawType& type, int32_t won) {
    return draw::drawCost(type.baseCost, type.costStep, won);
}

std::string prizeText(const Reward& prize, const std::string& language) {
    return prize.name.in(language) + " x" + std::to_string(prize.count);
}

// Reads the run from the actor passed in, so after a change the caller must hand over the updated
// copy or the client gets the old prizes and price.
DrawGetItemListOk listOf(const StarDrawType& type, const json& actor, const std::string& language) {
    const Run run = runOf(actor, type.id);
    DrawGetItemListOk list;
    list.drawPrice = costOf(type, run.won);
    list.position = run.won;
    // Carries the free refreshes left, while refreshCost carries the price of a paid one. With 3
    // free and 1 used it is 2; it stays at 0 if the allowance is ever set below what was used.
    list.refreshPrice = std::max(type.freeRefreshes - run.refreshesUsed, 0);
    list.refreshCost = type.refreshPrice;
    // Index k in these columns is the prize that a claim names as rewardId k + 1.
    for (int k = 0; k < draw::kStars; ++k) {
        const Reward& prize = prizeOf(type, k, run.serial);
        list.icons.push_back(prize.icon);
        list.names.push_back(prize.name.in(language));
        list.counts.push_back(prize.count);
        list.column8.push_back(0);
    }
    list.currencyIcon = type.icon;
    list.balance = actor.value(type.currency, 0);
    return list;
}

/// The stars draw `n` of an actor gains, by the weights.
int32_t gainOf(const StarDraw& stars, int32_t actorId, int64_t n, int32_t won) {
    const uint64_t x = seededRoll(stars.seed, actorId, n);
    int64_t total = 0;
    // Negative weights count as zero: 5, -2 and 3 total 8, so the remainder below runs from 0 to
    // 7.
    for (int32_t w : stars.gainWeights)
        total += std::max(w, 0);
    // With no positive weight there is nothing to pick from, and the remainder would divide by
    // zero.
    if (total <= 0) return 0;
    return draw::drawGain(stars.gainWeights, won, int64_t(x % uint64_t(total)));
}

// Only "zh-Hans" gets the Chinese text; every other language falls back to English.
std::string said(Session& session, const char* en, const char* zh) {
    return session.language() == "zh-Hans" ? zh : en;
}

} // namespace

// The handlers that change an actor do all their checks inside the update before the first change,
// so a refusal leaves the record untouched. The copy in `after` is taken last, and the replies are
// built from it once the update has succeeded.
void registerDrawHandlers(HandlerRegistry& registry) {
    registry.on<DrawGetDrawTypeList>([](Session& session, DrawGetDrawTypeList& request) {
        if (!readActor(session.store(), session.actorName()))
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        const StarDraw& stars = session.data().rewards->starDraw;
        DrawGetDrawTypeListOk list;
        for (const StarDrawType& type : stars.types) {
            list.drawTypes.push_back(type.id);
            list.texts2.push_back(type.icon);
            list.texts3.push_back(type.name.in(session.language()));
            list.texts4.push_back("");
        }
        list.introduction = stars.introduction.in(session.language());
        session.reply(list);
    });

    registry.on<DrawGetItemList>([](Session& session, DrawGetItemList& request) {
        const StarDrawType* type = session.data().rewards->starDraw.type(request.drawType);
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        if (!type)
            return session.refuse(request, ErrorCode::NotFound,
                                  said(session, "There is no such draw.", "没有这种抽星。"));
        DrawGetItemListOk list = listOf(*type, *actor, session.language());
        session.reply(list);
    });

    registry.on<DrawRefresh>([](Session& session, DrawRefresh& request) {
        const StarDrawType* type = session.data().rewards->starDraw.type(request.drawType);
        if (!type)
            return session.refuse(request, ErrorCode::NotFound,
                                  said(session, "There is no such draw.", "没有这种抽星。"));
        std::string refusal;
        ErrorCode code = ErrorCode::Refused;
        json after;
        const bool done = updateActor(session.store(), session.actorName(), [&](json& actor) {
            Run run = runOf(actor, type->id);
            if (!draw::canRefresh(run.won)) {
                refusal =
                    said(session, "Claim your prize before refreshing.", "请先领取奖励再刷新。");
                return false;
            }
            // Free refreshes go first. With 2 free, the first two raise the counter, and the third
            // takes the price from "ticket", the diamonds, and leaves the counter at 2.
            if (run.refreshesUsed < type->freeRefreshes) {
                ++run.refreshesUsed;
            } else if (draw::refreshAffordable(type->refreshPrice, actor.value("ticket", 0))) {
                addValue(actor, "ticket", -int64_t(type->refreshPrice));
            } else {
                code = ErrorCode::NotEnough;
                refusal = said(session, "Not enough diamonds to refresh.", "钻石不足，无法刷新。");
                return false;
            }
            // One serial serves all rungs, so every rung moves to its next choice together.
            ++run.serial;
            keep(actor, type->id, run);
            after = actor;
            return true;
        });
        // An empty refusal means that none of the checks above turned the request down, which is
        // answered as not being logged in.
        if (!done)
            return session.refuse(request, code,
                                  refusal.empty() ? "Please log in first." : refusal);
        replyAttributes(session, after);
        DrawGetItemListOk list = listOf(*type, after, session.language());
        session.reply(list);
    });

    registry.on<DrawGetReward>([](Session& session, DrawGetReward& request) {
        const GameData& data = session.data();
        const StarDrawType* type = data.rewards->starDraw.type(request.drawType);
        if (!type)
            return session.refuse(request, ErrorCode::NotFound,
                                  said(session, "There is no such draw.", "没有这种抽星。"));
        json after;
        int levels = 0;
        const bool claimed = updateActor(session.store(), session.actorName(), [&](json& actor) {
            Run run = runOf(actor, type->id);
            // rewardId counts from 1: with 3 stars lit, 1 to 3 are accepted. With none lit, every
            // id is refused.
            if (request.rewardId < 1 || request.rewardId > run.won) return false;
            // Must come before the serial moves on, so that the prize given is the one the client
            // was shown.
            levels = applyReward(actor, data, prizeOf(*type, request.rewardId - 1, run.serial));
            // Whichever rung was claimed, all the stars go, so a run yields one prize.
            run.won = 0;
            ++run.serial;
            keep(actor, type->id, run);
            after = actor;
            return true;
        });
        if (!claimed)
            return session.refuse(
                request, ErrorCode::Refused,
                said(session, "That prize is not reached yet.", "还没有达到这一级奖励。"));
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        DrawGetItemListOk list = listOf(*type, after, session.language());
        session.reply(list);
    });

    registry.on<Draw>([](Session& session, Draw& request) {
        const StarDraw& stars = session.data().rewards->starDraw;
        const StarDrawType* type = stars.type(request.drawType);
        if (!type)
            return session.refuse(request, ErrorCode::NotFound,
                                  said(session, "There is no such draw.", "没有这种抽星。"));
        std::string refusal;
        ErrorCode code = ErrorCode::Refused;
        // Kept outside the update because the reply needs the stars and serial as they stand after
        // the draw.
        Run run;
        json after;
        const bool drawn = updateActor(session.store(), session.actorName(), [&](json& actor) {
            run = runOf(actor, type->id);
            if (!draw::canStart(run.won)) {
                refusal = said(session, "All eight stars are lit: claim your prize.",
                               "八颗星已全部点亮，请领取奖励。");
                return false;
            }
            // Priced by the stars lit before this draw, so it has to be worked out before the gain
            // is added.
            const int32_t cost = costOf(*type, run.won);
            // A balance equal to the cost is enough here, unlike the paid refresh.
            if (actor.value(type->currency, 0) < cost) {
                code = ErrorCode::NotEnough;
                refusal = said(session, "You cannot pay for this draw.", "余额不足，无法抽取。");
                return false;
            }
            addValue(actor, type->currency, -int64_t(cost));
            // Rolls with the draw count before it is raised, so an actor's first draw is number 0.
            run.won += gainOf(stars, actor.value("id", 0), run.draws, run.won);
            ++run.draws;
            keep(actor, type->id, run);
            after = actor;
            return true;
        });
        if (!drawn)
            return session.refuse(request, code,
                                  refusal.empty() ? "Please log in first." : refusal);
        DrawOk reply;
        // This is the price of the next draw, not the one just paid.
        reply.drawPrice = costOf(*type, run.won);
        reply.position = run.won;
        // Names the prize of the last rung, index 7 of the eight, however many stars are lit.
        reply.message = prizeText(prizeOf(*type, draw::kStars - 1, run.serial), session.language());
        session.reply(reply);
        // The client takes the price off itself; the record follows after the answer.
        replyAttributes(session, after);
    });
}

} // namespace pq::server
