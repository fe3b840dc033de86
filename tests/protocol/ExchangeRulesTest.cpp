// The exchange shop's shared rules: how a limit reads on the card and in the confirmation,
// whether a balance covers a price, and the countdown.
#include "protocol/exchange/ExchangeRules.h"

#include <gtest/gtest.h>

namespace {

using namespace pq::exchange;

// Days come first: with 9999 days and a count of 5 both places read Days. At 10000 or -1 days the
// card reads None, but the dialog goes on to the count, so {-1, 2} is None on the card and Count
// in the dialog. The count title looks at the count alone.
TEST(ExchangeRules, LimitsReadByDaysFirstThenCount) {
    struct Case {
        int32_t days, count;
        Limit card;
        DialogLimit dialog;
        bool countTitle;
    };
    const Case cases[] = {
        {1, 0, Limit::Days, DialogLimit::Days, false},
        {9999, 5, Limit::Days, DialogLimit::Days, true},
        {10000, 0, Limit::None, DialogLimit::NoLimit, false},
        {-1, 0, Limit::None, DialogLimit::NoLimit, false},
        {-1, 2, Limit::None, DialogLimit::Count, true},
        {0, 3, Limit::Count, DialogLimit::Count, true},
        {0, 0, Limit::Empty, DialogLimit::NoLimit, false},
        {-5, -1, Limit::Empty, DialogLimit::NoLimit, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limitOf(c.days, c.count), c.card) << c.days << " " << c.count;
        EXPECT_EQ(dialogLimitOf(c.days, c.count), c.dialog) << c.days << " " << c.count;
        EXPECT_EQ(countTitle(c.count), c.countTitle) << c.count;
    }
}

TEST(ExchangeRules, APriceIsPaidFromItsOwnBalance) {
    EXPECT_STREQ(balanceKey(kDiamonds), "ticket");
    EXPECT_STREQ(balanceKey(kGold), "gold");
    EXPECT_STREQ(balanceKey(kMedals), "badge");
    EXPECT_STREQ(balanceKey(3), "");
    // A balance equal to the price is enough.
    EXPECT_TRUE(affordable(10, 10));
    EXPECT_FALSE(affordable(9, 10));
    EXPECT_FALSE(affordable(100, -1)) << "a negative price is no price";
}

TEST(ExchangeRules, TheCountdownReadsHoursMinutesSeconds) {
    EXPECT_EQ(countdown(0), "00:00:00");
    // A time already past reads as zero and shows no minus sign.
    EXPECT_EQ(countdown(-30), "00:00:00");
    // 3725 seconds are 3600 + 120 + 5, so one hour, two minutes and five seconds.
    EXPECT_EQ(countdown(3725), "01:02:05");
    // Hours are not folded into days and may grow past two digits.
    EXPECT_EQ(countdown(100 * 3600), "100:00:00");
}

} // namespace
