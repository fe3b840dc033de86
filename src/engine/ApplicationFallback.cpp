// The fallback factory for programs linked without a game application. It is weak, and it sits
// in the lowest library of the link line, so any strong definition in a higher library or in the
// program itself wins.
#include "engine/Application.h"

#include <cstdio>

namespace eng {

[[gnu::weak]] Application* createApplication(const LaunchOptions&) {
    std::fprintf(stderr, "pelloquin: no game application is linked\n");
    return nullptr;
}

} // namespace eng
