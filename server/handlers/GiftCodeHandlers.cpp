// Family 82: gift codes. A listed code of 23 characters gives its rewards once, to the first
// player who redeems it.
#include "protocol/exchangecode/ExchangecodeMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"
#include "server/Pushes.h"
#include "server/RewardsData.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

constexpr size_t kCodeLength = 23;

// Counts characters of UTF-8 text, not bytes, by skipping the continuation bytes (10xxxxxx). A
// letter stored as C3 A9 counts once, so a code with such letters still measures as typed.
size_t characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

void registerGiftCodeHandlers(HandlerRegistry& registry) {
    registry.on<ExchangecodeSendExchangeCode>([](Session& session,
                                                 ExchangecodeSendExchangeCode& request) {
        const GameData& data = session.data();
        const RewardsData& rewards = *data.rewards;
        const std::string language = session.language();
        // at() throws for a missing name, so the texts unknown, used and redeemed must be in the
        // rewards data.
        auto text = [&](const char* name) { return rewards.giftCodeTexts.at(name).in(language); };
        auto listed = rewards.giftCodes.find(request.code);
        if (characters(request.code) != kCodeLength || listed == rewards.giftCodes.end())
            return session.refuse(request, ErrorCode::NotFound, text("unknown"));

        bool used = false;
        int levels = 0;
        json after;
        const std::string name = session.actorName();
        // Updates the whole state, not one actor, because the record of redeemed codes is shared
        // by all players. The check, the rewards and the mark happen in one update, so a code
        // cannot be paid between the check and its mark.
        const bool paid = session.store().update([&](json& state) {
            json& redeemed = state["giftCodes"];
            if (!redeemed.is_object()) redeemed = json::object();
            if (redeemed.contains(request.code)) {
                // Tells the two failures apart afterwards: a used code has its own text, while a
                // missing actor gets the one for unknown codes.
                used = true;
                return false;
            }
            auto actor = state["actors"].find(name);
            // Returns before the code is marked, so that a request without an actor does not use
            // it up.
            if (actor == state["actors"].end() || !actor->is_object()) return false;
            for (const Reward& r : listed->second)
                levels += applyReward(*actor, data, r);
            redeemed[request.code] = name;
            // Copied once the last reward is in, because the actor belongs to the store's state.
            after = *actor;
            return true;
        });
        if (!paid)
            return session.refuse(request, ErrorCode::Refused,
                                  used ? text("used") : text("unknown"));
        std::string gave = text("redeemed");
        for (size_t i = 0; i < listed->second.size(); ++i) {
            const Reward& r = listed->second[i];
            // Joins the rewards after the opening text, with a comma before each but the first, as
            // in "Gold x100, Potion x2".
            gave += (i ? ", " : "") + r.name.in(language) + " x" + std::to_string(r.count);
        }
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        ExchangecodeSendExchangeCodeOk ok;
        ok.message = gave;
        session.reply(ok);
    });
}

} // namespace pq::server
