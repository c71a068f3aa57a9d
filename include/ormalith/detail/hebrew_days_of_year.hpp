#pragma once

#include <array>
#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/floor_arithmetic.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_arithmetic.hpp>
#include <ormalith/detail/hebrew_new_year.hpp>

namespace ormalith::hebrew_days_of_year {

// The month and the day of every day of each of the six kinds of Hebrew year, worked out at
// compile time, and the conversion out of a day number of the table's years that uses them
// with the table of new years.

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
        while (day >= starts.start[table_index(position + 1)]) {
            ++position;
        }
        days[table_index(day)] = {starts.month[table_index(position)],
                                  day - starts.start[table_index(position)] + 1};
    }
    return days;
}

// Indexed by leap year, then by short, regular or long (353, 354 or 355 days, or 383 to 385).
inline constexpr std::array<std::array<DaysOfYear, 3>, 2> all_days_of_year = {{
    {days_of_year(false, 29, 29), days_of_year(false, 29, 30), days_of_year(false, 30, 30)},
    {days_of_year(true, 29, 29), days_of_year(true, 29, 30), days_of_year(true, 30, 30)},
}};

// The month after a month in the order of the year: the tables above are checked against this
// and the month table.
constexpr std::int32_t month_after(std::int32_t month, bool leap_year) {
    if (month == 12) {
        return leap_year ? 13 : 1;
    }
    return month == 13 ? 1 : month + 1;
}

// The table of a kind of year gives 1 Tishri first and then every day after the one before (the
// next day of the month, or the 1st of the next month once the month's days are used up), ends
// with the last day of Elul exactly at the year's length, and holds nothing after that.
constexpr bool days_follow_through_the_year(bool leap_year, std::int32_t cheshvan,
                                            std::int32_t kislev) {
    const DaysOfYear& days = all_days_of_year[leap_year][table_index(cheshvan + kislev - 58)];
    const std::int32_t length = (leap_year ? 383 : 353) + (cheshvan - 29) + (kislev - 29);
    MonthAndDay expected{7, 1};
    for (std::int32_t day = 0; day < length; ++day) {
        const MonthAndDay& found = days[table_index(day)];
        if (found.month != expected.month || found.day != expected.day) {
            return false;
        }
        const std::int32_t days_in_month = month_length_by_table(
            expected.month, [=] { return leap_year; }, [=] { return cheshvan; },
            [=] { return kislev; });
        if (expected.day < days_in_month) {
            ++expected.day;
        } else {
            expected = {month_after(expected.month, leap_year), 1};
        }
    }
    if (expected.month != 7 || expected.day != 1 || days[table_index(length - 1)].month != 6) {
        return false;
    }
    for (std::int32_t day = length; day < 385; ++day) {
        if (days[table_index(day)].month != 0 || days[table_index(day)].day != 0) {
            return false;
        }
    }
    return true;
}

static_assert(days_follow_through_the_year(false, 29, 29) &&
              days_follow_through_the_year(false, 29, 30) &&
              days_follow_through_the_year(false, 30, 30));
static_assert(days_follow_through_the_year(true, 29, 29) &&
              days_follow_through_the_year(true, 29, 30) &&
              days_follow_through_the_year(true, 30, 30));

// The date of a day of a Hebrew year, counted from 0 for 1 Tishri, in a year of length days.
constexpr CalendarDate date_in_year(std::int32_t year, std::int32_t day_of_year,
                                    std::int32_t length) {
    const bool leap_year = length > 355;
    const std::int32_t kind = length - (leap_year ? 383 : 353);
    const MonthAndDay date =
        all_days_of_year[leap_year][table_index(kind)][table_index(day_of_year)];
    return CalendarDate{date.month, date.day, year};
}

// The day numbers whose year the table gives.
inline constexpr DayNumber first_table_day =
    hebrew_new_year::first_table_count + 1 - hebrew_day_count_offset;
inline constexpr DayNumber last_table_day =
    hebrew_new_year::last_table_count + 1 - hebrew_day_count_offset;

// The Hebrew date of a day number from first_table_day to last_table_day, as
// hebrew_from_day_number gives it: the year from the table, the guess or the year after it.
// (Inline for the filter, which converts a date on nearly every line.)
constexpr CalendarDate date_from_table(DayNumber n) {
    const std::int32_t count = n + hebrew_day_count_offset - 1;
    const std::int32_t guess = hebrew_new_year::year_guess(count);
    // Three new years, looked up at once; the day lies before the last.
    const std::int32_t* const new_years =
        &hebrew_new_year::table.day_count[table_index(guess - hebrew_new_year::first_year)];
    const bool year_after = new_years[1] <= count;
    const std::int32_t new_year = year_after ? new_years[1] : new_years[0];
    const std::int32_t next_new_year = year_after ? new_years[2] : new_years[1];
    return date_in_year(guess + (year_after ? 1 : 0), count - new_year, next_new_year - new_year);
}

// Anchors: day 1 is Tevet 18, 3761; 1 Tishri 5755 is day 728177; Gregorian 03-14-1995
// (day 728366) is Adar-II 12, 5755; Gregorian 12-31-9999 (day 3652059) is Cheshvan 28, 13760.
static_assert(date_from_table(1) == CalendarDate{10, 18, 3761});
static_assert(date_from_table(728177) == CalendarDate{7, 1, 5755});
static_assert(date_from_table(728366) == CalendarDate{13, 12, 5755});
static_assert(date_from_table(3652059) == CalendarDate{8, 28, 13760});

// The Hebrew date of any other day number, as hebrew_from_day_number gives it.
CalendarDate date_from_new_years(DayNumber n);

}  // namespace ormalith::hebrew_days_of_year
