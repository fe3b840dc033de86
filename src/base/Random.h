#pragma once
/// The injectable random source: a 48-bit linear congruential generator with the constants of
/// the C library's `lrand48` family, so that a seeded run repeats exactly. Thread-safe.
#include <cstdint>
#include <mutex>

namespace pq {

class Random48 {
public:
    explicit Random48(uint64_t seed = 0x1234ABCD330EULL) { seed48(seed); }
    /// Seeds like `srand48`: the high 32 bits from the value, the low 16 bits 0x330E.
    void srand48(int32_t seed);
    /// Sets the whole 48-bit state.
    void seed48(uint64_t state);
    /// A non-negative 31-bit number, like `lrand48`.
    int32_t lrand48();
    /// A double in [0, 1), like `drand48`.
    double drand48();

private:
    uint64_t next();
    std::mutex lock_;
    uint64_t state_ = 0;
};

/// The process-wide source; tests and journeys seed it.
Random48& random();

} // namespace pq
