#pragma once
/// Where the boss-map rooms, the world-boss hall and the boss-map battles meet. A started room
/// hands its players to `startBossBattle`, which pairs them (18/25) and opens the battle; the
/// world-boss hall asks `startWorldBossBattle` for the start reply (97/6). The battle reaches
/// back into the rooms through `BossRoomHooks`, which the room handlers fill when they register,
/// so that a battle can end, send its players back to their room and record what they won.
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pq::server {

class GameServer;
class Session;

/// A room that starts its battle: its players in seat order (all of one side).
struct BossRoomStart {
    int32_t roomId = 0;
    /// An id of the boss maps' list (`GameData::bossMaps`).
    int32_t bossMapId = 0;
    /// 1 normal, 2 difficult, 3 hell.
    int32_t difficulty = 1;
    std::vector<int32_t> playerIds;
};

/// Pairs the players of a started room (18/25 to each of them) and opens the room's battle;
/// false, with nothing sent, when the map or a player is unknown: the room then answers 18/26.
/// Room ids must differ from the player-versus-player rooms' ids.
bool startBossBattle(GameServer& server, const BossRoomStart& start);

/// The world boss a hall fights: its shared hit points and who dealt how much.
struct WorldBossStanding {
    int32_t hpMax = 0;
    int32_t hp = 0;
    /// Highest damage first: name and damage.
    std::vector<std::pair<std::string, int32_t>> ranking;
    int32_t ownDamage = 0;
    /// Seconds until the player may fight again.
    int32_t coolDownSeconds = 0;
};
WorldBossStanding worldBossStanding(GameServer& server, int32_t hallId, int32_t playerId);

/// Fills the start reply of a world-boss battle for the session's player in hall `hallId` (0 or
/// more) and opens the battle; false when the hall's boss is beaten, the player cools down or
/// is unknown.
bool startWorldBossBattle(Session& session, int32_t hallId, WorldBossHallStartOk& reply);
/// Lets the player fight the hall's boss again at once (the paid acceleration).
void clearWorldBossCoolDown(GameServer& server, int32_t hallId, int32_t playerId);

/// What the battle asks of the rooms; each hook may stay empty.
struct BossRoomHooks {
    /// The room's battle is over: the room may start again.
    std::function<void(GameServer&, int32_t roomId)> ended;
    /// The players of the room beat its map with `stars` (1..3) at the room's difficulty.
    std::function<void(GameServer&, int32_t roomId, const std::vector<int32_t>& playerIds,
                       int32_t stars)>
        won;
    /// A player left the battle for the hall: it leaves the room as well.
    std::function<void(GameServer&, int32_t roomId, int32_t playerId)> left;
    /// Answers a player back from a lost battle with the whole room (18/6); false when the
    /// player is in no such room.
    std::function<bool(Session&, int32_t roomId)> sendRoomBack;
};
/// The hooks of one server; the room handlers fill them when they register.
BossRoomHooks& bossRoomHooks(GameServer& server);

} // namespace pq::server
