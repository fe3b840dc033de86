#pragma once
/// The boss maps and the world boss as resources/server/bosses.json gives them: each map's
/// terrain and spawn points, its monster set (the monsters that stand on the field from the
/// start and the waiting templates that summons, revivals and second forms copy), its rounds,
/// its rewards and the price of a paid egg. The room screens list the maps; the boss table
/// fights them.
#include "server/GameData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pq::server {

/// How a monster acts: its own turn with shots, or together with every melee monster in the
/// monster phase.
enum class MonsterAi : int32_t { None = 0, Ranged = 1, Melee = 2 };

/// One monster of a set, as the pairing lists it.
struct BossMonsterData {
    /// The class that the client builds: "boss", "boss2-1", "monster1", "tornado", ...
    std::string setName;
    LocalizedText name;
    /// The monster's type number; summons name their template by it.
    int32_t typeCode = 0;
    /// A waiting template (battle id -1): it stands nowhere until a monster copies it.
    bool reserve = false;
    /// A boss: the battle is won when no boss is left standing.
    bool boss = false;
    MonsterAi ai = MonsterAi::Ranged;
    /// Whole pixels, y up.
    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 1;
    int32_t hp = 1000;
    int32_t attack = 100;
    int32_t defence = 0;
    int32_t blastRadius = 40;
    int32_t critRate = 0;
    int32_t angerMax = 100;
    int32_t energy = 100;
    /// The figure's "key=weapon" text.
    std::string resource;
    /// Type codes this monster may call onto the field; non-empty makes it a summoner.
    std::vector<int32_t> summons;
    /// The five values the boss's skills read.
    std::array<int32_t, 5> skills{};
};

/// A boss map (or the world boss's field) and the monsters it is fought against.
struct BossMapData {
    /// The id the boss-map list names it by.
    int32_t id = 0;
    /// The monster set: "boss", "boss2-1", "boss3-1", "boss4", "boss5", "boss6", "worldboss".
    std::string bossSet;
    LocalizedText title;
    /// The terrain's name under the battle maps.
    std::string map;
    /// Where the fighters start, in seat order (whole pixels, y up).
    std::vector<std::pair<int32_t, int32_t>> points;
    std::vector<std::pair<int32_t, int32_t>> chests;
    /// The goal picture, or "-1".
    std::string goalIcon = "-1";
    /// The picture of the boss-map list.
    std::string image;
    /// The four rewards the list shows.
    std::vector<std::string> rewardIcons;
    int32_t requiredLevel = 1;
    int32_t coolDownSeconds = 0;
    int32_t refreshPrice = 0;
    /// The battle is lost when this many rounds have gone by.
    int32_t rounds = 30;
    /// The heroes' hit points multiplied by this per cent at the difficulties 1, 2 and 3 are
    /// the monsters' (harder maps, tougher monsters).
    std::array<int32_t, 3> difficultyPercent{100, 150, 220};
    std::vector<BossMonsterData> monsters;
    /// What a winner's eggs hold; each player gets six of them.
    std::vector<Reward> rewards;
    /// Diamonds a paid egg costs.
    int32_t eggPrice = 10;
    int32_t winExp = 60;
    int32_t loseExp = 20;
    int32_t winGold = 200;
    /// The world boss: its hit points at full health, shared by every battle of a hall.
    int32_t worldBossHp = 0;
};

/// Reads the boss maps; throws `std::runtime_error` naming what is wrong.
std::vector<BossMapData> bossMapsOf(const nlohmann::json& file, const GameData& data);
/// The map with that id, or null.
const BossMapData* bossMap(const std::vector<BossMapData>& maps, int32_t id);
/// The world boss's field, or null when there is none.
const BossMapData* worldBossMap(const std::vector<BossMapData>& maps);

} // namespace pq::server
