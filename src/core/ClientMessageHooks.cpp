/*
 * Each method passes its question on to a shared client service or the global game state at the
 * moment of the call. The class holds no state of its own, so an answer follows whatever those
 * hold right then.
 */
#include "core/ClientMessageHooks.h"

#include "core/FileHelper.h"
#include "core/TalkingDataInterface.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"

namespace pq {

int32_t ClientMessageHooks::channelId() {
    return WUtil::GetChannelId();
}

bool ClientMessageHooks::readServerData(int32_t& serverId, std::string& serverName) {
    return FileHelper::readServerData(serverId, serverName) != 0;
}

void ClientMessageHooks::reportActorLogin(const std::string& account, int32_t level,
                                          const std::string& gameServer) {
    TalkingDataInterface* analytics = TalkingDataInterface::shareTalkingDataInterface();
    analytics->setAccount(account);
    analytics->setLevel(level);
    analytics->setGameServer(gameServer);
}

int32_t ClientMessageHooks::loggedInPlayerLevel() {
    const auto& actor = WKVT_GLOBAL.account.actorInfo;
    // Until actor info is present the level reads as 0.
    return actor ? actor->level : 0;
}

void ClientMessageHooks::send(std::unique_ptr<AbstractData> message) {
    // The connection is looked up anew for each message, so no pointer to an old one is kept
    // between calls.
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
}

} // namespace pq
