#pragma once

namespace pq {

/// Fills the navigation entries of the room hall and the room.
void fillRoomScreens();

} // namespace pq
