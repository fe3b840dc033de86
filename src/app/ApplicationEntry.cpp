// The factory the host calls: the game's application object.
#include "app/AllScreens.h"
#include "app/GameApplication.h"
#include "base/Log.h"

namespace eng {

Application* createApplication(const LaunchOptions& options) {
    auto* app = new GameApplication(options);
    if (!app->packageDamage().empty()) {
        // Said here, once, for the player; the host adds nothing.
        pq::logError("files", app->packageDamage());
        delete app;
        return nullptr;
    }
    // The screens the game shows; tests that build the application choose their own.
    pq::fillAllScreens();
    return app;
}

} // namespace eng
