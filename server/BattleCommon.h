#pragma once
/// What the server's battle tables have in common: the numbers every turn starts with, the
/// barrier that waits for every client's end of a turn, the messages held back for a battle
/// screen that does not listen yet, and the checks of what a client reports (columns that hold
/// what their count says, float bits that are numbers). The player-versus-player table and the
/// boss-map table both run on these; what differs between them they pass in as values.
#include "base/Random.h"
#include "protocol/Columns.h"
#include "protocol/Message.h"
#include "protocol/battle/FloatBits.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pq::server {

class BattleOutlet;
struct BattleRules;
struct BattleItemData;
struct TreasureData;

/// What opening a chest does on the server.
inline constexpr int32_t kChestHeals = 1;
inline constexpr int32_t kChestAngers = 5;
/// Skills that heal: their subtype says whom.
inline constexpr int32_t kHealsSelf = 0;
inline constexpr int32_t kHealsTeam = 1;

/// The state of a battle's numbers: the same room, the same count of battles before and the same
/// rules draw the same numbers.
uint64_t battleSeed(int32_t seed, int32_t roomId, int32_t count);
/// The skill or prop of that id, or null.
const BattleItemData* itemOf(const BattleRules& rules, int32_t id);
/// The chest kind of that id, or null.
const TreasureData* chestOf(const BattleRules& rules, int32_t id);
/// The chest table of a battle on a map with these chest points, in a reader's language;
/// nothing for a battle without chests (too few kinds or places).
std::optional<BOSSMAPBATTLE_GetTreasureInfoOk>
chestTable(const BattleRules& rules, const std::vector<std::pair<int32_t, int32_t>>& points,
           const std::string& language);

/// The shared values of one turn: the same for every client, drawn from the battle's numbers.
struct TurnNumbers {
    int32_t wind = 0;
    int32_t critical = 0;
    /// Never empty, never negative.
    std::vector<int32_t> numbers1;
    std::vector<int32_t> numbers2;

    static TurnNumbers draw(Random48& numbers);
    /// Writes the numbers into a turn start of either battle.
    template <typename TurnMessage>
    void fill(TurnMessage& turn) const {
        turn.wind = wind;
        turn.critical = critical;
        turn.randomNumbers1 = numbers1;
        turn.randomNumbers2 = numbers2;
    }
};

/// Every connected client reports the end of a turn, spectators and the dead too, some of them
/// twice; the next turn starts once each of them has, or when the turn runs out of time.
class TurnBarrier {
public:
    /// Starts a turn at `nowMs` that lasts at most `lengthMs`; reports in its first `graceMs`
    /// belong to the turn before (a report that names no turn cannot tell).
    void open(int64_t nowMs, int64_t lengthMs, int64_t graceMs = 0);
    /// Ends the turn before the next `open`: of `players`, only those that had not reported it
    /// still owe a report of it, and only theirs is held to the next turn's grace; the others'
    /// reports count at once, so that a turn played in less than the grace ends when played.
    /// A barrier never closed holds everyone's reports to the grace.
    void close(const std::vector<int32_t>& players);
    /// Takes a player's report; false when it came too early to count.
    bool report(int32_t playerId, int64_t nowMs);
    /// Whether every one of `players` has reported.
    bool complete(const std::vector<int32_t>& players) const;
    bool expired(int64_t nowMs) const { return nowMs >= deadline_; }
    /// Lets the turn last at least until `untilMs`.
    void extend(int64_t untilMs) { deadline_ = std::max(deadline_, untilMs); }

private:
    std::set<int32_t> reported_;
    /// Who owes a report of the turn before (once `close` was called).
    std::set<int32_t> late_;
    bool closed_ = false;
    int64_t notBefore_ = 0;
    int64_t deadline_ = 0;
};

/// What each player's battle screen has not heard yet: from a battle's start until the screen
/// listens, its loading screen would drop a battle's messages, so they wait here. It outlives a
/// battle that ended before the screen came up.
class HeldMessages {
public:
    /// Sends the message to the player now, or keeps it for later while `hold` is set.
    template <typename Message>
    void deliver(bool hold, int32_t playerId, const Message& message, BattleOutlet& out);
    /// Sends what was kept for the player, in the order it came; false when nothing was kept.
    bool release(int32_t playerId, BattleOutlet& out);
    void forget(int32_t playerId) { held_.erase(playerId); }

private:
    void keep(int32_t playerId, std::shared_ptr<AbstractData> message);
    void sendNow(int32_t playerId, AbstractData& message, BattleOutlet& out);
    std::map<int32_t, std::vector<std::shared_ptr<AbstractData>>> held_;
};

template <typename Message>
void HeldMessages::deliver(bool hold, int32_t playerId, const Message& message, BattleOutlet& out) {
    if (!hold) {
        Message copy = message;
        return sendNow(playerId, copy, out);
    }
    keep(playerId, std::make_shared<Message>(message));
}

