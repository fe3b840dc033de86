#include "protocol/account/AccountMessages.h"

#include "protocol/MessageHooks.h"

AccountLogin::AccountLogin() : channelId(pq::messageHooks().channelId()) {}

void AccountRoleActorLoginOk::readProtocolData(ProtocolReader* reader) {
    Message::readProtocolData(reader);
    // The analytics service learns who logged in and on which server; without a server file
    // the server reads as an empty name with id 0.
    pq::MessageHooks& hooks = pq::messageHooks();
    int32_t serverId = 0;
    std::string serverName;
    if (!hooks.readServerData(serverId, serverName)) {
        serverId = 0;
        serverName.clear();
    }
    hooks.reportActorLogin("acc_" + std::to_string(playerId), level,
                           serverName + "_" + std::to_string(serverId));
}
