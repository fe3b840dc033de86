/*
 * Holds the parts of a battle that do not depend on its kind: seeds and turn numbers, lookups in
 * the rules, the turn barrier and the message queue. A barrier goes through open, reports, then
 * close before the next open, because close works out from the recorded reports who still owes one
 * and open clears them.
 */
#include "server/BattleCommon.h"

#include "base/Log.h"
#include "server/BattleTable.h"
#include "server/GameData.h"

namespace pq::server {
namespace {

constexpr int32_t kMaxWind = 6;
constexpr int kNumbers1 = 5;
constexpr int kNumbers2 = 10;
constexpr int32_t kNumber1Range = 10000;
constexpr int32_t kNumber2Range = 100000;
/// One turn in this many starts with an armed critical shot.
constexpr int32_t kCriticalOdds = 5;
/// The most messages held back for a battle screen that has not come up.
constexpr size_t kMostHeld = 2000;
/// A battle's chests need this many kinds and places: the clients keep four on the map.
constexpr size_t kLeastChests = 4;

} // namespace

uint64_t battleSeed(int32_t seed, int32_t roomId, int32_t count) {
    // The seed and room id pass through uint32_t first, so a negative value does not spread its
    // sign over the high bits.
    return (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) ^
           (static_cast<uint64_t>(static_cast<uint32_t>(roomId)) * 7919u) ^
           (static_cast<uint64_t>(count) * 104729u) ^ 0x330EULL;
}

const BattleItemData* itemOf(const BattleRules& rules, int32_t id) {
    // Skills are searched first, so an id in both lists gives the skill. The pointer refers into
    // `rules`.
    for (const std::vector<BattleItemData>* list : {&rules.skills, &rules.props})
        for (const BattleItemData& item : *list)
            if (item.id == id) return &item;
    return nullptr;
}

const TreasureData* chestOf(const BattleRules& rules, int32_t id) {
    for (const TreasureData& chest : rules.treasures)
        if (chest.id == id) return &chest;
    return nullptr;
}

std::optional<BOSSMAPBATTLE_GetTreasureInfoOk>
chestTable(const BattleRules& rules, const std::vector<std::pair<int32_t, int32_t>>& points,
           const std::string& language) {
    // Both are needed: ten places with only three kinds still give no table.
    if (rules.treasures.size() < kLeastChests || points.size() < kLeastChests) return std::nullopt;
    BOSSMAPBATTLE_GetTreasureInfoOk table;
    for (const TreasureData& chest : rules.treasures) {
        table.treasureIds.push_back(chest.id);
        // Every opening is reported, so that the server adds what is its own to add.
        table.codes1.push_back(1);
        table.codes2.push_back(chest.effect);
        table.names.push_back(chest.name.in(language));
        table.icons.push_back(chest.icon);
        table.values1.push_back(chest.value);
        table.values2.push_back(-1);
        table.values3.push_back(1);
        table.weights.push_back(chest.weight);
    }
    for (const auto& [x, y] : points) {
        table.positionXs.push_back(x);
        table.positionYs.push_back(y);
    }
    return table;
}

TurnNumbers TurnNumbers::draw(Random48& r) {
    TurnNumbers turn;
    // The remainder is 0 to 12, so the wind is -6 to 6. The order of the draws is part of the
    // result: swapping them changes every turn that a seed gives.
    turn.wind = r.lrand48() % (2 * kMaxWind + 1) - kMaxWind;
    turn.critical = r.lrand48() % kCriticalOdds == 0 ? 1 : 0;
    for (int i = 0; i < kNumbers1; ++i)
        turn.numbers1.push_back(r.lrand48() % kNumber1Range);
    for (int i = 0; i < kNumbers2; ++i)
        turn.numbers2.push_back(r.lrand48() % kNumber2Range);
    return turn;
}

void TurnBarrier::open(int64_t nowMs, int64_t lengthMs, int64_t graceMs) {
    reported_.clear();
    // Opened at 10000 with a length of 30000 and a grace of 2000, the turn counts all reports from
    // 12000 and expires at 40000.
    notBefore_ = nowMs + graceMs;
    deadline_ = nowMs + lengthMs;
}

void TurnBarrier::close(const std::vector<int32_t>& players) {
    closed_ = true;
    late_.clear();
    for (int32_t id : players)
        if (!reported_.count(id)) late_.insert(id);
}

bool TurnBarrier::report(int32_t playerId, int64_t nowMs) {
    // An owed report is used up when it is refused, so a second one from the same player counts
    // even within the grace.
    if (nowMs < notBefore_ && (!closed_ || late_.erase(playerId) > 0)) return false;
    reported_.insert(playerId);
    return true;
}

bool TurnBarrier::complete(const std::vector<int32_t>& players) const {
    // With no players left this is true, so an empty battle does not wait.
    return std::all_of(players.begin(), players.end(),
                       [&](int32_t id) { return reported_.count(id) > 0; });
}

void HeldMessages::keep(int32_t playerId, std::shared_ptr<AbstractData> message) {
    std::vector<std::shared_ptr<AbstractData>>& held = held_[playerId];
    // A screen that never comes up must not make the server hoard for it.
    if (held.size() >= kMostHeld) {
        logWarn("battle", "player ", playerId, " has not listened to ", held.size(), " messages");
        return;
    }
    held.push_back(std::move(message));
}

void HeldMessages::sendNow(int32_t playerId, AbstractData& message, BattleOutlet& out) {
    out.send(playerId, message);
}

bool HeldMessages::release(int32_t playerId, BattleOutlet& out) {
    auto held = held_.find(playerId);
    if (held == held_.end()) return false;
    // The queue is taken out and its entry erased before sending, so the loop does not depend on
    // the map while messages go out.
    std::vector<std::shared_ptr<AbstractData>> messages = std::move(held->second);
    held_.erase(held);
    for (const std::shared_ptr<AbstractData>& message : messages)
        out.send(playerId, *message);
    return true;
}

} // namespace pq::server
