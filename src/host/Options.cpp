#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pq {

namespace {
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool parseSize(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || v < 64 || v > 16384) return false;
    out = int(v);
    return true;
}

bool validDirectory(const std::string& address) {
    size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= address.size()) return false;
    char* end = nullptr;
    long port = std::strtol(address.c_str() + colon + 1, &end, 10);
    return *end == '\0' && port > 0 && port < 65536;
}
} // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pelloquin";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pelloquin";
}

bool ensureDirectory(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path, ec)) return true;
    error = "cannot create the data folder " + path;
    return false;
}

bool readConfigFile(const std::string& path, HostOptions& options, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the config file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string text = trim(line.substr(0, line.find('#')));
        if (text.empty()) continue;
        size_t eq = text.find('=');
        std::string where = "config file " + path + " line " + std::to_string(number) + ": ";
        if (eq == std::string::npos) {
            error = where + "expected key = value";
            return false;
        }
        std::string key = trim(text.substr(0, eq)), value = trim(text.substr(eq + 1));
        if (key == "resources") {
            options.launch.resourceDir = value;
        } else if (key == "data-dir") {
            options.launch.dataDir = value;
        } else if (key == "directory") {
            if (!validDirectory(value)) {
                error = where + "directory must be HOST:PORT";
                return false;
            }
            options.launch.directory = value;
        } else if (key == "width" || key == "height") {
            int v = 0;
            if (!parseSize(value, v)) {
                error = where + key + " must be a number of pixels from 64 to 16384";
                return false;
            }
            (key == "width" ? options.windowWidth : options.windowHeight) = v;
        } else {
            error = where + "unknown key '" + key + "'";
            return false;
        }
    }
    return true;
}

ParsedOptions parseHostOptions(int argc, const char* const* argv, const std::string& program,
                               const std::string& positionalName) {
    ParsedOptions result;
    CLI::App app(program);
    std::string dataDir, config, directory;
    std::vector<std::string> positional;
    app.add_option("--data-dir", dataDir, "folder for saved data (default: XDG data folder)");
    app.add_option("--config", config, "configuration file of key = value lines");
    app.add_option("--directory", directory, "address directory to use, HOST:PORT");
    if (!positionalName.empty()) app.add_option(positionalName, positional, "script ('-': stdin)");
    try {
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
        if (!readConfigFile(config, options, error)) {
            result.message = program + ": " + error;
            result.exitCode = 2;
            return result;
        }
        options.launch.configFile = config;
    }
    if (!dataDir.empty()) options.launch.dataDir = dataDir;
    if (!directory.empty()) {
        if (!validDirectory(directory)) {
            result.message = program + ": --directory must be HOST:PORT";
            result.exitCode = 2;
            return result;
        }
        options.launch.directory = directory;
    }
    if (options.launch.dataDir.empty()) options.launch.dataDir = defaultDataDir();
    if (options.launch.resourceDir.empty()) {
        const char* env = std::getenv("PQ_RESOURCES");
        options.launch.resourceDir = env && *env ? env : "resources";
    }
    options.positional = std::move(positional);
    result.options = std::move(options);
    return result;
}

} // namespace pq
