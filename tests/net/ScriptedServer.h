#pragma once
// A loopback TCP server for tests: it accepts up to a given number of connections one after
// another and hands each to a script, which may answer in pieces, stall or close. It stops by
// itself when the test ends or no client comes within a few seconds.
#include "LoopbackListener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pqtest {

class ScriptedServer {
public:
    using Script = std::function<void(int fd, ScriptedServer& server)>;

    explicit ScriptedServer(Script script, int connections = 1)
        : script_(std::move(script)), connections_(connections) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        port_ = listenOnLoopback(listener_, 8);
        thread_ = std::thread([this] { serve(); });
    }

    ~ScriptedServer() {
        stopping_.store(true);
        release();
        thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return "127.0.0.1:" + std::to_string(port_) + "/" + path;
    }

    /// Reads a request head up to its empty line (bounded); records it.
    std::string readRequest(int fd) {
        std::string text;
        char c;
        while (text.size() < 65536 && text.find("\r\n\r\n") == std::string::npos) {
            if (!waitReadable(fd, 5000) || ::recv(fd, &c, 1, 0) != 1) break;
            text += c;
        }
        std::lock_guard<std::mutex> guard(lock_);
        requests_.push_back(text);
        return text;
    }

    /// Reads whatever arrives until the peer closes or `ms` pass; the byte count.
    size_t drain(int fd, int ms) {
        size_t total = 0;
        char buffer[65536];
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end && !stopping_.load()) {
            if (!waitReadable(fd, 20)) continue;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            total += static_cast<size_t>(n);
        }
        return total;
    }

    static void sendAll(int fd, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    /// Sends bytes one send at a time with a pause, so that the client sees them apart.
    static void sendSlowly(int fd, const std::string& bytes, size_t piece, int pauseMs) {
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        for (size_t i = 0; i < bytes.size(); i += piece) {
            sendAll(fd, bytes.substr(i, piece));
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }

    /// Blocks a script until the test releases it (or the server stops).
    void waitForRelease(int ms = 10000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!released_.load() && !stopping_.load() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void release() { released_.store(true); }

    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> guard(lock_);
        return requests_;
    }
    int accepted() const { return accepted_.load(); }

    static bool waitReadable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

private:
    void serve() {
        for (int i = 0; i < connections_ && !stopping_.load(); ++i) {
            int fd = -1;
            auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (fd < 0 && !stopping_.load() && std::chrono::steady_clock::now() < end) {
                if (waitReadable(listener_, 20))
                    fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            }
            if (fd < 0) return;
            accepted_.fetch_add(1);
            script_(fd, *this);
            ::close(fd);
        }
    }

    Script script_;
    int connections_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{false};
    std::atomic<int> accepted_{0};
    std::mutex lock_;
    std::vector<std::string> requests_;
};

} // namespace pqtest
