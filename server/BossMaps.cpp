/*
 * Turns the parsed boss-map file into checked map records. Each entry of "bosses" becomes one map:
 * its terrain is looked up by name in the file's "maps" list for the spawn and chest points, its
 * monsters and rewards are read, and the whole is then checked together. Required fields are read
 * with `at` and throw when absent, while optional ones take the default written at the read. A
 * broken rule throws and stops the load, so no partial list is returned. The two lookups at the
 * end search the finished list and return pointers into it.
 */
#include "server/BossMaps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace pq::server {
namespace {

using nlohmann::json;

constexpr const char* kFile = "bosses.json";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(std::string(kFile) + ": " + what);
}

// Each entry is an array whose first two numbers are x and y; a shorter one throws. [[10, 20],
// [30, 40]] gives (10, 20) and (30, 40), and an empty list gives no points.
std::vector<std::pair<int32_t, int32_t>> pointsOf(const json& list) {
    std::vector<std::pair<int32_t, int32_t>> points;
    for (const json& p : list)
        points.emplace_back(p.at(0).get<int32_t>(), p.at(1).get<int32_t>());
    return points;
}

// An unknown word stops the load instead of falling back to a default, so a misspelt one cannot
// change how a monster fights.
MonsterAi aiOf(const std::string& name, const std::string& where) {
    if (name == "ranged") return MonsterAi::Ranged;
    if (name == "melee") return MonsterAi::Melee;
    if (name == "none") return MonsterAi::None;
    fail(where + ": ai must be \"ranged\", \"melee\" or \"none\"");
}

BossMonsterData monsterOf(const json& j, const std::string& where) {
    BossMonsterData m;
    m.setName = j.at("set").get<std::string>();
    m.name = localizedTextOf(j.at("name"), "name", kFile);
    m.typeCode = j.at("type").get<int32_t>();
    m.reserve = j.value("reserve", false);
    m.boss = j.value("boss", false);
    m.ai = aiOf(j.value("ai", "ranged"), where + " " + m.setName);
    // A waiting template needs no "at" and stays at 0, 0; for the others the field is required.
    // The single point is wrapped in a list so that `pointsOf` can read it.
    if (!m.reserve) {
        const auto at = pointsOf(json::array({j.at("at")}));
        m.x = at[0].first;
        m.y = at[0].second;
    }
    m.level = j.value("level", 1);
    m.hp = j.at("hp").get<int32_t>();
    m.attack = j.value("attack", 100);
    m.defence = j.value("defence", 0);
    m.blastRadius = j.value("radius", 40);
    m.critRate = j.value("crit", 0);
    m.angerMax = j.value("anger", 100);
    m.energy = j.value("energy", 100);
    m.resource = j.value("resource", "weapon=" + m.setName);
    m.summons = j.value("summons", std::vector<int32_t>{});
    const std::vector<int32_t> skills = j.value("skills", std::vector<int32_t>{});
    // Checked before the copy, which would otherwise write past the fixed array of five. A shorter
    // list leaves the rest at zero: [7, 3] gives 7, 3, 0, 0, 0.
    if (skills.size() > m.skills.size()) fail(where + " " + m.setName + ": at most five skills");
    std::copy(skills.begin(), skills.end(), m.skills.begin());
    if (m.hp <= 0 || m.typeCode < 0)
        fail(where + " " + m.setName + ": hp and type must be positive");
    for (int32_t v : m.skills)
        if (v < 0) fail(where + " " + m.setName + ": skill values must not be negative");
    return m;
}

