#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

// The builder spells every value kind out as the wire rules say.
TEST(Wire, SpellsEachValueKindAsTheFormatSays) {
    const Bytes built = Wire()
                            .byte(7)
                            .boolean(true)
                            .i32(-2)
                            .str("ab")
                            .bytes({9})
                            .bools({false})
                            .ints({1})
                            .strs({"c"})
                            .message(83, 4);
    const Bytes expected = {0,   83,   4,    0,    0,    0,  45, 8, // head: length 45, 8 values
                            1,   7,                                 // byte
                            2,   1,                                 // bool
                            4,   0xFF, 0xFF, 0xFF, 0xFE,            // int
                            6,   0,    2,    'a',  'b',             // string
                            129, 0,    0,    0,    1,    9,         // bytes: i32 count
                            130, 0,    1,    0,                     // bool[]
                            132, 0,    1,    0,    0,    0,  1,     // int[]
                            134, 0,    1,    0,    1,    'c'};      // string[]
    EXPECT_EQ(built, expected);
}

} // namespace
