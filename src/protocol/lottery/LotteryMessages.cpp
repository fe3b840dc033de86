/*
 * Turns a draw reply's 1-based index into one row of the wheel's parallel columns.
 */
#include "protocol/lottery/LotteryMessages.h"

#include "base/Log.h"
#include "protocol/Columns.h"

std::optional<pq::LotteryReward> LotterySendRewardList::reward(int32_t rewardIndex) const {
    if (rewardIndex < 1 || static_cast<size_t>(rewardIndex) > rewardCount()) {
        pq::logWarn("protocol", "lottery reward ", rewardIndex, " is not among the ", rewardCount(),
                    " fields of the wheel");
        return std::nullopt;
    }
    const size_t row = static_cast<size_t>(rewardIndex) - 1;
    pq::LotteryReward reward;
    reward.name = names[row];
    // The index was checked against names only, so the other columns, which may be shorter, are
    // read with a fallback.
    reward.icon = pq::columnAt(icons, int64_t(row), "");
    reward.count = pq::columnAt(counts, int64_t(row), 0);
    return reward;
}
