#include "app/BattleScreens.h"

#include "battle/sim/WBattleGlobal.h"
#include "core/GameStateHooks.h"

namespace pq {

void fillBattleScreens() {
    gameStateHooks().makeBattleRecord = [] { return std::make_unique<WBattleGlobal>(); };
}

} // namespace pq
