// The well-formedness check of UTF-8 that guards the XML parser.
#include "engine/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, OnlyWellFormedTextsPass) {
    const struct {
        std::string_view text;
        bool valid;
        size_t bad;
    } cases[] = {
        {"", true, 0},
        {"plain <xml/>", true, 0},
        {"\xE5\x9C\xB0\xE5\x9B\xBE \xF0\x9F\x8E\xAF", true, 0}, // three, then four bytes
        {"\xF4\x8F\xBF\xBF", true, 0},                          // the last code point
        {"a\x80", false, 1},                                    // a stray continuation byte
        {"ab\xE5\x9C", false, 2},                               // cut at the end
        {"\xE5x\xB0", false, 0},                                // cut by another character
        {"\xC0\xAF", false, 0},                                 // overlong '/'
        {"\xE0\x80\xAF", false, 0},                             // overlong, three bytes
        {"\xED\xA0\x80", false, 0},                             // a surrogate
        {"\xF4\x90\x80\x80", false, 0},                         // past U+10FFFF
        {"ok\xFF", false, 2},
    };
    for (const auto& c : cases) {
        size_t bad = 99;
        EXPECT_EQ(eng::isValidUtf8(c.text, &bad), c.valid) << testing::PrintToString(c.text);
        if (!c.valid) EXPECT_EQ(bad, c.bad) << testing::PrintToString(c.text);
    }
}
