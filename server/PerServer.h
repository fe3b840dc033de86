#pragma once
/// State that a family of handlers keeps in memory for each game server: tests run several
/// servers in one process, and each has its own rooms, teams or halls. The state is made on
/// first use and lives as long as the process.
#include "server/GameServer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace pq::server {

/// The one `State` of this server.
template <typename State>
State& perServer(GameServer& server) {
    static std::mutex lock;
    static std::map<uint64_t, std::unique_ptr<State>> all;
    std::lock_guard guard(lock);
    std::unique_ptr<State>& slot = all[server.instance()];
    if (!slot) slot = std::make_unique<State>();
    return *slot;
}

} // namespace pq::server
