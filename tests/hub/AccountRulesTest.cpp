// The account popups' checks: letters and digits, mail addresses, and which notice the first
// failing input of each popup gives.
#include "hub/AccountRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace pq::account;

// An empty text is refused as well, so isAlphaNum() alone does not tell a missing input from a bad
// one; the popup checks test for emptiness first.
TEST(AccountRules, LettersAndDigitsAreAsciiOnly) {
    EXPECT_TRUE(isAlphaNum("Sampo1987"));
    EXPECT_FALSE(isAlphaNum(""));
    EXPECT_FALSE(isAlphaNum("sam po"));
    EXPECT_FALSE(isAlphaNum("sam_po"));
    // An accented letter is letters to a locale that knows it, never here.
    EXPECT_FALSE(isAlphaNum("Jos\xc3\xa9"
                            "1"));
    // The same letter as a single byte, as in Latin-1. A byte above 127 is refused whether or not
    // it forms valid UTF-8.
    EXPECT_FALSE(isAlphaNum("\xe9t\xe9"));
}

TEST(AccountRules, MailAddresses) {
    struct Case {
        std::string mail;
        bool valid;
    };
    // The part after the dot may have two to four characters, so "cc" and "info" pass while "c"
    // and "ccccc" fail. There must be exactly one at sign, text before it and between it and the
    // dot, and no blanks. "@b.ccc" adds 6 characters, so 58 letters reach the limit of 64 and 59
    // go over it.
    const Case cases[] = {
        {"a@b.cc", true},
        {"pello@quin.info", true},
        {"a@b.c", false},
        {"a@b.cccccc", false},
        {"a@b.ccccc", false},
        {"a@.com", false},
        {"@b.cc", false},
        {"a@b@c.cc", false},
        {"a b@c.cc", false},
        {"ab@c.cc ", false},
        {"a@b\tc.cc", false},
        {"a@bcc", false},
        {std::string(58, 'a') + "@b.ccc", true},  // 64 characters
        {std::string(59, 'a') + "@b.ccc", false}, // 65 characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEmail(c.mail), c.valid) << c.mail;
}

TEST(AccountRules, TheFirstFailingInputNamesTheNotice) {
    // The checks return a null pointer when all is well. It is turned into "ok" because a
    // std::string must not be built from null.
    auto key = [](const char* k) { return std::string(k ? k : "ok"); };
    EXPECT_EQ(key(checkLogin("", "")), "E_STR_ACCOUT_INPUT_EMPTY");
    // Both inputs are bad here, and the account's notice wins: the account is checked completely
    // before the password is looked at.
    EXPECT_EQ(key(checkLogin("sam!", "")), "E_STR_INPUT_NUM_OR_ALPA");
    EXPECT_EQ(key(checkLogin("sam", "")), "E_STR_PWD_INPUT_EMPTY");
    EXPECT_EQ(key(checkLogin("sam", "pa ss")), "E_STR_INPUT_NUM_OR_ALPA");
    EXPECT_EQ(key(checkLogin("sam", "pass")), "ok");

    struct Case {
        Registration form;
        const char* expected;
    };
    // Several rows break more than one rule to fix the order. "p-1" also differs from "p1", yet
    // the character notice comes first, and an empty repeat is reported as empty, not as
    // different.
    const Case registrations[] = {
        {{"", "p1", "p1", "a@b.cc"}, "E_STR_ACCOUT_INPUT_EMPTY"},
        {{"s", "", "p1", "a@b.cc"}, "E_STR_PWD_INPUT_EMPTY"},
        {{"s", "p-1", "p1", "a@b.cc"}, "E_STR_INPUT_NUM_OR_ALPA"},
        {{"s", "p1", "", "a@b.cc"}, "E_STR_PWD_INPUT_EMPTY"},
        {{"s", "p1", "p2", "a@b.cc"}, "E_STR_PWD_NOT_SAME"},
        {{"s", "p1", "p1", ""}, "E_STR_MAIL_INPUT_EMPTY"},
        {{"s", "p1", "p1", "a@b"}, "E_STR_MAIL_INPUT_ERROR"},
        {{"s", "p1", "p1", "a@b.cc"}, "ok"},
        // The channel without mail skips both mail checks.
        {{"s", "p1", "p1", "", true}, "ok"},
    };
    for (const Case& c : registrations)
        EXPECT_EQ(key(checkRegistration(c.form)), c.expected)
            << c.form.account << "/" << c.form.password;

    EXPECT_EQ(key(checkChangePassword("", "n1", "n1")), "E_STR_INPUT_OLD_PASSWORD");
    EXPECT_EQ(key(checkChangePassword("o1", "", "n1")), "E_STR_INPUT_NEW_PASSWORD");
    EXPECT_EQ(key(checkChangePassword("o1", "n1", "")), "E_STR_INPUT_NEW_PASSWORD");
    // "n 1" has a blank and also differs from "n1"; the characters are checked before the two are
    // compared.
    EXPECT_EQ(key(checkChangePassword("o1", "n1", "n 1")), "E_STR_INPUT_NUM_OR_ALPA");
    EXPECT_EQ(key(checkChangePassword("o1", "n1", "n2")), "E_STR_PWD_NOT_SAME");
    EXPECT_EQ(key(checkChangePassword("o1", "n1", "n1")), "ok");

    // Finding a password asks only for an at sign.
    EXPECT_EQ(key(checkFindPassword("")), "E_STR_MAIL_INPUT_EMPTY");
    EXPECT_EQ(key(checkFindPassword("nobody")), "E_STR_MAIL_INPUT_ERROR");
    EXPECT_EQ(key(checkFindPassword("x@")), "ok");
}
