#pragma once
/// How the local server is started: where it keeps its state, where it listens, what it serves.
#include <string>

namespace pq::server {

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
};

} // namespace pq::server
