// Family 81 and the price table: the equipment hall's item list, its rate table and the prices
// the hall's screens count with (80/13, whose "26" is the gold one diamond is worth).
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"
#include "server/Actors.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerStrengthenHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenGetItemList>([](Session& session, StrengthenGetItemList& request) {
        std::optional<nlohmann::json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        StrengthenGetItemListOk list =
            equipment::itemList(*actor, session.data(), session.language());
        session.reply(list);
    });
    registry.on<StrengthenGetRateList>([](Session& session, StrengthenGetRateList&) {
        StrengthenGetRateListOk rates;
        if (session.data().equipment) rates = session.data().equipment->rates;
        session.reply(rates);
    });
    registry.on<SystemGetItemPriceAndVip>([](Session& session, SystemGetItemPriceAndVip&) {
        SystemGetItemPriceAndVipOk prices;
        std::optional<nlohmann::json> actor = readActor(session.store(), session.actorName());
        prices.vip = actor ? actor->value("vipLevel", 0) : 0;
        prices.priceJson =
            session.data().equipment ? session.data().equipment->prices.dump() : std::string("{}");
        session.reply(prices);
    });
}

} // namespace pq::server
