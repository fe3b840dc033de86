#pragma once
/// The game protocol over TCP. One network thread accepts clients, reads what they send and
/// sends what waits for them; a fixed set of workers answers the requests, one at a time a
/// session, so that the threads do not grow with the connections and no client's pace holds up
/// another's. It listens on one port a language it answers in (the directory tells each client
/// its language's port); all ports lead to the same players.
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"
#include "server/ServerOptions.h"

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pq::server {

class Session;
class DeviceLanguages;
class WorkLanes;

class GameServer {
public:
    GameServer(PlayerStore& store, const HandlerRegistry& handlers, const GameData& data,
               DeviceLanguages& languages, ConnectionLimits limits = {});
    ~GameServer();

    /// Listens on `bind`:`port` for the default language (0 picks a free port) and on a free
    /// port for each other language; a restart takes the same ports again. False when a port
    /// cannot be had.
    bool start(const std::string& bind, int port);
    /// Closes every session, runs the leave handlers of those logged in and ends the threads.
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
    const ConnectionLimits& limits() const { return limits_; }
    /// Runs `fn` on every session whose actor has logged in (pushes to other players).
    void forEachSession(const std::function<void(Session&)>& fn);
    /// "http://host:port" of the HTTP services, for links the game protocol hands out.
    void setHttpAddress(std::string address);
    std::string httpAddress() const;
    /// Open connections now.
    size_t connections();
    /// Wakes the network thread: a session has bytes waiting to go out or is to close.
    void wake();

private:
    void networkLoop();
    void tickLoop();
    /// Takes the waiting clients of a listening socket, closing those past the limits.
    void accept(int listening, const std::string& language);
    /// Hands a session with waiting requests, or whose client has gone, to a worker.
    void schedule(const std::shared_ptr<Session>& session);
    void work(const std::shared_ptr<Session>& session);
    /// Ends sessions that are idle, trickle a packet or take nothing; drops finished ones.
    void sweep();

    PlayerStore& store_;
    const HandlerRegistry& handlers_;
    const GameData& data_;
    DeviceLanguages& languages_;
    const ConnectionLimits limits_;
    mutable std::mutex addressLock_;
    std::string httpAddress_;
    /// One listening socket and port a language, in the order of `kLanguages`.
    std::vector<int> listens_;
    std::vector<int> ports_;
    int wakeFd_ = -1;
    std::atomic<bool> running_{false};
    std::thread networkThread_;
    std::thread tickThread_;
    std::unique_ptr<WorkLanes> lanes_;

    /// What only the network thread keeps of a connection.
    struct Client {
        std::shared_ptr<Session> session;
        std::chrono::steady_clock::time_point lastRequest;
        std::chrono::steady_clock::time_point partialSince;
        bool partial = false;
    };
    std::mutex clientsLock_;
    std::list<Client> clients_;
    std::map<std::string, int> perAddress_;
    int nextSessionId_ = 1;
    uint64_t refusedConnections_ = 0;
    uint64_t instance_;
};

} // namespace pq::server
