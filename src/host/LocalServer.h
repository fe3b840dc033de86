#pragma once
/// The seam for the local server. When no `--directory` is given, the host asks the installed
/// launcher to start a server on this machine before the application launches, and stops it
/// when the process ends. The game and the drive tool install the in-process server; without a
/// launcher the host runs without one.
#include "engine/Application.h"
#include "host/Options.h"

#include <memory>

namespace pq {
namespace server {
class LocalServer;
}

class LocalServerLauncher {
public:
    virtual ~LocalServerLauncher() = default;
    /// Starts the server and points `options.directory` at it; false aborts the start.
    virtual bool start(eng::LaunchOptions& options, const ServerChoices& choices) = 0;
    virtual void stop() = 0;
    /// The running server in this process, for a test tool that takes it down and up again;
    /// null when there is none.
    virtual server::LocalServer* running() { return nullptr; }
};

void setLocalServerLauncher(std::unique_ptr<LocalServerLauncher> launcher);
LocalServerLauncher* localServerLauncher();

/// The local server in this process, on loopback ports of its choosing, keeping its state in
/// the "server" folder of the data folder.
std::unique_ptr<LocalServerLauncher> makeInProcessServer();

} // namespace pq
