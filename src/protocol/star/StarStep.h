#pragma once
/// One step of an item's star grade: its success rate with a lucky stone, its gold cost, the
/// attributes after it and the player level it needs. The star screen shows the step and the
/// local server counts it again from the same table, in the same single precision.
#include "protocol/star/StarMessages.h"

#include <cstdint>
#include <optional>

namespace pq::star_step {

/// The highest star grade; an item at it takes no further step.
inline constexpr int32_t kTopGrade = 3;
/// The rising-star stone every step uses up, and the lucky stone that may join it.
inline constexpr int32_t kStarStoneKind = 6;
inline constexpr int32_t kStarStoneSubKind = 6;
inline constexpr int32_t kLuckyStoneKind = 6;
inline constexpr int32_t kLuckyStoneSubKind = 2;

/// The columns of one row of the star table; row s is the step from star s to s + 1.
struct TableRow {
    int32_t rate = 0; ///< hundredths of a percent
    int32_t cost = 0; ///< gold
    int32_t hpPercent = 0;
    int32_t defencePercent = 0;
    int32_t attackPercent = 0;
    int32_t requiredLevel = 0;
};
/// The row at that index, empty when a column is too short for it.
std::optional<TableRow> row(const StarGetStarsInfoOk& table, int32_t index);

/// 1 + bonus / 10000 in single precision; 1 without a lucky stone.
float luckyFactor(bool luckyStone, int32_t bonus);
/// The rate the screen shows and the server draws with, in whole percent: the table's rate cut
/// to a whole percent first, then multiplied by the lucky factor and truncated.
int32_t shownRate(int32_t rate, float lucky);

/// The item a step works on: its kind and its current and base attributes.
struct Item {
    int32_t kind = 0;
    int32_t subKind = 0;
    int32_t grade = 0;
    int32_t attack = 0;
    int32_t baseAttack = 0;
    int32_t defence = 0;
    int32_t baseDefence = 0;
    int32_t hp = 0;
    int32_t baseHp = 0;
};
bool showsAttack(int32_t kind);
bool showsDefence(int32_t kind, int32_t subKind);

/// The next step of an item below the top grade.
struct Step {
    int32_t from = 0;
    int32_t rate = 0;      ///< hundredths of a percent, as the table gives it
    int32_t shownRate = 0; ///< whole percent with the lucky factor
    int32_t cost = 0;
    int32_t attack = 0; ///< the values after a successful step; unchanged where the kind shows none
    int32_t defence = 0;
    int32_t hp = 0;
};
/// The step of that item, empty at the top grade or when the table lacks its rows.
std::optional<Step> next(const StarGetStarsInfoOk& table, const Item& item, float lucky);

/// The level a player below rebirth 1 still needs for the step from star `from`: row 0's level
/// for every step, row 1's too from star 1 and row 2's from star 2. Empty when the player may go.
std::optional<int32_t> missingLevel(const StarGetStarsInfoOk& table, int32_t from,
                                    int32_t playerLevel, int32_t rebirths);

} // namespace pq::star_step
