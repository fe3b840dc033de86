// A hostile client on the game port, beside a healthy player who must keep getting answers in
// about the time a quiet server takes: broken frames, silence, trickling, a client that does
// not read, a flood of new guests and more connections than the server takes. Each attack is
// bounded in time and count.
#include "ServerTestSupport.h"

#include "net/PacketAssembler.h"
#include "net/PacketBuilder.h"
#include "protocol/system/SystemMessages.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <random>

using namespace pqtest;
using Clock = std::chrono::steady_clock;

namespace {

/// Far above the few milliseconds a quiet server takes to answer, far below the seconds a
/// server that lets one client hold up another costs.
constexpr auto kUsualAnswer = std::chrono::milliseconds(1500);

int connectTo(int port, int receiveBuffer = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

/// A well-formed packet of one request.
std::vector<uint8_t> packetOf(AbstractData& request) {
    return pq::packetOf({request.abstractDataToBytes()});
}

/// Whether the server ends the connection within `seconds` (reads and drops what comes).
bool closedWithin(int fd, int seconds) {
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    char buffer[4096];
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return true;
    }
    return false;
}

size_t threadsOfThisProcess() {
    size_t count = 0;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') ++count;
        ::closedir(dir);
    }
    return count;
}

class HostileClient : public ServerFixture {
protected:
    /// Starts the server, then the healthy player: a guest with an actor.
    void startWithHealthyPlayer(ServerOptions o) {
        start(o);
        healthy = client();
        ASSERT_NE(healthy->enterAs("dev-healthy", "Healthy"), nullptr);
    }
    /// The healthy player asks for its actor list (which reads the players' store); false when
    /// no answer came within the usual time.
    bool healthyAnswers() {
        const auto begun = Clock::now();
        AccountSendRoleActorList* list = healthy->actorList();
        const auto took = Clock::now() - begun;
        EXPECT_LT(took, kUsualAnswer);
        return list != nullptr && list->actorCount == 1 && took < kUsualAnswer;
    }
    /// Asks `times` times while `attack` runs on a thread of its own; true when every answer
    /// came in time.
    bool healthyAnswersDuring(const std::function<void(std::atomic<bool>&)>& attack,
                              int times = 10) {
        std::atomic<bool> stop{false};
        std::thread attacker([&] { attack(stop); });
        bool all = true;
        for (int i = 0; i < times; ++i) {
            all = healthyAnswers() && all;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop.store(true);
        attacker.join();
        return all;
    }

    std::unique_ptr<Client> healthy;
};

TEST_F(HostileClient, BrokenFramesEndOnlyTheirOwnSession) {
    startWithHealthyPlayer(options());
    std::vector<uint8_t> random(4096);
    std::mt19937 draw(7);
    for (uint8_t& b : random)
        b = static_cast<uint8_t>(draw());
    random[0] = 'Q'; // not the magic all the same
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"huge total", pq::packetHeader(0x7FFFFFFF, 1)},
        {"negative total", pq::packetHeader(-40, 1)},
        {"total below the header", pq::packetHeader(10, 1)},
        {"total past the frame's bound", pq::packetHeader(pq::kMaxPacketLength + 1, 1)},
        {"random bytes", random},
    };
    for (const auto& c : cases) {
        int fd = connectTo(server->gamePort());
        ASSERT_GE(fd, 0);
        sendAll(fd, c.bytes);
        EXPECT_TRUE(closedWithin(fd, 3)) << c.name;
        ::close(fd);
        EXPECT_TRUE(healthyAnswers()) << c.name;
    }
}

