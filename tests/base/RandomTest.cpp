#include "base/Random.h"

#include <gtest/gtest.h>

// Values of the C library's generator after srand48(1), worked out from its recurrence.
TEST(Random48, MatchesTheCLibraryRecurrence) {
    pq::Random48 r;
    r.srand48(1);
    uint64_t state = (1ULL << 16) | 0x330E;
    for (int i = 0; i < 5; ++i) {
        state = (state * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
        EXPECT_EQ(r.lrand48(), static_cast<int32_t>(state >> 17));
    }
}

TEST(Random48, SameSeedSameSequence) {
    pq::Random48 a, b;
    a.srand48(77);
    b.srand48(77);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.lrand48(), b.lrand48());
}
