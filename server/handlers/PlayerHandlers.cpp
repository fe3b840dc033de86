// Family 21: a player's information and worn equipment (the own or another's), the
// attribute text of the level-up popup, and the tutorial step of the room-hall guide.
#include "protocol/player/PlayerMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

/// The actor a request names by id; the own one for the own id (or none given).
std::optional<json> actorById(Session& session, int32_t id) {
    const Session::Presence self = session.presence();
    if (self.playerId == 0) return std::nullopt;
    if (id <= 0 || id == self.playerId) return readActor(session.store(), self.actorName);
    return readActorById(session.store(), id);
}

} // namespace

/// The player id that asks for the logged-in player's own information.
constexpr int32_t kOwnInformation = 1;

void registerPlayerHandlers(HandlerRegistry& registry) {
    registry.on<PlayerGetPlayerInfo>([](Session& session, PlayerGetPlayerInfo& request) {
        // The tutorial's loading asks with 1 for the player's own information.
        std::optional<json> actor = request.playerId == kOwnInformation
                                        ? readActor(session.store(), session.actorName())
                                        : actorById(session, request.playerId);
        if (!actor) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        PlayerGetPlayerInfoOk info = playerInfo(*actor, session.data());
        session.reply(info);
    });

    registry.on<PlayerGetBodyEquipment>([](Session& session, PlayerGetBodyEquipment& request) {
        std::optional<json> actor = actorById(session, request.playerId);
        if (!actor) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        PlayerGetBodyEquipmentOk worn = bodyEquipment(*actor, session.data(), session.language());
        session.reply(worn);
    });

    registry.on<PlayerGetAttribute>([](Session& session, PlayerGetAttribute& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        PlayerGetAttributeOk reply;
        reply.attributes = attributeText(*actor, session.data(), session.presence().language);
        session.reply(reply);
    });

    // Sent straight on the connection at the room-hall step: stored, not answered.
    registry.on<PlayerSendTeachStep>([](Session& session, PlayerSendTeachStep& request) {
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            actor["teachStep"] = request.step;
            return true;
        });
    });
}

} // namespace pq::server
