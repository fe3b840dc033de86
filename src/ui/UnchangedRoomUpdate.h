#pragma once
/// The room update that changes nothing, which popups over a room send when they go away so
/// that the room's seats are sent again: every setting -1, the text "-1", the room kept.
namespace pq {

/// Sends the unchanged update of the room the running scene shows (a player-versus-player
/// room or a boss-map room), without the loading notice; nothing elsewhere, or without a
/// connection or a room entered.
void sendUnchangedRoomUpdate();

} // namespace pq
