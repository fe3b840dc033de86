#include "server/GameServer.h"

#include "base/Log.h"
#include "server/Session.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace pq::server {

namespace {
/// How long a send to a client that does not read may block before the session ends.
constexpr int kSendTimeoutSeconds = 5;
} // namespace

GameServer::GameServer(PlayerStore& store, const HandlerRegistry& handlers, const GameData& data,
                       DeviceLanguages& languages)
    : store_(store), handlers_(handlers), data_(data), languages_(languages) {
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
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, bind.c_str(), &address.sin_addr) != 1 ||
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, 16) != 0) {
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
    running_.store(true);
    acceptThread_ = std::thread([this] { acceptLoop(); });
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
    for (int socket : listens_)
        ::shutdown(socket, SHUT_RDWR);
    if (acceptThread_.joinable()) acceptThread_.join();
    for (int socket : listens_)
        ::close(socket);
    listens_.clear();
    std::list<Client> finishing;
    {
        std::lock_guard<std::mutex> guard(clientsLock_);
        for (Client& c : clients_)
            c.session->close();
        finishing.splice(finishing.end(), clients_);
    }
    for (Client& c : finishing)
        if (c.thread.joinable()) c.thread.join();
}

void GameServer::acceptLoop() {
    std::vector<pollfd> polls;
    for (int socket : listens_)
        polls.push_back({socket, POLLIN, 0});
    while (running_.load()) {
        int ready = ::poll(polls.data(), polls.size(), 100);
        reapFinished();
        handlers_.tick(*this);
        if (ready <= 0) continue;
        for (size_t i = 0; i < polls.size(); ++i)
            if (polls[i].revents & POLLIN) accept(polls[i].fd, kLanguages[i]);
    }
}

void GameServer::accept(int listening, const std::string& language) {
    int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    int yes = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    timeval timeout{kSendTimeoutSeconds, 0};
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    std::lock_guard<std::mutex> guard(clientsLock_);
    Client& c = clients_.emplace_back();
    c.session = std::make_unique<Session>(*this, client, nextSessionId_++, language);
    Client* self = &c;
    c.thread = std::thread([this, self] {
        self->session->run();
        // A player who is gone leaves the room and the battle before the session counts as
        // done, so that nothing is pushed to it any more.
        if (self->session->presence().playerId != 0) handlers_.left(*self->session);
        self->done.store(true);
    });
}

void GameServer::reapFinished() {
    std::list<Client> finished;
    {
        std::lock_guard<std::mutex> guard(clientsLock_);
        for (auto it = clients_.begin(); it != clients_.end();) {
            auto next = std::next(it);
            if (it->done.load()) finished.splice(finished.end(), clients_, it);
            it = next;
        }
    }
    for (Client& c : finished)
        if (c.thread.joinable()) c.thread.join();
}

void GameServer::forEachSession(const std::function<void(Session&)>& fn) {
    std::lock_guard<std::mutex> guard(clientsLock_);
    for (Client& c : clients_)
        if (!c.done.load() && c.session->presence().playerId != 0) fn(*c.session);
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
