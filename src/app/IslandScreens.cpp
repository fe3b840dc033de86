#include "app/IslandScreens.h"

#include "core/GameStateHooks.h"
#include "engine/Scene.h"
#include "hub/Scene_IsLand.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Navigation.h"

namespace pq {

void fillIslandScreens() {
    navigation().island.fill([](int tag) { return Scene_IsLand::scene(tag); });
    // The island's buildings are tile animations of one of the sets loaded at every start.
    gameStateHooks().loadBattleAnimations = [] { WAnimationManager::BuildIWcoManagerList(); };
}

} // namespace pq
