#pragma once
/// What the island reads of the logged-in player and of the island state kept at login, with
/// the fallbacks for a hub that opens without them (a default island state, level 0).
#include "hub/IslandHubRules.h"

struct SystemGetIslandStateOk;

namespace pq::island {

/// The kept island state, or a default one when none is kept.
const SystemGetIslandStateOk& keptState();
/// The role's level, 0 without a role record.
int roleLevel();
/// Whether the role was reborn at least once; false without a decoded role record.
bool roleReborn();
/// Whether the building is open for a player of that level: always when it has no gate.
bool buildingOpen(const BuildingPlace& place, int level, bool reborn);

} // namespace pq::island
