#include "host/LocalServer.h"

namespace pq {

namespace {
std::unique_ptr<LocalServerLauncher>& installed() {
    static std::unique_ptr<LocalServerLauncher> launcher;
    return launcher;
}
} // namespace

void setLocalServerLauncher(std::unique_ptr<LocalServerLauncher> launcher) {
    installed() = std::move(launcher);
}

LocalServerLauncher* localServerLauncher() {
    return installed().get();
}

} // namespace pq
