/*
 * Turns the command line into HostOptions, or into a message and an exit code for the caller to
 * show. Options are parsed into plain strings first, then the config file, the seed file and the
 * directory address are checked in turn, and the first failure ends the parse with code 2. Folders
 * not given on the command line come from the environment, with fixed fallbacks.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pq {

namespace {
// Splits at the last colon and wants text on both sides: "localhost:8080" passes, while ":80" and
// "host:" do not. The port must be a number to the very end, so "host:80x" fails, and lie within 1
// to 65535. The host part is not examined further.
bool validDirectory(const std::string& address) {
    size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= address.size()) return false;
    char* end = nullptr;
    long port = std::strtol(address.c_str() + colon + 1, &end, 10);
    return *end == '\0' && port > 0 && port < 65536;
}

std::string defaultResourceDir() {
    const char* env = std::getenv("PQ_RESOURCES");
    if (env && *env) return env;
    // The program lives in <tree>/build*/bin/: its tree's resources, when they are there.
    std::error_code ec;
    // The link names the running program on Linux; where it can't be read, the relative folder is
    // used. For /src/build/bin/game the three parent steps lead to /src, and so to /src/resources.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto tree = exe.parent_path().parent_path().parent_path() / "resources";
        if (std::filesystem::is_directory(tree, ec)) return tree.string();
    }
    return "resources";
}
} // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset, here and for HOME.
    if (xdg && *xdg) return std::string(xdg) + "/pelloquin";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pelloquin";
}

bool ensureDirectory(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The outcome is judged by whether the folder exists now, since create_directories also
    // returns false for one that was already there.
    if (std::filesystem::is_directory(path, ec)) return true;
    error = "cannot create the data folder " + path;
    return false;
}

bool checkConfigFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the config file " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // The last two arguments make the parser throw on bad input and skip comments.
        auto json = nlohmann::json::parse(text.str(), nullptr, true, true);
        if (!json.is_object()) {
            error = "config file " + path + ": not a JSON object";
            return false;
        }
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Only the part of the parser's message after the first "; " is kept; a message without
        // one is kept whole.
        size_t colon = what.find("; ");
        error = "config file " + path + ": bad JSON (" +
                (colon == std::string::npos ? what : what.substr(colon + 2)) + ")";
        // The reason has to fit on one line, and the parser's text or the path may contain line
        // breaks.
        for (char& c : error)
            if (c == '\n') c = ' ';
        return false;
    }
    return true;
}

ParsedOptions parseHostOptions(int argc, const char* const* argv, const std::string& program,
                               const std::string& positionalName) {
    ParsedOptions result;
    CLI::App app(program);
    // These stay empty when their option is absent, and emptiness is the test for "not given"
    // further down.
    std::string dataDir, config, directory;
    std::vector<std::string> positional;
    app.add_option("--data-dir", dataDir, "folder for saved data (default: XDG data folder)");
    app.add_option("--config", config, "the game's settings file (JSON)");
    app.add_option("--directory", directory, "address directory to use, HOST:PORT");
    ServerChoices server;
    app.add_option("--seed", server.seedFile,
                   "local server: the players' state a new server starts from (JSON)");
    app.add_option("--latest-version", server.latestVersion,
                   "local server: the client version its directory announces");
    if (!positionalName.empty()) app.add_option(positionalName, positional, "script ('-': stdin)");
    try {
        // CLI11's help request is itself a ParseError, so its handler has to come first; otherwise
        // --help would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = app.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        result.message = program + ": " + (what.empty() ? "bad option" : what) + " (see --help)";
        result.exitCode = 2;
        return result;
    }
    HostOptions options;
    std::string error;
    if (!config.empty()) {
        if (!checkConfigFile(config, error)) {
            result.message = program + ": " + error;
            result.exitCode = 2;
            return result;
        }
        options.launch.configFile = config;
    }
    // The game keeps its files by absolute paths (a relative folder would be refused there).
    if (!dataDir.empty()) options.launch.dataDir = std::filesystem::absolute(dataDir).string();
    // Checked here so that a mistyped path is reported before any server is started.
    if (!server.seedFile.empty() && !std::filesystem::is_regular_file(server.seedFile)) {
        result.message = program + ": cannot read the seed file " + server.seedFile;
        result.exitCode = 2;
        return result;
    }
    options.server = std::move(server);
    // Without this option the launch directory stays empty, which is what makes startApplication
    // turn to the local server launcher.
    if (!directory.empty()) {
        if (!validDirectory(directory)) {
            result.message = program + ": --directory must be HOST:PORT";
            result.exitCode = 2;
            return result;
        }
        options.launch.directory = directory;
    }
    if (options.launch.dataDir.empty()) options.launch.dataDir = defaultDataDir();
    options.launch.resourceDir = defaultResourceDir();
    options.positional = std::move(positional);
    result.options = std::move(options);
    return result;
}

} // namespace pq
