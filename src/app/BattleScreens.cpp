#include "app/BattleScreens.h"

#include "battle/scenes/GameFrontLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/GameStateHooks.h"
#include "tutorial/guide/WFinger.h"

namespace pq {

void fillBattleScreens() {
    gameStateHooks().makeBattleRecord = [] { return std::make_unique<WBattleGlobal>(); };
    GameFrontLayer::fingerFactory() = [](int action, b2Vec2 direction) -> eng::Ptr<eng::Node> {
        const eng::Vec2 towards(direction.x, direction.y);
        return WFinger::fingerWithActionId(action, &towards);
    };
}

} // namespace pq
