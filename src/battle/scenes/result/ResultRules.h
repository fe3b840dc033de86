#pragma once
/// The rules of the screens after a player-versus-player battle, as plain functions: which side
/// a fighter stands on, where rows and figures go, how one experience point is counted, and
/// where the road leads once the results are shown.
#include "engine/Geometry.h"

#include <optional>
#include <vector>

namespace pq::result {

/// The mixed mode: every seat fights for itself.
constexpr int kMixedBattleType = 3;
/// The rows of both groups stand on this line.
constexpr float kRowY = 449;

/// In the mixed mode the winners stand on the left, otherwise camp 0 does.
constexpr bool standsLeft(int camp, int winningCamp, int battleType) {
    return battleType == kMixedBattleType ? camp == winningCamp : camp == 0;
}

/// Whether the winning side's effects (fireworks, the victory animation) go to the right.
constexpr bool winnerOnRight(int winningCamp, int battleType) {
    return winningCamp != 0 && battleType != kMixedBattleType;
}

/// Where one fighter's row and display figure go.
struct Placement {
    eng::Vec2 row;
    eng::Vec2 figure;
};

/// The places of a group of `size` on side 0 (left) or 1 (right); none for a size without
/// places (the group's rows then stay at the origin and their figures hidden).
std::optional<std::vector<Placement>> groupPlaces(int side, size_t size, bool mixed);

/// Where the screen goes once every result row has finished.
enum class After { Challenge, RewardCards, Qualifying };
After roadAfterResult(bool challengeFlag, int rewardCardCount);

/// One result row's experience as it counts up.
struct ExpCount {
    int remainingGain = 0;
    int counter = 0;
    int requirement = 0;
    int nextRequirement = 0;
    /// The level-up label has not been shown yet.
    bool levelUpPending = true;
};

/// What counting one point caused.
struct PointCounted {
    /// The counter reached the requirement.
    bool reachedRequirement = false;
    /// The first time only: the level-up label and sound.
    bool showLevelUp = false;
};
PointCounted countOnePoint(ExpCount& count);

/// The bar's percent for a counter against a requirement, never beyond 0..100 (0 for a
/// requirement of 0 or less).
float barPercent(int counter, int requirement);

/// Seconds a row waits between two points: the gain spread over 3 s.
float secondsPerPoint(int gain);

/// The rebirth hint for a role that stands at `level` with `rebirthRank`: the normal one at 50
/// and the perfect one at 99, for a role not reborn yet; null otherwise.
const char* rebirthTipKey(int level, int rebirthRank);

} // namespace pq::result