TEST_F(HostileClient, CutAndResetPacketsAndForgedCountsLeaveOthersAnswered) {
    startWithHealthyPlayer(options());
    SystemGetIslandState request;
    const std::vector<uint8_t> whole = packetOf(request);
    // Counts and lengths inside a packet that the frame does not check.
    std::vector<uint8_t> hugeCount = whole, negativeCount = whole;
    hugeCount[16] = 0x7F, hugeCount[17] = 0xFF;
    negativeCount[16] = 0xFF, negativeCount[17] = 0xFF;
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    for (const auto& [name, bytes, reset] : {std::tuple{"huge message count", hugeCount, false},
                                             {"negative count", negativeCount, false},
                                             {"cut, then closed", cut, false},
                                             {"cut, then reset", cut, true}}) {
        int fd = connectTo(server->gamePort());
        ASSERT_GE(fd, 0);
        sendAll(fd, bytes);
        if (reset) {
            linger hard{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        ::close(fd);
        EXPECT_TRUE(healthyAnswers()) << name;
    }
    EXPECT_TRUE(healthyAnswers());
}

TEST_F(HostileClient, SilentAndTricklingConnectionsAreEnded) {
    ServerOptions o = options();
    o.limits.idleSeconds = 1;
    o.limits.packetSeconds = 1;
    startWithHealthyPlayer(o);
    int silent = connectTo(server->gamePort());
    int trickling = connectTo(server->gamePort());
    ASSERT_GE(silent, 0);
    ASSERT_GE(trickling, 0);
    const std::vector<uint8_t> begun = pq::packetHeader(200, 1);
    EXPECT_TRUE(healthyAnswersDuring(
        [&](std::atomic<bool>& stop) {
            // One byte of a packet that never ends, every 100 ms.
            for (size_t i = 0; !stop.load(); ++i) {
                const uint8_t b = i < begun.size() ? begun[i] : 0;
                ::send(trickling, &b, 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        },
        40));
    EXPECT_TRUE(closedWithin(silent, 2));
    EXPECT_TRUE(closedWithin(trickling, 2));
    ::close(silent);
    ::close(trickling);
}

TEST_F(HostileClient, AClientThatDoesNotReadHoldsUpNobody) {
    ServerOptions o = options();
    o.limits.sendSeconds = 1;
    startWithHealthyPlayer(o);
    // A logged-in player whose client never reads, on the healthy player's screen.
    int deaf = connectTo(server->gamePort(), 2048);
    ASSERT_GE(deaf, 0);
    AccountLogin login;
    login.deviceId = login.account = login.password = login.oldDeviceId = scrambledText("dev-deaf");
    login.appVersion = "1.8.0";
    AccountGetRoleActorList list;
    AccountCreateRoleActor create;
    create.actorName = "Deaf";
    create.device = "desktop";
    AccountRoleActorLogin enter;
    enter.actorName = "Deaf";
    for (AbstractData* request :
         std::initializer_list<AbstractData*>{&login, &list, &create, &enter})
        sendAll(deaf, packetOf(*request));
    // It asks for more than it takes, so that what the server sends it piles up.
    SystemGetIslandState island;
    const std::vector<uint8_t> ask = packetOf(island);
    std::vector<uint8_t> asks;
    for (int i = 0; i < 2000; ++i)
        asks.insert(asks.end(), ask.begin(), ask.end());
    timeval bounded{5, 0};
    ::setsockopt(deaf, SOL_SOCKET, SO_SNDTIMEO, &bounded, sizeof bounded);
    std::thread asking([deaf, asks] { sendAll(deaf, asks); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Every line of the healthy player's is pushed to the deaf one as well.
    const std::string text(380, 'x');
    bool inTime = true;
    for (int i = 0; i < 100 && inTime; ++i) {
        auto line = std::make_unique<ChatSendMessage>();
        line->channel = 1;
        line->text = text;
        const auto begun = Clock::now();
        AbstractData* echo = healthy->ask(std::move(line), 16, 2);
        inTime = echo != nullptr && !echo->isError() && Clock::now() - begun < kUsualAnswer;
    }
    EXPECT_TRUE(inTime);
    EXPECT_TRUE(healthyAnswers());
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_TRUE(closedWithin(deaf, 5)) << "the server gives up on a client that does not read";
    asking.join();
    ::close(deaf);
}

TEST_F(HostileClient, AFloodOfNewGuestsHoldsUpNobody) {
    startWithHealthyPlayer(options());
    std::atomic<int> guests{0};
    EXPECT_TRUE(healthyAnswersDuring([&](std::atomic<bool>& stop) {
        std::vector<std::thread> flood;
        for (int t = 0; t < 24; ++t)
            flood.emplace_back([&, t] {
                for (int i = 0; !stop.load() && i < 50; ++i) {
                    int fd = connectTo(server->gamePort());
                    if (fd < 0) continue;
                    AccountLogin guest;
                    const std::string device =
                        "flood-" + std::to_string(t) + "-" + std::to_string(i);
                    guest.deviceId = guest.account = guest.password = guest.oldDeviceId =
                        scrambledText(device);
                    guest.appVersion = "1.8.0";
                    sendAll(fd, packetOf(guest));
                    char reply[256];
                    pollfd p{fd, POLLIN, 0};
                    if (::poll(&p, 1, 5000) > 0 && ::recv(fd, reply, sizeof reply, 0) > 0) ++guests;
                    ::close(fd);
                }
            });
        for (std::thread& f : flood)
            f.join();
    }));
    EXPECT_GT(guests.load(), 24) << "the flood's guests were let in as well";
}

TEST_F(HostileClient, ManyConnectionsTakeNoThreadEach) {
    ServerOptions o = options();
    o.limits.maxConnections = 2000;
    o.limits.maxPerAddress = 2000;
    startWithHealthyPlayer(o);
    const size_t before = threadsOfThisProcess();
    std::vector<int> open;
    for (int i = 0; i < 1500; ++i) {
        int fd = connectTo(server->gamePort());
        ASSERT_GE(fd, 0) << i;
        open.push_back(fd);
    }
    for (int waited = 0; waited < 100 && server->game().connections() < 1501; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server->game().connections(), 1501u);
    EXPECT_LT(threadsOfThisProcess(), before + 5);
    EXPECT_TRUE(healthyAnswers());
    for (int fd : open)
        ::close(fd);
}

TEST_F(HostileClient, ConnectionsPastTheLimitsAreClosedAtOnce) {
    ServerOptions o = options();
    o.limits.maxConnections = 6;
    o.limits.maxPerAddress = 4;
    startWithHealthyPlayer(o);
    std::vector<int> kept, refused;
    for (int i = 0; i < 8; ++i) {
        int fd = connectTo(server->gamePort());
        ASSERT_GE(fd, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        (closedWithin(fd, 1) ? refused : kept).push_back(fd);
    }
    // The healthy player holds one of the four an address may have.
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(refused.size(), 5u);
    EXPECT_TRUE(healthyAnswers());
    for (int fd : kept)
        ::close(fd);
    for (int fd : refused)
        ::close(fd);
    // Closed connections free their places.
    for (int waited = 0; waited < 40 && server->game().connections() > 1; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int again = connectTo(server->gamePort());
    EXPECT_FALSE(closedWithin(again, 1));
    ::close(again);
}

} // namespace
