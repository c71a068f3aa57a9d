#pragma once

#include <array>
#include <cstdint>

#include "calendar/calendar_date.hpp"
#include "calendar/floor_arithmetic.hpp"
#include "calendar/hebrew.hpp"

namespace ormalith::hebrew_new_year {

// The Hebrew new-year arithmetic in exact 64-bit form, usable at compile time: the table of
// new years (below) is built from it while the program is compiled, and the conversions fall
// back on it outside the table. Then the tables of the days of each kind of year, and the
// conversion out of a day number that uses both.

// The postponement limits, in parts of the day after 6 pm of the eve (1080 parts to the hour):
// 18 hours; 9 hours 204 parts (the Tuesday rule); 15 hours 589 parts (the Monday rule).
inline constexpr std::int32_t eighteen_hour_limit = 19440;
inline constexpr std::int32_t tuesday_limit = 9924;
inline constexpr std::int32_t monday_limit = 16789;

// The leap-year rule on 64 bits.
constexpr bool is_leap(std::int64_t year) {
    return floor_remainder(7 * year + 1, 19) < 7;
}

// The day count of 1 Tishri of a year, as hebrew_elapsed_days gives it. The months before the
// year are (235 y - 234) / 19; all the hours and parts of the reckoning fold into one count of
// parts since the start, 765433 parts to the mean month and 5 hours 204 parts (5604 parts) at
// the start, so one division gives the day of the new moon and its time.
constexpr std::int64_t day_count(std::int64_t year) {
    std::int64_t day = 0;
    std::int64_t parts = 0;
    if (year >= 1) {  // all positive: unsigned division
        const std::uint64_t months = (235 * static_cast<std::uint64_t>(year) - 234) / 19;
        const std::uint64_t parts_since_start = 765433 * months + 5604;
        day = 1 + static_cast<std::int64_t>(parts_since_start / 25920);
        parts = static_cast<std::int64_t>(parts_since_start % 25920);
    } else {
        const std::int64_t months = floor_quotient(235 * year - 234, 19);
        const std::int64_t parts_since_start = 765433 * months + 5604;
        day = 1 + floor_quotient(parts_since_start, 25920);
        parts = floor_remainder(parts_since_start, 25920);
    }
    const std::int64_t weekday = floor_remainder(day, 7);
    if (parts >= eighteen_hour_limit ||
        (weekday == 2 && parts >= tuesday_limit && !is_leap(year)) ||
        (weekday == 1 && parts >= monday_limit && is_leap(year - 1))) {
        ++day;
    }
    const std::int64_t postponed_weekday = floor_remainder(day, 7);
    if (postponed_weekday == 0 || postponed_weekday == 3 || postponed_weekday == 5) {
        ++day;
    }
    return day;
}

// The new-year day counts of the years 3700 to 14000, worked out at compile time: every date
// the filter and the lists meet in practice (day 1 is in the year 3761, Gregorian 12-31-9999 in
// 13760) is converted with one or two look-ups instead of the arithmetic above.
inline constexpr std::int32_t first_year = 3700;
inline constexpr std::int32_t last_year = 14000;

struct Table {
    std::array<std::int32_t, last_year - first_year + 1> day_count;

    // Only for a year from first_year to last_year.
    constexpr std::int32_t of(std::int32_t year) const { return day_count[year - first_year]; }
};

constexpr Table make_table() {
    Table table{};
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        table.day_count[year - first_year] =
            static_cast<std::int32_t>(hebrew_new_year::day_count(year));
    }
    return table;
}

inline constexpr Table table = make_table();

// The day counts whose year the table gives with the year_guess below: from 1 Tishri of its
// second year to the day before 1 Tishri of its second last (the guess may be a year early,
// and the length of a year needs the new year after it).
inline constexpr std::int32_t first_table_count = table.of(first_year + 1);
inline constexpr std::int32_t last_table_count = table.of(last_year - 1) - 1;

// A first guess at the year of a day count, from the mean year of 235 months in 19 years
// (35975351 / 98496 days). The new years of the table fall from 26 days before to 5 days after
// the start of the mean year, so a guess made 5 days back is the year itself or the one
// before, never later (checked for every year below).
constexpr std::int32_t year_guess(std::int32_t count) {
    const auto days = static_cast<std::uint64_t>(count - 5);
    return static_cast<std::int32_t>(days * 98496 / 35975351) + 1;
}

constexpr bool guess_holds_in_every_year() {
    for (std::int32_t year = first_year + 1; year < last_year; ++year) {
        if (year_guess(table.of(year)) < year - 1 || year_guess(table.of(year + 1) - 1) > year) {
            return false;
        }
    }
    return true;
}
static_assert(guess_holds_in_every_year());

