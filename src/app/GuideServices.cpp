#include "app/GuideServices.h"

#include "core/GameStateHooks.h"
#include "tutorial/guide/OptionalTeach.h"

namespace pq {

void fillGuideServices() {
    gameStateHooks().makeTutorialHints = [] { return std::make_unique<OptionalTeach>(); };
}

} // namespace pq
