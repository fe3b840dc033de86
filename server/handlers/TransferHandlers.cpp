// Family 81: moving the strengthen level of one item onto a lower item of its type, for the
// diamonds the transfer screen names.
#include "protocol/strengthen/PropertyTransfer.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/GearRecords.h"
#include "server/HandlerRegistry.h"

namespace pq::server {

// Handles the transfer in one changeGear callback that checks both items, takes the diamonds and
// then rewrites both levels. Every failed check returns false and leads to the same refusal text;
// on success the reply is followed by the player info built from the changed record.
void registerTransferHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenChangeProperty>([](Session& session, StrengthenChangeProperty& request) {
        const GameData& data = session.data();
        std::optional<nlohmann::json> after = changeGear(session, [&](nlohmann::json& actor) {
            const ItemData* source = data.item(request.fromItemId);
            const ItemData* target = data.item(request.toItemId);
            if (source == nullptr || target == nullptr || source->id == target->id ||
                !isEquipment(source->kind) || !isEquipment(target->kind))
                return false;
            const nlohmann::json* from = equipment::owned(actor, source->id);
            const nlohmann::json* to = equipment::owned(actor, target->id);
            if (from == nullptr || to == nullptr) return false;
            // An item without a stored level counts as level 0.
            const int32_t level = from->value("strengthen", 0);
            const int64_t cost = property_transfer::cost(source->kind, level, target->kind,
                                                         to->value("strengthen", 0));
            // A cost of zero or less means no transfer. Payment is the last condition, so a
            // refusal leaves both levels alone. The target then takes the source's level and does
            // not add to it: moving 7 onto 3 gives 7, and the source drops to 0.
            if (cost <= 0 || !payDiamonds(actor, cost)) return false;
            (*equipment::owned(actor, target->id))["strengthen"] = level;
            (*equipment::owned(actor, source->id))["strengthen"] = 0;
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("transferRefused", session.language()));
        StrengthenChangePropertyOk reply;
        session.reply(reply);
        PlayerGetPlayerInfoOk info = playerInfo(*after, data);
        session.push(info);
    });
}

} // namespace pq::server
