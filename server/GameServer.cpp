#include "server/GameServer.h"

#include "base/Log.h"
#include "server/Session.h"
#include "server/WorkLanes.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pq::server {

namespace {
using Clock = std::chrono::steady_clock;
/// How often the network thread looks at the time-outs when nothing happens.
constexpr int kPollMs = 100;
/// How much one client's bytes are read in one round, so that a fast sender takes no more
/// than its share of the network thread.
constexpr size_t kReadChunk = 16 * 1024;
constexpr int kChunksPerRound = 4;
constexpr int kSendBufferBytes = 64 * 1024;
/// Requests a worker answers for one session before the next session's turn.
constexpr size_t kRequestsPerTurn = 4;
/// Lanes of the workers.
constexpr size_t kLane = 0, kSlowLane = 1;
} // namespace

GameServer::GameServer(PlayerStore& store, const HandlerRegistry& handlers, const GameData& data,
                       DeviceLanguages& languages, ConnectionLimits limits)
    : store_(store), handlers_(handlers), data_(data), languages_(languages), limits_(limits) {
    static std::atomic<uint64_t> count{0};
    instance_ = ++count;
}

GameServer::~GameServer() {
    stop();
}

namespace {
/// A listening socket on `bind`:`port` (0: a free port, which `port` then holds); -1 when the
/// port cannot be had.
int listenOn(const std::string& bind, int& port) {
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return -1;
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, bind.c_str(), &address.sin_addr) != 1 ||
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, 128) != 0) {
        logError("server", "cannot listen on ", bind, ":", port, ": ", std::strerror(errno));
        ::close(socket);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return socket;
}
} // namespace

bool GameServer::start(const std::string& bind, int port) {
    // The other languages come back on the ports they had before a restart.
    std::vector<int> ports = ports_;
    ports.resize(kLanguages.size(), 0);
    ports[0] = port;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const int socket = listenOn(bind, ports[i]);
        if (socket < 0) {
            for (int open : listens_)
                ::close(open);
            listens_.clear();
            return false;
        }
        listens_.push_back(socket);
        logInfo("server", "game protocol (", kLanguages[i], ") on ", bind, ":", ports[i]);
    }
    ports_ = ports;
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    lanes_ = std::make_unique<WorkLanes>(std::vector<int>{limits_.workers, limits_.slowWorkers});
    running_.store(true);
    networkThread_ = std::thread([this] { networkLoop(); });
    tickThread_ = std::thread([this] { tickLoop(); });
    return true;
}

int GameServer::port(const std::string& language) const {
    for (size_t i = 0; i < ports_.size() && i < kLanguages.size(); ++i)
        if (kLanguages[i] == language) return ports_[i];
    return port();
}

std::map<std::string, int> GameServer::ports() const {
    std::map<std::string, int> byLanguage;
    for (size_t i = 0; i < ports_.size() && i < kLanguages.size(); ++i)
        byLanguage[kLanguages[i]] = ports_[i];
    return byLanguage;
}

void GameServer::stop() {
    if (!running_.exchange(false)) return;
    wake();
    if (networkThread_.joinable()) networkThread_.join();
    if (tickThread_.joinable()) tickThread_.join();
    for (int socket : listens_)
        ::close(socket);
    listens_.clear();
    std::vector<std::shared_ptr<Session>> all;
    {
        std::lock_guard<std::mutex> guard(clientsLock_);
        for (Client& c : clients_)
            all.push_back(c.session);
    }
    // Every session's last requests and leave handlers run before the workers end.
    for (const auto& session : all) {
        session->close();
        session->gone.store(true);
        schedule(session);
    }
    lanes_->stop();
    lanes_.reset();
    {
        std::lock_guard<std::mutex> guard(clientsLock_);
        clients_.clear();
        perAddress_.clear();
    }
    ::close(wakeFd_);
    wakeFd_ = -1;
}

