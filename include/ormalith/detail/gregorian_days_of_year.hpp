#pragma once

#include <array>
#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/solar.hpp>

namespace ormalith::gregorian_days_of_year {

// The day numbers of the Gregorian new years of the years 0 to 10002, and the month and the day
// of every day of a common and of a leap year, worked out at compile time: the conversion of a
// day number of the years 1 to 10000 (every date up to 12-31-9999 and a margin) in two look-ups
// after one multiplication, instead of a chain of divisions that each wait for the one before.

inline constexpr std::int32_t first_year = 1;
inline constexpr std::int32_t last_year = 10000;

struct NewYears {
    std::array<std::int32_t, last_year + 3> day_number;  // of 01-01 of the year, by the year
};

constexpr NewYears make_new_years() {
    NewYears years{};
    for (std::int32_t year = 0; year <= last_year + 2; ++year) {
        years.day_number[static_cast<std::size_t>(year)] = day_number_from_gregorian(1, 1, year);
    }
    return years;
}
inline constexpr NewYears new_years = make_new_years();

inline constexpr DayNumber first_table_day = day_number_from_gregorian(1, 1, first_year);
inline constexpr DayNumber last_table_day = day_number_from_gregorian(12, 31, last_year);

// The year of a day of the table's years, or the year after it: the day number (shifted a
// little) over the mean length of a year, rounded down. The factor and the shift are the ones
// for which that holds for the first and the last day of every year of the table, so for
// every day of them (the guess only grows with the day); the anchors below check the ends.
constexpr std::int32_t year_guess(DayNumber n) {
    return static_cast<std::int32_t>(((static_cast<std::uint64_t>(n) + 93) * 11758921) >> 32);
}

// The month and the day of every day of a year, by its place in the year (0 for January 1);
// two 32-bit numbers, read in one load.
struct MonthAndDay {
    std::int32_t month;
    std::int32_t day;
};
using DaysOfYear = std::array<MonthAndDay, 366>;

constexpr DaysOfYear days_of_year(bool leap_year) {
    DaysOfYear days{};
    std::size_t place = 0;
    for (std::int32_t month = 1; month <= 12; ++month) {
        for (std::int32_t day = 1; day <= solar_arithmetic::month_length(month, leap_year); ++day) {
            days[place++] = {month, day};
        }
    }
    return days;
}
inline constexpr std::array<DaysOfYear, 2> all_days_of_year = {days_of_year(false),
                                                               days_of_year(true)};

// The date of a day number from first_table_day to last_table_day.
constexpr CalendarDate date_from_table(DayNumber n) {
    const std::int32_t guess = year_guess(n);
    // Three new years, looked up at once; the day lies before the last.
    const std::int32_t* const starts = &new_years.day_number[static_cast<std::size_t>(guess)];
    const bool year_after = starts[1] <= n;
    const std::int32_t new_year = year_after ? starts[1] : starts[0];
    const std::int32_t next_new_year = year_after ? starts[2] : starts[1];
    const MonthAndDay& date =
        all_days_of_year[static_cast<std::size_t>(next_new_year - new_year - 365)]
                        [static_cast<std::size_t>(n - new_year)];
    return CalendarDate{date.month, date.day, guess + (year_after ? 1 : 0)};
}

// Anchors: the first and the last day of the table and the days around a leap day and a
// century that is no leap year.
static_assert(date_from_table(first_table_day) == CalendarDate{1, 1, 1});
static_assert(date_from_table(last_table_day) == CalendarDate{12, 31, last_year});
static_assert(date_from_table(day_number_from_gregorian(2, 29, 2000)) == CalendarDate{2, 29, 2000});
static_assert(date_from_table(day_number_from_gregorian(3, 1, 1900)) == CalendarDate{3, 1, 1900});
static_assert(date_from_table(day_number_from_gregorian(12, 31, 1999)) ==
              CalendarDate{12, 31, 1999});

}  // namespace ormalith::gregorian_days_of_year
