#pragma once
/// What the hall and the room read of the logged-in player and the island state.

namespace pq::rooms {

/// The role's level; 0 before the role is known.
int ownLevel();
/// Players up to this level get the hall's and the room's hints (none without an island state).
int hintLevelLimit();

} // namespace pq::rooms
