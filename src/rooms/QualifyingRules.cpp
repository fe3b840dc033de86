/*
 * Works out what the qualifying screens show: how many rows of a reply are usable, badge paths,
 * text keys, the win rate text and the cells of a two-part tier table. These functions keep no
 * state; StartCountdown does, and its owner has to start it and then call tick for each step.
 */
#include "rooms/QualifyingRules.h"

#include "base/Format.h"
#include "protocol/Columns.h"
#include "protocol/qualifying/QualifyingMessages.h"

#include <algorithm>

namespace pq::rooms {

namespace {

constexpr int kTierRows = 7;
constexpr float kRowPitch = 39;
/// The columns of the two halves of the table: number, name, badge.
constexpr float kLeftColumns[3] = {80, 200, 320};
constexpr float kRightColumns[3] = {440, 560, 680};

} // namespace

size_t rankingRows(const QualifyingEnterRoomOk& reply) {
    // The shortest column decides, so an index below the result is valid in all six.
    return std::min({reply.playerIds.size(), reply.ranks.size(), reply.names.size(),
                     reply.points.size(), reply.tiers.size(), reply.winRates.size()});
}

size_t rewardRows(const QualifyingEnterRoomOk& reply) {
    return std::min({reply.rewardIcons.size(), reply.rewardNames.size(), reply.rewardCounts.size(),
                     size_t(kShownRewards)});
}

std::string tierBadge(int32_t tier) {
    if (tier < kFirstTier || tier > kLastTier) return {};
    return Format("gameResources/ui/qualifying/qualifying_%d.png", tier);
}

std::string tierNameKey(int32_t tier) {
    return Format("E_RANK%d", tier);
}

std::string rateText(int32_t rate) {
    // The rate is in hundredths of a percent: 5025 becomes "50.25%".
    return Format("%4.2f%%", static_cast<double>(static_cast<float>(rate) * 0.01f));
}

float daysLabelX(int32_t days) {
    return days > 9 ? 730 : 765;
}

void StartCountdown::start() {
    value_ = kStartCountdown;
    running_ = true;
}

bool StartCountdown::tick() {
    if (!running_) return false;
    // Zero still counts as a running step: from 3, the ticks leave 2, 1 and 0 and return false,
    // and the fourth returns true, once. The value is then put back to 0 so that -1 is not seen.
    if (--value_ >= 0) return false;
    value_ = 0;
    running_ = false;
    return true;
}

void StartCountdown::stop() {
    running_ = false;
}

std::vector<TierCell> tierTable(float top) {
    std::vector<TierCell> cells;
    const char* heads[3] = {"E_QUALIFING_RANK", "E_QUALIFING_NAME", "E_QUALIFING_ICON"};
    for (const float* columns : {kLeftColumns, kRightColumns})
        for (int c = 0; c < 3; ++c)
            cells.push_back({TierCell::Head, heads[c], columns[c], top - 10});
    // Each pass fills one row in both halves: for i = 2 the row is 78 below the heads' base line
    // and holds tiers 2 and 9.
    for (int i = 1; i <= kTierRows; ++i) {
        const float d = kRowPitch * static_cast<float>(i);
        const int right = i + kTierRows;
        cells.push_back({TierCell::Number, Format("%d", i), kLeftColumns[0], top - 10 - d});
        cells.push_back({TierCell::Name, tierNameKey(i), kLeftColumns[1], top - 7 - d});
        cells.push_back({TierCell::Badge, tierBadge(i), kLeftColumns[2], top - d});
        cells.push_back({TierCell::Number, Format("%d", right), kRightColumns[0], top - 10 - d});
        cells.push_back({TierCell::Name, tierNameKey(right), kRightColumns[1], top - 10 - d});
        cells.push_back({TierCell::Badge, tierBadge(right), kRightColumns[2], top - d});
    }
    return cells;
}

} // namespace pq::rooms