void GameServer::wake() {
    if (wakeFd_ < 0) return;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

size_t GameServer::connections() {
    std::lock_guard<std::mutex> guard(clientsLock_);
    return clients_.size();
}

void GameServer::tickLoop() {
    for (int round = 1; running_.load(); ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        handlers_.tick(*this);
        if (round % 10 == 0) store_.retrySave();
    }
}

void GameServer::networkLoop() {
    std::vector<pollfd> polls;
    std::vector<Client*> polled;
    std::vector<uint8_t> buffer(kReadChunk);
    while (running_.load()) {
        polls.clear();
        polled.clear();
        for (int socket : listens_)
            polls.push_back({socket, POLLIN, 0});
        polls.push_back({wakeFd_, POLLIN, 0});
        // Only this thread adds or removes clients, so it reads the list without the lock.
        for (Client& c : clients_) {
            Session& s = *c.session;
            if (!s.open()) continue;
            short events = 0;
            // A client with many requests unanswered is read no further until it is answered:
            // what it sends meanwhile waits in its own socket.
            if (s.waitingRequests() < limits_.maxWaitingRequests) events |= POLLIN;
            if (s.waitingBytes() > 0) events |= POLLOUT;
            polls.push_back({s.socket(), events, 0});
            polled.push_back(&c);
        }
        if (::poll(polls.data(), polls.size(), kPollMs) < 0 && errno != EINTR) {
            logError("server", "poll failed: ", std::strerror(errno));
            break;
        }
        const size_t first = listens_.size() + 1;
        if (polls[first - 1].revents & POLLIN) {
            uint64_t count;
            [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
        }
        const Clock::time_point now = Clock::now();
        for (size_t i = 0; i < polled.size(); ++i) {
            Client& c = *polled[i];
            const std::shared_ptr<Session>& s = c.session;
            const short revents = polls[first + i].revents;
            if (revents & (POLLIN | POLLHUP | POLLERR)) {
                for (int chunk = 0; chunk < kChunksPerRound && s->open(); ++chunk) {
                    ssize_t n = ::recv(s->socket(), buffer.data(), buffer.size(), MSG_DONTWAIT);
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
                    if (n <= 0) {
                        s->close();
                        break;
                    }
                    const int whole = s->receive(buffer.data(), static_cast<size_t>(n));
                    if (whole < 0) {
                        s->close();
                        break;
                    }
                    if (whole > 0) c.lastRequest = now;
                    if (s->partialBytes() == 0) {
                        c.partial = false;
                    } else if (!c.partial || whole > 0) {
                        c.partial = true;
                        c.partialSince = now;
                    }
                    if (static_cast<size_t>(n) < buffer.size()) break;
                }
                if (s->waitingRequests() > 0) schedule(s);
            }
            if (s->waitingBytes() > 0 || s->closing()) s->sendWaiting();
        }
        for (size_t i = 0; i < listens_.size(); ++i)
            if (polls[i].revents & POLLIN) accept(listens_[i], kLanguages[i]);
        sweep();
    }
}

void GameServer::accept(int listening, const std::string& language) {
    // A burst is taken in a few rounds, so that it cannot starve the clients already in.
    for (int taken = 0; taken < 64; ++taken) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        int client = ::accept4(listening, reinterpret_cast<sockaddr*>(&peer), &length,
                               SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EMFILE || errno == ENFILE)
                logError("server", "cannot take a connection: ", std::strerror(errno));
            return;
        }
        char text[INET_ADDRSTRLEN] = "?";
        ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        const std::string address = text;
        const bool full = clients_.size() >= static_cast<size_t>(limits_.maxConnections);
        if (full || perAddress_[address] >= limits_.maxPerAddress) {
            // Logged now and then: a flood must not flood the log as well.
            const uint64_t refused = ++refusedConnections_;
            if ((refused & (refused - 1)) == 0)
                logWarn("server", "connection from ", address,
                        " refused: ", full ? "the server is full" : "too many from that address",
                        " (", refused, " refused so far)");
            ::close(client);
            continue;
        }
        int yes = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // A fixed kernel buffer: what a client does not take waits in its session, counted
        // against its bound, instead of in a buffer the kernel may grow to megabytes.
        int sendBuffer = kSendBufferBytes;
        ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        std::lock_guard<std::mutex> guard(clientsLock_);
        Client& c = clients_.emplace_back();
        c.session = std::make_shared<Session>(*this, client, nextSessionId_++, language, address);
        c.lastRequest = Clock::now();
        ++perAddress_[address];
    }
}

void GameServer::schedule(const std::shared_ptr<Session>& session) {
    if (session->scheduled.exchange(true)) return;
    uint8_t main = 0, sub = 0;
    const bool slow = session->nextPair(main, sub) && handlers_.slow(main, sub);
    lanes_->post(slow ? kSlowLane : kLane, [this, session] { work(session); });
}

void GameServer::work(const std::shared_ptr<Session>& session) {
    const bool more = session->answerWaiting(kRequestsPerTurn);
    if (!more && session->gone.load() && !session->finished.load()) {
        // A player who is gone leaves the room and the battle before the session counts as
        // finished, so that nothing is pushed to it any more.
        if (session->presence().playerId != 0) handlers_.left(*session);
        session->finished.store(true);
    }
    session->scheduled.store(false);
    // Requests that came, or a client that went, after the look above get a turn of their own;
    // a session with more waiting goes behind the others.
    if (session->waitingRequests() > 0 || (session->gone.load() && !session->finished.load()))
        schedule(session);
}

void GameServer::sweep() {
    const Clock::time_point now = Clock::now();
    const auto over = [&](Clock::time_point since, int seconds) {
        return now - since > std::chrono::seconds(seconds);
    };
    for (auto it = clients_.begin(); it != clients_.end();) {
        Client& c = *it;
        Session& s = *c.session;
        if (s.open()) {
            const char* why = nullptr;
            if (over(c.lastRequest, limits_.idleSeconds) && s.waitingRequests() == 0)
                why = "no request for too long";
            else if (c.partial && over(c.partialSince, limits_.packetSeconds))
                why = "a packet begun and not finished";
            else if (s.waitingBytes() > 0 && over(s.lastSendProgress(), limits_.sendSeconds))
                why = "the client takes nothing of what waits for it";
            if (why != nullptr) {
                logInfo("server", "session ", s.id(), " from ", s.address(), " ended: ", why);
                s.close();
            }
        }
        if (!s.open() && !s.gone.exchange(true)) schedule(c.session);
        if (s.finished.load() && !s.scheduled.load()) {
            std::lock_guard<std::mutex> guard(clientsLock_);
            if (--perAddress_[s.address()] <= 0) perAddress_.erase(s.address());
            it = clients_.erase(it);
            continue;
        }
        ++it;
    }
}

void GameServer::forEachSession(const std::function<void(Session&)>& fn) {
    std::lock_guard<std::mutex> guard(clientsLock_);
    for (Client& c : clients_)
        if (!c.session->finished.load() && c.session->presence().playerId != 0) fn(*c.session);
}

void GameServer::setHttpAddress(std::string address) {
    std::lock_guard<std::mutex> guard(addressLock_);
    httpAddress_ = std::move(address);
}

std::string GameServer::httpAddress() const {
    std::lock_guard<std::mutex> guard(addressLock_);
    return httpAddress_;
}

} // namespace pq::server
