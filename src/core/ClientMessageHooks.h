#pragma once
/// What the message classes need of the client, answered by the core services: the channel id,
/// the chosen server from "server.dat", the analytics reports of the actor log-in, the
/// logged-in player's level and sending on the game state's connection. The application
/// installs one at start.
#include "protocol/MessageHooks.h"

namespace pq {

class ClientMessageHooks : public MessageHooks {
public:
    int32_t channelId() override;
    bool readServerData(int32_t& serverId, std::string& serverName) override;
    void reportActorLogin(const std::string& account, int32_t level,
                          const std::string& gameServer) override;
    int32_t loggedInPlayerLevel() override;
    /// Nothing (the message is dropped) without a connection.
    void send(std::unique_ptr<AbstractData> message) override;
};

} // namespace pq