BossMapData mapOf(const json& j, const json& terrains, const GameData& data) {
    BossMapData map;
    map.id = j.at("id").get<int32_t>();
    map.bossSet = j.at("set").get<std::string>();
    const std::string where = "map " + std::to_string(map.id);
    map.title = localizedTextOf(j.at("title"), "title", kFile);
    map.map = j.at("map").get<std::string>();
    // The spawn and chest points are the terrain's, which the resource builder checks.
    const auto terrain = std::find_if(terrains.begin(), terrains.end(), [&](const json& t) {
        return t.value("name", "") == map.map;
    });
    // The iterator is dereferenced next, so a missing terrain has to fail first.
    if (terrain == terrains.end()) fail(where + ": no terrain " + map.map + " in \"maps\"");
    map.points = pointsOf(terrain->at("points"));
    map.chests = pointsOf(terrain->value("chests", json::array()));
    map.goalIcon = j.value("goal", "-1");
    map.image = j.value("image", "");
    map.rewardIcons = j.value("rewardIcons", std::vector<std::string>{});
    map.requiredLevel = j.value("level", 1);
    map.coolDownSeconds = j.value("coolDown", 0);
    map.refreshPrice = j.value("refreshPrice", 0);
    map.rounds = j.value("rounds", 30);
    // Without this field the defaults of `BossMapData` stay. With it all three must be given, in
    // the order of the difficulties, because the set-up indexes them by difficulty minus one.
    if (j.contains("difficulty")) {
        const auto percent = j.at("difficulty").get<std::vector<int32_t>>();
        if (percent.size() != 3) fail(where + ": three difficulty percentages");
        std::copy(percent.begin(), percent.end(), map.difficultyPercent.begin());
    }
    for (const json& m : j.at("monsters"))
        map.monsters.push_back(monsterOf(m, where));
    for (const json& r : j.at("rewards"))
        map.rewards.push_back(rewardFrom(r));
    map.eggPrice = j.value("eggPrice", 10);
    map.winExp = j.value("winExp", 60);
    map.loseExp = j.value("loseExp", 20);
    map.winGold = j.value("winGold", 200);
    map.worldBossHp = j.value("worldBossHp", 0);

    if (map.points.size() < 3) fail(where + ": at least three spawn points");
    if (map.bossSet == "worldboss" && map.worldBossHp <= 0) fail(where + ": no world boss hp");
    if (map.rounds <= 0 || map.eggPrice < 0) fail(where + ": rounds and price out of range");
    // A winner's eggs are picked with a remainder by the number of rewards, so an empty list would
    // divide by zero.
    if (map.rewards.empty()) fail(where + ": no rewards");
    for (const Reward& r : map.rewards) {
        // Only an egg whose icon exists is shown, and an icon is a path under the resources.
        if (r.icon.empty() || r.icon.find("..") != std::string::npos || r.icon.front() == '/')
            fail(where + ": a reward needs an icon path inside the resources");
        if (r.itemId != 0 && data.item(r.itemId) == nullptr)
            fail(where + ": a reward names an item that items.json lacks");
    }
    // The types are gathered from all monsters before a summons is checked, so a summoner may come
    // before its template in the file. Only waiting monsters count: summoning type 5 fails when
    // the only monster of type 5 stands on the field.
    std::set<int32_t> templates;
    bool boss = false;
    for (const BossMonsterData& m : map.monsters) {
        if (m.reserve) templates.insert(m.typeCode);
        // A boss that only waits is not enough, since a battle in which no boss stands counts as
        // won.
        boss = boss || (m.boss && !m.reserve);
    }
    if (!boss) fail(where + ": no boss stands on the field");
    for (const BossMonsterData& m : map.monsters)
        for (int32_t type : m.summons)
            if (templates.count(type) == 0)
                fail(where + " " + m.setName + ": summons type " + std::to_string(type) +
                     ", which no waiting monster has");
    return map;
}

} // namespace

std::vector<BossMapData> bossMapsOf(const json& file, const GameData& data) {
    std::vector<BossMapData> maps;
    std::set<int32_t> ids;
    for (const json& j : file.at("bosses")) {
        maps.push_back(mapOf(j, file.at("maps"), data));
        // `bossMap` returns the first match, so a second map with the same id could not be reached
        // by it.
        if (!ids.insert(maps.back().id).second)
            fail("two maps have the id " + std::to_string(maps.back().id));
    }
    return maps;
}

// The pointer refers into `maps` and holds only while that vector is neither changed nor
// destroyed.
const BossMapData* bossMap(const std::vector<BossMapData>& maps, int32_t id) {
    for (const BossMapData& map : maps)
        if (map.id == id) return &map;
    return nullptr;
}

// The field is recognised by its set name, not by an id; if several maps use that set, the first
// in file order is taken.
const BossMapData* worldBossMap(const std::vector<BossMapData>& maps) {
    for (const BossMapData& map : maps)
        if (map.bossSet == "worldboss") return &map;
    return nullptr;
}

} // namespace pq::server
