/*
 * Checks that Format fills printf-style conversions from typed arguments, leaves a conversion as
 * written when its argument does not fit, and cuts the result at 4095 characters. It also checks
 * itoa at both ends of the int range. The tests share no state and compare returned text only.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <string>

TEST(Format, FillsConversionsLikeTheCLibrary) {
    EXPECT_EQ(Format("gameResources/clientText_%s.plist", "en"),
              "gameResources/clientText_en.plist");
    EXPECT_EQ(Format("%d/%d", 3, 10), "3/10");
    EXPECT_EQ(Format("%02d:%02d:%02d", 1, 2, 33), "01:02:33");
    EXPECT_EQ(Format("%4.2f%%", 3.14159), "3.14%");
    // 0.25 is exact in binary, so this is a true tie and rounds to the even digit, 0.2 and not
    // 0.3.
    EXPECT_EQ(Format("%3.1f%%", 0.25f), "0.2%");
    EXPECT_EQ(Format("%s:%d", std::string("h"), 8080), "h:8080");
    EXPECT_EQ(Format("[%-4s|%4s|%.2s]", "ab", "cd", "xyz"), "[ab  |  cd|xy]");
    EXPECT_EQ(Format("%x %X %u", -1, 255u, 7u), "ffffffff FF 7");
    EXPECT_EQ(Format("%lld %ld", int64_t{-5000000000}, 12L), "-5000000000 12");
    EXPECT_EQ(Format("%c%c", 'o', 'k'), "ok");
    EXPECT_EQ(Format("%.2f", 2), "2.00") << "an int widens to a floating conversion";
    EXPECT_EQ(Format("100%% sure"), "100% sure");
}

// Formats come from downloadable files: a conversion without a fitting argument is never
// filled from the stack and stays as written, and a write-back conversion does nothing.
TEST(Format, RefusesConversionsThatTheArgumentsDoNotFit) {
    // A refused conversion still uses up its argument: in "%s|%d" with 5 and 6, the 5 goes to the
    // unfilled %s, so %d prints 6.
    struct Case {
        std::string got, want;
    } cases[] = {
        {Format("%d and %d", 1), "1 and %d"},
        {Format("%s"), "%s"},
        {Format("%s|%d", 5, 6), "%s|6"},
        {Format("%d", 2.5), "%d"},
        {Format("a%nb", 1), "a%nb"},
        {Format("%*d", 5, 3), "%*d"},
        {Format("%.*s", 2, "abc"), "%.*s"},
        {Format("%p", 1), "%p"},
        {Format("end %"), "end %"},
        {Format("%99999999999d", 1).size() == 4095 ? "cut" : "long", "cut"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Format, CutsAt4095CharactersAndAtAZeroByte) {
    std::string longText(5000, 'x');
    EXPECT_EQ(Format("%s", longText), longText.substr(0, 4095));
    // The limit counts the whole result: "ab" and 4093 of the x's.
    EXPECT_EQ(Format("ab%s", longText).size(), 4095u);
    // The explicit length 3 brings the zero byte into the argument; the "b" of the format after it
    // is lost too.
    EXPECT_EQ(Format("a%sb", std::string_view("x\0y", 3)), "ax");
}

TEST(Format, ItoaGivesTheDecimalText) {
    EXPECT_EQ(itoa(-5), "-5");
    EXPECT_EQ(itoa(0), "0");
    EXPECT_EQ(itoa(2147483647), "2147483647");
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(itoa(-2147483647 - 1), "-2147483648");
}
