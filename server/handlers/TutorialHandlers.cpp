// Family 80 for the tutorials: the novice remark, a text for new players that the tutorial's
// message popup fetches.
#include "protocol/system/SystemMessages.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerTutorialHandlers(HandlerRegistry& registry) {
    registry.on<SystemGetNoviceRemark>([](Session& session, SystemGetNoviceRemark&) {
        SystemGetNoviceRemarkOk remark;
        remark.remark = session.data().noviceRemark.in(session.language());
        session.reply(remark);
    });
}

} // namespace pq::server
