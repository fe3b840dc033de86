/*
 * Connects the island scene, the reward list, the hidden input sequence and the tile-animation
 * loading to the navigation and game state objects. The lambdas do their work when called, so
 * filling them loads nothing.
 */
#include "app/IslandScreens.h"

#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "engine/Scene.h"
#include "hub/CheatLayer.h"
#include "hub/Scene_IsLand.h"
#include "spritekit/WAnimationManager.h"
#include "tutorial/rewards/TeachRewardsLayer.h"

namespace pq {

void fillIslandScreens() {
    navigation().island.fill([](int tag) { return Scene_IsLand::scene(tag); });
    navigation().teachRewards.fill([](const std::vector<std::string>& names,
                                      const std::vector<std::string>& icons,
                                      const std::vector<int32_t>& counts) -> eng::Ptr<eng::Node> {
        eng::Ptr<TeachRewardsLayer> list = TeachRewardsLayer::node();
        list->loadData(names, icons, counts);
        return list;
    });
    navigation().hiddenSequence.fill([](eng::Node* screen, const std::vector<int>& codes,
                                        std::function<void()> run, WeakLifeline owner) {
        // One panel is shared by all screens, so registering a sequence also moves the panel to
        // the screen that asked.
        CheatLayer* panel = CheatLayer::sharedCheat();
        // The panel's own index is put in front of the caller's codes: index 7 with codes 1 and 2
        // registers 7, 1, 2. Callers therefore pass their codes without it.
        std::vector<int> sequence{panel->getIndex()};
        sequence.insert(sequence.end(), codes.begin(), codes.end());
        // The weak lifeline goes along with the action, tying the registration to its owner
        // without keeping that owner alive.
        panel->registerCheat(
            std::move(sequence), screen, [run = std::move(run)](int) { run(); }, std::move(owner));
        panel->attachTo(screen);
    });
    // The island's buildings are tile animations of one of the sets loaded at every start.
    gameStateHooks().loadBattleAnimations = [] { WAnimationManager::BuildIWcoManagerList(); };
}

} // namespace pq
