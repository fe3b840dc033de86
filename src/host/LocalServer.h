#pragma once
/// The seam for the local server. When no `--directory` is given, the host asks the installed
/// launcher to start a server on this machine before the application launches, and stops it
/// when the process ends. Nothing is installed yet: the host then runs without one.
#include "engine/Application.h"

#include <memory>

namespace pq {

class LocalServerLauncher {
public:
    virtual ~LocalServerLauncher() = default;
    /// Starts the server and points `options.directory` at it; false aborts the start.
    virtual bool start(eng::LaunchOptions& options) = 0;
    virtual void stop() = 0;
};

void setLocalServerLauncher(std::unique_ptr<LocalServerLauncher> launcher);
LocalServerLauncher* localServerLauncher();

} // namespace pq
