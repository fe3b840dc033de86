#pragma once
/// The local server as a whole: the players' store, the HTTP services and the game protocol,
/// started together on loopback. The client starts one in its own process unless it is given
/// a directory address; `pelloquin-server` runs one alone for several clients.
#include "server/DeviceLanguages.h"
#include "server/GameData.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/HttpServices.h"
#include "server/PaymentService.h"
#include "server/PlayerStore.h"
#include "server/ServerOptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pq::server {

class LocalServer {
public:
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    /// Starts everything; false (with a logged reason) when a port cannot be had.
    bool start();
    void stop();

    /// Takes the game protocol or the HTTP side away, and brings it back on the same port, as
    /// a server that goes down and comes back would; a test drives outages this way.
    void stopGame();
    bool startGame();
    void stopHttp();
    bool startHttp();
    bool gameRunning() const { return game_ && game_->port() > 0 && gameUp_; }
    bool httpRunning() const { return http_ != nullptr; }
    /// The resource service's knobs, kept across a restart of the HTTP side.
    void setPackDir(const std::string& folder);
    void cutNextTransfer(int64_t bytes);
    void setTransferRate(int64_t bytesPerSecond);
    void setLatestVersion(const std::string& version);

    /// "host:port" of the address directory.
    std::string directoryAddress() const;
    int httpPort() const;
    /// The payment service's port; 0 when it is not running.
    int paymentPort() const { return payments_ ? payments_->port() : 0; }
    /// The game port of the default language, and of a language.
    int gamePort() const;
    int gamePort(const std::string& language) const;
    PlayerStore& store() { return *store_; }
    /// The game protocol's server: what a handler reaches, for a test to call directly.
    GameServer& game() { return *game_; }
    const GameData& data() const { return *data_; }

private:
    ServerOptions options_;
    HandlerRegistry handlers_;
    std::unique_ptr<GameData> data_;
    /// Before the services that use it, so that it outlives them.
    DeviceLanguages languages_;
    std::unique_ptr<PlayerStore> store_;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<HttpServices> http_;
    std::unique_ptr<PaymentService> payments_;
    int httpPort_ = 0;
    bool gameUp_ = false;
    int64_t transferRate_ = 0;
};

} // namespace pq::server