// Checks of what clients report.

inline bool finiteBits(int32_t bits) {
    return std::isfinite(pq::intToFloat(bits));
}

inline bool allFiniteBits(const std::vector<int32_t>& column, size_t n) {
    for (size_t i = 0; i < n && i < column.size(); ++i)
        if (!finiteBits(column[i])) return false;
    return true;
}

/// The rows of parallel columns that a count announces and all of them hold.
inline size_t rowsOf(int32_t count, std::initializer_list<size_t> sizes) {
    return pq::rowsPresent(count, std::min(sizes));
}

template <typename T>
std::vector<T> firstOf(const std::vector<T>& column, size_t n) {
    return {column.begin(), column.begin() + static_cast<long>(std::min(n, column.size()))};
}

/// A fighter as a battle starts with it: full hit points, every maximum at least 1.
template <typename Fighter, typename Setup>
Fighter freshFighter(const Setup& setup) {
    Fighter f;
    f.setup = setup;
    f.setup.maxHp = std::max(1, setup.maxHp);
    f.setup.maxAnger = std::max(1, setup.maxAnger);
    f.hp = f.setup.maxHp;
    return f;
}

/// The battle of a room in a table's battles, unless it is over; null otherwise.
template <typename Battles>
auto* runningBattle(Battles& battles, int32_t roomId) {
    auto it = battles.find(roomId);
    return it == battles.end() || it->second.over ? nullptr : &it->second;
}

/// The battles of one table by room, and what both tables do with them alike: a fresh battle on
/// numbers of its own, the running battle of a room, the messages to its players (held back
/// while a player's battle screen does not listen yet), and forgetting the battles that are
/// over. A `Battle` has `numbers`, `loadingDeadline`, `started`, `over`, `listening` and
/// `humans()`, the players still in it.
template <typename Battle>
class BattleBook {
public:
    /// A new battle for the room, in place of the one it had. The same room, the same count of
    /// battles before and the same seed draw the same numbers; its loading has `loadingSeconds`.
    Battle& open(int32_t roomId, int32_t seed, int32_t loadingSeconds, int64_t nowMs) {
        all.erase(roomId);
        Battle& battle = all[roomId];
        battle.numbers.seed48(battleSeed(seed, roomId, count_[roomId]++));
        battle.loadingDeadline = nowMs + int64_t(loadingSeconds) * 1000;
        return battle;
    }
    Battle* find(int32_t roomId) { return runningBattle(all, roomId); }
    const Battle* find(int32_t roomId) const { return runningBattle(all, roomId); }
    void sweep() {
        std::erase_if(all, [](const auto& entry) { return entry.second.over; });
    }

    /// Sends to one player; from the start of the battle until the player's battle screen
    /// listens, the message is held back for it (its loading screen would drop it).
    template <typename Message>
    void deliver(Battle& battle, int32_t playerId, const Message& message, BattleOutlet& out) {
        held.deliver(battle.started && battle.listening.count(playerId) == 0, playerId, message,
                     out);
    }
    /// Sends to every player still in the battle but `except`.
    template <typename Message>
    void toAll(Battle& battle, const Message& message, BattleOutlet& out, int32_t except = 0) {
        for (int32_t id : battle.humans())
            if (id != except) deliver(battle, id, message, out);
    }

    std::map<int32_t, Battle> all;
    HeldMessages held;

private:
    /// How many battles each room has had, so that each draws other numbers.
    std::map<int32_t, int32_t> count_;
};

/// Adds hit points to the living of `fighters`, never above their maximum, and lists them with
/// their new hit points in `update`; false when nobody was healed.
template <typename Update, typename Fighter>
bool healInto(Update& update, const std::vector<Fighter*>& fighters, int32_t amount) {
    for (Fighter* f : fighters) {
        if (f->dead || f->lost) continue;
        f->hp = std::min(f->setup.maxHp, f->hp + std::max(0, amount));
        update.playerIds.push_back(f->setup.playerId);
        update.hps.push_back(f->hp);
    }
    update.count = static_cast<int32_t>(update.playerIds.size());
    return update.count > 0;
}

/// Takes `damage` (clamped to what there is) off `hp`; answers what was taken.
inline int32_t takeHitPoints(int32_t& hp, int32_t damage) {
    const int32_t taken = std::clamp(damage, 0, std::max(0, hp));
    hp -= taken;
    return taken;
}

/// A relay that carries a request's fields as they came, under the relay's own pair.
template <typename Relay, typename Request>
Relay sameFieldsAs(const Request& request) {
    Relay relay;
    const uint8_t main = relay.main;
    const uint8_t sub = relay.sub;
    static_cast<Request&>(relay) = request;
    relay.main = main;
    relay.sub = sub;
    relay.status = 0;
    return relay;
}

} // namespace pq::server
