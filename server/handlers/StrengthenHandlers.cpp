// Family 81: the equipment list of the strengthening hall. The island asks for it to see
// whether the strengthening guide is still needed; the local island has no strengthening yet,
// so every owned item is listed at strengthen level 0 (or the level its record holds).
#include "protocol/strengthen/StrengthenMessages.h"
#include "server/Actors.h"
#include "server/GameData.h"
#include "server/GearRecords.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerStrengthenHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenGetItemList>([](Session& session, StrengthenGetItemList& request) {
        std::optional<nlohmann::json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        StrengthenGetItemListOk list;
        for (const auto& owned : actor->value("items", nlohmann::json::array())) {
            if (!owned.is_object()) continue;
            const ItemData* item = session.data().item(owned.value("id", 0));
            if (item == nullptr) continue;
            StrengthenItemRow row;
            row.itemId = item->id;
            row.name = item->name.in(session.language());
            row.icon = item->icon;
            row.kind = item->kind;
            row.subKind = item->subkind;
            row.count = owned.value("count", 1);
            row.strengthenLevel = owned.value("strengthen", 0);
            row.attack = item->attack;
            row.baseHp = item->hp;
            fillGearColumns(row, owned, session.data(), session.language());
            list.appendRow(row);
        }
        session.reply(list);
    });
}

} // namespace pq::server
