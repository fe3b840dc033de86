#pragma once
/// The command line and configuration file of the game and of the drive tool.
///
/// Options: `--data-dir DIR`, `--config FILE`, `--directory HOST:PORT`, `--help`, and for the
/// local server the game starts when no directory is given, `--seed FILE` (the players' state a
/// new server starts from) and `--latest-version V` (the client version its directory
/// announces). The data folder defaults to $XDG_DATA_HOME/pelloquin, else
/// ~/.local/share/pelloquin.
///
/// The configuration file is the game's settings file (JSON, comments allowed); the host only
/// checks that it can be read and parsed, and hands its path to the application. The packaged
/// resources are found under $PQ_RESOURCES, else the "resources" folder of the source tree the
/// program was built in, else "resources" in the working directory.
#include "engine/Application.h"

#include <optional>
#include <string>
#include <vector>

namespace pq {

/// What the host asks of the local server it starts.
struct ServerChoices {
    std::string seedFile;
    std::string latestVersion;
};

struct HostOptions {
    eng::LaunchOptions launch;
    ServerChoices server;
    int windowWidth = 960;
    int windowHeight = 640;
    /// Arguments left for the caller (the drive tool's script).
    std::vector<std::string> positional;
};

/// The result of parsing: options, or a message and an exit code (0 for --help).
struct ParsedOptions {
    std::optional<HostOptions> options;
    std::string message;
    int exitCode = 0;
};

/// Parses arguments; `program` names the usage text; `positionalName`, when not empty, accepts
/// positional arguments under that name (the drive tool's script).
ParsedOptions parseHostOptions(int argc, const char* const* argv, const std::string& program,
                               const std::string& positionalName = {});

/// Checks a configuration file; false with a one-line reason in `error`.
bool checkConfigFile(const std::string& path, std::string& error);

/// The default data folder from the environment.
std::string defaultDataDir();

/// Creates the folder and its parents; false with a reason.
bool ensureDirectory(const std::string& path, std::string& error);

} // namespace pq
