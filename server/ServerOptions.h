#pragma once
/// How the local server is started: where it keeps its state, where it listens, what it serves.
#include <string>

namespace pq::server {

struct ServerOptions {
    /// Folder of the players' state file; created when missing.
    std::string dataDir;
    /// Address to listen on; loopback unless told otherwise.
    std::string bind = "127.0.0.1";
    /// Port of the address directory, server list and resource service; 0 picks a free one.
    int httpPort = 0;
    /// Port of the game protocol; 0 picks a free one.
    int gamePort = 0;
    /// Folder whose resource packs the resource service serves; empty serves none.
    std::string packDir;
    /// The latest client version the directory announces.
    std::string latestVersion = "1.8.0";
    /// An optional JSON file with the state a new store starts from (journeys choose levels,
    /// money, items and tutorial progress this way).
    std::string seedFile;
};

} // namespace pq::server
