#pragma once
/// The rules of the screens after a boss-map battle, as plain functions: how many stars a row
/// shows, where rows and figures stand, where the road leads once the results are shown, and
/// which reward an opened egg shows.
#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

struct BOSSMAPBATTLE_GameOver;

namespace pq::bossresult {

/// The star layout has three places.
constexpr int kMaxStars = 3;
/// A row's star count from the message: 0 to 3 (a missing entry shows none).
int starsAt(const BOSSMAPBATTLE_GameOver& message, int index);

/// The places of a group of `size` (1 to 3); none for another size.
struct Placement {
    eng::Vec2 row;
    eng::Vec2 figure;
};
std::optional<std::vector<Placement>> groupPlaces(size_t size);

/// Where the result screen goes once every row has finished.
enum class After { Eggs, BossMapList, BackToRoom, WorldBossHall };
After roadAfterResult(bool playersWon, int firstRowStars, bool keepsBossmapRoom);

/// Seconds between two back-to-room requests while no room reply comes.
constexpr float kBackToRoomRepeat = 32.0f;

/// One reward an egg can show.
struct Reward {
    std::string icon;
    int amount = 0;
};

/// One fighter's rewards on the egg screen.
struct RewardEntry {
    static constexpr int kMaxRewards = 6;
    int battleId = 0;
    int opened = 0;
    std::vector<Reward> rewards;
    /// The reward the next opened egg shows: the one at the opened count; none when every
    /// reward of the entry is shown.
    const Reward* next() const;
};

/// The reward table of the game over: an entry per listed fighter (within the columns), each
/// with its first six rewards (rewards of unknown owners are skipped).
std::vector<RewardEntry> rewardTable(const BOSSMAPBATTLE_GameOver& message);
/// The index of the entry with that battle id, or -1.
int entryIndex(const std::vector<RewardEntry>& table, int battleId);

/// The price of a paid egg for the player of `roleId`: the entry of the last fighter with that
/// id, the first fighter's when none has it, 0 when the column lacks it.
int eggPrice(const BOSSMAPBATTLE_GameOver& message, int roleId);

/// The random order of `count` rewards on the board: each reward starts at `draw(count)` and
/// takes the next free slot.
template <typename Draw>
std::vector<int> shuffleSlots(int count, Draw draw) {
    std::vector<int> slots(size_t(count > 0 ? count : 0), -1);
    for (int i = 0; i < count; ++i) {
        int k = draw(count) % count;
        if (k < 0) k += count;
        while (slots[size_t(k)] != -1)
            k = (k + 1) % count;
        slots[size_t(k)] = i;
    }
    return slots;
}

/// The board place of egg `k` for an egg of `size`: six to a row from (120, 380), 30 apart
/// across and 10 down; those design pixels shrink with the content scale, the egg's size not.
eng::Vec2 eggPlace(int k, eng::Size size, float contentScale = 1);

} // namespace pq::bossresult
