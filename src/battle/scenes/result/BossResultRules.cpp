/*
 * Works out what the screens after a boss-map battle show from the game-over message and a few
 * plain values. The functions keep no state between calls. Counts in the message are cut to the
 * length of their id columns before looping, so a short column shortens the result. The reward
 * table is built fighters first, then rewards matched to them by battle id.
 */
#include "battle/scenes/result/BossResultRules.h"

#include "protocol/Columns.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <algorithm>

namespace pq::bossresult {

int starsAt(const BOSSMAPBATTLE_GameOver& message, int index) {
    return std::clamp(pq::columnAt(message.stars, index), 0, kMaxStars);
}

std::optional<std::vector<Placement>> groupPlaces(size_t size) {
    static const std::vector<std::vector<Placement>> kPlaces = {
        {{{480, 452}, {480, 96}}},
        {{{320, 452}, {440, 96}}, {{640, 452}, {520, 96}}},
        {{{300, 452}, {420, 100}}, {{660, 452}, {540, 100}}, {{480, 452}, {480, 90}}},
    };
    if (size == 0 || size > kPlaces.size()) return std::nullopt;
    // The outer list is ordered by group size, so a group of 2 uses entry 1.
    return kPlaces[size - 1];
}

// The stars matter just for a win and the kept room just for a loss: a win with 0 stars leads to
// the boss-map list, with 1 or more to the eggs.
After roadAfterResult(bool playersWon, int firstRowStars, bool keepsBossmapRoom) {
    if (playersWon) return firstRowStars != 0 ? After::Eggs : After::BossMapList;
    return keepsBossmapRoom ? After::BackToRoom : After::WorldBossHall;
}

// Reading does not advance `opened`; until that count is raised, the same reward comes back.
const Reward* RewardEntry::next() const {
    if (opened < 0 || size_t(opened) >= rewards.size()) return nullptr;
    return &rewards[size_t(opened)];
}

std::vector<RewardEntry> rewardTable(const BOSSMAPBATTLE_GameOver& message) {
    std::vector<RewardEntry> table;
    // A count of 5 with three ids gives 3 fighters, and a negative count gives none.
    const int fighters = std::clamp<int>(message.count, 0, int(message.playerIds.size()));
    for (int i = 0; i < fighters; ++i)
        table.push_back({message.playerIds[size_t(i)], 0, {}});
    const int rewards = std::clamp<int>(message.rewardCount, 0, int(message.rewardOwners.size()));
    for (int j = 0; j < rewards; ++j) {
        const int index = entryIndex(table, message.rewardOwners[size_t(j)]);
        if (index < 0) continue;
        RewardEntry& entry = table[size_t(index)];
        // Rewards past the sixth are dropped in message order. If two entries share a battle id,
        // the first one takes them all.
        if (entry.rewards.size() >= size_t(RewardEntry::kMaxRewards)) continue;
        entry.rewards.push_back({pq::columnAt(message.rewardIcons, j, std::string()),
                                 pq::columnAt(message.rewardCounts, j)});
    }
    return table;
}

int entryIndex(const std::vector<RewardEntry>& table, int battleId) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].battleId == battleId) return int(i);
    return -1;
}

int eggPrice(const BOSSMAPBATTLE_GameOver& message, int roleId) {
    // The first fighter's price when the role fights under no listed id.
    int last = 0;
    const int fighters = std::clamp<int>(message.count, 0, int(message.playerIds.size()));
    for (int i = 0; i < fighters; ++i)
        if (message.playerIds[size_t(i)] == roleId) last = i;
    return pq::columnAt(message.value20, last);
}

// For an egg of 100 by 120 at scale 1, k = 7 is column 1, row 1: x = 120 + 130 = 250, y = 380 -
// 130 = 250. At scale 2 it is x = 60 + 115 = 175, y = 190 - 125 = 65.
eng::Vec2 eggPlace(int k, eng::Size size, float contentScale) {
    const int column = k % 6, row = k / 6;
    // A scale of zero or less counts as 1, which keeps the divisions below valid.
    const float s = contentScale > 0 ? contentScale : 1;
    return eng::Vec2(120 / s + float(column) * (size.width + 30 / s),
                     380 / s - float(row) * (size.height + 10 / s));
}

} // namespace pq::bossresult
