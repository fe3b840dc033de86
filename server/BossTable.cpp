/*
 * Runs the battles of heroes against monsters from set-up through loading and turns to the result
 * and the eggs. A battle starts once each remaining hero has loaded, then moves from turn to turn
 * when the clients' end reports complete the barrier or `tick` finds the time up. Each turn change
 * first asks for a verdict, and a decided battle ends there. World-boss halls are kept apart from
 * the battles, so their hit points, damage and cool-downs outlast a fight. One lock guards this
 * state; helpers such as `nextTurn` take none and count on their caller holding it.
 */
#include "server/BossTable.h"

#include "base/Log.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <algorithm>

namespace pq::server {
namespace {

constexpr const char* kLog = "bossbattle";
/// A turn's end reported within this of its start belongs to the turn before, when it comes from
/// a client that had not reported that turn when it ended (the report names no turn).
constexpr int64_t kTurnGraceMs = 1000;
/// The ids of the first summons, handed out with the pairing.
constexpr int32_t kPoolSize = 8;
/// Eggs a winner may smash: the first two are free.
constexpr size_t kEggs = 6;
// Must not exceed `kEggs`: the free eggs are given by index from a list of that length.
constexpr size_t kFreeEggs = 2;
/// The goal picture shows round counts of 1 to 99.
constexpr int32_t kMostShownRounds = 99;

/// Hit points as the rules let a monster start with them.
int32_t startingHp(int32_t hp, const BattleRules& rules) {
    // A rule of zero or less sets no cap. With a cap of 500, 2200 becomes 500 and 300 stays. The
    // result is at least 1, so no monster starts out beaten.
    if (rules.bossHitPoints > 0) hp = std::min(hp, rules.bossHitPoints);
    return std::max(1, hp);
}

// A boss with melee AI is not counted here, so `roundOf` gives it a turn of its own instead of a
// share in the melee phase.
bool isMeleeMonster(const BossMonsterData& data) {
    return data.ai == MonsterAi::Melee && !data.boss;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and lookups

BossBattleSetup BossTable::setupFor(int32_t roomId, const BossMapData& map, int32_t difficulty,
                                    std::vector<BattleFighterSetup> heroes) {
    BossBattleSetup setup;
    setup.roomId = roomId;
    setup.map = &map;
    // Clamped before it indexes the percentages: 0 is played as 1 and 7 as 3.
    setup.difficulty = std::clamp(difficulty, 1, 3);
    const int32_t percent = map.difficultyPercent[size_t(setup.difficulty - 1)];
    // The caller's camp and bot values are overwritten, because the heroes form one side and are
    // played by people.
    for (BattleFighterSetup& hero : heroes) {
        hero.camp = 0;
        hero.bot = false;
    }
    setup.heroes = std::move(heroes);
    // Ids run on without a gap: standing monsters take them in file order, then the pool for
    // summons. With two standing monsters, these get `kFirstMonsterId` and the one after it, and
    // the pool gets the next eight. Templates get -1, which the lookups by id reject.
    int32_t next = kFirstMonsterId;
    for (const BossMonsterData& data : map.monsters) {
        BossMonsterSetup monster;
        monster.data = data;
        monster.battleId = data.reserve ? -1 : next++;
        // The product is formed in 64 bits so that large hit points do not overflow before the
        // division. 1000 hit points at 220 per cent give 2200; the rules' cap is applied after
        // that.
        monster.hp = startingHp(int32_t(int64_t(data.hp) * percent / 100), rules_);
        setup.monsters.push_back(monster);
    }
    for (int i = 0; i < kPoolSize; ++i)
        setup.idPool.push_back(next++);
    return setup;
}

void BossTable::open(const BossBattleSetup& setup, int64_t nowMs) {
    std::lock_guard guard(lock_);
    Battle& battle = book_.open(setup.roomId, rules_.seed, rules_.loadingSeconds, nowMs);
    battle.setup = setup;
    for (const BattleFighterSetup& f : setup.heroes) {
        battle.heroes.push_back(freshFighter<Hero>(f));
        // What is still held for the player, and eggs left from an earlier win, are dropped as the
        // new battle opens. Unopened eggs can no longer be bought after this.
        book_.held.forget(f.playerId);
        eggs_.erase(f.playerId);
    }
    // The first player plays the monsters; co-op players are never handed to the AI.
    if (!battle.heroes.empty()) battle.controller = battle.heroes.front().setup.playerId;
    for (const BossMonsterSetup& m : setup.monsters) {
        Monster monster;
        monster.data = m.data;
        monster.battleId = m.battleId;
        monster.hp = monster.maxHp = std::max(1, m.hp);
        battle.monsters.push_back(monster);
        // Keeps `nextId` above each id given so far, here and for the pool below. A template's -1
        // yields only 0, so it never pushes the counter past a real id.
        battle.nextId = std::max(battle.nextId, m.battleId + 1);
    }
    // The world boss stands with what its hall has left of it.
    if (setup.worldBossHall >= 0) {
        // Whichever comes first for a hall, a battle here or a call of `worldBoss`, fixes its full
        // hit points; zero marks a new entry. Later battles ignore their own set-up's value: in a
        // hall at 40000 of 100000, the boss enters with exactly that.
        WorldBoss& hall = worldBosses_[setup.worldBossHall];
        for (Monster& m : battle.monsters)
            if (m.data.boss) {
                if (hall.hpMax == 0) hall.hpMax = hall.hp = m.maxHp;
                m.maxHp = hall.hpMax;
                m.hp = hall.hp;
            }
    }
    for (int32_t id : setup.idPool) {
        battle.granted.insert(id);
        battle.nextId = std::max(battle.nextId, id + 1);
    }
    logInfo(kLog, "room ", setup.roomId, ": ", setup.heroes.size(), " heroes against ",
            setup.map ? setup.map->bossSet : std::string("nobody"));
}

bool BossTable::has(int32_t roomId) const {
    std::lock_guard guard(lock_);
    return book_.find(roomId) != nullptr;
}

// 0 stands for no battle. A fallen hero still belongs to its battle, but one who left does not,
// and a finished battle is passed over.
int32_t BossTable::battleOf(int32_t playerId) const {
    std::lock_guard guard(lock_);
    for (const auto& [roomId, battle] : book_.all)
        if (!battle.over)
            for (const Hero& h : battle.heroes)
                if (h.setup.playerId == playerId && !h.lost) return roomId;
    return 0;
}

// Returns a copy made under the lock, so the caller does not read a hero while another thread
// changes it. A player who left is still found, with the lost flag set.
std::optional<BossTable::ActorState> BossTable::hero(int32_t roomId, int32_t playerId) const {
    std::lock_guard guard(lock_);
    auto it = book_.all.find(roomId);
    if (it == book_.all.end()) return std::nullopt;
    for (const Hero& h : it->second.heroes)
        if (h.setup.playerId == playerId) return ActorState{h.hp, h.anger, h.dead, h.lost};
    return std::nullopt;
}

std::optional<BossTable::ActorState> BossTable::monster(int32_t roomId, int32_t battleId) const {
    std::lock_guard guard(lock_);
    auto it = book_.all.find(roomId);
    if (it == book_.all.end()) return std::nullopt;
    // A monster taken off the field is reported as dead, so the caller need not tell the two
    // apart.
    for (const Monster& m : it->second.monsters)
        if (m.battleId == battleId && battleId > 0)
            return ActorState{m.hp, 0, m.dead || m.removed, false};
    return std::nullopt;
}

// Empty until the battle has started. In the shared melee phase the id is `kMeleePhase`, not that
// of a monster.
std::optional<std::pair<int32_t, int32_t>> BossTable::actor(int32_t roomId) const {
    std::lock_guard guard(lock_);
    const Battle* battle = book_.find(roomId);
    if (!battle || !battle->started) return std::nullopt;
    return std::pair{battle->turn.kind, battle->turn.id};
}

int32_t BossTable::controller(int32_t roomId) const {
    std::lock_guard guard(lock_);
    const Battle* battle = book_.find(roomId);
    return battle ? battle->controller : 0;
}

BossTable::Hero* BossTable::heroIn(Battle& battle, int32_t playerId) {
    for (Hero& h : battle.heroes)
        if (h.setup.playerId == playerId) return &h;
    return nullptr;
}

BossTable::Monster* BossTable::monsterIn(Battle& battle, int32_t battleId) {
    // Waiting templates all carry -1, so an id below 1 names no single monster.
    if (battleId <= 0) return nullptr;
    for (Monster& m : battle.monsters)
        if (m.battleId == battleId) return &m;
    return nullptr;
}

// A null result comes with its reason in `refusal`. A player who left is refused like a stranger,
// but a fallen hero is let through, because its client still has to report the end of turns.
BossTable::Battle* BossTable::battleFor(int32_t roomId, int32_t sender, BattleRefusal& refusal) {
    Battle* battle = book_.find(roomId);
    if (!battle) {
        refusal = BattleRefusal::NoBattle;
        return nullptr;
    }
    const Hero* self = heroIn(*battle, sender);
    if (!self || self->lost) {
        refusal = BattleRefusal::NotFighter;
        return nullptr;
    }
    refusal = BattleRefusal::None;
    return battle;
}

// A hero is moved only by its own player, and monsters only by the controlling client. With
// players 11 and 12 and 11 in control, 12 may act for hero 12 but for no monster.
bool BossTable::controls(const Battle& battle, int32_t sender, int32_t kind, int32_t id) {
    return kind == kHero ? sender == id : sender == battle.controller;
}

// Fallen heroes are included, so their clients are still waited for at the end of a turn.
std::vector<int32_t> BossTable::Battle::humans() const {
    std::vector<int32_t> ids;
    for (const Hero& h : heroes)
        if (!h.lost) ids.push_back(h.setup.playerId);
    return ids;
}

// ---------------------------------------------------------------------------------------------
// Loading

void BossTable::handControl(Battle& battle, BossOutlet& out) {
    BOSSMAPBATTLE_AIControlCommon control;
    control.roomId = battle.setup.roomId;
    for (const Monster& m : battle.monsters)
        if (m.standing()) {
            control.guaiBattleIds.push_back(m.battleId);
            // One step for each ten monster levels, capped at 2: level 9 gives 0, 10 gives 1 and
            // 35 gives 2. Both lists grow together, so one index names the same monster in each.
            control.guaiAiLevels.push_back(std::clamp(m.data.level / 10, 0, 2));
        }
    control.guaiCount = static_cast<int32_t>(control.guaiBattleIds.size());
    // Every 71/1 makes its receiver the one that reports the monsters' damage: only one may.
    if (battle.controller != 0) book_.deliver(battle, battle.controller, control, out);
    // Tells `dropPlayer` that the monsters have been handed out, so that a change of controller
    // sends the list again.
    battle.controlled = true;
}

BattleRefusal BossTable::startLoading(int32_t sender, const BOSSMAPBATTLE_StartLoading& request,
                                      BossOutlet& out) {
    return act(request.roomId, sender, kHero, sender, [&](Battle& battle) {
        // Not earlier: the loading screen may not listen before it asks.
        if (sender == battle.controller && !battle.controlled) handControl(battle, out);
        return BattleRefusal::None;
    });
}

BattleRefusal BossTable::loadingPercent(int32_t sender, const BOSSMAPBATTLE_LoadingPercent& request,
                                        BossOutlet& out) {
    return act(request.roomId, sender, request.charaType == kHero ? kHero : kMonster,
               request.charaId, [&](Battle& battle) {
                   auto relay = sameFieldsAs<BOSSMAPBATTLE_OtherLoadingPercent>(request);
                   // The number comes from a client, so it is brought into range before others see
                   // it: 130 is relayed as 100.
                   relay.percent = std::clamp(request.percent, 0, 100);
                   book_.toAll(battle, relay, out, sender);
                   return BattleRefusal::None;
               });
}

BattleRefusal BossTable::finishLoading(int32_t sender, const BOSSMAPBATTLE_FinishLoading& request,
                                       BossOutlet& out, int64_t nowMs) {
    return act(request.roomId, sender, kHero, sender, [&](Battle& battle) {
        heroIn(battle, sender)->loaded = true;
        // Players who left do not hold up the start. The test of `started` keeps a repeated report
        // from starting the battle again and resetting its turns.
        const bool everyone = std::all_of(battle.heroes.begin(), battle.heroes.end(),
                                          [](const Hero& h) { return h.lost || h.loaded; });
        if (everyone && !battle.started) start(battle, out, nowMs);
        return BattleRefusal::None;
    });
}

BattleRefusal BossTable::treasureTable(int32_t sender, const BOSSMAPBATTLE_GetTreasureInfo& request,
                                       BossOutlet& out) {
    // The lock is taken here and the battle looked up by hand, because what is held for the sender
    // must be released even when no battle is found.
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(request.roomId, sender, refusal);
    if (battle) {
        battle->listening.insert(sender);
        if (battle->setup.map)
            if (auto table = chestTable(rules_, battle->setup.map->chests, out.language(sender)))
                out.send(sender, *table);
    }
    // When something was released, the request counts as answered even without a battle; otherwise
    // the refusal from the lookup stands.
    return book_.held.release(sender, out) ? BattleRefusal::None : refusal;
}

BattleRefusal BossTable::treasureContact(int32_t sender,
                                         const BOSSMAPBATTLE_TreasureContact& request,
                                         BossOutlet& out) {
    return act(request.roomId, sender, request.charaType, request.charaId, [&](Battle& battle) {
        // The count the client names is checked against the ids that came, because the first id is
        // read below.
        const size_t n = pq::rowsPresent(request.count, request.treasureIds.size());
        if (n == 0 || !battle.started) return BattleRefusal::Malformed;
        Hero* hero = request.charaType == kHero ? heroIn(battle, request.charaId) : nullptr;
        const TreasureData* chest = chestOf(rules_, request.treasureIds[0]);
        // Monsters open nothing that the server keeps; a hero one chest a turn.
        if (!hero || !chest || hero->dead || hero->chestTurn == battle.turnNumber)
            return BattleRefusal::None;
        // Noted whatever the chest holds, so a second contact in the same turn has no effect. The
        // next turn has another number and frees the hero again.
        hero->chestTurn = battle.turnNumber;
        if (chest->effect == kChestHeals) heal(battle, {hero}, chest->value, out);
        // The value is a percentage of the hero's own maximum: with a maximum of 200, a chest of
        // 30 adds 60. The clamp keeps a negative value from taking anger away, and the 64-bit
        // product avoids an overflow.
        if (chest->effect == kChestAngers)
            changeAnger(battle, *hero,
                        hero->anger + int32_t(int64_t(hero->setup.maxAnger) *
                                              std::clamp(chest->value, 0, 100) / 100),
                        out);
        return BattleRefusal::None;
    });
}

// ---------------------------------------------------------------------------------------------
// Turns

std::vector<BossTable::Turn> BossTable::roundOf(const Battle& battle) const {
    // Heroes come first in seat order, then the monsters with turns of their own, and last a
    // single entry for all melee monsters together. Two heroes, one boss and three melee monsters
    // make four turns. A monster without AI gets no turn unless it is a boss.
    std::vector<Turn> round;
    for (const Hero& h : battle.heroes)
        if (!h.dead && !h.lost) round.push_back({kHero, h.setup.playerId});
    bool melee = false;
    for (const Monster& m : battle.monsters) {
        if (!m.standing()) continue;
        if (isMeleeMonster(m.data))
            melee = true;
        else if (m.data.ai != MonsterAi::None || m.data.boss)
            round.push_back({kMonster, m.battleId});
    }
    if (melee) round.push_back({kMonster, kMeleePhase});
    return round;
}

bool BossTable::canAct(const Battle& battle, const Turn& turn) const {
    // The round's list is drawn up once, so an entry may have fallen or left since; this asks
    // again when its turn comes. The melee phase remains valid while at least one melee monster
    // stands.
    if (turn.kind == kHero) {
        for (const Hero& h : battle.heroes)
            if (h.setup.playerId == turn.id) return !h.dead && !h.lost;
        return false;
    }
    for (const Monster& m : battle.monsters)
        if (m.standing() &&
            (turn.id == kMeleePhase ? isMeleeMonster(m.data) : m.battleId == turn.id))
            return true;
    return false;
}

void BossTable::start(Battle& battle, BossOutlet& out, int64_t nowMs) {
    battle.started = true;
    battle.round = roundOf(battle);
    battle.turnIndex = 0;
    // A standing boss is always in the round, so an empty round means that none stands, and the
    // verdict at the end of this method then settles the battle.
    if (!battle.round.empty()) battle.turn = battle.round.front();
    BOSSMAPBATTLE_GotoBattle go;
    go.roomId = battle.setup.roomId;
    // Drawn once and put into the one message that all players get, so every client works with the
    // same numbers.
    TurnNumbers::draw(battle.numbers).fill(go);
    go.currentCharaType = battle.turn.kind;
    go.currentCharaId = battle.turn.id;
    go.targetRounds =
        battle.setup.map ? std::clamp(battle.setup.map->rounds, 1, kMostShownRounds) : 0;
    battle.turnNumber = 1;
    // No turn came before the first: nobody owes a report.
    battle.barrier.close({});
    battle.barrier.open(nowMs, turnLengthMs(battle), kTurnGraceMs);
    // The loading screens take this one; from here on each waits for its battle screen.
    for (int32_t id : battle.humans())
        out.send(id, go);
    logInfo(kLog, "room ", battle.setup.roomId, ": battle starts, ", battle.turn.kind, "/",
            battle.turn.id, " first");
    // The battle may be decided already, for instance when the hall's boss has been beaten
    // meanwhile. This is only noted; the first `nextTurn` ends the battle, after the clients have
    // seen it start.
    if (std::optional<bool> end = verdict(battle)) battle.decided = end;
}

bool BossTable::actsNow(const Battle& battle, int32_t kind, int32_t id) {
    // In the shared phase any monster may act, so only the kind is compared; otherwise kind and id
    // must both match.
    if (battle.turn.kind == kMonster && battle.turn.id == kMeleePhase) return kind == kMonster;
    return battle.turn == Turn{kind, id};
}

int64_t BossTable::turnLengthMs(const Battle& battle) const {
    const int64_t length = int64_t(rules_.turnSeconds) * 1000;
    // Monsters get at least `kLeastMonsterTurnMs`, even when the rules make turns shorter; a
    // hero's turn follows the rules exactly.
    return battle.turn.kind == kHero ? length : std::max(length, kLeastMonsterTurnMs);
}

void BossTable::nextTurn(Battle& battle, BossOutlet& out, int64_t nowMs) {
    // A verdict noted earlier is kept and not asked for again, so what happens later cannot
    // reverse it.
    if (!battle.decided) battle.decided = verdict(battle);
    // The end is sent once every client has seen the turn that decided it through: the clients
    // apply it on arrival.
    if (battle.decided) return finish(battle, *battle.decided, out, nowMs);
    // The search goes on from the current entry and passes over those who can no longer act: after
    // index 1, with entry 2 fallen, index 3 is next. At most one new round is opened in a call. If
    // that one holds nobody able to act either, the battle is lost, which keeps the loop from
    // running for ever.
    bool newRound = false;
    size_t next = battle.turnIndex + 1;
    while (true) {
        while (next < battle.round.size() && !canAct(battle, battle.round[next]))
            ++next;
        if (next < battle.round.size()) break;
        if (newRound) return finish(battle, false, out, nowMs);
        newRound = true;
        // With a limit of 30, the battle is lost when the number would become 31. Without a map
        // the limit is 1.
        if (++battle.roundNumber > (battle.setup.map ? battle.setup.map->rounds : 1))
            return finish(battle, false, out, nowMs);
        // Monsters summoned in a round get their turns from the next one on.
        battle.round = roundOf(battle);
        next = 0;
    }
    battle.turnIndex = next;
    battle.turn = battle.round[next];
    BOSSMAPBATTLE_CanStartCurRound turn;
    turn.roomId = battle.setup.roomId;
    TurnNumbers::draw(battle.numbers).fill(turn);
    turn.currentCharaType = battle.turn.kind;
    turn.currentCharaId = battle.turn.id;
    // A flag, not the round's number: 1 when this turn is the first of a newly opened round,
    // otherwise 0.
    turn.round = newRound ? 1 : 0;
    ++battle.turnNumber;
    // The old turn is closed before the new one opens, with the players still present as those who
    // may owe a report. Without this, a late report on the old turn could count for the new one.
    battle.barrier.close(battle.humans());
    battle.barrier.open(nowMs, turnLengthMs(battle), kTurnGraceMs);
    book_.toAll(battle, turn, out);
    logInfo(kLog, "room ", battle.setup.roomId, ": turn ", battle.turnNumber, " (round ",
            battle.roundNumber, ") of ", battle.turn.kind, "/", battle.turn.id);
}

BattleRefusal BossTable::endTurn(int32_t sender, const BOSSMAPBATTLE_EndCurRound& request,
                                 BossOutlet& out, int64_t nowMs) {
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(request.roomId, sender, refusal);
    if (!battle) return refusal;
    // The report names its sender's hero, not the turn: one too early belongs to the turn
    // before and is not counted.
    if (!battle->started || !battle->barrier.report(sender, nowMs)) return BattleRefusal::None;
    // The last missing report moves the battle on at once; without it the turn lasts until `tick`
    // finds it expired.
    if (battle->barrier.complete(battle->humans())) nextTurn(*battle, out, nowMs);
    book_.sweep();
    return BattleRefusal::None;
}

void BossTable::tick(BossOutlet& out, int64_t nowMs) {
    std::lock_guard guard(lock_);
    for (auto& [roomId, battle] : book_.all) {
        if (battle.over) continue;
        if (!battle.started && nowMs >= battle.loadingDeadline) {
            // The slow players are gathered before the first is dropped, because dropping one can
            // itself start or end the battle.
            std::vector<int32_t> slow;
            for (const Hero& h : battle.heroes)
                if (!h.lost && !h.loaded) slow.push_back(h.setup.playerId);
            logWarn(kLog, "room ", roomId, ": ", slow.size(), " players did not load in time");
            for (int32_t id : slow)
                dropPlayer(battle, id, out, nowMs, true);
            // Dropping the last slow player already starts the battle when others have loaded, or
            // ends it when nobody is left, so both flags are tested again.
            if (!battle.over && !battle.started) start(battle, out, nowMs);
        } else if (battle.started && battle.barrier.expired(nowMs)) {
            logInfo(kLog, "room ", roomId, ": the turn of ", battle.turn.kind, "/", battle.turn.id,
                    " timed out");
            nextTurn(battle, out, nowMs);
        }
    }
    // Battles that ended in the loop are only marked as over. They are removed here, because
    // erasing entries during the walk would upset the iteration.
    book_.sweep();
}

// ---------------------------------------------------------------------------------------------
// The end

std::optional<bool> BossTable::verdict(const Battle& battle) const {
    // The order of the questions settles ties. A hall's boss beaten in another battle is a win
    // here too, and when the last boss and the last hero fall in the same turn, the heroes win
    // because the boss is asked about first. An empty result means that the fight goes on.
    if (battle.setup.worldBossHall >= 0) {
        auto hall = worldBosses_.find(battle.setup.worldBossHall);
        if (hall != worldBosses_.end() && hall->second.hp <= 0) return true;
    }
    const bool bossStands =
        std::any_of(battle.monsters.begin(), battle.monsters.end(),
                    [](const Monster& m) { return m.data.boss && m.standing(); });
    if (!bossStands) return true;
    const bool heroStands = std::any_of(battle.heroes.begin(), battle.heroes.end(),
                                        [](const Hero& h) { return !h.dead && !h.lost; });
    if (!heroStands) return false;
    return std::nullopt;
}

void BossTable::finish(Battle& battle, bool won, BossOutlet& out, int64_t nowMs) {
    // Set ahead of the world-boss branch, so it holds for both endings. `tick`, `leave` and
    // `battleOf` pass over a battle marked this way.
    battle.over = true;
    if (battle.setup.worldBossHall >= 0) return finishWorldBoss(battle, won, out, nowMs);
    const BossMapData* map = battle.setup.map;
    // Stars: three for a quick win, fewer the longer it took; a fallen hero loses one.
    const int32_t rounds = map ? map->rounds : 1;
    // Compares thirds of the round limit without dividing. With 30 rounds, a win up to round 10 is
    // worth three, up to round 20 two, and later one.
    const int32_t quick = battle.roundNumber * 3 <= rounds       ? 3
                          : battle.roundNumber * 3 <= rounds * 2 ? 2
                                                                 : 1;
    BOSSMAPBATTLE_GameOver over;
    over.roomId = battle.setup.roomId;
    over.lost = won ? 0 : 1;
    int32_t bestDamage = -1;
    std::vector<int32_t> winners;
    for (const Hero& h : battle.heroes) {
        const int32_t id = h.setup.playerId;
        over.playerIds.push_back(id);
        // Hits per hundred shots: 3 hits from 4 shots give 75. Five hits from 4 shots would give
        // 125, hence the cap, and a hero who never fired gets 0 instead of a division by zero.
        over.percentValues.push_back(h.shots > 0 ? std::min(100, h.hits * 100 / h.shots) : 0);
        over.statValues1.push_back(h.damage);
        over.statValues2.push_back(h.kills);
        const int32_t gold = h.lost || !won || !map ? 0 : map->winGold;
        over.statValues3.push_back(gold);
        const int32_t exp = h.lost || !map ? 0 : won ? map->winExp : map->loseExp;
        // A hero who left is not passed to `award` and gets a fixed bar, while one who stayed and
        // lost still earns the map's `loseExp`.
        const ExpBar bar = h.lost ? ExpBar{0, 100, 100} : out.award(id, exp, gold);
        over.expGained.push_back(exp);
        over.exp.push_back(bar.before);
        over.expMax.push_back(std::max(1, bar.required));
        over.nextExpMax.push_back(std::max(1, bar.nextRequired));
        // A winner who stayed keeps at least one star: a win in round 25 of 30 gives one, and
        // falling does not take it away. Zero marks everyone else, and the list of winners is
        // built from that.
        const int32_t stars = !won || h.lost ? 0 : std::max(1, quick - (h.dead ? 1 : 0));
        over.stars.push_back(stars);
        over.value20.push_back(map ? map->eggPrice : 0);
        // The start value of -1 lets even a hero without damage be marked. Only a higher damage
        // replaces the mark, so on a tie the earlier seat keeps it.
        if (h.damage > bestDamage) {
            bestDamage = h.damage;
            over.markedPlayerId = id;
        }
        if (stars > 0) winners.push_back(id);
    }
    over.count = static_cast<int32_t>(over.playerIds.size());
    // Six eggs a winner, drawn from the map's rewards; the first two are free and given now.
    for (int32_t id : map ? winners : std::vector<int32_t>{}) {
        Eggs& eggs = eggs_[id];
        eggs = Eggs{};
        eggs.price = map->eggPrice;
        // Each egg is drawn on its own, so the same reward can come up several times. Its name is
        // taken in the winner's language, though the message goes to all.
        for (size_t k = 0; k < kEggs; ++k) {
            const Reward& reward =
                map->rewards[size_t(battle.numbers.lrand48()) % map->rewards.size()];
            eggs.rewards.push_back(reward);
            over.rewardOwners.push_back(id);
            over.rewardNames.push_back(reward.name.in(out.language(id)));
            over.rewardIcons.push_back(reward.icon);
            over.rewardCounts.push_back(reward.count);
        }
        // This leaves `opened` at 2, so the first paid smash takes the third egg.
        for (; eggs.opened < kFreeEggs; ++eggs.opened)
            out.grant(id, eggs.rewards[eggs.opened]);
        // Noted now because paid eggs are smashed after the end, when the battle can no longer be
        // asked who was in it.
        for (int32_t other : battle.humans())
            if (other != id) eggs.others.push_back(other);
    }
    over.rewardCount = static_cast<int32_t>(over.rewardOwners.size());
    book_.toAll(battle, over, out);
    logInfo(kLog, "room ", battle.setup.roomId, won ? ": the heroes win" : ": the heroes lose");
    // The room gets one value for all winners, the best of their stars: 3 and 2 are reported as 3.
    // Only then is it told that the battle has ended.
    if (!winners.empty())
        out.won(battle.setup.roomId, winners,
                *std::max_element(over.stars.begin(), over.stars.end()));
    out.ended(battle.setup.roomId);
}

void BossTable::finishWorldBoss(Battle& battle, bool won, BossOutlet& out, int64_t nowMs) {
    WorldBoss& hall = worldBosses_[battle.setup.worldBossHall];
    const BossMapData* map = battle.setup.map;
    for (const Hero& h : battle.heroes) {
        // Those who left are passed over, for the awards as well as for the result message.
        if (h.lost) continue;
        const int32_t id = h.setup.playerId;
        out.award(id, map ? (won ? map->winExp : map->loseExp) : 0, won && map ? map->winGold : 0);
        hall.names[id] = h.setup.name;
        // The cool-down counts from the end of the fight: 60 seconds set at 5000 ms last until
        // 65000 ms. The product is formed in 64 bits.
        hall.coolUntil[id] = nowMs + int64_t(map ? map->coolDownSeconds : 0) * 1000;
        // The result shows this fight's damage and the player's place in the hall's ranking.
        const int32_t own = hall.damageBy[id];
        // One more than the number of players with strictly higher damage, so equals share a
        // place: with 500, 300 and 300, both of the latter are second.
        int32_t place = 1;
        for (const auto& [other, damage] : hall.damageBy)
            if (other != id && damage > own) ++place;
        WorldBossHallSendSettlementInfo result;
        result.value1 = h.damage;
        result.value2 = place;
        // In hundredths of a per cent of the hall's full hit points: 2500 of 100000 gives 250,
        // that is 2.5 per cent. A hall without hit points gives 0 and avoids the division.
        result.hurtPercent =
            hall.hpMax > 0 ? int32_t(int64_t(hall.damageBy[id]) * 10000 / hall.hpMax) : 0;
        result.lastKill = battle.lastKiller == id;
        result.won = won;
        book_.deliver(battle, id, result, out);
    }
    logInfo(kLog, "world boss ", battle.setup.worldBossHall, ": hit points ", hall.hp, " of ",
            hall.hpMax, won ? ", beaten" : "");
    out.ended(battle.setup.roomId);
}

// ---------------------------------------------------------------------------------------------
// After the battle and leaving

BattleRefusal BossTable::smashEgg(int32_t sender, BossOutlet& out) {
    std::lock_guard guard(lock_);
    // Works without the battle: the eggs are kept by player and stay until that player enters
    // another battle or leaves.
    auto found = eggs_.find(sender);
    if (found == eggs_.end() || found->second.opened >= found->second.rewards.size())
        return BattleRefusal::NoBattle;
    Eggs& eggs = found->second;
    // Payment comes before the opening. When it is refused, nothing is granted and the same egg
    // can be tried again.
    if (!out.charge(sender, eggs.price)) return BattleRefusal::NotYours;
    // The index moves on with the grant, so no egg is given twice. With two of six free, four can
    // be bought, and a further request is refused above.
    out.grant(sender, eggs.rewards[eggs.opened++]);
    BOSSMAPBATTLE_RewardOk opened;
    out.send(sender, opened);
    BOSSMAPBATTLE_OtherRewardOk seen;
    seen.playerId = sender;
    for (int32_t other : eggs.others)
        out.send(other, seen);
    return BattleRefusal::None;
}

void BossTable::dropPlayer(Battle& battle, int32_t playerId, BossOutlet& out, int64_t nowMs,
                           bool toHall) {
    Hero* h = heroIn(battle, playerId);
    // A second call for the same player does nothing, so a departure is announced and counted
    // once.
    if (!h || h->lost) return;
    h->lost = true;
    BOSSMAPBATTLE_PlayerLose lose;
    lose.roomId = battle.setup.roomId;
    lose.playerId = playerId;
    if (toHall && !battle.started) out.send(playerId, lose);
    book_.toAll(battle, lose, out);
    if (toHall) out.leftForHall(battle.setup.roomId, playerId);
    logInfo(kLog, "room ", battle.setup.roomId, ": ", playerId, " left the battle");
    const std::vector<int32_t> left = battle.humans();
    // With nobody left there is neither a verdict nor a result; the battle is closed and the room
    // is told that it may start again.
    if (left.empty()) {
        battle.over = true;
        out.ended(battle.setup.roomId);
        return;
    }
    // The monsters go on with another client.
    if (battle.controller == playerId) {
        // The first seat still present takes over. If the monsters had been handed out, it
        // receives a list of those standing now, not the one sent earlier.
        battle.controller = left.front();
        if (battle.controlled) handControl(battle, out);
    }
    // The player who left may have been the last one still loading, so the condition of
    // `finishLoading` is tested here too.
    if (!battle.started) {
        const bool everyone = std::all_of(battle.heroes.begin(), battle.heroes.end(),
                                          [](const Hero& g) { return g.lost || g.loaded; });
        if (everyone) start(battle, out, nowMs);
        return;
    }
    if (!battle.decided) battle.decided = verdict(battle);
    // A turn whose hero has left would otherwise run until it timed out. The turn also ends when
    // only the leaver's report was missing: if 11 and 12 have reported and 13 goes, the barrier is
    // complete for those who remain.
    const bool ownTurn = battle.turn == Turn{kHero, playerId};
    if (ownTurn || battle.barrier.complete(left)) nextTurn(battle, out, nowMs);
}

BattleRefusal BossTable::quit(int32_t sender, const BOSSMAPBATTLE_QuitBattle& request,
                              BossOutlet& out, int64_t nowMs) {
    return act(request.roomId, sender, kHero, sender, [&](Battle& battle) {
        dropPlayer(battle, sender, out, nowMs, true);
        book_.sweep();
        return BattleRefusal::None;
    });
}

void BossTable::leave(int32_t playerId, BossOutlet& out, int64_t nowMs) {
    std::lock_guard guard(lock_);
    book_.held.forget(playerId);
    eggs_.erase(playerId);
    // No room is named, so each running battle is tried; `dropPlayer` returns at once where the
    // player has no part.
    for (auto& [roomId, battle] : book_.all)
        if (!battle.over) dropPlayer(battle, playerId, out, nowMs, false);
    book_.sweep();
}

// ---------------------------------------------------------------------------------------------
// The world boss

BossTable::WorldBoss BossTable::worldBoss(int32_t hallId, int32_t hpMax) const {
    std::lock_guard guard(lock_);
    // Asking about a hall creates it, so its boss can be shown at full health before the first
    // fight. Once the hit points are set, the argument is ignored. The caller gets a copy and
    // cannot change the hall through it.
    WorldBoss& hall = worldBosses_[hallId];
    if (hall.hpMax == 0) hall.hpMax = hall.hp = startingHp(hpMax, rules_);
    return hall;
}

int32_t BossTable::worldBossCoolDown(int32_t hallId, int32_t playerId, int64_t nowMs) const {
    std::lock_guard guard(lock_);
    auto hall = worldBosses_.find(hallId);
    // Looked up without creating an entry: an unknown hall, like an unknown player, simply has no
    // waiting time.
    if (hall == worldBosses_.end()) return 0;
    auto until = hall->second.coolUntil.find(playerId);
    if (until == hall->second.coolUntil.end() || until->second <= nowMs) return 0;
    // Rounded up, so that a wait still running never shows as 0: 1 ms gives 1 second, 1000 ms give
    // 1 and 1001 ms give 2.
    return int32_t((until->second - nowMs + 999) / 1000);
}

void BossTable::clearWorldBossCoolDown(int32_t hallId, int32_t playerId) {
    std::lock_guard guard(lock_);
    auto hall = worldBosses_.find(hallId);
    // Only the waiting time is removed; the player's damage and place in the hall stay.
    if (hall != worldBosses_.end()) hall->second.coolUntil.erase(playerId);
}

} // namespace pq::server
