// Family 21, the battle loadout: the skills and props a player can carry, the four of each
// the player carries, and changes to them (a prop costs its gold price when it goes into a
// slot). Family 80's price list, which the loadout reads for the gold a diamond buys.
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/SystemMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Loadout.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

/// The gold that one diamond buys, under the gold pack's item id in the price list.
constexpr int32_t kGoldPerDiamond = 100;
constexpr const char* kGoldPackKey = "26";

template <typename Reply>
void answerCarried(Session& session, const AbstractData& request, LoadoutRow row) {
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    Reply reply;
    fillCarried(reply, *actor, session.data(), row, session.language());
    session.reply(reply);
}

template <typename Reply>
void change(Session& session, const PlayerChangeSkill& request, LoadoutRow row) {
    std::optional<LoadoutRefusal> refusal;
    const bool saved = updateActor(session.store(), session.actorName(), [&](json& actor) {
        refusal = changeLoadout(actor, session.data(), row, request.itemId, request.slot);
        return !refusal;
    });
    if (refusal)
        return session.refuse(request,
                              refusal->notEnoughGold ? ErrorCode::NotEnough : ErrorCode::Refused,
                              refusal->text);
    if (!saved) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    answerCarried<Reply>(session, request, row);
}

} // namespace

void registerLoadoutHandlers(HandlerRegistry& registry) {
    registry.on<PlayerGetPlayerSkill>([](Session& session, PlayerGetPlayerSkill& request) {
        answerCarried<PlayerGetPlayerSkillOk>(session, request, LoadoutRow::Skills);
    });
    registry.on<PlayerGetPlayerProp>([](Session& session, PlayerGetPlayerProp& request) {
        answerCarried<PlayerGetPlayerPropOk>(session, request, LoadoutRow::Props);
    });
    registry.on<PlayerChangeSkill>([](Session& session, PlayerChangeSkill& request) {
        change<PlayerChangeSkillOk>(session, request, LoadoutRow::Skills);
    });
    registry.on<PlayerChangeProp>([](Session& session, PlayerChangeProp& request) {
        change<PlayerChangePropOk>(session, request, LoadoutRow::Props);
    });
    registry.on<SystemGetItemPriceAndVip>([](Session& session, SystemGetItemPriceAndVip&) {
        SystemGetItemPriceAndVipOk prices;
        if (std::optional<json> actor = readActor(session.store(), session.actorName()))
            prices.vip = actor->value("vipLevel", 0);
        prices.priceJson = json{{kGoldPackKey, kGoldPerDiamond}}.dump();
        session.reply(prices);
    });
}

} // namespace pq::server
