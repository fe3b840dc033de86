// Family 81 and the price table: the equipment hall's item list, its rate table, the prices the
// hall's screens count with (80/13, whose "26" is the gold one diamond is worth), and
// strengthening. The server checks again what the screen only shows: the item is the player's
// own equipment below the top level, the materials are owned stones of the right kinds, the
// price is paid in gold or, when asked, wholly in diamonds; it draws the outcome itself and
// applies the level-loss rule.
#include "protocol/player/PlayerMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/strengthen/StrengthenRules.h"
#include "protocol/system/DiamondOffer.h"
#include "protocol/system/SystemMessages.h"
#include "server/Actors.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"
#include "server/handlers/MergeHandlers.h"

#include <map>

namespace pq::server {

namespace {

using nlohmann::json;

// Answers the equipment hall's requests by reading or changing the actor's JSON record in the
// store. A strengthening, guided or not, runs in strengthenItem, which checks, charges, draws and
// changes the level inside one updateActor callback and sends its messages only after that
// callback has returned. Every check there comes before the first change to the actor, so a
// refused request has spent nothing. A strengthening request without a target item is handed to
// the stone merge instead.
constexpr int32_t kGoldPerDiamondItem = 26;

/// One strengthening: the item, the materials and how the price is paid. The guided tutorial's
/// strengthening is free and always works.
struct Ask {
    int32_t itemId = 0;
    // One entry for each piece used, so an id may stand here several times.
    std::vector<int32_t> materialIds;
    // Only permits diamonds: they are taken when the gold falls short, and enough gold is still
    // paid as gold.
    bool diamonds = false;
    // Skips the price and the draw, but the materials are still checked and used up.
    bool guided = false;
};

// The callback reports through the captured `refusal`, `code`, `reply` and `done`. Each false
// return sets a refusal text first, and `done` becomes true only on the last step, so `done` alone
// decides between a refusal and a reply.
void strengthenItem(Session& session, const AbstractData& request, const Ask& ask) {
    const GameData& data = session.data();
    const std::string language = session.language();
    if (!data.equipment) return session.refuse(request, ErrorCode::Refused, "No hall here.");
    const EquipmentData& hall = *data.equipment;
    const ItemData* item = data.item(ask.itemId);
    std::string refusal;
    ErrorCode code = ErrorCode::Refused;
    StrengthenMergeOk reply;
    bool done = false;
    const bool known = updateActor(session.store(), session.actorName(), [&](json& actor) {
        json* own = equipment::owned(actor, ask.itemId);
        if (!own || !item) {
            refusal = data.replyText("hallNotOwned", language);
            return false;
        }
        if (item->kind < 0 || item->kind > 4) {
            refusal = data.replyText("hallWrongKind", language);
            return false;
        }
        // The level before the attempt. Price, stone sum and the new level are all worked out from
        // it, so it is read once, before anything changes.
        const int level = equipment::strengthenLevel(*own);
        if (!strengthen::canStrengthen(level)) {
            refusal = data.replyText("hallTopLevel", language);
            return false;
        }
        // At most three strengthen stones, one holy and one lucky stone, each owned.
        std::vector<int32_t> stones;
        // An empty value means that no lucky stone was given. A lucky stone without an entry in
        // the bonus table stores 0, which still counts as given, so a second one is refused.
        std::optional<int32_t> lucky;
        bool holy = false;
        // Pieces asked for per id. The bag is compared with the total: a stone listed three times
        // needs three owned, and with two owned the request is refused.
        std::map<int32_t, int32_t> uses;
        for (int32_t id : ask.materialIds) {
            const ItemData* material = data.item(id);
            const bool stone = material && strengthen::stoneColumn(id).has_value();
            const bool isHoly = material && material->kind == 6 && material->subkind == 3;
            const bool isLucky = material && material->kind == 6 && material->subkind == 2;
            // An id unknown to the item data leaves all three flags false and is refused here too.
            // The fourth strengthen stone, the second holy stone and the second lucky stone get
            // the same text as a wrong item.
            if ((stone && stones.size() >= 3) || (isHoly && holy) || (isLucky && lucky) ||
                (!stone && !isHoly && !isLucky)) {
                refusal = data.replyText("hallWrongKind", language);
                return false;
            }
            if (stone) stones.push_back(id);
            if (isHoly) holy = true;
            if (isLucky) {
                auto bonus = hall.luckyBonus.find(id);
                lucky = bonus == hall.luckyBonus.end() ? 0 : bonus->second;
            }
            ++uses[id];
        }
        if (stones.empty()) {
            refusal = data.replyText("hallNoStone", language);
            return false;
        }
        for (const auto& [id, count] : uses)
            if (equipment::countOf(actor, id) < count) {
                refusal = data.replyText("hallNotOwned", language);
                return false;
            }
        // Either lookup may come back empty for this level, which is answered like the top level.
        // Both values are dereferenced further down, so this check must stay ahead of them.
        const std::optional<int32_t> price = strengthen::price(hall.rates, level);
        const std::optional<int32_t> sum = strengthen::stoneSum(hall.rates, stones, level);
        if (!price || !sum) {
            refusal = data.replyText("hallTopLevel", language);
            return false;
        }
        if (!ask.guided) {
            const int64_t gold = actor.value("gold", 0);
            // With a price of 500 and 600 gold, gold is paid even if diamonds were allowed. With
            // 499 gold the request is refused unless diamonds were allowed, and then the whole
            // price goes to diamonds and the 499 gold stays.
            if (gold < *price && !ask.diamonds) {
                refusal = data.replyText("hallNoGold", language);
                code = ErrorCode::NotEnough;
                return false;
            }
            if (gold < *price) {
                // The diamond offer prices the whole cost; the player pays its ceiling.
                const std::optional<diamond_offer::Offer> offer = diamond_offer::wholePrice(
                    *price, hall.prices.value(std::to_string(kGoldPerDiamondItem), 0));
                if (!diamond_offer::affordable(actor.value("ticket", 0), offer)) {
                    refusal = data.replyText("hallNoDiamonds", language);
                    code = ErrorCode::NotEnough;
                    return false;
                }
                // The key "ticket" holds the actor's diamonds.
                addValue(actor, "ticket", -offer->needed);
            } else {
                addValue(actor, "gold", -int64_t{*price});
            }
        }
        const int32_t rate = strengthen::successRate(*sum, lucky, equipment::vipBonus(actor, hall),
                                                     equipment::communityBonus(actor, hall));
        // The comparison is strict: at a rate of 30 a draw of 29 succeeds and one of 30 fails. A
        // guided request never reaches the draw.
        const bool success = ask.guided || equipment::draw(actor, "strengthen") < rate;
        // The materials go whether the attempt worked or not.
        for (const auto& [id, count] : uses)
            equipment::take(actor, id, count);
        // The materials may have shared the item's row list; find the item again.
        own = equipment::owned(actor, ask.itemId);
        const int after = success ? level + 1 : strengthen::levelAfterFailure(level, holy);
        // A failure may leave the level as it was, and then the item is not touched.
        if (own && after != level) equipment::changeLevel(*own, *item, hall, level, after);
        // A failed draw is still a normal reply with `success` false; refusals are kept for
        // requests that were not carried out.
        reply.success = success;
        reply.message =
            data.replyText(success ? "hallStrengthened" : "hallStrengthenFailed", language);
        reply.itemId = item->id;
        reply.name = item->name.in(language);
        reply.icon = item->icon;
        reply.kind = item->kind;
        reply.subKind = item->subkind;
        reply.count = 1;
        reply.strengthenLevel = after;
        done = true;
        return true;
    });
    if (!known && refusal.empty()) refusal = "Please log in first.";
    if (!done) return session.refuse(request, code, refusal);
    session.reply(reply);
    // Reads the record again after the update, so the pushed player info shows the new level,
    // money and bag.
    if (std::optional<json> actor = readActor(session.store(), session.actorName())) {
        PlayerGetPlayerInfoOk info = playerInfo(*actor, data);
        session.push(info);
    }
}

} // namespace

void registerStrengthenHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenGetItemList>([](Session& session, StrengthenGetItemList& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        StrengthenGetItemListOk list =
            equipment::itemList(*actor, session.data(), session.language());
        session.reply(list);
    });
    registry.on<StrengthenGetRateList>([](Session& session, StrengthenGetRateList&) {
        StrengthenGetRateListOk rates;
        // Without equipment data the reply goes out with its default contents instead of a
        // refusal.
        if (session.data().equipment) rates = session.data().equipment->rates;
        session.reply(rates);
    });
    registry.on<SystemGetItemPriceAndVip>([](Session& session, SystemGetItemPriceAndVip&) {
        SystemGetItemPriceAndVipOk prices;
        std::optional<json> actor = readActor(session.store(), session.actorName());
        // A session without a stored actor still gets the prices, with VIP level 0.
        prices.vip = actor ? actor->value("vipLevel", 0) : 0;
        // The empty object keeps the field parseable as JSON when there is no price table.
        prices.priceJson =
            session.data().equipment ? session.data().equipment->prices.dump() : std::string("{}");
        session.reply(prices);
    });
    registry.on<StrengthenMerge>([](Session& session, StrengthenMerge& request) {
        if (request.targetItemId == StrengthenMerge::kNoTarget)
            return answerStoneMerge(session, request);
        // Only the value 1 in `replaceWithGold` allows diamonds; any other value means gold only.
        strengthenItem(
            session, request,
            {request.targetItemId, request.materialIds, request.replaceWithGold == 1, false});
    });
    registry.on<StrengthenGuideMerge>([](Session& session, StrengthenGuideMerge& request) {
        strengthenItem(session, request, {request.targetItemId, request.materialIds, false, true});
    });
}

} // namespace pq::server
