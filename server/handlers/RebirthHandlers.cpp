// Family 92: rebirth. The description tells the player's rebirths, the stones held and needed
// and the perfect kind's price in diamonds; a rebirth is checked again (level, rebirths left,
// stones, the perfect kind's diamonds), takes the stones, raises the rebirth rank and starts the
// player again at level 1. The player's fresh record follows as a push.
#include "protocol/player/PlayerMessages.h"
#include "protocol/rebirth/RebirthMessages.h"
#include "protocol/rebirth/RebirthRules.h"
#include "server/Actors.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

#include <string>

namespace pq::server {
namespace {

using nlohmann::json;

// Each token is replaced once, at its first place in the text; a wording without some token passes
// through with the rest filled in. The text comes by value, so the shared reply text stays as it
// was.
std::string withTerms(std::string text, const EquipmentData& terms) {
    auto put = [&](const std::string& token, int32_t value) {
        if (auto at = text.find(token); at != std::string::npos)
            text.replace(at, token.size(), std::to_string(value));
    };
    put("{level}", terms.rebirthLevel);
    put("{stones}", terms.rebirthStones);
    put("{price}", terms.perfectPrice);
    return text;
}

} // namespace

void registerRebirthHandlers(HandlerRegistry& registry) {
    registry.on<RebirthDescRequest>([](Session& session, RebirthDescRequest& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        const GameData& data = session.data();
        // Missing equipment data is answered the same way as a missing actor, since every term
        // below is read from it.
        if (!actor || !data.equipment)
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        const EquipmentData& terms = *data.equipment;
        RebirthDescResponse reply;
        reply.rebirthCount = actor->value("rebirthRank", 0);
        reply.maxRebirthCount = terms.maxRebirths;
        reply.stonesHeld = equipment::countOf(*actor, terms.rebirthStoneId);
        reply.stonesNeeded = terms.rebirthStones;
        reply.description =
            withTerms(data.replyText("rebirthDescription", session.language()), terms);
        reply.balance = actor->value("ticket", 0);
        reply.perfectPrice = terms.perfectPrice;
        session.reply(reply);
    });
    registry.on<RebirthRequest>([](Session& session, RebirthRequest& request) {
        const GameData& data = session.data();
        if (!data.equipment)
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        const EquipmentData& terms = *data.equipment;
        const std::string language = session.language();
        // Stays empty unless a rule below refuses, which is how the end of the handler tells a
        // broken rule from a login that has no record.
        std::string refusal;
        const bool done = updateActor(session.store(), session.actorName(), [&](json& actor) {
            const int32_t level = actor.value("level", 1);
            const int32_t count = actor.value("rebirthRank", 0);
            const int32_t stones = equipment::countOf(actor, terms.rebirthStoneId);
            // The gate runs on the record being updated, not on what the description screen last
            // showed, so stones spent or levels changed since then count.
            switch (rebirth::gate(level, count, terms.maxRebirths, stones, terms.rebirthStones)) {
            case rebirth::Gate::Level:
                refusal = withTerms(data.replyText("rebirthLevel", language), terms);
                return false;
            case rebirth::Gate::MaxCount:
                refusal = data.replyText("rebirthMax", language);
                return false;
            case rebirth::Gate::Stones:
                refusal = data.replyText("rebirthStones", language);
                return false;
            // Both outcomes let the rebirth go on; which kind it is comes from the request alone.
            case rebirth::Gate::ConfirmNormal:
            case rebirth::Gate::ChooseType: break;
            }
            // Only the value 1 asks for the perfect kind; any other value is a normal rebirth and
            // costs no diamonds.
            const bool perfect = request.perfect == 1;
            // The last check comes before the first change, so a refusal never leaves stones or
            // diamonds already taken.
            if (perfect &&
                !rebirth::perfectAffordable(actor.value("ticket", 0), terms.perfectPrice)) {
                refusal = data.replyText("hallNoDiamonds", language);
                return false;
            }
            // The price is widened before it is negated, so the sum is done in 64 bits.
            if (perfect) addValue(actor, "ticket", -int64_t{terms.perfectPrice});
            // The result is not looked at because the gate has already compared the stones held
            // with the same number.
            equipment::take(actor, terms.rebirthStoneId, terms.rebirthStones);
            // Uses the count read before the gate: a player with 2 rebirths goes to 3, back at
            // level 1 with no experience.
            actor["rebirthRank"] = count + 1;
            actor["level"] = 1;
            actor["exp"] = 0;
            return true;
        });
        if (!done)
            return session.refuse(request, ErrorCode::Refused,
                                  refusal.empty() ? std::string("Please log in first.") : refusal);
        RebirthResponse reply;
        reply.result = 0;
        reply.message = data.replyText("rebirthDone", language);
        session.reply(reply);
        // The record is read again after the reply, so the push carries the stored level, rank and
        // diamonds. If it cannot be read, the rebirth still stands and only the push is left out.
        if (std::optional<json> actor = readActor(session.store(), session.actorName())) {
            PlayerGetPlayerInfoOk info = playerInfo(*actor, data);
            session.push(info);
        }
    });
}

} // namespace pq::server
