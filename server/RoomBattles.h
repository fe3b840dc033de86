#pragma once
/// Where rooms and battles meet: a paired room fights a battle, and when the battle is over the
/// room is free again and its players come back to it.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace pq::server {

class GameServer;
class Session;

/// Pairing takes this long, so the countdown of a room, a team or a ranked match is seen before
/// the battle starts.
inline constexpr auto kPairingTime = std::chrono::milliseconds(1500);

/// The room's battle is over: it can be paired again, and its players must ready up anew.
void endRoomBattle(GameServer& server, int32_t roomId);
/// A player left the room's battle for the room hall (quit, or dropped while loading): the
/// player leaves the room too, and its other players hear the room.
void leaveRoomOf(GameServer& server, int32_t roomId, int32_t playerId);
/// Answers a player coming back from a battle with the room (60/6); false when the player is
/// in no such room.
bool sendRoomBack(Session& session, int32_t roomId);
/// Pairs the player, after the pairing time, with a bot, in a battle that no room holds, and sends
/// the pairing (60/19); false when the player is not logged in or fights a battle already.
bool startRankedMatch(Session& session, int32_t battleMode);

/// One fighter of a team that no room holds: a connected player (drawn and levelled from the
/// store) or a bot, which fights under the negative of its id.
struct TeamFighter {
    int32_t playerId = 0;
    std::string name;
    int32_t level = 1;
    bool bot = false;
};
/// Pairs a team that no room holds (a challenge team of players and bots) with a bot team of
/// the same size and opens their battle of that mode under `battleId` (an id no room uses);
/// every player of the team hears the pairing (60/19).
void startTeamBattle(GameServer& server, int32_t battleId, int32_t battleMode,
                     const std::vector<TeamFighter>& team);

} // namespace pq::server
