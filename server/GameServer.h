#pragma once
/// The game protocol over TCP: accepts clients and runs one session a client on its own thread.
/// It listens on one port a language it answers in (the directory tells each client its
/// language's port); all ports lead to the same players.
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pq::server {

class Session;
class DeviceLanguages;

class GameServer {
public:
    GameServer(PlayerStore& store, const HandlerRegistry& handlers, const GameData& data,
               DeviceLanguages& languages);
    ~GameServer();

    /// Listens on `bind`:`port` for the default language (0 picks a free port) and on a free
    /// port for each other language; a restart takes the same ports again. False when a port
    /// cannot be had.
    bool start(const std::string& bind, int port);
    /// Closes every session and joins its thread.
    void stop();
    /// The port of the default language.
    int port() const { return ports_.empty() ? 0 : ports_.front(); }
    /// The port of a language; a language the server does not answer in gets the default's.
    int port(const std::string& language) const;
    /// The port of each language, as `kLanguages` orders them.
    std::map<std::string, int> ports() const;
    bool running() const { return running_.load(); }
    /// A number no other server of this process has: shared tables are kept under it, so that
    /// a server made where an old one stood starts with tables of its own.
    uint64_t instance() const { return instance_; }

    PlayerStore& store() { return store_; }
    const HandlerRegistry& handlers() const { return handlers_; }
    const GameData& data() const { return data_; }
    DeviceLanguages& languages() { return languages_; }
    /// Runs `fn` on every session whose actor has logged in (pushes to other players).
    void forEachSession(const std::function<void(Session&)>& fn);
    /// "http://host:port" of the HTTP services, for links the game protocol hands out.
    void setHttpAddress(std::string address);
    std::string httpAddress() const;

private:
    void acceptLoop();
    /// Takes one waiting client of a language's port.
    void accept(int listening, const std::string& language);
    void reapFinished();

    struct Client {
        std::unique_ptr<Session> session;
        std::thread thread;
        std::atomic<bool> done{false};
    };

    PlayerStore& store_;
    const HandlerRegistry& handlers_;
    const GameData& data_;
    DeviceLanguages& languages_;
    mutable std::mutex addressLock_;
    std::string httpAddress_;
    /// One listening socket and port a language, in the order of `kLanguages`.
    std::vector<int> listens_;
    std::vector<int> ports_;
    std::atomic<bool> running_{false};
    std::thread acceptThread_;
    std::mutex clientsLock_;
    std::list<Client> clients_;
    int nextSessionId_ = 1;
    uint64_t instance_;
};

} // namespace pq::server
