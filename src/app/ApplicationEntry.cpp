// The factory the host calls: the game's application object.
#include "app/AllScreens.h"
#include "app/GameApplication.h"

namespace eng {

Application* createApplication(const LaunchOptions& options) {
    auto* app = new GameApplication(options);
    // The screens the game shows; tests that build the application choose their own.
    pq::fillAllScreens();
    return app;
}

} // namespace eng
