#pragma once
/// The rules of merging stones: which stones may lead a merge, how many stones it takes and its
/// success rate. The merge screen shows them and the local server counts them again from the
/// player's own list, so both ends agree on every rate.
#include <cstdint>

namespace pq::stone_merge {

/// Stones of the top level: refused as the first stone of a merge (400 is listed, 401 is not).
inline constexpr int32_t kTopLevelStoneIds[] = {13,  15,  385, 386, 390, 391, 395, 396,
                                                405, 406, 410, 411, 415, 416, 420, 421,
                                                425, 426, 430, 431, 435, 436, 400, 379};

/// Kind and subkind of a stone fragment, and of the adhesive that raises the rate by half.
inline constexpr int32_t kFragmentKind = 6;
inline constexpr int32_t kFragmentSubKind = 7;
inline constexpr int32_t kAdhesiveKind = 7;
inline constexpr int32_t kAdhesiveSubKind = 2;
/// The four merge positions.
inline constexpr int kPositions = 4;

bool isTopLevelStone(int32_t itemId);
bool isFragment(int32_t kind, int32_t subKind);
/// A row that can sit in a merge position: kind 6, 11, 12 or 13 with subkind 1 to 4 or 7.
bool isMergeable(int32_t kind, int32_t subKind);

/// Stones a merge needs: four fragments, or two stones of one kind.
int stonesNeeded(bool fragmentFirst);

/// The success rate in hundredths of a percent, counted in single precision at each step as the
/// screen shows it: the first stone's base rate (times the number of stones for a stone merge),
/// half again with the adhesive, raised by the VIP and community bonuses (hundredths of a
/// percent), capped at 10000, and then given 5 % of what is left to 10000. Fewer stones than
/// needed give 0.
int32_t successRate(int32_t baseRate, int filled, bool fragmentFirst, bool adhesive,
                    int32_t vipBonus, int32_t communityBonus);

} // namespace pq::stone_merge
