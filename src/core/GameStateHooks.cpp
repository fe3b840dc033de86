#include "core/GameStateHooks.h"

#include "base/Log.h"

namespace pq {

GameStateHooks& gameStateHooks() {
    static GameStateHooks hooks;
    return hooks;
}

void logMissingHook(std::string_view name) {
    logWarn("hooks", "not available yet: ", name, " (its layer has not filled the hook)");
}

} // namespace pq
