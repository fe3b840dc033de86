// The calendar's months laid out Sunday first, and the run of consecutive signed days.
#include "protocol/task/SignInCalendar.h"

#include <gtest/gtest.h>

namespace {

using namespace pq::sign_in;

TEST(SignInCalendar, AMonthStartsOnItsWeekdayAndEndsWithItsLastDay) {
    struct Case {
        int year, month;
        int firstCell, days;
    };
    // 1 Jan 2026 is a Thursday, 1 Feb 2026 a Sunday, 1 Feb 2024 a Thursday in a leap year,
    // 1 Aug 2026 a Saturday whose 31 days need the sixth week.
    const Case cases[] = {
        {2026, 1, 4, 31}, {2026, 2, 0, 28}, {2024, 2, 4, 29}, {2100, 2, 1, 28}, {2026, 8, 6, 31}};
    for (const Case& c : cases) {
        const std::vector<int32_t> cells = monthCells(c.year, c.month);
        ASSERT_EQ(cells.size(), size_t(kCells));
        for (int k = 0; k < kCells; ++k) {
            const int expected =
                k >= c.firstCell && k < c.firstCell + c.days ? k - c.firstCell + 1 : 0;
            EXPECT_EQ(cells[size_t(k)], expected) << c.year << "-" << c.month << " cell " << k;
        }
    }
    EXPECT_EQ(monthCells(2026, 13), std::vector<int32_t>(kCells, 0)) << "no such month";
}

TEST(SignInCalendar, DayNumbersAndDatesAgree) {
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(dayNumber({2026, 1, 1}), 20454);
    EXPECT_EQ(weekday(0), 4);
    for (int64_t day : {-800000LL, -1LL, 0LL, 59LL, 20454LL, 2932896LL}) {
        const Date date = dateOf(day);
        EXPECT_EQ(dayNumber(date), day);
    }
    const Date leap = dateOf(dayNumber({2024, 2, 29}));
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
}

TEST(SignInCalendar, TheRunEndsTodayOrYesterday) {
    const int64_t today = 100;
    struct Case {
        std::vector<int64_t> days;
        int32_t run;
    };
    const Case cases[] = {
        {{}, 0},
        {{100}, 1},
        {{98, 99, 100}, 3},
        {{98, 99}, 2},          // today not signed yet: the run is still alive
        {{97, 98}, 0},          // yesterday missed: the run is over
        {{100, 99, 99, 97}, 2}, // any order, repeats
        {{101, 100}, 1},        // a day after today does not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(consecutiveDays(c.days, today), c.run) << c.days.size() << " days";
}

} // namespace
