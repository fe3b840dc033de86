/*
 * Keeps the battles of the rooms and decides turns, hit points, anger, deaths and results, while
 * moves and shots are checked and passed on to the other clients. A request handler either goes
 * through act() or takes the lock and calls battleFor() itself; the helpers that take a Battle
 * reference expect the lock to be held already. A battle runs from open() through the loading
 * reports to start(), then from nextTurn() to nextTurn(), driven by the clients' reports, by
 * tick() or by a player leaving, until finish() or an empty battle sets its over flag. Handlers
 * that may end a battle call book_.sweep() last, when they no longer use the battle.
 */
#include "server/BattleTable.h"

#include "base/Log.h"
#include "protocol/Columns.h"

#include <algorithm>
#include <cmath>

namespace pq::server {
namespace {

/// Every battle shows eight reward cards: one a fighter, the rest stay face down.
constexpr int32_t kRewardCards = 8;
// In this battle type the dead are revived at each change of turn, so a camp wins by its kills or
// by being the last one present, not by deaths.
constexpr int32_t kResurrection = 2;
// Here a fighter of the same camp counts as a rival too, when damage, hits and kills are credited.
constexpr int32_t kEveryoneForHimself = 3;
/// A ranked match: its result moves the players' season points and deals no reward cards.
constexpr int32_t kRanked = 4;
/// The team challenge: its points for a won and a lost battle.
constexpr int32_t kChallenge = 6;
constexpr int32_t kChallengeWin = 10, kChallengeLoss = 2;
/// Battlefield coordinates beyond this are no place on a map.
constexpr int32_t kFieldLimit = 100000;
} // namespace

// Expects at least one fighter, since start() draws the opener by a remainder of their number. The
// fighters keep their place in the list for the whole battle: leaving and dying only set flags, so
// the indices in the turn order stay valid.
void BattleTable::open(const BattleSetup& setup, int64_t nowMs) {
    std::lock_guard guard(lock_);
    Battle& battle = book_.open(setup.roomId, rules_.seed, rules_.loadingSeconds, nowMs);
    battle.setup = setup;
    for (const BattleFighterSetup& f : setup.fighters) {
        battle.fighters.push_back(freshFighter<Fighter>(f));
        // The first human in the setup becomes the client that plays the bots. 0 stands for no
        // host, and a battle of bots alone keeps it.
        if (!f.bot && battle.aiHost == 0) battle.aiHost = f.playerId;
        // Messages still held for this player belong to an earlier battle and must not reach the
        // screen of this one.
        book_.held.forget(f.playerId);
    }
    logInfo("battle", "room ", setup.roomId, ": battle of ", setup.fighters.size(), " fighters on ",
            setup.mapName);
}

bool BattleTable::has(int32_t roomId) const {
    std::lock_guard guard(lock_);
    return book_.find(roomId) != nullptr;
}

// Returns 0 when the player fights nowhere. A dead fighter is still in the battle, but one that
// has left it is not, so such a player is free to join another.
int32_t BattleTable::battleOf(int32_t playerId) const {
    std::lock_guard guard(lock_);
    for (const auto& [roomId, battle] : book_.all)
        if (!battle.over)
            for (const Fighter& f : battle.fighters)
                if (f.setup.playerId == playerId && !f.setup.bot && !f.lost) return roomId;
    return 0;
}

// Hands out a copy taken under the lock, so the caller keeps no pointer into a battle that may
// change. Bots and fighters that have left are found as well.
std::optional<BattleTable::FighterState> BattleTable::fighter(int32_t roomId,
                                                              int32_t playerId) const {
    std::lock_guard guard(lock_);
    auto it = book_.all.find(roomId);
    if (it == book_.all.end()) return std::nullopt;
    for (const Fighter& f : it->second.fighters)
        if (f.setup.playerId == playerId) return FighterState{f.hp, f.anger, f.dead, f.lost};
    return std::nullopt;
}

// Gives -1 when there is no battle, while it is still loading, and when start() found nobody able
// to take a turn.
int32_t BattleTable::actor(int32_t roomId) const {
    std::lock_guard guard(lock_);
    const Battle* battle = book_.find(roomId);
    return battle && battle->started ? battle->actor : -1;
}

// The pointer goes into the battle's own list. It stays valid while the lock is held, because only
// open() adds fighters.
BattleTable::Fighter* BattleTable::fighterIn(Battle& battle, int32_t playerId) {
    for (Fighter& f : battle.fighters)
        if (f.setup.playerId == playerId) return &f;
    return nullptr;
}

// Needs the lock. Sets refusal on every path, so callers may return it as it is when the result is
// null. Bots and those who have left cannot be senders, but a dead player still can, as it must go
// on reporting turns.
BattleTable::Battle* BattleTable::battleFor(int32_t roomId, int32_t sender,
                                            BattleRefusal& refusal) {
    Battle* battle = book_.find(roomId);
    if (!battle) {
        refusal = BattleRefusal::NoBattle;
        return nullptr;
    }
    const Fighter* self = fighterIn(*battle, sender);
    if (!self || self->setup.bot || self->lost) {
        refusal = BattleRefusal::NotFighter;
        return nullptr;
    }
    refusal = BattleRefusal::None;
    return battle;
}

// A player speaks for its own fighter, and the host also for the bots. With host 5 and bot 9,
// sender 5 may act for 9, while sender 6 may not.
bool BattleTable::controls(const Battle& battle, int32_t sender, int32_t playerId) {
    if (sender == playerId) return true;
    for (const Fighter& f : battle.fighters)
        if (f.setup.playerId == playerId) return f.setup.bot && battle.aiHost == sender;
    return false;
}

// The dead are included: they still watch, have to report the end of a turn and get the result.
std::vector<int32_t> BattleTable::Battle::humans() const {
    std::vector<int32_t> ids;
    for (const Fighter& f : fighters)
        if (!f.setup.bot && !f.lost) ids.push_back(f.setup.playerId);
    return ids;
}

// Runs body under the lock once the sender is known to be in the battle and to control playerId,
// so bodies use only helpers that do not lock. An unknown playerId is Malformed, while another's
// fighter or a wrong turn is NotYours. InTurn compares the fighter and not the sender with the
// actor, which lets the host act in a bot's turn.
template <typename Body>
BattleRefusal BattleTable::act(int32_t roomId, int32_t sender, int32_t playerId, Acting when,
                               Body body) {
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(roomId, sender, refusal);
    if (!battle) return refusal;
    Fighter* fighter = fighterIn(*battle, playerId);
    if (!fighter) return BattleRefusal::Malformed;
    if (!controls(*battle, sender, playerId) ||
        (when == Acting::InTurn && playerId != battle->actor))
        return BattleRefusal::NotYours;
    return body(*battle, *fighter);
}

namespace {

/// A relay of a fighter's action to the other clients: the room, the sender and the fighter.
template <typename Relay, typename Request>
Relay relayOf(const Request& request, int32_t sender) {
    Relay relay;
    relay.roomId = request.roomId;
    // Some relays have no senderId. The check at compile time lets one function build both sorts.
    if constexpr (requires { relay.senderId; }) relay.senderId = sender;
    relay.playerId = request.playerId;
    return relay;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Loading

void BattleTable::handBots(Battle& battle, BattleOutlet& out) {
    // Tells the host which bots it plays, as two lists that share their index. It runs when the
    // host starts loading and again when the role passes to another player.
    BATTLE_AIControlCommon control;
    control.roomId = battle.setup.roomId;
    for (const Fighter& f : battle.fighters)
        if (f.setup.bot && !f.lost) {
            control.playerIds.push_back(f.setup.playerId);
            // Stronger bots play another of the three built-in item combinations.
            control.aiLevels.push_back(std::clamp(f.setup.level / 10, 0, 2));
        }
    control.count = static_cast<int32_t>(control.playerIds.size());
    if (control.count > 0 && battle.aiHost != 0) book_.deliver(battle, battle.aiHost, control, out);
}

BattleRefusal BattleTable::startLoading(int32_t sender, const BATTLE_StartLoading& request,
                                        BattleOutlet& out) {
    return act(request.roomId, sender, sender, Acting::Anytime, [&](Battle& battle, Fighter&) {
        fighterIn(battle, sender)->loading = true;
        // Only the host needs the list of bots. A later host gets it from dropPlayer().
        if (sender == battle.aiHost) handBots(battle, out);
        return BattleRefusal::None;
    });
}

BattleRefusal BattleTable::loadingPercent(int32_t sender, const BATTLE_LoadingPercent& request,
                                          BattleOutlet& out) {
    // The fighter may be a bot here, whose progress its host reports.
    return act(request.roomId, sender, request.fighterId, Acting::Anytime,
               [&](Battle& battle, Fighter&) {
                   BATTLE_OtherLoadingPercent relay;
                   relay.roomId = request.roomId;
                   relay.senderId = sender;
                   relay.fighterId = request.fighterId;
                   relay.percent = std::clamp(request.percent, 0, 100);
                   book_.toAll(battle, relay, out, sender);
                   return BattleRefusal::None;
               });
}

// Needs at least one usable point, or the remainders below divide by zero; positionsInMap() checks
// this before it calls. A point is usable only if it has both an x and a y.
void BattleTable::placeFighters(Battle& battle, const BATTLE_PositionsInMap& points) {
    const size_t n =
        pq::rowsPresent(points.pointCount, std::min(points.pointXs.size(), points.pointYs.size()));
    std::vector<size_t> shuffled(n);
    for (size_t i = 0; i < n; ++i)
        shuffled[i] = i;
    // Shuffles from the back: each place swaps with a random one at or before it, so no point is
    // lost or doubled.
    for (size_t i = n; i > 1; --i)
        std::swap(shuffled[i - 1], shuffled[static_cast<size_t>(battle.numbers.lrand48()) % i]);
    for (size_t i = 0; i < battle.fighters.size(); ++i) {
        // More fighters than points share them: with four points, the fifth fighter (index 4)
        // stands on the same point as the first.
        const size_t point = shuffled[i % n];
        battle.fighters[i].x = std::clamp(points.pointXs[point], -kFieldLimit, kFieldLimit);
        battle.fighters[i].y = std::clamp(points.pointYs[point], -kFieldLimit, kFieldLimit);
    }
    // Keeps later requests from shuffling again, which would give the clients different places for
    // the same fighters.
    battle.placed = true;
}

BattleRefusal BattleTable::positionsInMap(int32_t sender, const BATTLE_PositionsInMap& request,
                                          BattleOutlet& out) {
    return act(request.roomId, sender, sender, Acting::Anytime, [&](Battle& battle, Fighter&) {
        if (pq::rowsPresent(request.pointCount,
                            std::min(request.pointXs.size(), request.pointYs.size())) == 0)
            return BattleRefusal::Malformed;
        // Every client names the same map's points; the first list places everyone for all.
        if (!battle.placed) placeFighters(battle, request);
        // The answer is built from the stored places and goes to the asking client alone. A
        // repeated request gets the same answer.
        BATTLE_PostionsForPlayers places;
        places.roomId = battle.setup.roomId;
        for (const Fighter& f : battle.fighters) {
            places.playerIds.push_back(f.setup.playerId);
            places.xs.push_back(f.x);
            places.ys.push_back(f.y);
        }
        places.count = static_cast<int32_t>(places.playerIds.size());
        out.send(sender, places);
        return BattleRefusal::None;
    });
}

BattleRefusal BattleTable::finishLoading(int32_t sender, const BATTLE_FinishLoading& request,
                                         BattleOutlet& out, int64_t nowMs) {
    return act(request.roomId, sender, sender, Acting::Anytime, [&](Battle& battle, Fighter&) {
        fighterIn(battle, sender)->loaded = true;
        // Bots and those who have left never report, so the start does not wait for them.
        const bool everyone =
            std::all_of(battle.fighters.begin(), battle.fighters.end(),
                        [](const Fighter& f) { return f.setup.bot || f.lost || f.loaded; });
        // The started check makes a repeated report harmless: a second start would append to the
        // turn order and draw a new opener.
        if (everyone && !battle.started) start(battle, out, nowMs);
        return BattleRefusal::None;
    });
}

// ---------------------------------------------------------------------------------------------
// Turns

template <typename TurnMessage>
void BattleTable::drawTurn(Battle& battle, TurnMessage& turn) {
    // Serves both the opening message and the later turn messages, so the clients get their random
    // numbers from the server's draw in either case.
    turn.roomId = battle.setup.roomId;
    TurnNumbers::draw(battle.numbers).fill(turn);
}

void BattleTable::start(Battle& battle, BattleOutlet& out, int64_t nowMs) {
    battle.started = true;
    // The camps take turns: the first fighter of each camp, then the second of each...
    std::vector<int32_t> camps;
    // Collects the camps in the order in which their first fighter appears. That order then holds
    // within each rank.
    for (const Fighter& f : battle.fighters)
        if (std::find(camps.begin(), camps.end(), f.setup.camp) == camps.end())
            camps.push_back(f.setup.camp);
    // Every pass adds the fighter at this rank from each camp that has one, until all are placed.
    // Fighters of camps 1, 1, 2, 1 at indices 0 to 3 give the order 0, 2, 1, 3: a smaller camp
    // simply drops out of the later ranks.
    for (size_t rank = 0; battle.order.size() < battle.fighters.size(); ++rank)
        for (int32_t camp : camps) {
            size_t seen = 0;
            for (size_t i = 0; i < battle.fighters.size(); ++i)
                if (battle.fighters[i].setup.camp == camp && seen++ == rank)
                    battle.order.push_back(static_cast<int>(i));
        }
    // The draw decides who opens the battle.
    const int opener = static_cast<int>(battle.numbers.lrand48() % int32_t(battle.order.size()));
    // nextActor() begins behind the index it gets, hence opener - 1. If the drawn fighter left
    // during loading, the next one able to act opens instead.
    battle.actorIndex = nextActor(battle, opener - 1);
    battle.actor =
        battle.actorIndex < 0
            ? -1
            : battle.fighters[static_cast<size_t>(battle.order[battle.actorIndex])].setup.playerId;
    BATTLE_GotoBattle go;
    drawTurn(battle, go);
    go.currentPlayerId = battle.actor;
    // Counting from 1 matters for the chests, where a fighter's chestTurn is compared with this
    // number.
    battle.turnNumber = 1;
    // Widened before the multiplication, so the milliseconds are computed in 64 bits.
    battle.barrier.open(nowMs, int64_t(rules_.turnSeconds) * 1000);
    // The loading screens take this one; from here on each waits for its battle screen.
    for (int32_t id : battle.humans())
        out.send(id, go);
    logInfo("battle", "room ", battle.setup.roomId, ": battle starts, ", battle.actor, " first");
    // A side that left while the others loaded has lost already.
    checkOver(battle, out);
}

// Looks through the order once, starting behind index and ending at index itself, so a lone
// survivor gets the next turn too. Returns -1 if nobody can act.
int BattleTable::nextActor(const Battle& battle, int index) const {
    const int n = static_cast<int>(battle.order.size());
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the value from going negative for an index of -1: with n = 4, step 1
        // gives (-1 + 1 + 4) % 4 = 0.
        const int at = (index + step + n) % n;
        const Fighter& f = battle.fighters[static_cast<size_t>(battle.order[at])];
        if (!f.lost && !f.dead) return at;
    }
    return -1;
}

void BattleTable::nextTurn(Battle& battle, BattleOutlet& out, int64_t nowMs) {
    // Must come before the search for the next actor, so that a fighter revived now can already be
    // chosen.
    if (battle.setup.battleType == kResurrection) revive(battle, out);
    const int next = nextActor(battle, battle.actorIndex);
    if (next < 0) {
        checkOver(battle, out);
        return;
    }
    // The order has wrapped around when the index does not grow. With four places, going from 3 to
    // 0 starts a round, and so does a lone fighter that follows itself.
    const bool newRound = next <= battle.actorIndex;
    if (newRound && ++battle.round > rules_.maxRounds) {
        // Out of rounds: the side that kept the larger share of its hit points wins.
        std::map<int32_t, std::pair<int64_t, int64_t>> share;
        for (const Fighter& f : battle.fighters)
            if (!f.lost) {
                // Only those still present count, and the dead among them add 0 to the first sum
                // but their full maximum to the second.
                share[f.setup.camp].first += f.hp;
                share[f.setup.camp].second += f.setup.maxHp;
            }
        int32_t best = 0;
        // Starting below 0 means that even a share of 0 is taken. Camp 1 with 300 of 1000 has 0.3
        // and camp 2 with 250 of 500 has 0.5, so camp 2 wins; on a tie the lower camp number
        // stays.
        double bestShare = -1;
        for (const auto& [camp, hp] : share) {
            const double part = hp.second > 0 ? double(hp.first) / double(hp.second) : 0;
            if (part > bestShare) bestShare = part, best = camp;
        }
        finish(battle, best, out);
        return;
    }
    battle.actorIndex = next;
    battle.actor = battle.fighters[static_cast<size_t>(battle.order[next])].setup.playerId;
    BATTLE_CanStartCurRound turn;
    drawTurn(battle, turn);
    turn.currentPlayerId = battle.actor;
    // A flag for the start of a round, not the number of the round.
    turn.round = newRound ? 1 : 0;
    ++battle.turnNumber;
    battle.barrier.open(nowMs, int64_t(rules_.turnSeconds) * 1000);
    book_.toAll(battle, turn, out);
    // The clients' battle screens listen from the first turn on, so the anger the fighters
    // start with comes with the first change of turn.
    if (!battle.startAngerGiven) {
        // Set before the loop, so the start anger is added once in a battle. The turn message has
        // gone out already, and the gauges follow it.
        battle.startAngerGiven = true;
        for (Fighter& f : battle.fighters)
            if (!f.lost && !f.dead && f.setup.startAnger > 0)
                changeAnger(battle, f, f.anger + f.setup.startAnger, out);
    }
}

BattleRefusal BattleTable::endTurn(int32_t sender, const BATTLE_EndCurRound& request,
                                   BattleOutlet& out, int64_t nowMs) {
    // The sender reports for itself, whoever's turn it is: the turn changes when all the humans
    // still in the battle have reported. The value -1 is accepted as the current turn.
    return act(request.roomId, sender, sender, Acting::Anytime, [&](Battle& battle, Fighter&) {
        // A report of an earlier turn (a late one, after a time-out) changes nothing.
        if (!battle.started ||
            (request.currentPlayerId != battle.actor && request.currentPlayerId != -1))
            return BattleRefusal::None;
        battle.barrier.report(sender, nowMs);
        if (battle.barrier.complete(battle.humans())) nextTurn(battle, out, nowMs);
        book_.sweep();
        return BattleRefusal::None;
    });
}

// Handles the deadlines nobody reports: loading that takes too long and turns that some client
// never ends.
void BattleTable::tick(BattleOutlet& out, int64_t nowMs) {
    std::lock_guard guard(lock_);
    for (auto& [roomId, battle] : book_.all) {
        if (battle.over) continue;
        if (!battle.started && nowMs >= battle.loadingDeadline) {
            std::vector<int32_t> slow;
            for (const Fighter& f : battle.fighters)
                if (!f.setup.bot && !f.lost && !f.loaded) slow.push_back(f.setup.playerId);
            logWarn("battle", "room ", roomId, ": ", slow.size(), " players did not load in time");
            // The ids were collected first because dropping the last slow player can already start
            // the battle, or even end it.
            for (int32_t id : slow)
                dropPlayer(battle, id, out, nowMs, true);
            // Checked again after the drops, as dropPlayer() starts the battle itself once nobody
            // is left to wait for.
            if (!battle.over && !battle.started) start(battle, out, nowMs);
        } else if (battle.started && battle.barrier.expired(nowMs)) {
            logInfo("battle", "room ", roomId, ": the turn of ", battle.actor, " timed out");
            nextTurn(battle, out, nowMs);
        }
    }
    // Stays outside the loop, so that whatever it does to the book cannot disturb the iteration.
    book_.sweep();
}

// ---------------------------------------------------------------------------------------------
// Actions: each comes from the client that plays the fighter and goes to the others.

BattleRefusal BattleTable::move(int32_t sender, const BATTLE_PlayerMove& request,
                                BattleOutlet& out) {
    // Not bound to the turn. The position is only passed on; the fighter's stored x and y remain
    // its start point, which revive() uses.
    return act(
        request.roomId, sender, request.playerId, Acting::Anytime, [&](Battle& battle, Fighter&) {
            if (request.directions.empty() || !finiteBits(request.x) || !finiteBits(request.y))
                return BattleRefusal::Malformed;
            auto relay = relayOf<BATTLE_OtherPlayerMove>(request, sender);
            relay.stepCount = std::max(0, request.stepCount);
            relay.directions = request.directions;
            relay.x = request.x;
            relay.y = request.y;
            book_.toAll(battle, relay, out, sender);
            return BattleRefusal::None;
        });
}

BattleRefusal BattleTable::useItems(int32_t sender, const BATTLE_SkillEquip& request,
                                    BattleOutlet& out) {
    return act(request.roomId, sender, request.playerId, Acting::Anytime,
               [&](Battle& battle, Fighter& user) {
                   const size_t n = pq::rowsPresent(request.count, request.skillIds.size());
                   std::vector<const BattleItemData*> items;
                   for (size_t i = 0; i < n; ++i)
                       if (const BattleItemData* item = itemOf(rules_, request.skillIds[i]))
                           items.push_back(item);
                   // One unknown id refuses the whole request, before anything is relayed or
                   // healed.
                   if (n == 0 || items.size() != n) return BattleRefusal::Malformed;
                   auto relay = relayOf<BATTLE_OtherSkillEquip>(request, sender);
                   relay.count = static_cast<int32_t>(n);
                   // Cut to the checked rows, so the list and the count in the relay agree.
                   relay.skillIds = firstOf(request.skillIds, n);
                   book_.toAll(battle, relay, out, sender);
                   // The clients only show a heal: its hit points are the server's to add.
                   for (const BattleItemData* item : items) {
                       // Items without a healing effect were relayed above and need nothing more
                       // from the server.
                       if (item->kind == 0 || item->value <= 0) continue;
                       if (item->subtype == kHealsSelf) heal(battle, {&user}, item->value, out);
                       if (item->subtype == kHealsTeam) {
                           // The list is taken by camp alone and includes the user. Dead or absent
                           // members are not sorted out here.
                           std::vector<Fighter*> team;
                           for (Fighter& f : battle.fighters)
                               if (f.setup.camp == user.setup.camp) team.push_back(&f);
                           heal(battle, team, item->value, out);
                       }
                   }
                   return BattleRefusal::None;
               });
}

BattleRefusal BattleTable::bigSkill(int32_t sender, const BATTLE_BigSkill& request,
                                    BattleOutlet& out) {
    return act(request.roomId, sender, request.playerId, Acting::InTurn,
               [&](Battle& battle, Fighter& f) {
                   // The gauge the client fills is the one the server sends: only a full one
                   // fires.
                   if (f.anger < f.setup.maxAnger) return BattleRefusal::Malformed;
                   // Relayed first, so the others hear of the skill before they see the gauge fall
                   // to 0.
                   book_.toAll(battle, relayOf<BATTLE_OtherBigSkill>(request, sender), out, sender);
                   changeAnger(battle, f, 0, out);
                   return BattleRefusal::None;
               });
}

namespace {

/// Relays a shot or a fly: the same launch and placement, the sender's id inserted.
template <typename Relay, typename Request>
bool launchRelay(const Request& request, int32_t sender, Relay& relay) {
    // The rows are limited by the count and by the shortest of the three lists, so each relayed
    // fighter has both coordinates.
    const size_t n = rowsOf(request.count, {request.playerIds.size(), request.curPositionX.size(),
                                            request.curPositionY.size()});
    // Checked before the relay is filled. On false the callers send nothing and leave the battle
    // as it was.
    if (!finiteBits(request.velocityX) || !finiteBits(request.velocityY) ||
        !finiteBits(request.pointX) || !finiteBits(request.pointY) ||
        !allFiniteBits(request.curPositionX, n) || !allFiniteBits(request.curPositionY, n))
        return false;
    relay = relayOf<Relay>(request, sender);
    relay.velocityX = request.velocityX;
    relay.velocityY = request.velocityY;
    relay.facing = request.facing;
    relay.pointX = request.pointX;
    relay.pointY = request.pointY;
    relay.count = static_cast<int32_t>(n);
    relay.playerIds = firstOf(request.playerIds, n);
    relay.curPositionX = firstOf(request.curPositionX, n);
    relay.curPositionY = firstOf(request.curPositionY, n);
    return true;
}

} // namespace

BattleRefusal BattleTable::shoot(int32_t sender, const BATTLE_Shoot& request, BattleOutlet& out) {
    return act(request.roomId, sender, request.playerId, Acting::InTurn,
               [&](Battle& battle, Fighter& f) {
                   BATTLE_OtherShoot relay;
                   if (!launchRelay(request, sender, relay)) return BattleRefusal::Malformed;
                   // Comes after the checks, so a refused shot does not lower the hit rate.
                   ++f.shots;
                   // Opens a new shot for hurt(), which counts at most one hit until this is
                   // reset: a shot with three blasts that all strike rivals is one hit, not three.
                   f.latestShotHit = false;
                   book_.toAll(battle, relay, out, sender);
                   return BattleRefusal::None;
               });
}

BattleRefusal BattleTable::fly(int32_t sender, const BATTLE_Fly& request, BattleOutlet& out) {
    return act(request.roomId, sender, request.playerId, Acting::InTurn,
               [&](Battle& battle, Fighter&) {
                   BATTLE_OtherFly relay;
                   if (!launchRelay(request, sender, relay)) return BattleRefusal::Malformed;
                   // The same value has another field name in the relay, and launchRelay() does
                   // not carry it.
                   relay.value7 = request.value6;
                   book_.toAll(battle, relay, out, sender);
                   return BattleRefusal::None;
               });
}

template <typename Relay, typename Request, typename Fill>
BattleRefusal BattleTable::relayAction(int32_t sender, const Request& request, Acting when,
                                       BattleOutlet& out, Fill fill) {
    // For actions that change nothing on the server. The fill function copies what goes beyond the
    // ids, such as a face; a pass has nothing to add.
    return act(request.roomId, sender, request.playerId, when, [&](Battle& battle, Fighter&) {
        auto relay = relayOf<Relay>(request, sender);
        fill(relay);
        book_.toAll(battle, relay, out, sender);
        return BattleRefusal::None;
    });
}

BattleRefusal BattleTable::pass(int32_t sender, const BATTLE_Pass& request, BattleOutlet& out) {
    return relayAction<BATTLE_OtherPass>(sender, request, Acting::InTurn, out, [](auto&) {});
}

BattleRefusal BattleTable::face(int32_t sender, const BATTLE_UsingFace& request,
                                BattleOutlet& out) {
    return relayAction<BATTLE_OtherUsingFace>(sender, request, Acting::Anytime, out,
                                              [&](auto& relay) { relay.faceId = request.faceId; });
}

BattleRefusal BattleTable::useFly(int32_t sender, const BATTLE_UseFly& request, BattleOutlet& out) {
    return relayAction<BATTLE_OtherUseFly>(sender, request, Acting::Anytime, out, [](auto&) {});
}

BattleRefusal BattleTable::frozen(int32_t sender, const BATTLE_BeFrozen& request) {
    // Only checks that the sender belongs to the battle. No state changes and nothing is relayed.
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    // Every client plays the freeze and tells it; the clients count the frozen turns.
    return battleFor(request.roomId, sender, refusal) ? BattleRefusal::None : refusal;
}

// ---------------------------------------------------------------------------------------------
// Treasure chests

BattleRefusal BattleTable::treasureTable(int32_t sender,
                                         const BOSSMAPBATTLE_GetTreasureInfo& request,
                                         BattleOutlet& out) {
    // The request also marks the sender's battle screen as ready. The chest table goes out before
    // the held messages, and if any were released the answer is None even when the battle is no
    // longer found.
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(request.roomId, sender, refusal);
    if (battle) {
        battle->listening.insert(sender);
        // A battle without chests is never answered: the screen then keeps its map bare.
        if (auto table = chestTable(rules_, battle->setup.chestPoints, out.language(sender)))
            out.send(sender, *table);
    }
    // What came while the screen loaded follows in the order it was decided, also the end of
    // a battle that is over by now.
    return book_.held.release(sender, out) ? BattleRefusal::None : refusal;
}

BattleRefusal BattleTable::treasureContact(int32_t sender,
                                           const BOSSMAPBATTLE_TreasureContact& request,
                                           BattleOutlet& out) {
    return act(request.roomId, sender, request.charaId, Acting::Anytime,
               [&](Battle& battle, Fighter& f) {
                   const size_t n = pq::rowsPresent(request.count, request.treasureIds.size());
                   // Only the first id is used below, so one row is enough.
                   if (n == 0 || !battle.started) return BattleRefusal::Malformed;
                   // The clients open one chest a turn; a report beyond it is not believed.
                   if (f.dead || f.lost || f.chestTurn == battle.turnNumber) {
                       logWarn("battle", "room ", battle.setup.roomId, ": ", f.setup.playerId,
                               " cannot open another chest now");
                       return BattleRefusal::None;
                   }
                   const TreasureData* chest = chestOf(rules_, request.treasureIds[0]);
                   if (!chest) {
                       // The opening itself the clients have shown already; only the server's
                       // part is missing.
                       logWarn("battle", "room ", battle.setup.roomId, ": ", f.setup.playerId,
                               " opened chest ", request.treasureIds[0], ", which is no kind");
                       return BattleRefusal::None;
                   }
                   // Set only once the kind is known, so an unknown id does not use up the turn's
                   // chest. A second report in the same turn then stops at the check above.
                   f.chestTurn = battle.turnNumber;
                   // The effect is read from the server's rules; the client only names the chest.
                   if (chest->effect == kChestHeals) heal(battle, {&f}, chest->value, out);
                   if (chest->effect == kChestAngers)
                       changeAnger(battle, f,
                                   f.anger + int32_t(int64_t(f.setup.maxAnger) *
                                                     std::clamp(chest->value, 0, 100) / 100),
                                   out);
                   return BattleRefusal::None;
               });
}

// ---------------------------------------------------------------------------------------------
// Hit points, anger, deaths and revivals

void BattleTable::changeAnger(Battle& battle, Fighter& fighter, int32_t anger, BattleOutlet& out) {
    // Takes the new value, not the difference, so callers may add freely: 95 + 20 with a maximum
    // of 100 ends at 100.
    anger = std::clamp(anger, 0, fighter.setup.maxAnger);
    // A gauge that is already full or empty causes no message.
    if (anger == fighter.anger) return;
    fighter.anger = anger;
    BATTLE_ChangeAngryValue change;
    change.roomId = battle.setup.roomId;
    change.playerId = fighter.setup.playerId;
    change.angryValue = anger;
    book_.toAll(battle, change, out);
}

void BattleTable::heal(Battle& battle, std::vector<Fighter*> fighters, int32_t amount,
                       BattleOutlet& out) {
    BATTLE_UpdateHP update;
    update.roomId = battle.setup.roomId;
    // Sends only if healInto() reports a change to show.
    if (healInto(update, fighters, amount)) book_.toAll(battle, update, out);
}

BattleRefusal BattleTable::hurt(int32_t sender, const BATTLE_Hurt& request, BattleOutlet& out,
                                int64_t) {
    // Locks for itself instead of using act(), because the turn rule has an exception here for
    // burns. The steps keep an order the clients depend on: hit points first, then the attacker's
    // anger, then deaths, and the result last.
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(request.roomId, sender, refusal);
    if (!battle) return refusal;
    const size_t n = pq::rowsPresent(request.count,
                                     std::min(request.playerIds.size(), request.hurtvalue.size()));
    Fighter* attacker = fighterIn(*battle, request.playerId);
    if (!attacker || !battle->started) return BattleRefusal::Malformed;
    // One reporter a blast: the client that plays the shooter, in the shooter's turn; a burn
    // that ticks on its own fighter is reported by that fighter's client.
    const bool ownBurn = n == 1 && request.playerIds[0] == request.playerId;
    if (!controls(*battle, sender, request.playerId) ||
        (request.playerId != battle->actor && !ownBurn))
        return BattleRefusal::NotYours;

    BATTLE_UpdateHP update;
    update.roomId = battle->setup.roomId;
    std::vector<int32_t> dead;
    bool hitRival = false;
    for (size_t i = 0; i < n; ++i) {
        Fighter* target = fighterIn(*battle, request.playerIds[i]);
        if (!target || target->dead || target->lost) continue;
        // Limits the report to what the target has left: 50 against 30 hit points counts as 30,
        // and a negative value as 0. The attacker's damage total therefore holds only hit points
        // really taken.
        const int32_t damage = std::clamp(request.hurtvalue[i], 0, target->hp);
        target->hp -= damage;
        // Hurting one's own camp costs hit points but earns neither damage, a hit nor anger for
        // hitting.
        if (target->setup.camp != attacker->setup.camp ||
            battle->setup.battleType == kEveryoneForHimself) {
            if (target != attacker) {
                attacker->damage += damage;
                hitRival = true;
            }
        }
        update.playerIds.push_back(target->setup.playerId);
        update.hps.push_back(target->hp);
        // The dead flag is set later, in kill(). A target listed twice can therefore get into this
        // list twice, and kill() counts it once.
        if (target->hp == 0) dead.push_back(target->setup.playerId);
        // Whole percents, rounded down: 45 of 300 gives 15, while 2 of 300 gives 0 and no anger.
        // Needs a maxHp above 0.
        const int32_t percent = int32_t(int64_t(damage) * 100 / target->setup.maxHp);
        if (target->hp > 0)
            changeAnger(*battle, *target, target->anger + percent * rules_.angerPerHurtPercent,
                        out);
    }
    update.count = static_cast<int32_t>(update.playerIds.size());
    if (update.count > 0) {
        book_.toAll(*battle, update, out);
        logInfo("battle", "room ", battle->setup.roomId, ": ", request.playerId, " hurts ",
                update.count, " fighters");
    }
    if (hitRival) {
        // A later blast of the same shot finds the flag set and does not count again.
        if (!attacker->latestShotHit) ++attacker->hits;
        attacker->latestShotHit = true;
        // An attacker caught in its own blast may have 0 hit points here while its dead flag is
        // not set yet, so both are checked.
        if (!attacker->dead && attacker->hp > 0)
            changeAnger(*battle, *attacker, attacker->anger + rules_.angerPerHit, out);
    }
    if (!dead.empty()) kill(*battle, dead, request.playerId, out);
    // Called even if nobody died.
    checkOver(*battle, out);
    book_.sweep();
    return BattleRefusal::None;
}

void BattleTable::kill(Battle& battle, std::vector<int32_t> dead, int32_t killer,
                       BattleOutlet& out) {
    // May be null or one of the dead. Then the deaths still count, but nobody gets credit for
    // falling by their own hand.
    Fighter* by = fighterIn(battle, killer);
    BATTLE_SomeOneDead death;
    death.roomId = battle.setup.roomId;
    death.killerId = killer;
    for (int32_t id : dead) {
        Fighter* f = fighterIn(battle, id);
        // Skips ids already handled, so a repeated one adds no second kill.
        if (!f || f->dead) continue;
        f->dead = true;
        f->hp = 0;
        // Clears any request from before this death, so revive() uses only a place asked for
        // afterwards.
        f->rebornAsked = false;
        death.playerIds.push_back(id);
        if (by && by != f &&
            (by->setup.camp != f->setup.camp || battle.setup.battleType == kEveryoneForHimself)) {
            ++by->kills;
            // Counted by camp for decided(), which ends a resurrection battle on it. Reviving the
            // victim does not take the kill back.
            ++battle.campKills[by->setup.camp];
        }
    }
    death.count = static_cast<int32_t>(death.playerIds.size());
    // With everybody skipped there is no message, and the mark for the first kill stays unused.
    if (death.count == 0) return;
    // True for the first message of deaths in the battle, even if a fighter killed itself. All who
    // die in that one message share it.
    death.firstKill = !battle.firstKillDone;
    battle.firstKillDone = true;
    book_.toAll(battle, death, out);
}

BattleRefusal BattleTable::outOfScene(int32_t sender, const BATTLE_OutOfScene& request,
                                      BattleOutlet& out, int64_t) {
    return act(request.roomId, sender, request.playerId, Acting::Anytime,
               [&](Battle& battle, Fighter& fallen) {
                   // A repeated report finds the fighter dead and does nothing, so one fall cannot
                   // count as two kills.
                   if (fallen.dead || fallen.lost || !battle.started) return BattleRefusal::None;
                   fallen.hp = 0;
                   BATTLE_UpdateHP update;
                   update.roomId = battle.setup.roomId;
                   update.count = 1;
                   update.playerIds = {fallen.setup.playerId};
                   update.hps = {0};
                   // The clients get the 0 hit points before the death, in the same order as in
                   // hurt().
                   book_.toAll(battle, update, out);
                   // Whoever fired in that turn is credited with the fall.
                   const int32_t killer = fighterIn(battle, request.currentPlayerId)
                                              ? request.currentPlayerId
                                              : request.playerId;
                   // An id that is not in the battle falls back to the fallen fighter, which
                   // kill() does not credit. The same happens to a fighter that falls in its own
                   // turn.
                   kill(battle, {fallen.setup.playerId}, killer, out);
                   checkOver(battle, out);
                   book_.sweep();
                   return BattleRefusal::None;
               });
}

BattleRefusal BattleTable::rebornPosition(int32_t sender, const BATTLE_RebornPosition& request) {
    // Only notes the wish; the fighter stays dead until revive() runs at the next change of turn.
    return act(request.roomId, sender, sender, Acting::Anytime, [&](Battle& battle, Fighter&) {
        const size_t n =
            rowsOf(request.count, {request.playerIds.size(), request.curPositionX.size(),
                                   request.curPositionY.size()});
        if (n == 0 || !allFiniteBits(request.curPositionX, n) ||
            !allFiniteBits(request.curPositionY, n))
            return BattleRefusal::Malformed;
        for (size_t i = 0; i < n; ++i) {
            Fighter* f = fighterIn(battle, request.playerIds[i]);
            if (!f) return BattleRefusal::Malformed;
            // The host may answer for its bots in the same request, so control is checked for each
            // row and not just for the sender.
            if (!controls(battle, sender, f->setup.playerId)) return BattleRefusal::NotYours;
            // A wish for a fighter that stands is passed over, without refusing the other rows.
            if (!f->dead) continue;
            f->rebornAsked = true;
            f->rebornX = request.curPositionX[i];
            f->rebornY = request.curPositionY[i];
        }
        return BattleRefusal::None;
    });
}

void BattleTable::revive(Battle& battle, BattleOutlet& out) {
    // The fallen of a resurrection battle come back when the turn changes, where their client
    // asked (their start point when it did not).
    BATTLE_PlayerReborn reborn;
    reborn.roomId = battle.setup.roomId;
    for (Fighter& f : battle.fighters) {
        // Those who have left stay dead, so nextActor() keeps skipping them.
        if (!f.dead || f.lost) continue;
        f.dead = false;
        f.hp = f.setup.maxHp;
        reborn.playerIds.push_back(f.setup.playerId);
        // The wish is passed on as the client sent it. The start point is stored as a plain whole
        // number, so it is converted to the form the message uses.
        reborn.curPositionX.push_back(f.rebornAsked ? f.rebornX
                                                    : pq::floatToInt(static_cast<float>(f.x)));
        reborn.curPositionY.push_back(f.rebornAsked ? f.rebornY
                                                    : pq::floatToInt(static_cast<float>(f.y)));
        f.rebornAsked = false;
        // The single id names the first fighter revived; the lists hold them all.
        if (reborn.playerId == -1) reborn.playerId = f.setup.playerId;
    }
    reborn.count = static_cast<int32_t>(reborn.playerIds.size());
    if (reborn.count > 0) book_.toAll(battle, reborn, out);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void BattleTable::dropPlayer(Battle& battle, int32_t playerId, BattleOutlet& out, int64_t nowMs,
                             bool toHall) {
    Fighter* f = fighterIn(battle, playerId);
    // Makes a second call for the same player harmless, and lets leave() try every battle without
    // asking first who fights where.
    if (!f || f->lost || f->setup.bot) return;
    // Set before the messages and checks below, since humans(), decided() and nextActor() must
    // already see the player as gone.
    f->lost = true;
    BATTLE_PlayerLose lose;
    lose.roomId = battle.setup.roomId;
    lose.playerId = playerId;
    // One too slow to load learns it too: its loading screen then offers the way to the hall.
    if (toHall && !battle.started) out.send(playerId, lose);
    book_.toAll(battle, lose, out);
    if (toHall) out.leftForHall(battle.setup.roomId, playerId);
    logInfo("battle", "room ", battle.setup.roomId, ": ", playerId, " left the battle");
    const std::vector<int32_t> left = battle.humans();
    if (left.empty()) {
        // Nobody is left to see the end: the battle is dropped without a result.
        battle.over = true;
        out.ended(battle.setup.roomId);
        return;
    }
    if (battle.aiHost == playerId) {
        battle.aiHost = left.front();
        // The bots need a client at once, or their turns would pass only by time-out.
        handBots(battle, out);
    }
    // The departure may leave a single camp. Before the start this always goes on, because start()
    // makes the same check.
    if (checkOver(battle, out)) return;
    if (!battle.started) {
        // The leaver may have been the only one still loading, and no further report would come to
        // start the battle.
        const bool everyone =
            std::all_of(battle.fighters.begin(), battle.fighters.end(),
                        [](const Fighter& g) { return g.setup.bot || g.lost || g.loaded; });
        if (everyone) start(battle, out, nowMs);
        return;
    }
    // The turn goes on without the one who left: at once when it was the leaver's turn or when
    // everyone else has reported its end already.
    if (battle.actor == playerId || battle.barrier.complete(left)) nextTurn(battle, out, nowMs);
}

BattleRefusal BattleTable::quit(int32_t sender, const BATTLE_QuitBattle& request, BattleOutlet& out,
                                int64_t nowMs) {
    // Always takes the sender's own fighter out, so a host cannot remove a bot this way.
    return act(request.roomId, sender, sender, Acting::Anytime, [&](Battle& battle, Fighter&) {
        dropPlayer(battle, sender, out, nowMs, true);
        book_.sweep();
        return BattleRefusal::None;
    });
}

// Unlike quit(), this sends no notice for the hall: toHall is false. Held messages are dropped
// too.
void BattleTable::leave(int32_t playerId, BattleOutlet& out, int64_t nowMs) {
    std::lock_guard guard(lock_);
    book_.held.forget(playerId);
    for (auto& [roomId, battle] : book_.all)
        if (!battle.over) dropPlayer(battle, playerId, out, nowMs, false);
    book_.sweep();
}

// ---------------------------------------------------------------------------------------------
// The end

std::optional<int32_t> BattleTable::decided(const Battle& battle) const {
    if (battle.setup.battleType == kResurrection)
        for (const auto& [camp, kills] : battle.campKills)
            if (kills >= rules_.rebornKills) return camp;
    std::set<int32_t> standing;
    std::set<int32_t> present;
    for (const Fighter& f : battle.fighters) {
        if (f.lost) continue;
        present.insert(f.setup.camp);
        // The dead of a resurrection battle count as standing because they come back. Elsewhere a
        // camp whose fighters are all dead drops out.
        if (!f.dead || battle.setup.battleType == kResurrection) standing.insert(f.setup.camp);
    }
    // With camp 1 all dead and one fighter of camp 2 alive, standing is {2} and camp 2 wins. If
    // both were dead but present, the set's order gives camp 1.
    if (standing.size() == 1) return *standing.begin();
    // Everyone fell in one blast: the shooter's side does not win by it; the first camp left does.
    if (standing.empty() && !present.empty()) return *present.begin();
    return std::nullopt;
}

bool BattleTable::checkOver(Battle& battle, BattleOutlet& out) {
    // While loading, no winner is decided, even if only one camp is left. Once over, it returns
    // true without a second result.
    if (battle.over || !battle.started) return battle.over;
    std::optional<int32_t> winner = decided(battle);
    if (!winner) return false;
    finish(battle, *winner, out);
    return true;
}

// Pays out and reports the result, so it must run once for a battle; checkOver() and the over flag
// see to that. Both gold lists need at least one entry, as the draws divide by their size.
void BattleTable::finish(Battle& battle, int32_t winner, BattleOutlet& out) {
    battle.over = true;
    BATTLE_GameOver over;
    over.roomId = battle.setup.roomId;
    over.winnerCamp = winner;
    // Below any real total, so somebody is marked even if no damage was done. On a tie the earlier
    // fighter keeps the mark.
    int32_t bestDamage = -1;
    for (size_t i = 0; i < battle.fighters.size(); ++i) {
        const Fighter& f = battle.fighters[i];
        const bool won = f.setup.camp == winner;
        // Each fighter, even a bot or one who left, adds one entry to every list, so a fighter's
        // data has the same index throughout.
        over.playerIds.push_back(f.setup.playerId);
        // With winExp 100 and expPerKill 10, a winner with two kills gets 120. Leaving forfeits
        // the kills as well.
        const int32_t exp =
            f.lost ? 0 : (won ? rules_.winExp : rules_.loseExp) + f.kills * rules_.expPerKill;
        const std::vector<int32_t>& golds = won ? rules_.winGold : rules_.loseGold;
        const int32_t gold = golds[static_cast<size_t>(battle.numbers.lrand48()) % golds.size()];
        over.cardCounts.push_back(gold);
        // The result rows: hit rate, damage dealt, kills and the gold this battle brought.
        over.percentValues.push_back(f.shots > 0 ? f.hits * 100 / f.shots : 0);
        over.statValues1.push_back(f.damage);
        over.statValues2.push_back(f.kills);
        over.statValues3.push_back(f.lost ? 0 : gold);
        // Bots and those who left are awarded nothing and keep this placeholder bar, so their rows
        // stay complete.
        ExpBar bar{0, 100, 100};
        if (!f.setup.bot && !f.lost) bar = out.award(f.setup.playerId, exp, gold);
        // A player who left is counted too, but as having lost, even if the camp wins.
        if (!f.setup.bot) out.played(f.setup.playerId, won && !f.lost);
        if (!f.setup.bot && battle.setup.battleType == kRanked)
            out.rankedMatch(f.setup.playerId, won && !f.lost);
        over.expGained.push_back(exp);
        over.exp.push_back(bar.before);
        over.expMax.push_back(bar.required);
        over.nextExpMax.push_back(bar.nextRequired);
        over.cardChoices.push_back(f.lost ? -1 : 0);
        over.challengeScores.push_back(
            battle.setup.battleType == kChallenge ? (won ? kChallengeWin : kChallengeLoss) : 0);
        if (f.damage > bestDamage) {
            bestDamage = f.damage;
            over.markedPlayerId = f.setup.playerId;
        }
    }
    over.count = static_cast<int32_t>(over.playerIds.size());
    // The cards nobody owns show what the others might have drawn.
    while (over.cardCounts.size() < static_cast<size_t>(kRewardCards))
        over.cardCounts.push_back(
            rules_.winGold[static_cast<size_t>(battle.numbers.lrand48()) % rules_.winGold.size()]);
    over.cardCounts.resize(static_cast<size_t>(std::max<int32_t>(kRewardCards, over.count)));
    over.cardCount = static_cast<int32_t>(over.cardCounts.size());
    // Clearing the list here also leaves the names and icons below empty, as both take their
    // length from it.
    if (battle.setup.battleType == kRanked) {
        over.cardCounts.clear();
        over.cardCount = -1;
    }
    // One message object is reused for all; only the texts are written anew in each player's
    // language. Those who left get no result.
    for (int32_t id : battle.humans()) {
        over.cardNames.assign(over.cardCounts.size(), rules_.cardName.in(out.language(id)));
        over.cardIcons.assign(over.cardCounts.size(), rules_.cardIcon);
        // Goes through the book and not straight to out, so a screen that is still loading gets
        // the result later from treasureTable().
        book_.deliver(battle, id, over, out);
    }
    logInfo("battle", "room ", battle.setup.roomId, ": camp ", winner, " wins");
    // Comes last, after the awards and the result messages.
    out.ended(battle.setup.roomId);
}

} // namespace pq::server
