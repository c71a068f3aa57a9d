#pragma once

#include <array>
#include <cstdint>

#include "calendar/calendar_date.hpp"
#include "calendar/hebrew.hpp"
#include "calendar/hebrew_new_year.hpp"

namespace ormalith::hebrew_days_of_year {

// The month and the day of every day of each of the six kinds of Hebrew year, worked out at
// compile time, and the conversion out of a day number of the table's years that uses them
// with the table of new years.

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
inline constexpr DayNumber first_table_day =
    hebrew_new_year::first_table_count + 1 - hebrew_day_count_offset;
inline constexpr DayNumber last_table_day =
    hebrew_new_year::last_table_count + 1 - hebrew_day_count_offset;

// The Hebrew date of a day number from first_table_day to last_table_day, as
// hebrew_from_day_number gives it: the year from the table, the guess or the year after it.
// (Inline for the filter, which converts a date on nearly every line.)
inline CalendarDate date_from_table(DayNumber n) {
    const std::int32_t count = n + hebrew_day_count_offset - 1;
    const std::int32_t guess = hebrew_new_year::year_guess(count);
    // Three new years, looked up at once; the day lies before the last.
    const std::int32_t* const new_years =
        &hebrew_new_year::table.day_count[guess - hebrew_new_year::first_year];
    const bool year_after = new_years[1] <= count;
    const std::int32_t new_year = year_after ? new_years[1] : new_years[0];
    const std::int32_t next_new_year = year_after ? new_years[2] : new_years[1];
    return date_in_year(guess + (year_after ? 1 : 0), count - new_year, next_new_year - new_year);
}

// The Hebrew date of any other day number, as hebrew_from_day_number gives it.
CalendarDate date_from_new_years(DayNumber n);

}  // namespace ormalith::hebrew_days_of_year
