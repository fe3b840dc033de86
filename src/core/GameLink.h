#pragma once
/// One game connection as the core services use it: handlers registered by (main, sub) pair
/// and messages sent. The game state hands each new connection to the services that listen,
/// so their registrations are made again after every log-in.
#include "net/NetSocketConnection.h"

namespace pq {

class GameLink {
public:
    using Handler = void (*)(ProtocolReader* reader, void* user);

    virtual ~GameLink() = default;
    /// False when the same handler, user and pair are registered already.
    virtual bool registerProtocolProcesser(Handler handler, void* user, int main, int sub) = 0;
    virtual void unregisterProtocolProcesser(Handler handler, void* user, int main, int sub) = 0;
    /// Queues the message, which the connection then owns.
    virtual void send(AbstractData* message, bool waitFlag) = 0;
};

/// The game connection itself as a link.
class NetGameLink : public GameLink {
public:
    explicit NetGameLink(NetSocketConnection& connection) : connection_(connection) {}
    bool registerProtocolProcesser(Handler handler, void* user, int main, int sub) override {
        return connection_.registerProtocolProcesser(handler, user, main, sub);
    }
    void unregisterProtocolProcesser(Handler handler, void* user, int main, int sub) override {
        connection_.unregisterProtocolProcesser(handler, user, main, sub);
    }
    void send(AbstractData* message, bool waitFlag) override {
        connection_.send(message, waitFlag);
    }

private:
    NetSocketConnection& connection_;
};

} // namespace pq
