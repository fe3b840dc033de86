// Family 91: the square page's link, which the client shows in its link display.
#include "protocol/square/SquareMessages.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerSquareHandlers(HandlerRegistry& registry) {
    registry.on<SquareGetInfo>([](Session& session, SquareGetInfo&) {
        SquareSendInfo reply;
        reply.link = session.data().squareLink;
        const std::string marker = "{http}";
        if (size_t at = reply.link.find(marker); at != std::string::npos)
            reply.link.replace(at, marker.size(), session.server().httpAddress());
        session.reply(reply);
    });
}

} // namespace pq::server
