#pragma once
/// The game connection as the client sees it: one framed connection to the game server with
/// its sender and heartbeat threads, sending, the per-frame receive pump with the handler
/// registry, the receive time-out and the traffic totals. Replaced at every log-in; it never
/// reconnects. A connection error or a time-out reaches the player through the services'
/// notices.
#include "net/ConnectionServices.h"
#include "net/ConnectionThreads.h"
#include "net/WNetSocketConnection.h"

#include <memory>
#include <string>

class NetSocketConnection {
public:
    /// Connects at once on the calling thread; the two further ints are not used. The
    /// threads start with `startThreads`.
    NetSocketConnection(const std::string& host, int port, int = 0, int = 0,
                        pq::ConnectionServices* services = nullptr);
    virtual ~NetSocketConnection();
    NetSocketConnection(const NetSocketConnection&) = delete;
    NetSocketConnection& operator=(const NetSocketConnection&) = delete;

    virtual void connectError() { framed_->connectError(); }

    /// Queues a message (the queue owns it) and restarts the heartbeat's idle time.
    void send(std::unique_ptr<AbstractData> message, bool waitFlag = false);
    void send(AbstractData* message, bool waitFlag = false) {
        send(std::unique_ptr<AbstractData>(message), waitFlag);
    }
    void sendListener() { framed_->sendListener(); }
    /// The receive pump; UI thread only, never from inside a handler.
    void receiveListener() { framed_->receivePump(); }

    bool registerProtocolProcesser(ProtocolHandler handler, void* user, int main, int sub) {
        return framed_->registerProtocolProcesser(handler, user, main, sub);
    }
    void unregisterProtocolProcesser(ProtocolHandler handler, void* user, int main, int sub) {
        framed_->unregisterProtocolProcesser(handler, user, main, sub);
    }
    bool getIsRegisterProtocolProcesser(ProtocolHandler handler, void* user, int main, int sub) {
        return framed_->getIsRegisterProtocolProcesser(handler, user, main, sub);
    }
    void clearProtocolProcesser() { framed_->clearProtocolProcesser(); }

    /// Starts the sender and the heartbeat (with the given code).
    void startThreads(int heartbeatCode = 1);
    /// Stops the heartbeat, then the sender, each joined.
    void stopThreads();
    /// Stops both threads, then closes the socket and its streams.
    void closeSocket();

    void setTimeoutSecond(int seconds) { framed_->setTimeoutSecond(seconds); }
    void setCheckOvertiemFlag(bool on) { framed_->setCheckOvertimeFlag(on); }
    void setLastReceiveTime(int64_t seconds) { framed_->setLastReceiveTime(seconds); }
    void setLastSendTime(int64_t seconds) { heartbeat_->setLastSendTime(seconds); }
    void setBackGroundTime(int64_t seconds) { framed_->setBackGroundTime(seconds); }
    int64_t getBackGroundTime() const { return framed_->getBackGroundTime(); }
    bool getIsConnectionEnable() const { return framed_->isEnabled(); }
    bool isNetWorkAvailable() const { return WSocketConnection::isNetAvailable(""); }
    float getReceiveTotal() const { return framed_->getReceiveTotal(); }
    float getSendTotal() const { return framed_->getSendTotal(); }

    pq::ConnectionServices* services() const { return services_; }
    WNetSocketConnection& framed() { return *framed_; }

private:
    static void onUnavailable(void* user);
    static void onDisconnected(void* user);

    pq::ConnectionServices* services_;
    std::unique_ptr<HeartBeatThread> heartbeat_;
    std::unique_ptr<SocketThread> sender_;
    std::unique_ptr<WNetSocketConnection> framed_;
    std::unique_ptr<WThread> heartbeatThread_;
    std::unique_ptr<WThread> senderThread_;
};
