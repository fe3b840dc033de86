#include "host/Startup.h"

#include "core/GameStateHooks.h"
#include "core/kvt_global.h"
#include "engine/FileSource.h"
#include "engine/UserSettings.h"
#include "host/DesktopShare.h"
#include "host/LocalServer.h"

namespace pq {

namespace {
DesktopShare desktopShare;
} // namespace

std::unique_ptr<eng::Application> startApplication(HostOptions& options, std::string& error) {
    if (!ensureDirectory(options.launch.dataDir, error)) return nullptr;
    eng::setFiles(std::make_shared<eng::DirectoryFileSource>(options.launch.resourceDir));
    eng::UserSettings::instance().open(options.launch.dataDir + "/settings.plist");
    setShareService(&desktopShare);
    if (options.launch.directory.empty()) {
        if (LocalServerLauncher* launcher = localServerLauncher()) {
            if (!launcher->start(options.launch, options.server)) {
                error = "the local server did not start";
                return nullptr;
            }
        }
    }
    std::unique_ptr<eng::Application> app(eng::createApplication(options.launch));
    if (!app) {
        error.clear(); // the factory has said why
        return nullptr;
    }
    if (!app->launch()) {
        error = "the application did not launch";
        return nullptr;
    }
    return app;
}

void stopServices() {
    setShareService(nullptr);
    if (LocalServerLauncher* launcher = localServerLauncher()) launcher->stop();
    // The battle record may still hold fighters, whose figures give their textures back to the
    // engine's caches: let them go while those caches exist, not among the process's statics.
    WKVT_GLOBAL.battleGlobal.reset();
}

} // namespace pq
