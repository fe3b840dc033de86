#pragma once
/// Whether the battle being played is one of the scripted tutorial battles. The guide flag of
/// the global state alone is not enough: it stays set while a guide step on the island or in a
/// room waits, and a real fight reached from there must play as a real fight.
#include "battle/sim/WBattleGlobal.h"
#include "core/kvt_global.h"

namespace pq {

inline bool inTutorialBattle() {
    return WKVT_GLOBAL.teachRunning && WBattleGlobal::shared().isTeach;
}

} // namespace pq
