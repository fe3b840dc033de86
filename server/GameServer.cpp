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
    : store_(store), handlers_(handlers), data_(data), languages_(languages) {}

GameServer::~GameServer() {
    stop();
}

bool GameServer::start(const std::string& bind, int port) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0) return false;
    int yes = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, bind.c_str(), &address.sin_addr) != 1 ||
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listen_, 16) != 0) {
        logError("server", "cannot listen on ", bind, ":", port, ": ", std::strerror(errno));
        ::close(listen_);
        listen_ = -1;
        return false;
    }
    socklen_t length = sizeof address;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    running_.store(true);
    acceptThread_ = std::thread([this] { acceptLoop(); });
    logInfo("server", "game protocol on ", bind, ":", port_);
    return true;
}

void GameServer::stop() {
    if (!running_.exchange(false)) return;
    if (listen_ >= 0) ::shutdown(listen_, SHUT_RDWR);
    if (acceptThread_.joinable()) acceptThread_.join();
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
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
    while (running_.load()) {
        pollfd p{listen_, POLLIN, 0};
        int ready = ::poll(&p, 1, 100);
        reapFinished();
        if (ready <= 0) continue;
        int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        int yes = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        timeval timeout{kSendTimeoutSeconds, 0};
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        std::lock_guard<std::mutex> guard(clientsLock_);
        Client& c = clients_.emplace_back();
        c.session = std::make_unique<Session>(*this, client, nextSessionId_++);
        Client* self = &c;
        c.thread = std::thread([self] {
            self->session->run();
            self->done.store(true);
        });
    }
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
