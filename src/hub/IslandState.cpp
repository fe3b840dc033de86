/*
 * Answers questions about the player and the island from the records held in WKVT_GLOBAL. The
 * records are looked up again on each call, so an answer follows the latest one, and a missing
 * record gives a neutral value instead of a null.
 */
#include "hub/IslandState.h"

#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"

namespace pq::island {

const SystemGetIslandStateOk& keptState() {
    // Static, so the returned reference stays valid. A reference to the kept record lasts only as
    // long as that record, so callers should fetch it anew.
    static const SystemGetIslandStateOk kDefault;
    const SystemGetIslandStateOk* kept = WKVT_GLOBAL.islandState.get();
    return kept ? *kept : kDefault;
}

int roleLevel() {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->level : 0;
}

bool roleReborn() {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    // The undecoded marker is ruled out separately, so that a rank which was never read does not
    // count as a rebirth.
    return role && role->rebirthRank != AccountRoleActorLoginOk::kUndecodedRebirthRank &&
           role->rebirthRank > 0;
}

bool buildingOpen(const BuildingPlace& place, int level, bool reborn) {
    // The gate is a pointer to a field of the island state, so each place names its own field; the
    // null test must come before it is used.
    return !place.gate || gateMet(level, reborn, keptState().*place.gate);
}

} // namespace pq::island
