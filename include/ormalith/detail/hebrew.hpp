#pragma once

// Beneath the documented interface of the library (docs/library.md): the Hebrew arithmetic on plain
// numbers. Installed because the interface's inline code or the program needs it; it may change in
// any release.

#include <cstdint>
#include <type_traits>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/hebrew_arithmetic.hpp>
#include <ormalith/detail/hebrew_reckoning.hpp>

namespace ormalith {

// The fixed Hebrew calendar of the 19-year cycle, extended backwards without a break. Months
// count from Nisan (1) to Adar-II (13); a year begins with Tishri (7). A result beyond 32 bits
// (years in the millions) is the arithmetic-overflow failure.
//
// Every function can be evaluated at compile time, where it reckons each new year from the
// mean new moon; at run time the conversions and lengths look the new years up in a table
// worked out when the library was compiled (the functions of hebrew_tables below), which gives
// the same days.

// The same functions with the new years of the table, defined in the library.
namespace hebrew_tables {
std::int32_t elapsed_days(std::int32_t year);
std::int32_t year_length(std::int32_t year);
DayNumber day_number(std::int32_t month, std::int32_t day, std::int32_t year);
CalendarDate date(DayNumber n);
}  // namespace hebrew_tables

// The years 3, 6, 8, 11, 14, 17 and 19 of each 19-year cycle.
constexpr bool is_hebrew_leap_year(std::int32_t year) {
    return hebrew_new_year::is_leap(CheckedInt(year));
}

// 13 in a leap year, else 12: the number of the year's last month.
constexpr std::int32_t hebrew_months_in_year(std::int32_t year) {
    return is_hebrew_leap_year(year) ? 13 : 12;
}

// The day count of 1 Tishri of the year, from the mean new moon and the postponements.
// Taken MOD 7 it is the weekday of that new year.
constexpr std::int32_t hebrew_elapsed_days(std::int32_t year) {
    if (std::is_constant_evaluated()) {
        return hebrew_arithmetic::elapsed_days(year, hebrew_arithmetic::ReckonedNewYears{});
    }
    return hebrew_tables::elapsed_days(year);
}

// Days from 1 Tishri of the year to 1 Tishri of the next: 353, 354 or 355 in a common year,
// 383, 384 or 385 in a leap year.
constexpr std::int32_t hebrew_year_length(std::int32_t year) {
    if (std::is_constant_evaluated()) {
        return hebrew_arithmetic::year_length(year, hebrew_arithmetic::ReckonedNewYears{});
    }
    return hebrew_tables::year_length(year);
}

// A year of 355 or 385 days, whose Cheshvan has 30 days.
constexpr bool is_long_cheshvan(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 5;
}

// A year of 353 or 383 days, whose Kislev has 29 days.
constexpr bool is_short_kislev(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 3;
}

// 29 or 30; a month outside 1..13 counts as 30 days.
constexpr std::int32_t hebrew_month_length(std::int32_t month, std::int32_t year) {
    return hebrew_days_of_year::month_length_by_table(
        month, [year] { return is_hebrew_leap_year(year); },
        [year] { return is_long_cheshvan(year) ? 30 : 29; },
        [year] { return is_short_kislev(year) ? 29 : 30; });
}

// The day number of a Hebrew date. Nothing is validated: a day past the month's end counts on
// into the following month, a month 13 of a common year is the month after Adar.
constexpr DayNumber day_number_from_hebrew(std::int32_t month, std::int32_t day,
                                           std::int32_t year) {
    if (std::is_constant_evaluated()) {
        return hebrew_arithmetic::day_number(month, day, year,
                                             hebrew_arithmetic::ReckonedNewYears{});
    }
    return hebrew_tables::day_number(month, day, year);
}

// The Hebrew date of a day number (day 1 is Tevet 18, 3761). The arithmetic-overflow failure
// when the first day of the following year is beyond 32 bits.
constexpr CalendarDate hebrew_from_day_number(DayNumber n) {
    if (std::is_constant_evaluated()) {
        return hebrew_arithmetic::date_from_new_years(
            n, hebrew_arithmetic::ReckonedNewYears{},
            hebrew_arithmetic::date_in_year_from_month_starts);
    }
    return hebrew_tables::date(n);
}

// The day number of 1 Tishri, the first day of the year.
constexpr DayNumber first_day_of_hebrew_year(std::int32_t year) {
    return day_number_from_hebrew(7, 1, year);
}

}  // namespace ormalith
