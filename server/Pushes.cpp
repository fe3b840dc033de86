/*
 * Builds the client messages that follow a change to an actor and hands them to the session in the
 * order they should go out.
 */
#include "server/Pushes.h"

#include "protocol/player/PlayerMessages.h"
#include "server/Actors.h"
#include "server/Session.h"

namespace pq::server {

void replyAttributes(Session& session, const nlohmann::json& actor) {
    PlayerUpdateAttribute push;
    push.attributeJson = attributesJson(actor);
    session.reply(push);
}

void replyLevelUp(Session& session, const nlohmann::json& actor, int levelsGained) {
    if (levelsGained <= 0) return;
    PlayerGetPlayerInfoOk info = playerInfo(actor, session.data());
    session.reply(info);
    PlayerLevelUp push;
    // The level comes from the information just queued, so both messages agree.
    push.level = info.level;
    session.reply(push);
}

} // namespace pq::server
