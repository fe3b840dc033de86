#pragma once
/// What the game connection needs from the layers above it: the two notices whose button
/// restarts the start flow, and the heartbeat message. The core services fill it; tests give
/// their own.
#include <memory>

class AbstractData;
class NetSocketConnection;

namespace pq {

class ConnectionServices {
public:
    virtual ~ConnectionServices() = default;
    /// A connection error: the network-unavailable notice.
    virtual void networkUnavailable(NetSocketConnection& connection) = 0;
    /// Nothing received within the time-out: the connection-lost notice.
    virtual void connectionLost(NetSocketConnection& connection) = 0;
    /// The heartbeat (80/4) carrying `code`; null sends none.
    virtual std::unique_ptr<AbstractData> makeHeartbeat(int code) = 0;
};

/// The process-wide services that new connections use unless given others.
ConnectionServices* connectionServices();
void setConnectionServices(ConnectionServices* services);

} // namespace pq
