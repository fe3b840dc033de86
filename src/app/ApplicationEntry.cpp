// The factory the host calls: the game's application object.
#include "app/GameApplication.h"

namespace eng {

Application* createApplication(const LaunchOptions& options) {
    return new GameApplication(options);
}

} // namespace eng
