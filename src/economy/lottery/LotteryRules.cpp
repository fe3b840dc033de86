/*
 * Works out a spin as plain numbers, with no drawing and no kept state. targetStep picks the end
 * step and spinPath lists the moves towards it, timed by nextDelay. nextStart folds the end step
 * into the next spin's start.
 */
#include "economy/lottery/LotteryRules.h"

namespace pq::lottery {

bool validPrize(int prizeIndex) {
    return prizeIndex >= 1 && prizeIndex <= kSlots;
}

int targetStep(int startStep, int prizeIndex) {
    int target = prizeIndex + kSlots;
    if (target - startStep <= kSlots - 1) target += kSlots;
    return target;
}

float nextDelay(int stepsLeft, float current, bool fast) {
    if (fast) return 0;
    if (stepsLeft > 4) return current;
    switch (stepsLeft) {
    case 4: return 0.2f;
    case 3: return 0.5f;
    case 2: return 0.7f;
    default: return 0.9f;
    }
}

int nextStart(int target) {
    if (target >= 2 * kSlots) return target - 2 * kSlots;
    if (target >= kSlots) return target - kSlots;
    return target;
}

// The last move goes to step target - 1, whose slot is the prize counted from 0. From start 0 to
// prize 3 the target is 19: 19 moves, over slots 0 to 15 and then 0 to 2, the first without delay.
std::vector<Move> spinPath(int startStep, int prizeIndex, bool fast) {
    std::vector<Move> moves;
    const int target = targetStep(startStep, prizeIndex);
    float delay = fast ? 0 : kStartDelay;
    int step = startStep;
    for (int made = 0;; ++made) {
        moves.push_back({step % kSlots, made == 0 ? 0 : delay});
        ++step;
        if (made + 1 >= kSlots && step >= target) break;
        delay = nextDelay(target - step, delay, fast);
    }
    return moves;
}

// The double modulo also brings a negative slot into range: -1 becomes 15.
std::pair<float, float> slotPosition(int slot) {
    const int i = ((slot % kSlots) + kSlots) % kSlots;
    if (i <= 5) return {150.0f * float(i) - 375, 187};
    if (i <= 7) return {150.0f * float(i - 6) - 375, 37};
    if (i <= 9) return {150.0f * float(i - 8) + 225, 37};
    return {150.0f * float(i) - 1875, -116};
}

} // namespace pq::lottery
