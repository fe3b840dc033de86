/*
 * Reads the level, the hint limit and the pending level-up out of the shared global state, with
 * fallbacks for absent records.
 */
#include "rooms/RoomPlayer.h"

#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"

namespace pq::rooms {

int ownLevel() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->level : 0;
}

// The fallback -1 lies below even the 0 that ownLevel gives without a role, so no level counts as
// within it.
int hintLevelLimit() {
    const auto& island = WKVT_GLOBAL.islandState;
    return island ? island->touchDialogLevel : -1;
}

bool showPendingLevelUp(int zOrder) {
    Account& account = WKVT_GLOBAL.account;
    if (!account.levelUpPending) return false;
    if (auto popup = pq::navigation().levelUpPopup())
        if (eng::Scene* running = eng::Director::instance().runningScene())
            running->addChild(popup, zOrder);
    account.levelUpPending = false;
    return true;
}

} // namespace pq::rooms
