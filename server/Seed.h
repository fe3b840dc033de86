#pragma once
/// Turns a journey's seed file into the state a new store starts from: accounts with their
/// passwords (kept only as salted hashes) and actors, values for every actor created later,
/// and changes to the island state. The format is described in server/README.md.
#include "server/GameData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace pq::server {

/// The store state for `seed`; nothing (and `error` says why) for a seed that does not follow
/// the format.
std::optional<nlohmann::json> stateFromSeed(const nlohmann::json& seed, const GameData& data,
                                            std::string& error);

} // namespace pq::server
