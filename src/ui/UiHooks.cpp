/*
 * Keeps one process-wide hook table, created on first use, and a set of reported names that limits
 * the log to one line each.
 */
#include "ui/UiHooks.h"

#include "base/Log.h"

#include <set>
#include <string>

namespace pq {

UiHooks& uiHooks() {
    static UiHooks hooks;
    return hooks;
}

void logMissingUiHook(const char* name) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) logWarn("ui", "no hook for '", name, "': left out");
}

} // namespace pq
