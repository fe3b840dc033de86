/*
 * Converts dates to a running day count and back, and derives weekdays, the month grid and the
 * signed-day streak from that count. No state is shared: monthCells combines the other helpers,
 * while consecutiveDays needs only day numbers.
 */
#include "protocol/task/SignInCalendar.h"

#include <algorithm>
#include <set>

namespace pq::sign_in {

// Civil-from-days and days-from-civil on 400-year eras, valid for every int64 day in range.
int64_t dayNumber(const Date& date) {
    // January and February belong to the previous year here, which puts the leap day at the year's
    // end.
    const int64_t y = int64_t(date.year) - (date.month <= 2 ? 1 : 0);
    // Division truncates toward zero, so 399 is subtracted first to floor negatives: y = -1 gives
    // era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t m = date.month;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date dateOf(int64_t dayNumber) {
    const int64_t z = dayNumber + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days; without them the era's last day, 146096, would give year
    // 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int weekday(int64_t dayNumber) {
    // 1970-01-01 was a Thursday.
    const int64_t w = (dayNumber + 4) % 7;
    return int(w < 0 ? w + 7 : w);
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 0 for a bad month makes monthCells return an all-zero grid.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::vector<int32_t> monthCells(int year, int month) {
    std::vector<int32_t> cells(kCells, 0);
    const int days = daysInMonth(year, month);
    if (days == 0) return cells;
    const int first = weekday(dayNumber({year, month, 1}));
    for (int d = 1; d <= days && first + d - 1 < kCells; ++d)
        cells[size_t(first + d - 1)] = d;
    return cells;
}

int32_t consecutiveDays(const std::vector<int64_t>& signedDays, int64_t today) {
    const std::set<int64_t> days(signedDays.begin(), signedDays.end());
    // With days 3, 4, 5 signed, today = 6 starts at 5 and gives 3; today = 7 gives 0.
    int64_t day = days.count(today) ? today : today - 1;
    int32_t run = 0;
    while (days.count(day)) {
        ++run;
        --day;
    }
    return run;
}

} // namespace pq::sign_in
