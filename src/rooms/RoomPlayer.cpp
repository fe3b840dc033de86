#include "rooms/RoomPlayer.h"

#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"

namespace pq::rooms {

int ownLevel() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->level : 0;
}

int hintLevelLimit() {
    const auto& island = WKVT_GLOBAL.islandState;
    return island ? island->touchDialogLevel : -1;
}

} // namespace pq::rooms
