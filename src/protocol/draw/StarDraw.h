#pragma once
/// The star draw's rules, apart from any screen: the ring's spin (its steps, their delays and
/// where it stops), the gates of the start and refresh buttons, how many stars a run may hold,
/// the price of a draw and the gain the server draws. The draw screen shows from these and the
/// local server checks and counts with the same functions.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq::stardraw {

/// Stars on the ring, and prize rungs: a run holds at most this many stars.
inline constexpr int kStars = 8;
/// The draw types are the currencies' item ids.
inline constexpr int32_t kGoldType = 26, kDiamondType = 27, kMedalType = 28;
/// The first spin of a screen starts here; the highlight frame stands on star 0 before it.
inline constexpr int kFirstSpinStart = 1;
/// The delay before a spin's first step, in seconds.
inline constexpr float kFirstDelay = 0.1f;

/// Stars won as a reply gives them, brought into 0..8.
int32_t clampWon(int32_t won);
/// Whether a draw may start with `won` stars held: 0 to 7 (a ninth rung does not exist).
bool canStart(int32_t won);
/// The prizes may be refreshed only before the first star of a run.
bool canRefresh(int32_t won);
/// Whether a paid refresh is affordable: the diamonds must be strictly above the price.
bool refreshAffordable(int32_t price, int64_t diamonds);
/// How many prize rungs a list fills: the shortest column, at most eight.
size_t prizeRows(size_t icons, size_t names, size_t counts);

/// The steps from a spin's start star to its end star, 0 to 7.
int spinDistance(int start, int end);
/// The last step counter of a spin whose distance is `distance`: seven turns and the distance.
int lastStep(int distance);
/// The delay that follows step `counter` of a spin of that distance.
float stepDelay(int counter, int distance);

/// The ring's highlight, ticked every 0.01 s with the time since the last tick. Each due tick
/// moves the highlight one star on; the spin stops one delay after its last step, on the end.
class Spin {
public:
    Spin(int start, int end);
    /// What a tick did: moved the highlight to `star`, or stopped (the highlight stays).
    struct Tick {
        std::optional<int> star;
        bool stopped = false;
    };
    Tick tick(float dt);
    int start() const { return start_; }
    int end() const { return end_; }
    int counter() const { return counter_; }
    float delay() const { return delay_; }
    bool stopped() const { return stopped_; }

private:
    int start_, end_, distance_;
    int counter_ = 0;
    float elapsed_ = 0;
    float delay_ = kFirstDelay;
    bool stopped_ = false;
};

/// Where the next spin ends: a random unlit star while stars are still to come, otherwise a
/// random lit one, star 0 when there is none. `pick(n)` gives a uniform index below n.
template <typename Pick>
int spinEnd(const int (&states)[kStars], bool hit, Pick pick) {
    std::vector<int> candidates;
    for (int k = 0; k < kStars; ++k)
        if ((states[k] != 0) != hit) candidates.push_back(k);
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(pick(static_cast<int>(candidates.size())))];
}

/// `won` distinct star positions drawn one by one among those left, with `pick` as above.
template <typename Pick>
std::vector<int> litPositions(int32_t won, Pick pick) {
    std::vector<int> left;
    for (int k = 0; k < kStars; ++k)
        left.push_back(k);
    std::vector<int> lit;
    for (int32_t i = 0; i < clampWon(won); ++i) {
        const size_t at = static_cast<size_t>(pick(static_cast<int>(left.size())));
        lit.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return lit;
}

/// Star k's offset from the ring's centre on a circle of radius r (k 0 at the top, 2 left,
/// 4 bottom, 6 right).
std::pair<float, float> starOffset(int k, float radius);
/// Rung k's offset from (window width / 2, window height / 2 - 45): rungs 0 to 3 down the left
/// column, 4 to 7 down the right.
std::pair<float, float> rungOffset(int k, float windowWidth, float rungWidth, float rungHeight);
/// Button i of n draw types from the type menu's centre: one column up to three, else two.
std::pair<float, float> typeButtonOffset(int i, int n);

/// The text key of a draw refused for too little currency, by type: null for medals, which
/// open their own box.
const char* notEnoughKey(int32_t type);

/// What a draw costs: the type's base price and a step for each star already held.
int32_t drawCost(int32_t base, int32_t step, int32_t won);
/// The stars a draw gains, from a weight a gain (index 0 a miss), never past the eighth star.
/// `roll` is a uniform number below the weights' sum.
int32_t drawGain(const std::vector<int32_t>& weights, int32_t won, int64_t roll);

} // namespace pq::stardraw
