// The system family: the heartbeat, answered with an empty packet so that the link stays alive.
#include "protocol/system/SystemMessages.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerSystemHandlers(HandlerRegistry& registry) {
    registry.on<SystemShakeHands>([](Session&, SystemShakeHands&) {});
}

} // namespace pq::server
