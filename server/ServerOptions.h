#pragma once
/// How the local server is started: where it keeps its state, where it listens, what it serves.
#include <cstddef>
#include <string>

namespace pq::server {

/// What the game port lets one client and all of them hold, so that no client can take the
/// server's threads, memory or time from the others.
struct ConnectionLimits {
    /// Open connections in all and from one address; a connection past either is closed at once.
    int maxConnections = 512;
    int maxPerAddress = 32;
    /// A session that sends no whole request for this long ends (the client's heartbeat comes
    /// every few seconds).
    int idleSeconds = 180;
    /// A packet begun and not finished within this time ends its session (a trickling sender).
    int packetSeconds = 20;
    /// A client that takes nothing of what is waiting for it for this long is ended.
    int sendSeconds = 5;
    /// Requests received and not yet answered; past it the session is read no further until
    /// it has been answered.
    size_t maxWaitingRequests = 64;
    /// Answers and pushes waiting for a client that does not read; past it the session ends.
    size_t maxWaitingBytes = 2u << 20;
    /// Threads that answer requests, and threads for the slow ones (password hashing).
    int workers = 8;
    int slowWorkers = 2;
};

/// The game data folder of this source tree, and the folder into which the build writes the
/// resource pack the server offers.
std::string defaultGameDataDir();
std::string defaultPackDir();

struct ServerOptions {
    /// Folder of the players' state file; created when missing.
    std::string dataDir;
    /// Address to listen on; loopback unless told otherwise.
    std::string bind = "127.0.0.1";
    /// Port of the address directory, server list and resource service; 0 picks a free one.
    int httpPort = 0;
    /// Port of the game protocol; 0 picks a free one.
    int gamePort = 0;
    /// Port of the payment service (card orders and the web payment page); 0 picks a free one,
    /// -1 starts none. A port that cannot be had leaves the server without it.
    int paymentPort = 5000;
    /// Folder of the game data files (items, texts, island state, starting values).
    std::string gameDataDir = defaultGameDataDir();
    /// Folder whose resource packs the resource service serves (its "stamp.txt" and packs);
    /// empty or missing serves none.
    std::string packDir = defaultPackDir();
    /// The latest client version the directory announces.
    std::string latestVersion = "1.8.0";
    /// An optional JSON file with the state a new store starts from (journeys choose levels,
    /// money, items and tutorial progress this way); see server/README.md.
    std::string seedFile;
    ConnectionLimits limits;
};

} // namespace pq::server
