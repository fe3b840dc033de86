/*
 * Derives the damage percentages and ranking rows from the hall replies, reading damage columns
 * through a lookup that tolerates missing rows.
 */
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include "protocol/Columns.h"

#include <algorithm>

namespace {

constexpr float kPercent = 100.0f;

} // namespace

float pq::worldBossHurtPercent(int32_t hurt, int32_t hpMax) {
    if (hpMax == 0) return 0.0f;
    // Not capped: 150 damage against 100 hit points gives 150.
    return static_cast<float>(hurt) / static_cast<float>(hpMax) * kPercent;
}

int WorldBossHallGetRoomStateOk::rankRowCount() const {
    // Names set the count, so 10 names give 8 rows.
    return static_cast<int>(std::min<size_t>(rankPlayerName.size(), kRankRowsShown));
}

int32_t WorldBossHallGetRoomStateOk::rankHurtAt(int64_t row) const {
    return pq::columnAt(rankHurt, row);
}

float WorldBossHallGetHallStateOk::hurtPercentAt(int64_t index, int32_t bossHpMax) const {
    return pq::worldBossHurtPercent(pq::columnAt(hurts, index), bossHpMax);
}
