#pragma once
// The server end of a game connection for tests, on a loopback port: the client connects
// through the listen backlog, so a test may accept after constructing the client.
#include "LoopbackListener.h"
#include "net/AbstractData.h"
#include "net/ConnectionServices.h"
#include "net/ProtocolWriter.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pqtest {

class GamePeer {
public:
    GamePeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        port_ = listenOnLoopback(listener_, 4);
    }
    ~GamePeer() {
        closeClient();
        ::close(listener_);
    }

    int port() const { return port_; }
    bool accept() {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        fd_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return fd_ >= 0;
    }
    void closeClient() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    /// Makes the kernel's receive buffer small, so that a client's writes block early.
    void shrinkReceiveBuffer(int bytes) {
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }

    void send(const std::vector<uint8_t>& bytes) { sendOrFail(bytes); }
    /// False when the client has gone before every byte was taken.
    bool sendOrFail(const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    /// Closes with a reset instead of an orderly close.
    void reset() {
        linger hard{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        closeClient();
    }

    /// Exactly `n` bytes, or fewer when they do not come within `ms`.
    std::vector<uint8_t> read(size_t n, int ms = 3000) {
        std::vector<uint8_t> out;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (out.size() < n && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            uint8_t buffer[65536];
            size_t want = std::min(n - out.size(), sizeof buffer);
            ssize_t got = ::recv(fd_, buffer, want, 0);
            if (got <= 0) break;
            out.insert(out.end(), buffer, buffer + got);
        }
        return out;
    }
    /// Whether any byte arrives within `ms`.
    bool quiet(int ms) {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, ms) == 0;
    }

private:
    int listener_ = -1;
    int fd_ = -1;
    int port_ = 0;
};

/// A message with one int, for the connection's tests.
struct IntMessage : AbstractData {
    IntMessage(uint8_t main, uint8_t sub, int32_t value) : AbstractData(main, sub), value(value) {}
    void writeProtocolData(ProtocolWriter* w) override { w->writeInt(value); }
    int32_t value;
};

/// Services that count the notices and make `IntMessage` heartbeats.
struct CountingServices : pq::ConnectionServices {
    std::atomic<int> unavailable{0}, lost{0}, heartbeats{0};
    void networkUnavailable(NetSocketConnection&) override { unavailable.fetch_add(1); }
    void connectionLost(NetSocketConnection&) override { lost.fetch_add(1); }
    std::unique_ptr<AbstractData> makeHeartbeat(int code) override {
        heartbeats.fetch_add(1);
        return std::make_unique<IntMessage>(80, 4, code);
    }
};

} // namespace pqtest
