#pragma once
/// The game protocol over TCP: accepts clients and runs one session a client on its own thread.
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

    /// Listens on `bind`:`port` (0 picks a free port); false when the port cannot be had.
    bool start(const std::string& bind, int port);
    /// Closes every session and joins its thread.
    void stop();
    int port() const { return port_; }
    bool running() const { return running_.load(); }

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
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> running_{false};
    std::thread acceptThread_;
    std::mutex clientsLock_;
    std::list<Client> clients_;
    int nextSessionId_ = 1;
};

} // namespace pq::server
