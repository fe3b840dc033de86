/*
 * Steps one 48-bit state under a lock; both number methods draw from that sequence, so the order
 * of calls decides the results.
 */
#include "base/Random.h"

namespace pq {
namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;
} // namespace

void Random48::srand48(int32_t seed) {
    // Going through uint32_t prevents sign extension: seed -1 gives state 0xFFFFFFFF330E.
    seed48((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330E);
}

void Random48::seed48(uint64_t s) {
    std::lock_guard<std::mutex> guard(lock_);
    state_ = s & kMask;
}

uint64_t Random48::next() {
    std::lock_guard<std::mutex> guard(lock_);
    state_ = (state_ * kMultiplier + kIncrement) & kMask;
    return state_;
}

int32_t Random48::lrand48() {
    // Dropping 17 of 48 bits leaves 31, so the result cannot be negative.
    return static_cast<int32_t>(next() >> 17);
}

double Random48::drand48() {
    return static_cast<double>(next()) / static_cast<double>(1ULL << 48);
}

Random48& random() {
    static Random48 source;
    return source;
}

} // namespace pq
