/*
 * Holds the one installed launcher and provides the kind that runs the server inside this process.
 * Starting it builds the server's options from the launch options and choices, starts the server,
 * writes its address back into the launch options and waits for a first HTTP answer. The address
 * must be written before the application is created from those options.
 */
#include "host/LocalServer.h"

#include "base/Log.h"
#include "core/BuildSettings.h"
#include "server/LocalServer.h"

#include <chrono>
#include <httplib.h>
#include <thread>

namespace pq {

namespace {
// A static inside the function is built on first use, so a launcher can be installed at any point
// of startup.
std::unique_ptr<LocalServerLauncher>& installed() {
    static std::unique_ptr<LocalServerLauncher> launcher;
    return launcher;
}
} // namespace

// Replacing a launcher destroys the previous one, so pointers obtained from localServerLauncher()
// must not be kept across this call. Null uninstalls it.
void setLocalServerLauncher(std::unique_ptr<LocalServerLauncher> launcher) {
    installed() = std::move(launcher);
}

LocalServerLauncher* localServerLauncher() {
    return installed().get();
}

namespace {
class InProcessServer final : public LocalServerLauncher {
public:
    bool start(eng::LaunchOptions& options, const ServerChoices& choices) override {
        server::ServerOptions serverOptions;
        serverOptions.dataDir = options.dataDir + "/server";
        serverOptions.seedFile = choices.seedFile;
        // An empty choice leaves the server's own default version in place.
        if (!choices.latestVersion.empty()) serverOptions.latestVersion = choices.latestVersion;
        // The payment service listens where the client's settings send the orders.
        if (!options.configFile.empty())
            serverOptions.paymentPort = BuildSettings::fromFile(options.configFile).paymentPort;
        server_ = std::make_unique<server::LocalServer>(serverOptions);
        if (!server_->start()) {
            server_.reset();
            return false;
        }
        options.directory = server_->directoryAddress();
        waitUntilAnswering();
        logInfo("host", "local server at ", options.directory);
        return true;
    }
    // May be called without a running server or twice in a row; afterwards running() returns null.
    void stop() override {
        if (server_) server_->stop();
        server_.reset();
    }
    server::LocalServer* running() override { return server_.get(); }

private:
    // The HTTP side serves from its own thread; a stop that comes before that thread serves
    // would never end it. One answered request shows it is serving.
    void waitUntilAnswering() {
        httplib::Client client("127.0.0.1", server_->httpPort());
        client.set_connection_timeout(0, kProbeTimeoutUs);
        client.set_read_timeout(0, kProbeTimeoutUs);
        // A refused connection fails quickly, so the pauses give the server's thread about a
        // second (100 times 10 ms) to come up. Running out of attempts only logs a warning, and
        // start still succeeds.
        for (int i = 0; i < kProbeAttempts; ++i) {
            if (client.Get("/ready")) return; // any answer, 404 included
            std::this_thread::sleep_for(std::chrono::milliseconds(kProbePauseMs));
        }
        logWarn("host", "the local server does not answer yet");
    }
    static constexpr int kProbeAttempts = 100, kProbePauseMs = 10, kProbeTimeoutUs = 200000;
    std::unique_ptr<server::LocalServer> server_;
};
} // namespace

std::unique_ptr<LocalServerLauncher> makeInProcessServer() {
    return std::make_unique<InProcessServer>();
}

} // namespace pq
