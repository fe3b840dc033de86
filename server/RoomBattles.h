#pragma once
/// Where rooms and battles meet: a paired room fights a battle, and when the battle is over the
/// room is free again and its players come back to it.
#include <cstdint>

namespace pq::server {

class GameServer;
class Session;

/// The room's battle is over: it can be paired again, and its players must ready up anew.
void endRoomBattle(GameServer& server, int32_t roomId);
/// A player left the room's battle for the room hall (quit, or dropped while loading): the
/// player leaves the room too, and its other players hear the room.
void leaveRoomOf(GameServer& server, int32_t roomId, int32_t playerId);
/// Answers a player coming back from a battle with the room (60/6); false when the player is
/// in no such room.
bool sendRoomBack(Session& session, int32_t roomId);
/// Pairs the player at once with a bot in a room of its own that the hall does not list, and
/// sends the pairing (60/19) after the pairing time; false when the player is not logged in
/// or fights a battle already.
bool startRankedMatch(Session& session, int32_t battleMode);

} // namespace pq::server
