#pragma once
/// What the game connection needs from the core services: the network-unavailable and
/// connection-lost notices, both message boxes whose button restarts the start flow, and the
/// heartbeat message (80/4) with its code. The game state installs one for every connection.
#include "net/ConnectionServices.h"

namespace pq {

class GameConnectionServices : public ConnectionServices {
public:
    void networkUnavailable(NetSocketConnection& connection) override;
    void connectionLost(NetSocketConnection& connection) override;
    std::unique_ptr<AbstractData> makeHeartbeat(int code) override;

    /// The reconnect button of both notices: whatever was pressed, back to the splash screen.
    /// The connection it was queued with may be gone by then; it is not touched.
    static void reconnect(void* connection, int code, int, int);
    /// Queues the numbered notice as a message box whose button is `reconnect`.
    static void queueRestartNotice(int noticeId, NetSocketConnection* connection);
};

} // namespace pq
