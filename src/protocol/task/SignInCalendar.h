#pragma once
/// The sign-in calendar's days: the month laid out in 42 cells (six weeks, Sunday first), and
/// the consecutive run of signed days. The local server counts the calendar with these
/// functions; the calendar screen shows what the server sends.
#include <cstdint>
#include <vector>

namespace pq::sign_in {

/// Cells of the calendar: six rows of seven days.
inline constexpr int kCells = 42;

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
};

/// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t dayNumber(const Date& date);
/// The date of a day number.
Date dateOf(int64_t dayNumber);
/// 0 Sunday .. 6 Saturday.
int weekday(int64_t dayNumber);
/// Days of a month (1..12) of a year.
int daysInMonth(int year, int month);

/// The 42 cells of a month: the day of the month in each, 0 in the cells before the first and
/// after the last. The first row starts on Sunday.
std::vector<int32_t> monthCells(int year, int month);

/// The run of consecutive signed days that ends today, or yesterday when today is not signed
/// yet (the run is still alive); 0 when neither is signed. `signedDays` are day numbers in any
/// order, repeats allowed.
int32_t consecutiveDays(const std::vector<int64_t>& signedDays, int64_t today);

} // namespace pq::sign_in
