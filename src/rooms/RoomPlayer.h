#pragma once
/// What the hall and the room read of the logged-in player and the island state.

namespace pq::rooms {

/// The role's level; 0 before the role is known.
int ownLevel();
/// Players up to this level get the hall's and the room's hints (none without an island state).
int hintLevelLimit();
/// The level-up popup once the player has levelled up: added over the running scene at this
/// depth, and the account's flag cleared. False while there is nothing to show.
bool showPendingLevelUp(int zOrder);

} // namespace pq::rooms
