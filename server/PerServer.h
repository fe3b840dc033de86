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

/// Every server's `State`, by the server's instance.
template <typename State>
struct PerServerSlots {
    std::mutex lock;
    std::map<uint64_t, std::unique_ptr<State>> all;

    static PerServerSlots& get() {
        static PerServerSlots slots;
        return slots;
    }
};

/// The one `State` of this server, which `make()` builds on first use.
template <typename State, typename Make>
State& perServer(GameServer& server, Make make) {
    PerServerSlots<State>& slots = PerServerSlots<State>::get();
    std::lock_guard guard(slots.lock);
    std::unique_ptr<State>& slot = slots.all[server.instance()];
    if (!slot) slot = make();
    return *slot;
}

/// The one `State` of this server, made with no arguments.
template <typename State>
State& perServer(GameServer& server) {
    return perServer<State>(server, [] { return std::make_unique<State>(); });
}

} // namespace pq::server
