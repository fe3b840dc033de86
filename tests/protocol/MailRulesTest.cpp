// The rules a mail's form shows and the local server checks again: how a typed receiver names
// a player, the field limits by language in characters, what the server refuses, and how a
// mailbox is cut into pages.
#include "protocol/mail/MailRules.h"
#include "protocol/player/PlayerAddress.h"

#include <gtest/gtest.h>

using pq::PlayerAddress;
using namespace pq::mail;

namespace {

TEST(MailRules, AReceiverOfDigitsOnlyIsAnIdAndAnythingElseAName) {
    using Kind = PlayerAddress::Kind;
    const struct {
        const char* typed;
        Kind kind;
        int32_t id;
        const char* name;
    } cases[] = {
        {"10002", Kind::Id, 10002, ""},
        {"2147483647", Kind::Id, 2147483647, ""},
        {"0", Kind::Id, 0, ""},
        {"007", Kind::Id, 7, ""},
        {"2147483648", Kind::BadId, 0, ""}, // beyond the id range: refused, never wrapped
        {"123456789012345678901234567890", Kind::BadId, 0, ""},
        {"Tove2", Kind::Name, 0, "Tove2"},
        {"12 34", Kind::Name, 0, "12 34"},
        {"   ", Kind::Name, 0, "   "}, // blanks are not nothing
        {"-5", Kind::Name, 0, "-5"},
        {"米洛", Kind::Name, 0, "米洛"},
        {"", Kind::Empty, 0, ""},
    };
    for (const auto& c : cases) {
        const PlayerAddress address = pq::readPlayerAddress(c.typed);
        EXPECT_EQ(address.kind, c.kind) << c.typed;
        EXPECT_EQ(address.id, c.id) << c.typed;
        EXPECT_EQ(address.name, c.name) << c.typed;
    }
}

TEST(MailRules, FieldLimitsAreCharactersAndLongerInLatinLanguages) {
    EXPECT_EQ(receiverLimit("en"), 16);
    EXPECT_EQ(receiverLimit("pt"), 16);
    EXPECT_EQ(receiverLimit("zh-Hans"), 8);
    EXPECT_EQ(receiverLimit("ja"), 8);
    EXPECT_EQ(themeLimit("en"), 30);
    EXPECT_EQ(themeLimit("ko"), 15);
    EXPECT_EQ(characterCount("abc"), 3u);
    EXPECT_EQ(characterCount("八个汉字八个汉字"), 8u)
        << "eight Chinese characters fill the receiver";
    EXPECT_EQ(characterCount("Ré: 信"), 5u);
}

TEST(MailRules, TheFormChecksInOrderAndTheServerChecksTheText) {
    EXPECT_EQ(checkForm("", "", ""), Fault::NoReceiver);
    EXPECT_EQ(checkForm("Tove", "", ""), Fault::NoTheme);
    EXPECT_EQ(checkForm("Tove", "Hi", ""), Fault::NoContent);
    EXPECT_EQ(checkForm(" ", "Hi", "x"), Fault::None);

    std::string chinese;
    for (int i = 0; i < kContentLimit; ++i)
        chinese += "信";
    const struct {
        std::string theme, content;
        Fault fault;
    } sent[] = {
        {"Hi", "Hello", Fault::None},
        {"Hi", "line one\nline two", Fault::None},
        {std::string(30, 't'), chinese, Fault::None}, // the longest of any language
        {std::string(31, 't'), "Hello", Fault::TooLong},
        {"Hi", chinese + "x", Fault::TooLong},
        {"", "Hello", Fault::NoTheme},
        {"Hi", "", Fault::NoContent},
        {"Hi\n", "Hello", Fault::BadText}, // a theme is one line
        {"Hi", "bell\x07", Fault::BadText},
        {"Hi", "\xE4\xBF", Fault::BadText}, // cut inside a character
    };
    for (const auto& c : sent)
        EXPECT_EQ(checkSent(c.theme, c.content), c.fault) << c.theme << " / " << c.content;
}

TEST(MailRules, PagesKeepWithinTheBox) {
    const struct {
        size_t total;
        int32_t asked;
        Page page;
    } cases[] = {
        {0, 1, {1, 1, 0, 0}},                          // an empty box has one empty page
        {3, 1, {1, 1, 0, 3}},   {5, 2, {1, 1, 0, 5}},  // past the end: the last page
        {6, 2, {2, 2, 5, 1}},   {12, 0, {1, 3, 0, 5}}, // before the start: the first
        {12, 3, {3, 3, 10, 2}},
    };
    for (const auto& c : cases) {
        const Page page = pageOf(c.total, c.asked);
        EXPECT_EQ(page.page, c.page.page) << c.total << " " << c.asked;
        EXPECT_EQ(page.pageCount, c.page.pageCount) << c.total << " " << c.asked;
        EXPECT_EQ(page.first, c.page.first) << c.total << " " << c.asked;
        EXPECT_EQ(page.count, c.page.count) << c.total << " " << c.asked;
    }
}

} // namespace
