#include "base/Crc32.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Crc32, MatchesTheStandardCheckValues) {
    const char* text = "123456789";
    EXPECT_EQ(pq::crc32(0, text, 9), 0xCBF43926u);
    EXPECT_EQ(pq::crc32(0, "", 0), 0u);
    // Continuing over pieces gives the same value as one pass.
    EXPECT_EQ(pq::crc32(pq::crc32(0, text, 4), text + 4, 5), 0xCBF43926u);
    const char* fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(pq::crc32(0, fox, std::strlen(fox)), 0x414FA339u);
}
