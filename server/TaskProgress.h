#pragma once
// What the player does that the listed tasks count: a task may name a goal (an event and how
// many times), and every occurrence of that event raises its count until the task is done and
// its reward waits.
#include "server/GameData.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace pq::server {

class PlayerStore;

/// The events the handlers report.
namespace task_event {
inline constexpr std::string_view kShopOpened = "shop";
inline constexpr std::string_view kWorldLine = "worldChat";
inline constexpr std::string_view kBattleWon = "battleWon";
} // namespace task_event

/// The count the actor has reached on a task's goal (0 without one).
int32_t goalCount(const nlohmann::json& actor, const ListedTask& task);
/// The progress text of a task with a goal ("1/3"); the task's own text without one.
std::string progressText(const nlohmann::json& actor, const ListedTask& task);

/// Counts one `event` on every accepted task of the actor whose goal it is; a task that reaches
/// its count is finished. True when anything changed.
bool noteTaskEvent(nlohmann::json& actor, const GameData& data, std::string_view event);
/// The same for the named actor, saved at once.
void noteTaskEvent(PlayerStore& store, const std::string& actorName, const GameData& data,
                   std::string_view event);

} // namespace pq::server
