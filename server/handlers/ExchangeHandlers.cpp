// Family 62: the exchange shop. A player sees three of the listed offers at a time; the three
// change when their time is up or when the player pays for new ones. An exchange is checked
// against the server's own offer: its price, currency and limits, never the request's.
#include "base/Clock.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "protocol/exchange/ExchangeRules.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/RewardsData.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;
namespace exchange = pq::exchange;

constexpr int32_t kDone = 0, kRefused = 1;

/// The actor's shop state: which turn of offers is shown and until when. A turn whose time is
/// up gives way to the next.
json& shopState(json& actor, const ExchangeShop& shop) {
    json& state = actor["exchangeShop"];
    // On a first visit the entry is null and becomes an empty object. Its missing until then reads
    // as 0, which counts as run out, so turn 0 (-1 + 1) starts at once.
    if (!state.is_object()) state = json::object();
    const int64_t now = pq::clock().wallSeconds();
    // However long the player was away, one call moves on by one turn: after ten missed periods
    // turn 4 becomes 5, and its time runs from now, not from the old until.
    if (state.value("until", int64_t{0}) <= now) {
        state["turn"] = state.value("turn", -1) + 1;
        state["until"] = now + shop.seconds;
    }
    return state;
}

/// The offers of the actor's turn, in order.
std::vector<const ExchangeOffer*> offersOf(const json& state, const ExchangeShop& shop) {
    std::vector<const ExchangeOffer*> offers;
    const size_t n = shop.offers.size();
    // Turns walk through the offers in steps of kOffers and wrap round. With 8 offers and 3 shown,
    // turn 2 starts at 6 and shows 6, 7 and 0. The shop needs at least one offer, because n is the
    // divisor; with fewer than kOffers, the same offer appears more than once.
    const size_t first = size_t(std::max(state.value("turn", 0), 0)) * exchange::kOffers % n;
    for (int i = 0; i < exchange::kOffers; ++i)
        offers.push_back(&shop.offers[(first + size_t(i)) % n]);
    return offers;
}

// Builds the reply from a state that shopState has already brought up to date; it does not move
// the turn itself.
ExchangeResponseItemList offerList(const json& state, const GameData& data,
                                   const std::string& language) {
    const ExchangeShop& shop = data.rewards->exchange;
    ExchangeResponseItemList list;
    for (const ExchangeOffer* offer : offersOf(state, shop)) {
        // The item is used without a null check, so an offer may name only items that the game
        // data holds.
        const ItemData& item = *data.item(offer->itemId);
        // The columns are parallel arrays, one row per offer. A column left out for one offer
        // would shift its later rows against the others, so unused ones get a filler value too.
        list.itemIds.push_back(item.id);
        list.names.push_back(item.name.in(language));
        list.icons.push_back(item.icon);
        list.texts4.push_back(item.anime);
        list.texts5.push_back("");
        list.kinds.push_back(uint8_t(item.kind));
        list.column7.push_back(0);
        list.column8.push_back(0);
        list.hp.push_back(item.hp);
        list.physical.push_back(item.physical);
        list.attack.push_back(item.attack);
        list.aoe.push_back(item.attackArea);
        list.column13.push_back(0);
        list.defense.push_back(0);
        list.days.push_back(offer->days);
        list.counts.push_back(offer->count);
        list.column17.push_back(item.crit);
        list.prices.push_back(offer->price);
        list.priceTypes.push_back(offer->currency);
        list.column20.push_back(-1);
    }
    list.medalRefreshPrice = shop.medalRefresh;
    list.diamondRefreshPrice = shop.diamondRefresh;
    // The clock is read again here and may have reached until since shopState ran; the lower bound
    // keeps the countdown at 1 second or more.
    list.refreshSeconds =
        int32_t(std::max<int64_t>(1, state.value("until", int64_t{0}) - pq::clock().wallSeconds()));
    return list;
}

} // namespace

