#pragma once
/// The game connection's two workers: the sender, which writes at most one queued message
/// every 30 ms, and the heartbeat, which sends a handshake after more than 5 idle seconds.
/// Each loops on a stop flag of its class, which the owner sets before joining the thread; the
/// flags are shared by every instance, so a new connection starts its threads only after the
/// old ones have been stopped and joined.
#include "net/WThread.h"

#include <atomic>
#include <cstdint>

class NetSocketConnection;

class SocketThread : public WRunnable {
public:
    static constexpr int kIntervalMs = 30;

    explicit SocketThread(NetSocketConnection* connection) : connection_(connection) {}
    static void setIsEnd(bool end) { m_isEnd.store(end); }
    void run() override;

private:
    NetSocketConnection* connection_;
    static std::atomic<bool> m_isEnd;
};

class HeartBeatThread : public WRunnable {
public:
    static constexpr int kCheckIntervalMs = 2;
    /// A heartbeat goes out when more whole seconds than this passed since the last send.
    static constexpr int64_t kIdleSeconds = 5;

    explicit HeartBeatThread(NetSocketConnection* connection);
    static void setIsEnd(bool end) { m_isEnd.store(end); }
    /// The code every heartbeat carries: 1 until the actor log-in is answered, then 0.
    static void setCode(int code) { m_code.store(code); }
    static int getCode() { return m_code.load(); }
    /// Restarts the idle time (every send does).
    void setLastSendTime(int64_t seconds) { lastSend_.store(seconds); }
    int64_t getLastSendTime() const { return lastSend_.load(); }
    void run() override;

private:
    NetSocketConnection* connection_;
    std::atomic<int64_t> lastSend_;
    static std::atomic<bool> m_isEnd;
    static std::atomic<int> m_code;
};
