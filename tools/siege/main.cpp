// pelloquin-siege: attacks a running game server on loopback the way a hostile client would,
// while a healthy player beside the attack asks and times its answers; it also reads the
// server's threads and memory from /proc. It prints one line an attack:
//   attack  answers  median-ms  p95-ms  max-ms  server-threads(max)  server-rss-MiB(max)
#include "net/PacketAssembler.h"
#include "net/PacketBuilder.h"
#include "net/Scrambler.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/system/SystemMessages.h"

#include <CLI/CLI.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
int gamePort = 0;
int serverPid = 0;

int connectToServer(int receiveBuffer = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(gamePort));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

bool sendAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

/// A well-formed packet of one request.
std::vector<uint8_t> packetOf(AbstractData& request) {
    return pq::packetOf({request.abstractDataToBytes()});
}

std::vector<uint8_t> scrambled(const std::string& text) {
    return pq::scramble(std::vector<uint8_t>(text.begin(), text.end()), pq::scramblerKey());
}

std::vector<uint8_t> guestLogIn(const std::string& device) {
    AccountLogin login;
    login.deviceId = login.account = login.password = login.oldDeviceId = scrambled(device);
    login.appVersion = "1.8.0";
    return packetOf(login);
}

/// Reads one whole packet; false when none came within `ms`.
bool readPacket(int fd, int ms) {
    std::vector<uint8_t> got;
    size_t want = pq::kPacketHeaderSize;
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    uint8_t buffer[65536];
    while (got.size() < want) {
        const int left = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, left) <= 0) return false;
        ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, want - got.size()), 0);
        if (n <= 0) return false;
        got.insert(got.end(), buffer, buffer + n);
        if (got.size() == size_t(pq::kPacketHeaderSize))
            want = size_t(pq::readI32(got.data() + 12)) + 1;
    }
    return true;
}

/// The healthy player: a guest with an actor who asks for its actor list.
struct Healthy {
    int fd = -1;
    bool enter(const std::string& device, const std::string& actor) {
        fd = connectToServer();
        if (fd < 0) return false;
        AccountGetRoleActorList list;
        AccountCreateRoleActor create;
        create.actorName = actor;
        create.device = "desktop";
        AccountRoleActorLogin login;
        login.actorName = actor;
        login.macAddress = "00:00:00:00:00:00";
        for (const std::vector<uint8_t>& p :
             {guestLogIn(device), packetOf(list), packetOf(create), packetOf(login)}) {
            if (!sendAll(fd, p) || !readPacket(fd, 10000)) return false;
        }
        return true;
    }
    /// One request and its answer, in milliseconds; negative when no answer came in 10 s.
    double ask(AbstractData& request) {
        const auto begun = Clock::now();
        if (!sendAll(fd, packetOf(request)) || !readPacket(fd, 10000)) return -1;
        return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    }
    double ask() {
        AccountGetRoleActorList list;
        return ask(list);
    }
};

