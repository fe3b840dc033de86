#include "battle/scenes/result/ResultRules.h"

#include <algorithm>

namespace pq::result {

namespace {

struct Row {
    float x;
    float mixedX;
    eng::Vec2 figure;
};

// Left group: one row stands in the middle (further left in the mixed mode, where the winner
// stands alone), two and three spread out.
const std::vector<std::vector<Row>> kLeft = {
    {{324, 210, {260, 96}}},
    {{204, 204, {220, 96}}, {444, 444, {300, 96}}},
    {{204, 204, {200, 100}}, {324, 324, {320, 100}}, {444, 444, {260, 90}}},
};

// Right group: in the mixed mode the others fill the line from the left.
const std::vector<std::vector<Row>> kRight = {
    {{704, 350, {680, 96}}},
    {{584, 350, {640, 96}}, {824, 470, {720, 96}}},
    {{584, 350, {620, 100}}, {704, 470, {740, 100}}, {824, 590, {680, 90}}},
    {{324, 324, {600, 100}}, {444, 444, {770, 100}}, {584, 584, {650, 90}}, {704, 704, {710, 90}}},
    {{324, 324, {570, 104}},
     {444, 444, {790, 104}},
     {584, 584, {620, 94}},
     {704, 704, {740, 94}},
     {824, 824, {680, 84}}},
};

} // namespace

std::optional<std::vector<Placement>> groupPlaces(int side, size_t size, bool mixed) {
    const auto& table = side == 0 ? kLeft : kRight;
    if (size == 0 || size > table.size()) return std::nullopt;
    std::vector<Placement> places;
    for (const Row& row : table[size - 1])
        places.push_back({eng::Vec2(mixed ? row.mixedX : row.x, kRowY), row.figure});
    return places;
}

After roadAfterResult(bool challengeFlag, int rewardCardCount) {
    if (challengeFlag) return After::Challenge;
    if (rewardCardCount >= 0) return After::RewardCards;
    return After::Qualifying;
}

PointCounted countOnePoint(ExpCount& count) {
    PointCounted out;
    --count.remainingGain;
    ++count.counter;
    if (count.counter < count.requirement) return out;
    out.reachedRequirement = true;
    // Every level reached starts the new level's counter from nothing; only the first shows
    // the label.
    count.counter = 0;
    if (count.levelUpPending) {
        count.levelUpPending = false;
        out.showLevelUp = true;
    }
    count.requirement = count.nextRequirement;
    return out;
}

float barPercent(int counter, int requirement) {
    if (requirement <= 0) return 0;
    return std::clamp(float(counter) * 100.0f / float(requirement), 0.0f, 100.0f);
}

const char* rebirthTipKey(int level, int rebirthRank) {
    if (rebirthRank != 0) return nullptr;
    if (level == 50) return "E_REBIRTH_LEVEL_UP_NORMAL_TIPS";
    if (level == 99) return "E_REBIRTH_LEVEL_UP_PERFET_TIPS";
    return nullptr;
}

float secondsPerPoint(int gain) {
    constexpr float kCountSeconds = 3.0f;
    return gain > 0 ? kCountSeconds / float(gain) : kCountSeconds;
}

} // namespace pq::result
