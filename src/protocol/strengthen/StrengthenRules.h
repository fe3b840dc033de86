#pragma once
/// What strengthening costs and how likely it is, counted the same way by the strengthening
/// screen and by the local server that decides: the rate table's columns by item, the success
/// rate of the chosen stones with the lucky stone and the VIP and community bonuses, the value an
/// attribute has at a level, and the level a failure leaves. Rates and growths are hundredths of
/// a percent; each step is counted in single precision without fused operations, as the screen
/// shows it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct StrengthenGetRateListOk;

namespace pq::strengthen {

/// The highest level: an item at it cannot be strengthened again.
inline constexpr int kTopLevel = 12;
/// Levels up to this one keep their level on a failure.
inline constexpr int kSafeLevel = 4;
/// The stone-rate sum from which the bonus term counts (309, not 310).
inline constexpr int32_t kBonusThreshold = 309;
/// The whole: 100 %.
inline constexpr int32_t kCertain = 10000;
/// The rate table's columns and levels.
inline constexpr int kRateColumns = 19;
inline constexpr int kRateLevels = 13;

/// Whether an item of that level may be strengthened (levels 0 to 11).
bool canStrengthen(int level);

/// The rate table's column of a stone's success rate (3 to 7 for ids 9 to 13, 12 to 16 for
/// 375 to 379); empty for any other item.
std::optional<int> stoneColumn(int32_t itemId);
/// The rate table's growth column of an equipment kind (2 weapons, 8 heads, 9 faces, 10 bodies,
/// 11 wings, 17 rings, 18 necklaces); empty for any other kind.
std::optional<int> growthColumn(int32_t kind, int32_t subKind);

/// One column of the table by its index (0 to 18); null past them.
const std::vector<int32_t>* column(const StrengthenGetRateListOk& rates, int index);
/// The column's entry at that index; empty outside it.
std::optional<int32_t> at(const std::vector<int32_t>* column, int index);

/// A stone's success rate at the item's current level; 0 for an item that is no stone, empty
/// when the table has no entry for that level.
std::optional<int32_t> stoneRate(const StrengthenGetRateListOk& rates, int32_t itemId, int level);
/// The gold price of strengthening from that level; empty outside the table.
std::optional<int32_t> price(const StrengthenGetRateListOk& rates, int level);

/// The success rate of stones whose rates sum to `stoneSum`: the bonus term (10000 - sum) x 0.05
/// from the threshold on, then the lucky stone's bonus when one is used, then the VIP and
/// community bonuses, each step truncated; at most 10000, 0 without stones.
int32_t successRate(int32_t stoneSum, std::optional<int32_t> luckyBonus, int32_t vipBonus,
                    int32_t communityBonus);
/// The sum of the stone rates of the chosen stones; empty when one has no entry at the level.
std::optional<int32_t> stoneSum(const StrengthenGetRateListOk& rates,
                                std::span<const int32_t> stoneIds, int level);

/// The value an attribute of `base` has at level n: base x growth[n - 1] x 0.0001, truncated,
/// with an integer product; 0 at level 0. Empty when the column has no entry for the level or
/// the value does not fit an int32.
std::optional<int32_t> levelValue(int32_t base, const std::vector<int32_t>* growth, int level);
/// What a current value gains going from level `from` to level `to` (either direction).
std::optional<int32_t> valueChange(int32_t base, const std::vector<int32_t>* growth, int from,
                                   int to);

/// The level after a failure: one less above level 4 without a holy stone, else the same.
int levelAfterFailure(int level, bool holyStone);

/// The percent text of a rate ("%4.2f%%" of rate x 0.01).
std::string_view rateTextFormat();

} // namespace pq::strengthen