long procValue(const char* key) {
    std::ifstream in("/proc/" + std::to_string(serverPid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return -1;
}

using Attack = std::function<void(std::atomic<bool>& stop)>;

void run(const std::string& name, Healthy& healthy, const Attack& attack, int seconds,
         const std::function<double()>& ask = {}) {
    std::atomic<bool> stop{false};
    std::thread attacker([&] { attack(stop); });
    std::vector<double> times;
    long threads = 0, rss = 0;
    int lost = 0;
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
        const double ms = ask ? ask() : healthy.ask();
        if (ms < 0)
            ++lost;
        else
            times.push_back(ms);
        threads = std::max(threads, procValue("Threads:"));
        rss = std::max(rss, procValue("VmRSS:"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    stop.store(true);
    attacker.join();
    std::sort(times.begin(), times.end());
    auto at = [&](double q) {
        return times.empty() ? -1.0 : times[size_t(q * (times.size() - 1))];
    };
    std::printf(
        "%-10s %4zu answers (%d lost)  median %7.1f  p95 %7.1f  max %7.1f ms  threads %5ld  "
        "rss %6.1f MiB\n",
        name.c_str(), times.size(), lost, at(0.5), at(0.95), at(1.0), threads, rss / 1024.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 10;
    std::vector<std::string> attacks;
    CLI::App app{"Attacks a running game server on loopback and times a healthy player's answers."};
    app.add_option("--port", gamePort, "the server's game port")->required();
    app.add_option("--pid", serverPid, "the server's process id (threads and memory)")->required();
    app.add_option("--seconds", seconds, "how long each attack lasts")->capture_default_str();
    app.add_option("attacks", attacks,
                   "quiet frames random silence slowloris deaf guests connections (default: all)");
    CLI11_PARSE(app, argc, argv);
    if (attacks.empty())
        attacks = {"quiet",     "frames", "random", "silence",
                   "slowloris", "deaf",   "guests", "connections"};

    Healthy healthy;
    if (!healthy.enter("siege-healthy-" + std::to_string(::getpid()),
                       "Siege" + std::to_string(::getpid() % 100000))) {
        std::fprintf(stderr, "the healthy player cannot log in\n");
        return 1;
    }
    std::map<std::string, Attack> table;
    table["quiet"] = [](std::atomic<bool>&) {};
    // Broken frames of every kind, one connection each, as fast as they are taken.
    table["frames"] = [](std::atomic<bool>& stop) {
        const std::vector<std::vector<uint8_t>> frames = {
            pq::packetHeader(0x7FFFFFFF, 1), pq::packetHeader(-40, 1), pq::packetHeader(10, 1),
            pq::packetHeader(pq::kMaxPacketLength + 1, 1), std::vector<uint8_t>(4096, 0xFF)};
        for (size_t i = 0; !stop.load(); ++i) {
            int fd = connectToServer();
            if (fd < 0) continue;
            sendAll(fd, frames[i % frames.size()]);
            readPacket(fd, 200);
            ::close(fd);
        }
    };
    // Random messages with random fields on random pairs, from eight clients.
    table["random"] = [](std::atomic<bool>& stop) {
        std::vector<std::thread> clients;
        for (int t = 0; t < 8; ++t)
            clients.emplace_back([&stop, t] {
                std::mt19937 draw(t);
                int fd = connectToServer();
                while (!stop.load() && fd >= 0) {
                    std::vector<uint8_t> plain{
                        0, uint8_t(draw() % 100), uint8_t(draw() % 100), 0, 0, 0, 0, 0};
                    const size_t fields = draw() % 64;
                    for (size_t i = 0; i < fields; ++i)
                        plain.push_back(uint8_t(draw()));
                    const std::vector<uint8_t> p =
                        pq::packetOf({pq::scramble(plain, pq::scramblerKey())});
                    if (!sendAll(fd, p) || !readPacket(fd, 2000)) {
                        ::close(fd);
                        fd = connectToServer();
                    }
                }
                if (fd >= 0) ::close(fd);
            });
        for (std::thread& c : clients)
            c.join();
    };
    // Two hundred connections that say nothing.
    table["silence"] = [](std::atomic<bool>& stop) {
        std::vector<int> fds;
        for (int i = 0; i < 200; ++i)
            fds.push_back(connectToServer());
        while (!stop.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    };
    // Two hundred connections that trickle a packet that never ends, a byte a second each.
    table["slowloris"] = [](std::atomic<bool>& stop) {
        std::vector<int> fds;
        for (int i = 0; i < 200; ++i)
            fds.push_back(connectToServer());
        const std::vector<uint8_t> begun = pq::packetHeader(60000, 1);
        for (size_t i = 0; !stop.load(); ++i) {
            for (int& fd : fds) {
                if (fd < 0) continue;
                const uint8_t b = i < begun.size() ? begun[i] : 0;
                if (::send(fd, &b, 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) {
                    ::close(fd);
                    fd = connectToServer();
                }
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    };
    // New guests as fast as 24 clients can make them.
    table["guests"] = [](std::atomic<bool>& stop) {
        std::atomic<int> made{0};
        std::vector<std::thread> flood;
        for (int t = 0; t < 24; ++t)
            flood.emplace_back([&, t] {
                for (int i = 0; !stop.load(); ++i) {
                    int fd = connectToServer();
                    if (fd < 0) continue;
                    sendAll(fd, guestLogIn("siege-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(t) + "-" + std::to_string(i)));
                    if (readPacket(fd, 10000)) ++made;
                    ::close(fd);
                }
            });
        for (std::thread& f : flood)
            f.join();
        std::fprintf(stderr, "guests made: %d\n", made.load());
    };
    // 1,500 connections held open.
    table["connections"] = [](std::atomic<bool>& stop) {
        std::vector<int> fds;
        for (int i = 0; i < 1500 && !stop.load(); ++i)
            fds.push_back(connectToServer());
        while (!stop.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    };

    for (const std::string& name : attacks) {
        if (name == "deaf") {
            // A logged-in player who never reads and asks for more than it takes; the healthy
            // player's chat lines on the same screen are pushed to it.
            Healthy deaf;
            deaf.fd = connectToServer(2048);
            AccountGetRoleActorList list;
            AccountCreateRoleActor create;
            create.actorName = "Deaf" + std::to_string(::getpid() % 100000);
            create.device = "desktop";
            AccountRoleActorLogin login;
            login.actorName = create.actorName;
            for (const auto& p : {guestLogIn("siege-deaf-" + std::to_string(::getpid())),
                                  packetOf(list), packetOf(create), packetOf(login)})
                sendAll(deaf.fd, p);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            timeval bounded{2, 0};
            ::setsockopt(deaf.fd, SOL_SOCKET, SO_SNDTIMEO, &bounded, sizeof bounded);
            SystemGetIslandState island;
            std::vector<uint8_t> asks;
            for (int i = 0; i < 2000; ++i) {
                std::vector<uint8_t> p = packetOf(island);
                asks.insert(asks.end(), p.begin(), p.end());
            }
            run(
                name, healthy, [&](std::atomic<bool>&) { sendAll(deaf.fd, asks); }, seconds,
                [&] {
                    ChatSendMessage line;
                    line.channel = 1;
                    line.text = std::string(380, 'x');
                    return healthy.ask(line);
                });
            ::close(deaf.fd);
            continue;
        }
        auto it = table.find(name);
        if (it == table.end()) {
            std::fprintf(stderr, "no attack %s\n", name.c_str());
            return 2;
        }
        run(name, healthy, it->second, seconds);
    }
    return 0;
}
