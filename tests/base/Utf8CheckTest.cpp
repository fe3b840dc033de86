// The strict UTF-8 check that guards every text from outside.
#include "base/Utf8Check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Check, FindsTheFirstByteThatBeginsNoWellFormedCharacter) {
    const struct {
        std::string text;
        size_t bad;
    } cases[] = {
        {"", std::string::npos},
        {"plain ASCII", std::string::npos},
        {"\xE4\xBD\xA0\xE5\xA5\xBD and \xF0\x9F\x98\x80", std::string::npos},
        {"abc\xFF", 3},          // a byte that never appears in UTF-8
        {"a\xC0\x80", 1},        // an overlong zero
        {"a\xE0\x80\x80", 1},    // an overlong three-byte form
        {"ab\xED\xA0\x80", 2},   // a surrogate
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"ok\xE4\xB8", 2},       // a sequence cut at the end
        {"\xE4\x41\x42", 0},     // a lead byte without its continuation
        {"x\x80", 1},            // a continuation without its lead byte
        {"\xC3\xA9\xC3", 2},     // good, then cut
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pq::firstInvalidUtf8(c.text), c.bad) << c.text;
        EXPECT_EQ(pq::isValidUtf8(c.text), c.bad == std::string::npos) << c.text;
    }
}

} // namespace
