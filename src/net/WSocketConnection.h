#pragma once
/// The game's TCP socket: an IPv4 stream connected at construction and non-blocking from then
/// on. A failed connect is silent here; the first peek reports it to the delegate.
#include <string>

class SocketInputStream;
class SocketOutputStream;

/// What the socket reports when it is peeked at.
class ISocketDelegate {
public:
    virtual ~ISocketDelegate() = default;
    virtual void connectError() = 0;
    /// The peer ended a connection that was working: a dead connection, not a missing network.
    virtual void connectionClosed() { connectError(); }
    virtual void receiveData() = 0;
    virtual void ConnectSuccess() {}
};

class WSocketConnection {
public:
    WSocketConnection(std::string host, int port);
    ~WSocketConnection();
    WSocketConnection(const WSocketConnection&) = delete;
    WSocketConnection& operator=(const WSocketConnection&) = delete;

    /// Resolves the host, takes its first IPv4 address and connects (blocking, no time-out of
    /// its own); then makes the socket non-blocking. Failures leave no socket.
    void connectToServer(const std::string& host, int port);
    /// Peeks one byte: nothing yet does nothing, data reports `receiveData`, no socket reports
    /// `connectError`, and a close or a reset by the peer reports `connectionClosed`.
    void listenSockEven();
    /// New streams over the descriptor (the caller owns them); null without a socket.
    SocketInputStream* openInputStream();
    SocketOutputStream* openOutputStream();
    static bool isNetAvailable(const std::string&) { return true; }
    bool isWriteable() const { return true; }
    void setSocketDelegate(ISocketDelegate* delegate) { delegate_ = delegate; }
    int descriptor() const { return fd_; }
    const std::string& host() const { return host_; }

private:
    std::string host_;
    int fd_ = -1;
    ISocketDelegate* delegate_ = nullptr;
};