void registerExchangeHandlers(HandlerRegistry& registry) {
    registry.on<ExchangeRequestItemList>([](Session& session, ExchangeRequestItemList& request) {
        const GameData& data = session.data();
        json state;
        const bool known = updateActor(session.store(), session.actorName(), [&](json& actor) {
            // This is a copy, since the actor is out of reach after the callback. Returning true
            // keeps a turn that shopState may just have started.
            state = shopState(actor, data.rewards->exchange);
            return true;
        });
        if (!known) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        ExchangeResponseItemList list = offerList(state, data, session.language());
        session.reply(list);
    });

    registry.on<ExchangeRequestExchange>([](Session& session, ExchangeRequestExchange& request) {
        const GameData& data = session.data();
        const bool zh = session.language() == "zh-Hans";
        ExchangeResponseExchange answer;
        // The answer starts as a refusal for a missing offer. That text stands when no shown offer
        // has the requested id, and also when the callback does not run.
        answer.result = kRefused;
        answer.message = zh ? "该商品已不在兑换列表中。" : "This offer is gone.";
        json after;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            json& state = shopState(actor, data.rewards->exchange);
            // Offers are looked up in the actor's current turn. If the time ran out after the list
            // was sent, shopState has moved on and an offer from the old turn is no longer found.
            for (const ExchangeOffer* offer : offersOf(state, data.rewards->exchange)) {
                if (offer->itemId != request.itemId) continue;
                const std::string key = exchange::balanceKey(offer->currency);
                // This reference and state stay valid while other keys are added to the actor,
                // because nlohmann::json keeps objects in a std::map, which does not move its
                // elements.
                json& used = state["used"];
                if (!used.is_object()) used = json::object();
                const std::string id = std::to_string(offer->itemId);
                // The offer's count is a limit on exchanges, and 0 or less means no limit. With a
                // count of 2, the third try finds 2 used and is refused. Uses are kept by item id,
                // so two offers of one item would share them.
                if (offer->count > 0 && used.value(id, 0) >= offer->count) {
                    answer.message = zh ? "兑换次数已用完。" : "No exchanges of it are left.";
                    return false;
                }
                // A currency without a balance key is refused with the same text as a balance that
                // is too low. Both checks come before the first change to the balance or the
                // items.
                if (key.empty() || !exchange::affordable(actor.value(key, 0), offer->price)) {
                    answer.message = zh ? "货币不足。" : "Not enough to pay for it.";
                    return false;
                }
                addValue(actor, key, -int64_t(offer->price));
                Reward item;
                item.itemId = offer->itemId;
                // One exchange gives one piece; the offer's count is not the amount.
                item.count = 1;
                applyReward(actor, data, item);
                // A negative days leaves the item as applyReward stored it. Otherwise the search
                // runs from the back, so that among several entries of this item only the last one
                // gets the new term. It must follow applyReward, which brings the item in.
                if (offer->days >= 0 && actor["items"].is_array() && !actor["items"].empty())
                    for (auto it = actor["items"].rbegin(); it != actor["items"].rend(); ++it)
                        if (it->is_object() && it->value("id", 0) == offer->itemId) {
                            (*it)["days"] = offer->days;
                            break;
                        }
                used[id] = used.value(id, 0) + 1;
                answer.result = kDone;
                answer.message = (zh ? "兑换成功：" : "Exchanged: ") +
                                 data.item(offer->itemId)->name.in(session.language());
                // Copied after the last change, so that the attributes sent below show the price
                // paid and the item received.
                after = actor;
                return true;
            }
            return false;
        });
        session.reply(answer);
        // The screen subtracts the price itself; the record follows for every other screen.
        if (answer.result == kDone) replyAttributes(session, after);
    });

    registry.on<ExchangeRequestRefresh>([](Session& session, ExchangeRequestRefresh& request) {
        const GameData& data = session.data();
        const ExchangeShop& shop = data.rewards->exchange;
        const bool zh = session.language() == "zh-Hans";
        // A kind that is neither diamonds nor medals falls to the medal cost and text here, but
        // the test in paid stops it before the actor is touched.
        const bool diamonds = request.payKind == exchange::kRefreshByDiamonds;
        const int32_t cost = diamonds ? shop.diamondRefresh : shop.medalRefresh;
        const char* key = exchange::balanceKey(diamonds ? exchange::kDiamonds : exchange::kMedals);
        ExchangeResponseRefresh answer;
        answer.result = kRefused;
        answer.message = diamonds ? (zh ? "钻石不足。" : "Not enough diamonds.")
                                  : (zh ? "勋章不足。" : "Not enough medals.");
        json after;
        const bool paid = (request.payKind == exchange::kRefreshByDiamonds ||
                           request.payKind == exchange::kRefreshByMedals) &&
                          updateActor(session.store(), session.actorName(), [&](json& actor) {
                              if (!exchange::affordable(actor.value(key, 0), cost)) return false;
                              addValue(actor, key, -int64_t(cost));
                              // Run first so that the state exists and has a turn to count from: a
                              // player without one gets turn 0 here and turn 1 from the next line.
                              json& state = shopState(actor, shop);
                              state["turn"] = state.value("turn", 0) + 1;
                              // The paid turn gets a full period, whatever was left of the one
                              // before.
                              state["until"] = pq::clock().wallSeconds() + shop.seconds;
                              // Paid offers come with fresh limits. A turn that changes by time in
                              // shopState keeps the counts.
                              state.erase("used");
                              after = actor;
                              return true;
                          });
        if (paid) {
            answer.result = kDone;
            answer.message = zh ? "已刷新。" : "New offers are in.";
        }
        session.reply(answer);
        if (paid) replyAttributes(session, after);
    });
}

} // namespace pq::server
