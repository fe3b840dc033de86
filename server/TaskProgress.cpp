/*
 * Counts events towards the goals of listed tasks, inside the actor's own JSON under `taskState`,
 * keyed by task id. Recording an event creates missing entries, while the reading functions leave
 * the actor untouched and take a missing entry as 0.
 */
#include "server/TaskProgress.h"

#include "server/Actors.h"

#include <algorithm>

namespace pq::server {

using nlohmann::json;

namespace {

constexpr int32_t kAccepted = 1, kFinished = 2;

// The pointer leads into `actor`, so writes through it change the record; a new entry starts with
// the task's listed status.
json* stateOf(json& actor, const ListedTask& task) {
    json& all = actor["taskState"];
    if (!all.is_object()) all = json::object();
    json& state = all[std::to_string(task.id)];
    if (!state.is_object()) state = {{"status", task.status}, {"seen", false}};
    return &state;
}

} // namespace

int32_t goalCount(const json& actor, const ListedTask& task) {
    if (task.goalEvent.empty()) return 0;
    const auto all = actor.find("taskState");
    if (all == actor.end() || !all->is_object()) return 0;
    const auto state = all->find(std::to_string(task.id));
    if (state == all->end() || !state->is_object()) return 0;
    const int32_t count = state->value("count", 0);
    return std::clamp(count, 0, task.goalTimes);
}

std::string progressText(const json& actor, const ListedTask& task) {
    if (task.goalEvent.empty()) return task.progress;
    return std::to_string(goalCount(actor, task)) + "/" + std::to_string(task.goalTimes);
}

bool noteTaskEvent(json& actor, const GameData& data, std::string_view event) {
    bool changed = false;
    for (const ListedTask& task : data.taskList) {
        if (task.goalEvent != event || task.goalTimes <= 0) continue;
        json& state = *stateOf(actor, task);
        // Only accepted tasks count. With a goal of 3 and a count of 2, the event stores 3 and
        // finishes the task; the next event is then passed over here.
        if (state.value("status", task.status) != kAccepted) continue;
        const int32_t count = std::min(goalCount(actor, task) + 1, task.goalTimes);
        state["count"] = count;
        if (count >= task.goalTimes) state["status"] = kFinished;
        changed = true;
    }
    return changed;
}

void noteTaskEvent(PlayerStore& store, const std::string& actorName, const GameData& data,
                   std::string_view event) {
    if (actorName.empty()) return;
    updateActor(store, actorName, [&](json& actor) { return noteTaskEvent(actor, data, event); });
}

} // namespace pq::server
