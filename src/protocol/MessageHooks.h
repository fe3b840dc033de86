#pragma once
/// What a few message classes need from the client above the codec: the channel id that some
/// requests carry by default, the chosen server and the analytics service that the actor log-in
/// reply reports to, the logged-in player's level and the game connection that the novice-task
/// list uses. The core installs one object at start; until then (and in the local server) the
/// defaults apply: channel 0, no server file, no analytics, level 0, nothing sent.
#include "net/AbstractData.h"

#include <memory>
#include <string>

namespace pq {

class MessageHooks {
public:
    virtual ~MessageHooks() = default;

    /// The client's channel id.
    virtual int32_t channelId() { return 0; }
    /// The chosen server's id and name from the server file; false (and both left as they are)
    /// when there is no such file.
    virtual bool readServerData(int32_t& /*serverId*/, std::string& /*serverName*/) {
        return false;
    }
    /// Names the logged-in actor to the analytics service: its account, then its level, then the
    /// game server, in that order.
    virtual void reportActorLogin(const std::string& /*account*/, int32_t /*level*/,
                                  const std::string& /*gameServer*/) {}
    /// The logged-in player's level.
    virtual int32_t loggedInPlayerLevel() { return 0; }
    /// Sends a message on the game connection, which owns it from then on.
    virtual void send(std::unique_ptr<AbstractData> /*message*/) {}
};

/// Installs the hooks (not owned; null brings back the defaults).
void setMessageHooks(MessageHooks* hooks);
/// The installed hooks, or the defaults.
MessageHooks& messageHooks();

} // namespace pq
