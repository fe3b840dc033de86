/*
 * Brings up the game server, the HTTP services and the optional payment service on one shared
 * player store and set of game data, and takes them down again. Starting runs in order of need:
 * data, store, game, HTTP, payments. The game and HTTP sides can also be stopped and started
 * singly. Settings changed meanwhile are kept here, so that a new HTTP side takes them over.
 */
#include "server/LocalServer.h"

#include "base/Log.h"
#include "server/Seed.h"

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
    std::string error;
    std::optional<GameData> data = GameData::load(options_.gameDataDir, error);
    if (!data) {
        logError("server", "game data in ", options_.gameDataDir, " unusable: ", error);
        return false;
    }
    data_ = std::make_unique<GameData>(std::move(*data));

    std::error_code fileError;
    std::string statePath;
    if (!options_.dataDir.empty()) {
        std::filesystem::create_directories(options_.dataDir, fileError);
        statePath = (std::filesystem::path(options_.dataDir) / "server-state.json").string();
    }
    nlohmann::json seedState;
    if (!options_.seedFile.empty()) {
        std::ifstream in(options_.seedFile);
        // A seed file that cannot be opened ends up in the catch as well, since parsing an empty
        // stream throws.
        try {
            std::optional<nlohmann::json> state =
                stateFromSeed(nlohmann::json::parse(in), *data_, error);
            if (!state) {
                logError("server", "seed file ", options_.seedFile, ": ", error);
                return false;
            }
            seedState = std::move(*state);
        } catch (const std::exception& e) {
            logError("server", "seed file ", options_.seedFile, " is not JSON: ", e.what());
            return false;
        }
    }
    store_ = std::make_unique<PlayerStore>(statePath, seedState);
    if (!store_->opened()) {
        logError("server", "not started: ", store_->openError());
        return false;
    }
    // A seed's island and battle values stay with the store, so that a restart keeps them.
    bool islandOk = true, battleOk = true;
    std::string battleError;
    // These values must be in data_ before the GameServer is built on it. A missing key leaves its
    // flag true, and values that do not apply only cause a warning.
    store_->read([&](const nlohmann::json& state) {
        if (state.contains("island"))
            islandOk = GameData::applyIsland(data_->island, state["island"], error);
        if (state.contains("battle"))
            battleOk = GameData::applyBattle(data_->battle, state["battle"], battleError);
    });
    if (!islandOk) logWarn("server", "island values of the state file ignored: ", error);
    if (!battleOk) logWarn("server", "battle values of the state file ignored: ", battleError);

    game_ = std::make_unique<GameServer>(*store_, handlers_, *data_, languages_, options_.limits);
    if (!game_->start(options_.bind, options_.gamePort)) return false;
    gameUp_ = true;
    // Both sides come back on the ports they first had.
    options_.gamePort = game_->port();
    if (!startHttp()) return false;
    game_->setHttpAddress("http://" + directoryAddress());
    // A negative port turns payments off. If the service cannot listen it is dropped, and the
    // start still succeeds.
    if (options_.paymentPort >= 0) {
        auto payments = std::make_unique<PaymentService>(*store_, *game_);
        if (payments->start(options_.bind, options_.paymentPort)) payments_ = std::move(payments);
    }
    return true;
}

// Payments go first because the service works on the store and the game server. The null checks
// let this run after a failed start, or twice.
void LocalServer::stop() {
    if (payments_) payments_->stop();
    payments_.reset();
    stopHttp();
    stopGame();
}

// The object stays, unlike the HTTP side's, so that startGame can start the same one again.
void LocalServer::stopGame() {
    if (game_) game_->stop();
    gameUp_ = false;
}

bool LocalServer::startGame() {
    if (!game_ || gameUp_) return gameUp_;
    gameUp_ = game_->start(options_.bind, options_.gamePort);
    return gameUp_;
}

// httpPort_ outlives the service, so the directory address stays the same while HTTP is down.
void LocalServer::stopHttp() {
    if (http_) http_->stop();
    http_.reset();
}

bool LocalServer::startHttp() {
    if (http_) return true;
    ServerOptions options = options_;
    // With port 0 in the options the first start takes a free port, say 40001; httpPort_ keeps it
    // and the next start asks for 40001 again.
    options.httpPort = httpPort_ > 0 ? httpPort_ : options_.httpPort;
    auto http = std::make_unique<HttpServices>(options, languages_);
    if (!game_ || !http->start(game_->ports())) return false;
    // A new service starts without a rate limit, so the remembered one is set again.
    http->setTransferRate(transferRate_);
    httpPort_ = http->port();
    http_ = std::move(http);
    return true;
}

void LocalServer::setPackDir(const std::string& folder) {
    options_.packDir = folder;
    if (http_) http_->setPackDir(folder);
}

void LocalServer::setLatestVersion(const std::string& version) {
    options_.latestVersion = version;
    if (http_) http_->setLatestVersion(version);
}

// Not remembered: with HTTP down the request has no effect on a later service.
void LocalServer::cutNextTransfer(int64_t bytes) {
    if (http_) http_->cutNextTransfer(bytes);
}

void LocalServer::setTransferRate(int64_t bytesPerSecond) {
    transferRate_ = bytesPerSecond;
    if (http_) http_->setTransferRate(bytesPerSecond);
}

std::string LocalServer::directoryAddress() const {
    return options_.bind + ":" + std::to_string(httpPort());
}

int LocalServer::httpPort() const {
    return http_ ? http_->port() : httpPort_;
}
int LocalServer::gamePort(const std::string& language) const {
    return game_ ? game_->port(language) : 0;
}

int LocalServer::gamePort() const {
    return game_ ? game_->port() : 0;
}

} // namespace pq::server
