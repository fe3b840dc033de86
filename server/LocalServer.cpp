#include "server/LocalServer.h"

#include "base/Log.h"

#include <filesystem>
#include <fstream>

namespace pq::server {

LocalServer::LocalServer(ServerOptions options) : options_(std::move(options)) {
    registerAllHandlers(handlers_);
}

LocalServer::~LocalServer() {
    stop();
}

bool LocalServer::start() {
    std::error_code error;
    std::string statePath;
    if (!options_.dataDir.empty()) {
        std::filesystem::create_directories(options_.dataDir, error);
        statePath = (std::filesystem::path(options_.dataDir) / "server-state.json").string();
    }
    nlohmann::json seed;
    if (!options_.seedFile.empty()) {
        std::ifstream in(options_.seedFile);
        try {
            seed = nlohmann::json::parse(in);
        } catch (const std::exception& e) {
            logError("server", "seed file ", options_.seedFile, " is not JSON: ", e.what());
            return false;
        }
    }
    store_ = std::make_unique<PlayerStore>(statePath, seed);
    game_ = std::make_unique<GameServer>(*store_, handlers_);
    if (!game_->start(options_.bind, options_.gamePort)) return false;
    http_ = std::make_unique<HttpServices>(options_);
    return http_->start(game_->port());
}

void LocalServer::stop() {
    if (http_) http_->stop();
    if (game_) game_->stop();
}

std::string LocalServer::directoryAddress() const {
    return options_.bind + ":" + std::to_string(httpPort());
}

int LocalServer::httpPort() const {
    return http_ ? http_->port() : 0;
}
int LocalServer::gamePort() const {
    return game_ ? game_->port() : 0;
}

} // namespace pq::server
