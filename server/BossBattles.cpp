// The pairing of a boss-map battle: who fights, from the store, and what they fight, from the
// boss map; and the world boss's hall as the battles leave it.
#include "server/BossBattles.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "server/Actors.h"
#include "server/BossTable.h"
#include "server/GameServer.h"
#include "server/Loadout.h"
#include "server/PlayerStore.h"
#include "server/Session.h"

#include <algorithm>

namespace pq::server {
namespace {

using nlohmann::json;

// The message numbers that `pairingOf` writes into each pairing. A room's battle sends them as
// they are, while `startWorldBossBattle` replaces them with those of its own reply.
constexpr uint8_t kPairingMain = 18;
constexpr uint8_t kPairingSub = 25;
constexpr int32_t kWorldBossBattle = 5;
/// The client takes a boss map for one when the set's name holds this.
constexpr const char* kBossMark = "BOSS_";
/// The loading screen shows plates for the monsters of this kind: the bosses.
constexpr int32_t kPlatedKind = 2;
// Goes into `value48` for each monster that is not a boss, so it gets no plate on the loading
// screen.
constexpr int32_t kPlainKind = 1;
// Players are written with camp 0, so the two sides of a boss battle always differ.
constexpr int32_t kMonsterCamp = 1;
/// Where the halls' ids start, apart from the rooms'.
constexpr int32_t kWorldBossRoomBase = 900000;

// What a pairing needs of one player, read from the store once. `setup` also goes to the boss
// table as the fighter; the other fields serve the pairing only.
struct Player {
    BattleFighterSetup setup;
    int32_t sex = 0;
    std::array<std::string, 5> parts;
    std::array<std::pair<int32_t, int32_t>, 2 * kLoadoutSlots> loadout{};
};

// Reads a player from the store and works out its battle values from the rules. Nothing comes back
// when the store has no such actor, and both callers then give up before a battle is opened.
std::optional<Player> playerOf(GameServer& server, int32_t id) {
    std::optional<json> actor = readActorById(server.store(), id);
    if (!actor) return std::nullopt;
    const BattleRules& rules = server.data().battle;
    Player p;
    p.setup.playerId = id;
    p.setup.name = actor->value("name", "");
    // A stored level below 1 counts as 1, or the per-level terms here and in `pairingOf` would
    // turn negative.
    p.setup.level = std::max(1, actor->value("level", 1));
    // Level 1 has exactly `rules.hp`; each level above it adds `hpPerLevel`, so level 5 has `hp +
    // 4 * hpPerLevel`.
    p.setup.maxHp = rules.hp + rules.hpPerLevel * (p.setup.level - 1);
    p.setup.maxAnger = rules.anger;
    p.sex = actor->value("sex", 0);
    p.parts = avatarDescriptions(avatarOf(*actor, server.data()));
    p.loadout = battleSlots(&*actor, server.data());
    return p;
}

// Appends the same value to each of the columns given, in order. The columns may hold different
// types as long as the value converts to each.
template <typename... Column>
void pushEach(auto value, Column&... columns) {
    (columns.push_back(value), ...);
}

/// The set-up of a battle as its players read it: every column as long as its rows.
BossmapRoomMakePairOk pairingOf(const BossBattleSetup& setup, const std::vector<Player>& players,
                                const BattleRules& rules, int32_t worldBossHp,
                                const std::string& language) {
    const BossMapData& map = *setup.map;
    BossmapRoomMakePairOk out;
    out.main = kPairingMain;
    out.sub = kPairingSub;
    out.roomId = setup.roomId;
    // A hall id of 0 or more marks a world boss battle, so hall 0 is a real hall.
    out.battleType = setup.worldBossHall >= 0 ? kWorldBossBattle : 1;
    out.bossName = kBossMark + map.bossSet;
    out.battleMap = map.map;
    out.map_icon = map.goalIcon;
    out.playerCount = static_cast<int32_t>(players.size());
    // Players stand on the map's points in turn and start again when the points run out: with 3
    // points, the fourth player (i = 3) stands on point 0. The map needs at least one point.
    for (size_t i = 0; i < players.size(); ++i) {
        const Player& p = players[i];
        out.playerIds.push_back(p.setup.playerId);
        // Whole pixels: the pairing's positions are no float bits.
        const auto& [x, y] = map.points[i % map.points.size()];
        out.xs.push_back(x);
        out.ys.push_back(y);
        out.names.push_back(p.setup.name);
        out.levels.push_back(p.setup.level);
        out.sexes.push_back(p.sex);
        out.partResources1.push_back(p.parts[0]);
        out.partResources2.push_back(p.parts[1]);
        out.partResources3.push_back(p.parts[2]);
        out.partResources4.push_back(p.parts[3]);
        out.partResources5.push_back(p.parts[4]);
        out.camps.push_back(0);
        out.hp.push_back(p.setup.maxHp);
        out.energy.push_back(rules.energy);
        out.angryMax.push_back(p.setup.maxAnger);
        out.attack.push_back(rules.attack + rules.attackPerLevel * (p.setup.level - 1));
        out.critRate.push_back(rules.critRate);
        out.defence.push_back(rules.defence);
        out.bigSkillKinds.push_back(1);
        out.blastRadius.push_back(rules.blastRadius);
        // The slots of all players lie in one flat column. Each player adds exactly `2 *
        // kLoadoutSlots` pairs, so player i's begin at `i * 2 * kLoadoutSlots`.
        for (const auto& [id, count] : p.loadout) {
            out.slotIds.push_back(id);
            out.slotCounts.push_back(count);
        }
        // Columns without a value of their own still get one entry per player, or the rows after
        // it would shift.
        pushEach(std::string(), out.value31, out.value32, out.value33, out.value78, out.value79,
                 out.value99, out.petEffects);
        pushEach(0, out.value8, out.attackAnimationKinds, out.value24, out.value34, out.value35,
                 out.value36, out.value37, out.value38, out.value39, out.value40, out.bonusCounts,
                 out.value75, out.value76, out.damageReduction, out.penetration, out.critThresholds,
                 out.reduceBuryChances, out.rebirthRanks, out.critKinds, out.petIds, out.petStyles,
                 out.petTypes, out.petAttackChances, out.petAttackRates, out.value104);
    }
    out.guaiCount = static_cast<int32_t>(setup.monsters.size());
    for (const BossMonsterSetup& m : setup.monsters) {
        const BossMonsterData& d = m.data;
        out.guaiBattleIds.push_back(m.battleId);
        out.guaiIds.push_back(d.typeCode);
        out.guaiXs.push_back(d.x);
        out.guaiYs.push_back(d.y);
        // The name depends on the reader's language, which is why `openBattle` builds a pairing
        // for each session.
        out.guaiNames.push_back(d.name.in(language));
        out.guaiCamps.push_back(kMonsterCamp);
        out.value48.push_back(d.boss ? kPlatedKind : kPlainKind);
        out.guaiResources.push_back(d.resource);
        out.guaiPresent.push_back(1);
        out.guaiLevels.push_back(d.level);
        out.value56.push_back(static_cast<int32_t>(d.ai));
        // The world boss's hit points are its hall's.
        out.guaiHp.push_back(worldBossHp > 0 && d.boss ? worldBossHp : m.hp);
        out.guaiAngryMax.push_back(d.angerMax);
        out.guaiEnergy.push_back(d.energy);
        out.guaiDefence.push_back(d.defence);
        out.guaiAttack.push_back(d.attack);
        out.guaiBlastRadius.push_back(d.blastRadius);
        out.guaiCritRate.push_back(d.critRate);
        out.guaiSetNames.push_back(d.setName);
        out.guaiHasSkills.push_back(d.summons.empty() ? 0 : 1);
        // A list of varying length: the count, then the ids. Summons 7 and 9 give 1 in
        // `guaiHasSkills` and 2, 7, 9 in `guaiSkills`; a monster without summons adds nothing
        // here, and its 0 in `guaiHasSkills` tells the reader so.
        if (!d.summons.empty()) {
            out.guaiSkills.push_back(static_cast<int32_t>(d.summons.size()));
            out.guaiSkills.insert(out.guaiSkills.end(), d.summons.begin(), d.summons.end());
        }
        // Unlike the summons, these go in with no count ahead of them.
        out.guaiValues5.insert(out.guaiValues5.end(), d.skills.begin(), d.skills.end());
        pushEach(std::string(), out.value49, out.value50, out.value51, out.value65, out.value66);
        pushEach(0, out.value53, out.value64, out.guaiDamageReduction, out.guaiPenetration,
                 out.guaiCritThresholds, out.value96);
    }
    out.guaiBattleIdPool = setup.idPool;
    return out;
}

/// Opens a battle and sends each of its players the pairing.
bool openBattle(GameServer& server, BossBattleSetup setup, const std::vector<Player>& players,
                int32_t worldBossHp) {
    BossTable& table = bossTable(server);
    // The battle is opened before any pairing is sent, so a client that answers at once finds it
    // in the table. `setup` is not moved, as the pairings are still built from it.
    table.open(setup, pq::clock().nowMs());
    const BattleRules& rules = server.data().battle;
    // Goes through the connected sessions, so a player without one gets no pairing, yet the battle
    // is open all the same.
    server.forEachSession([&](Session& session) {
        const int32_t id = session.presence().playerId;
        if (std::none_of(players.begin(), players.end(),
                         [&](const Player& p) { return p.setup.playerId == id; }))
            return;
        BossmapRoomMakePairOk pairing =
            pairingOf(setup, players, rules, worldBossHp, session.language());
        session.push(pairing);
    });
    return true;
}

// The empty list is static because a reference is returned: it must outlive the call when the
// server has no boss maps.
const std::vector<BossMapData>& mapsOf(GameServer& server) {
    static const std::vector<BossMapData> none;
    return server.data().bossMaps ? *server.data().bossMaps : none;
}

} // namespace

bool startBossBattle(GameServer& server, const BossRoomStart& start) {
    const BossMapData* map = bossMap(mapsOf(server), start.bossMapId);
    // The world boss's map is refused here, since its battles start through `startWorldBossBattle`
    // with the hall's hit points.
    if (!map || map->bossSet == "worldboss" || start.playerIds.empty() || start.roomId <= 0) {
        logWarn("bossbattle", "room ", start.roomId, " cannot fight map ", start.bossMapId);
        return false;
    }
    std::vector<Player> players;
    std::vector<BattleFighterSetup> heroes;
    for (int32_t id : start.playerIds) {
        std::optional<Player> p = playerOf(server, id);
        // One unreadable player stops the whole start, with nothing opened or sent yet.
        if (!p) return false;
        players.push_back(*p);
        heroes.push_back(p->setup);
    }
    BossBattleSetup setup =
        bossTable(server).setupFor(start.roomId, *map, start.difficulty, std::move(heroes));
    // With 0 for the world boss's hit points, every monster keeps those of its own set-up.
    return openBattle(server, std::move(setup), players, 0);
}

// Gives a hall's boss as one player sees it: hit points, damage ranking, own damage and remaining
// cool-down. Without a world boss map the standing keeps its default values.
WorldBossStanding worldBossStanding(GameServer& server, int32_t hallId, int32_t playerId) {
    WorldBossStanding standing;
    const BossMapData* map = worldBossMap(mapsOf(server));
    if (!map) return standing;
    BossTable& table = bossTable(server);
    const BossTable::WorldBoss boss = table.worldBoss(hallId, map->worldBossHp);
    standing.hpMax = boss.hpMax;
    standing.hp = boss.hp;
    // A player whose name is not known still ranks, with an empty name.
    for (const auto& [id, damage] : boss.damageBy) {
        auto name = boss.names.find(id);
        standing.ranking.emplace_back(name == boss.names.end() ? std::string() : name->second,
                                      damage);
    }
    // Highest damage first, equal damage in the order of `damageBy`: 30, 50, 30 becomes 50, 30, 30
    // with the earlier 30 still ahead.
    std::stable_sort(standing.ranking.begin(), standing.ranking.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    auto own = boss.damageBy.find(playerId);
    standing.ownDamage = own == boss.damageBy.end() ? 0 : own->second;
    standing.coolDownSeconds = table.worldBossCoolDown(hallId, playerId, pq::clock().nowMs());
    return standing;
}

void clearWorldBossCoolDown(GameServer& server, int32_t hallId, int32_t playerId) {
    bossTable(server).clearWorldBossCoolDown(hallId, playerId);
}

// Opens the player's own battle against the hall's boss and puts the pairing into `reply` instead
// of pushing it. Player 42 fights in room 900042. On false, no battle was opened and `reply` is
// unchanged.
bool startWorldBossBattle(Session& session, int32_t hallId, WorldBossHallStartOk& reply) {
    GameServer& server = session.server();
    const int32_t playerId = session.presence().playerId;
    const BossMapData* map = worldBossMap(mapsOf(server));
    std::optional<Player> player = playerOf(server, playerId);
    if (!map || !player || hallId < 0) return false;
    BossTable& table = bossTable(server);
    const BossTable::WorldBoss boss = table.worldBoss(hallId, map->worldBossHp);
    // A beaten boss or a cool-down still running refuses the battle. Past this check `boss.hp` is
    // above 0, which `pairingOf` needs to show the hall's hit points instead of the monster's own.
    if (boss.hp <= 0 || table.worldBossCoolDown(hallId, playerId, pq::clock().nowMs()) > 0)
        return false;
    // Each player fights the hall's boss in a battle of its own.
    BossBattleSetup setup = table.setupFor(kWorldBossRoomBase + playerId % kWorldBossRoomBase, *map,
                                           1, {player->setup});
    // Must be set before the next two steps: the table takes the hall from the set-up, and
    // `pairingOf` chooses the battle type by it.
    setup.worldBossHall = hallId;
    table.open(setup, pq::clock().nowMs());
    BossmapRoomMakePairOk pairing =
        pairingOf(setup, {*player}, server.data().battle, boss.hp, session.language());
    // Copies the whole base part, including the pairing's `main` and `sub`, so the reply's own
    // numbers have to be set after it.
    static_cast<BossmapRoomMakePairOk&>(reply) = pairing;
    reply.main = WorldBossHallStartOk::kMain;
    reply.sub = WorldBossHallStartOk::kSub;
    return true;
}

} // namespace pq::server
