#pragma once

#include <cstdint>

#include "calendar/calendar_date.hpp"

namespace ormalith {

bool is_hebrew_leap_year(std::int32_t year);

// 13 in a leap year, else 12: the number of the year's last month.
std::int32_t hebrew_months_in_year(std::int32_t year);

// The day count of 1 Tishri of the year, from the mean new moon and the postponements.
// Taken MOD 7 it is the weekday of that new year.
std::int32_t hebrew_elapsed_days(std::int32_t year);

std::int32_t hebrew_year_length(std::int32_t year);
bool is_long_cheshvan(std::int32_t year);
bool is_short_kislev(std::int32_t year);

// 29 or 30; a month outside 1..13 counts as 30 days.
std::int32_t hebrew_month_length(std::int32_t month, std::int32_t year);

// Nothing is validated: a day past the month's end counts on into the following month.
DayNumber day_number_from_hebrew(std::int32_t month, std::int32_t day, std::int32_t year);

CalendarDate hebrew_from_day_number(DayNumber n);

// The day number of 1 Tishri, the first day of the year.
DayNumber first_day_of_hebrew_year(std::int32_t year);

// The difference between the new-year day count and the day number.
inline constexpr std::int32_t hebrew_day_count_offset = 1373429;

}  // namespace ormalith
