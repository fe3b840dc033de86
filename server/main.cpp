// The local server alone, for several clients on this machine.
#include "base/Log.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
// Set by the signal handler and read by the loop in main. A handler may safely write a volatile
// sig_atomic_t, and volatile makes the loop read it afresh on each pass.
volatile std::sig_atomic_t stopping = 0;
void onSignal(int) {
    stopping = 1;
}
} // namespace

int main(int argc, char** argv) {
    pq::server::ServerOptions options;
    CLI::App app{"The local PelloQuin server: address directory, resources and game protocol."};
    app.add_option("--data-dir", options.dataDir, "where the players' state is kept")->required();
    app.add_option("--bind", options.bind, "address to listen on (default 127.0.0.1)");
    app.add_option("--http-port", options.httpPort, "port of the address directory (0: free)");
    app.add_option("--game-port", options.gamePort, "port of the game protocol (0: free)");
    app.add_option("--payment-port", options.paymentPort,
                   "port of the payment service (0: free, -1: none; default 5000)");
    app.add_option("--packs", options.packDir, "folder of the resource packs to offer")
        ->capture_default_str();
    app.add_option("--game-data", options.gameDataDir, "folder of the game data files")
        ->capture_default_str();
    app.add_option("--seed", options.seedFile, "JSON state a new store starts from");
    app.add_option("--latest-version", options.latestVersion,
                   "latest client version the directory announces")
        ->capture_default_str();
    // Only a shorter name for options.limits: parsing writes through this reference into the same
    // options that the server is built from.
    pq::server::ConnectionLimits& limits = options.limits;
    app.add_option("--max-connections", limits.maxConnections, "open game connections in all")
        ->capture_default_str();
    app.add_option("--max-per-address", limits.maxPerAddress,
                   "open game connections from one address")
        ->capture_default_str();
    app.add_option("--idle-seconds", limits.idleSeconds,
                   "a game connection without a request for this long is closed")
        ->capture_default_str();
    app.add_option("--packet-seconds", limits.packetSeconds,
                   "a packet must be whole within this time once begun")
        ->capture_default_str();
    app.add_option("--workers", limits.workers, "threads that answer requests")
        ->capture_default_str();
    // On a bad option, a missing --data-dir or --help this macro prints its text and returns from
    // main, so no server is built.
    CLI11_PARSE(app, argc, argv);

    pq::server::LocalServer server(options);
    if (!server.start()) return 1;
    // The game port is asked of the server, not taken from the options, because with --game-port 0
    // the real number is known only after start().
    std::printf("directory %s\ngame %s:%d\n", server.directoryAddress().c_str(),
                options.bind.c_str(), server.gamePort());
    // Into a pipe, stdout is buffered in blocks; without the flush a program waiting for these two
    // lines would not get them while the loop runs.
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Each sleep lasts at most 100 ms, so a stop request is noticed within about that time. stop()
    // then runs on the main thread, not inside the handler, where few calls are allowed.
    while (!stopping)
        ::usleep(100 * 1000);
    server.stop();
    return 0;
}
