#pragma once
/// The game connection's two workers: the sender, which writes at most one queued message
/// every 30 ms, and the heartbeat, which sends a handshake after more than 5 idle seconds.
/// Each loops on its own stop flag, which its owner sets before joining it.
#include "net/WThread.h"

#include <atomic>
#include <cstdint>

class NetSocketConnection;

class SocketThread : public WRunnable {
public:
    static constexpr int kIntervalMs = 30;

    explicit SocketThread(NetSocketConnection* connection) : connection_(connection) {}
    void setIsEnd(bool end) { end_.store(end); }
    void run() override;

private:
    NetSocketConnection* connection_;
    std::atomic<bool> end_{false};
};

class HeartBeatThread : public WRunnable {
public:
    static constexpr int kCheckIntervalMs = 2;
    /// A heartbeat goes out when more whole seconds than this passed since the last send.
    static constexpr int64_t kIdleSeconds = 5;

    explicit HeartBeatThread(NetSocketConnection* connection);
    void setIsEnd(bool end) { end_.store(end); }
    /// The code every heartbeat carries: 1 until the actor log-in is answered, then 0.
    static void setCode(int code) { code_.store(code); }
    static int getCode() { return code_.load(); }
    /// Restarts the idle time (every send does).
    void setLastSendTime(int64_t seconds) { lastSend_.store(seconds); }
    int64_t getLastSendTime() const { return lastSend_.load(); }
    void run() override;

private:
    NetSocketConnection* connection_;
    std::atomic<bool> end_{false};
    std::atomic<int64_t> lastSend_;
    static std::atomic<int> code_;
};
