#pragma once
/// The lottery wheel's path: a spin runs the selection frame over the sixteen slots for at
/// least one lap, slows down on its last four steps and stops on the prize; the next spin starts
/// where this one stopped. Also where each slot stands.
#include <utility>
#include <vector>

namespace pq::lottery {

inline constexpr int kSlots = 16;
/// The delay of a move when a spin starts and the delays of its last four moves, in seconds.
inline constexpr float kStartDelay = 0.2f;

/// Whether a spin reply's prize index (1-based) names a slot.
bool validPrize(int prizeIndex);
/// The step a spin stops on: the prize's slot one lap on, and a lap more when that leaves fewer
/// than 16 steps from the start.
int targetStep(int startStep, int prizeIndex);
/// The delay before the next move once `stepsLeft` are left (target less the step reached):
/// 0.2, 0.5, 0.7 and 0.9 s for the last four, the current delay before them; 0 in fast mode.
float nextDelay(int stepsLeft, float current, bool fast);
/// Where the next spin starts: the target brought back into the first lap.
int nextStart(int target);

/// One move of the frame: the slot it goes to and the delay before it.
struct Move {
    int slot = 0;
    float delay = 0;
};
/// Every move of a spin from `startStep` to the prize.
std::vector<Move> spinPath(int startStep, int prizeIndex, bool fast);

/// Where slot i stands, in pixels from the window's centre.
std::pair<float, float> slotPosition(int slot);

} // namespace pq::lottery
