#pragma once

#include <cstdint>

#include <ormalith/calendar_date.hpp>

namespace ormalith {

// The fixed Hebrew calendar of the 19-year cycle, extended backwards without a break. Months
// count from Nisan (1) to Adar-II (13); a year begins with Tishri (7). A result beyond 32 bits
// (years in the millions) is the arithmetic-overflow failure.

// The years 3, 6, 8, 11, 14, 17 and 19 of each 19-year cycle.
bool is_hebrew_leap_year(std::int32_t year);

// 13 in a leap year, else 12: the number of the year's last month.
std::int32_t hebrew_months_in_year(std::int32_t year);

// The day count of 1 Tishri of the year, from the mean new moon and the postponements.
// Taken MOD 7 it is the weekday of that new year.
std::int32_t hebrew_elapsed_days(std::int32_t year);

// Days from 1 Tishri of the year to 1 Tishri of the next: 353, 354 or 355 in a common year,
// 383, 384 or 385 in a leap year.
std::int32_t hebrew_year_length(std::int32_t year);

// A year of 355 or 385 days, whose Cheshvan has 30 days.
bool is_long_cheshvan(std::int32_t year);

// A year of 353 or 383 days, whose Kislev has 29 days.
bool is_short_kislev(std::int32_t year);

// 29 or 30; a month outside 1..13 counts as 30 days.
std::int32_t hebrew_month_length(std::int32_t month, std::int32_t year);

// The day number of a Hebrew date. Nothing is validated: a day past the month's end counts on
// into the following month, a month 13 of a common year is the month after Adar.
DayNumber day_number_from_hebrew(std::int32_t month, std::int32_t day, std::int32_t year);

// The Hebrew date of a day number (day 1 is Tevet 18, 3761). The arithmetic-overflow failure
// when the first day of the following year is beyond 32 bits.
CalendarDate hebrew_from_day_number(DayNumber n);

// The day number of 1 Tishri, the first day of the year.
DayNumber first_day_of_hebrew_year(std::int32_t year);

// The difference between the new-year day count and the day number.
inline constexpr std::int32_t hebrew_day_count_offset = 1373429;

}  // namespace ormalith
