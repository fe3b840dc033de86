// Family 83: the lottery wheel. A draw spends one lottery ticket (item 284, mirrored in the
// role record's heart count) and gives the prize the server draws by the prizes' weights; the
// draws of a player repeat from the wheel's seed. The notice a client sends back after a draw
// is not trusted: the server keeps the text of its own last win.
#include "protocol/lottery/LotteryMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/RewardsData.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

constexpr int32_t kTicket = 284;

/// The actor's lottery tickets: the count of its ticket row.
int32_t tickets(const json& actor) {
    const json items = actor.value("items", json::array());
    for (const json& owned : items)
        if (owned.is_object() && owned.value("id", 0) == kTicket) return owned.value("count", 0);
    return 0;
}

/// Takes one ticket; false when there is none.
bool spendTicket(json& actor) {
    json& items = actor["items"];
    if (!items.is_array()) return false;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it->is_object() || it->value("id", 0) != kTicket || it->value("count", 0) < 1)
            continue;
        addValue(*it, "count", -1);
        if (it->value("count", 0) <= 0) items.erase(it);
        return true;
    }
    return false;
}

/// The prize row of draw `n` of an actor, by the weights.
size_t drawPrize(const LotteryWheel& wheel, int32_t actorId, int64_t n) {
    const uint64_t x = seededRoll(wheel.seed, actorId, n);
    int64_t total = 0;
    for (int32_t w : wheel.weights)
        total += w;
    if (total <= 0) return 0;
    int64_t pick = int64_t(x % uint64_t(total));
    for (size_t i = 0; i < wheel.weights.size(); ++i) {
        if (pick < wheel.weights[i]) return i;
        pick -= wheel.weights[i];
    }
    return 0;
}

std::string replaced(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

} // namespace

void registerLotteryHandlers(HandlerRegistry& registry) {
    registry.on<LotteryGetRewardList>([](Session& session, LotteryGetRewardList& request) {
        const LotteryWheel& wheel = session.data().rewards->lottery;
        json after;
        const bool known = updateActor(session.store(), session.actorName(), [&](json& actor) {
            // The record's count follows the tickets owned, however they came.
            actor["heart"] = tickets(actor);
            after = actor;
            return true;
        });
        if (!known) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        replyAttributes(session, after);
        LotterySendRewardList list;
        for (const Reward& prize : wheel.prizes) {
            list.names.push_back(prize.name.in(session.language()));
            list.icons.push_back(prize.icon);
            list.counts.push_back(prize.count);
        }
        list.drawCount = wheel.pool;
        list.hearts = tickets(after);
        list.accumulated = after.value("lotteryAccumulated", 0);
        session.reply(list);
    });

    registry.on<LotteryReceiveReward>([](Session& session, LotteryReceiveReward& request) {
        const GameData& data = session.data();
        const LotteryWheel& wheel = data.rewards->lottery;
        size_t row = 0;
        int levels = 0;
        json after;
        const bool drawn = updateActor(session.store(), session.actorName(), [&](json& actor) {
            if (!spendTicket(actor)) return false;
            const int64_t n = actor.value("lotteryDraws", int64_t{0});
            row = drawPrize(wheel, actor.value("id", 0), n);
            actor["lotteryDraws"] = n + 1;
            addValue(actor, "lotteryAccumulated", wheel.accumulatedPerDraw);
            levels = applyReward(actor, data, wheel.prizes[row]);
            actor["heart"] = tickets(actor);
            after = actor;
            return true;
        });
        if (!drawn) {
            const bool zh = session.language() == "zh-Hans";
            return session.refuse(request, ErrorCode::NotEnough,
                                  zh ? "没有抽奖券了。" : "You have no lottery tickets.");
        }
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        const Reward& prize = wheel.prizes[row];
        LotteryReceiveRewardOk won;
        won.rewardIndex = int32_t(row) + 1;
        won.drawCount = wheel.pool;
        // A won ticket is left out: the client adds it when its wheel stops on it.
        won.hearts = tickets(after) - (prize.itemId == kTicket ? prize.count : 0);
        const std::string language = session.language();
        won.message =
            replaced(replaced(wheel.winText.in(language), "{name}", session.actorName()), "{prize}",
                     prize.name.in(language) + " x" + std::to_string(prize.count));
        session.reply(won);
    });

    // The notice comes back from the client; nothing of its text is used.
    registry.on<LotterySendNotice>([](Session&, LotterySendNotice&) {});
}

} // namespace pq::server