// Anchors: the year 5784 is a leap year of 383 days, 5785 a common year of 355 days.
static_assert(table.of(5785) - table.of(5784) == 383);
static_assert(table.of(5786) - table.of(5785) == 355);

// Where each month of a year begins, in the order of the year (Tishri first), and which month
// that is; for each of the six kinds of year: common or leap, with 353, 354 or 355 days
// (383, 384 or 385).
struct MonthStarts {
    std::array<std::int32_t, 14> start;  // one past the last month: the year's length
    std::array<std::int32_t, 13> month;
};

constexpr MonthStarts month_starts(bool leap_year, std::int32_t cheshvan, std::int32_t kislev) {
    MonthStarts starts{};
    const std::int32_t count = leap_year ? 13 : 12;
    std::int32_t day = 0;
    for (std::int32_t position = 0; position < count; ++position) {
        const std::int32_t month = position + 7 <= count ? position + 7 : position + 7 - count;
        std::int32_t length = month % 2 == 1 ? 30 : 29;
        if (month == 8) {
            length = cheshvan;
        } else if (month == 9) {
            length = kislev;
        } else if (month == 12) {
            length = leap_year ? 30 : 29;
        } else if (month == 13) {
            length = 29;
        }
        starts.start[position] = day;
        starts.month[position] = month;
        day += length;
    }
    for (std::int32_t position = count; position < 14; ++position) {
        starts.start[position] = day;
    }
    return starts;
}

// The month and the day of every day of a year, by the day's place in the year (0 for
// 1 Tishri): one look-up instead of a search of the month starts. (Kept as two 32-bit numbers,
// the month and the day of the CalendarDate, they are read in one load.)
struct MonthAndDay {
    std::int32_t month;
    std::int32_t day;
};
using DaysOfYear = std::array<MonthAndDay, 385>;

constexpr DaysOfYear days_of_year(bool leap_year, std::int32_t cheshvan, std::int32_t kislev) {
    const MonthStarts starts = month_starts(leap_year, cheshvan, kislev);
    DaysOfYear days{};
    std::int32_t position = 0;
    for (std::int32_t day = 0; day < starts.start[13]; ++day) {
        while (day >= starts.start[position + 1]) {
            ++position;
        }
        days[day] = {starts.month[position], day - starts.start[position] + 1};
    }
    return days;
}

// Indexed by leap year, then by short, regular or long (353, 354 or 355 days, or 383 to 385).
inline constexpr std::array<std::array<DaysOfYear, 3>, 2> all_days_of_year = {{
    {days_of_year(false, 29, 29), days_of_year(false, 29, 30), days_of_year(false, 30, 30)},
    {days_of_year(true, 29, 29), days_of_year(true, 29, 30), days_of_year(true, 30, 30)},
}};

static_assert(all_days_of_year[0][1][0].month == 7 && all_days_of_year[0][1][353].month == 6 &&
              all_days_of_year[0][1][353].day == 29 && all_days_of_year[1][2][384].day == 29);

// The date of a day of a Hebrew year, counted from 0 for 1 Tishri, in a year of length days.
inline CalendarDate date_in_year(std::int32_t year, std::int32_t day_of_year, std::int32_t length) {
    const bool leap_year = length > 355;
    const std::int32_t kind = length - (leap_year ? 383 : 353);
    const MonthAndDay date = all_days_of_year[leap_year][kind][day_of_year];
    return CalendarDate{date.month, date.day, year};
}

// The day numbers whose year the table gives.
inline constexpr DayNumber first_table_day = first_table_count + 1 - hebrew_day_count_offset;
inline constexpr DayNumber last_table_day = last_table_count + 1 - hebrew_day_count_offset;

// The Hebrew date of a day number from first_table_day to last_table_day, as
// hebrew_from_day_number gives it: the year from the table, the guess or the year after it.
// (Inline for the filter, which converts a date on nearly every line.)
inline CalendarDate date_from_table(DayNumber n) {
    const std::int32_t count = n + hebrew_day_count_offset - 1;
    const std::int32_t guess = year_guess(count);
    // Three new years, looked up at once; the day lies before the last.
    const std::int32_t* const new_years = &table.day_count[guess - first_year];
    const bool year_after = new_years[1] <= count;
    const std::int32_t new_year = year_after ? new_years[1] : new_years[0];
    const std::int32_t next_new_year = year_after ? new_years[2] : new_years[1];
    return date_in_year(guess + (year_after ? 1 : 0), count - new_year, next_new_year - new_year);
}

}  // namespace ormalith::hebrew_new_year
