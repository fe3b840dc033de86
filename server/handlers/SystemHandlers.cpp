// Family 80: the heartbeats (the one of the hub and the one a battle's loading sends), answered
// with an empty packet so that the link stays alive, and the island state.
#include "protocol/system/SystemMessages.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerSystemHandlers(HandlerRegistry& registry) {
    registry.on<SystemShakeHands>([](Session&, SystemShakeHands&) {});
    registry.on<SystemBattleShakeHands>([](Session&, SystemBattleShakeHands&) {});
    registry.on<SystemGetIslandState>([](Session& session, SystemGetIslandState&) {
        SystemGetIslandStateOk state = session.data().island;
        session.reply(state);
    });
}

} // namespace pq::server
