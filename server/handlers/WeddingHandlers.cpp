// Family 84: the marital state the wedding chapel asks for. Nobody marries on the local island
// yet, so every player is single, with no wedding items.
#include "protocol/wedding/WeddingMessages.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerWeddingHandlers(HandlerRegistry& registry) {
    registry.on<WeddingGetMaritalStatus>([](Session& session, WeddingGetMaritalStatus&) {
        WeddingGetMaritalStatusOK status;
        session.reply(status);
    });
}

} // namespace pq::server
