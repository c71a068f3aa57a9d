#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar_date.hpp"

namespace ormalith {

bool is_gregorian_leap_year(std::int32_t year);
bool is_julian_leap_year(std::int32_t year);

// Days in a month; any month outside 1..12 counts as 30 days, so that the day-number
// arithmetic is total.
std::int32_t gregorian_month_length(std::int32_t month, std::int32_t year);
std::int32_t julian_month_length(std::int32_t month, std::int32_t year);

// Nothing is validated: a day past the month's end counts on into the next month.
DayNumber day_number_from_gregorian(std::int32_t month, std::int32_t day, std::int32_t year);
DayNumber day_number_from_julian(std::int32_t month, std::int32_t day, std::int32_t year);

CalendarDate gregorian_from_day_number(DayNumber d);
CalendarDate julian_from_day_number(DayNumber d);

// 0 = Sunday ... 6 = Saturday; day 1 is a Monday.
std::int32_t weekday_of(DayNumber d);

// " (Monday)" and so on: it begins with a blank, to follow a date text directly.
std::string weekday_suffix(DayNumber d);

// "March 14, 1995"; a year of 0 or less gives "March 14". A month outside 1..12 is the
// run-time failure "month out of range".
std::string long_solar_date_text(std::int32_t month, std::int32_t day, std::int32_t year);

}  // namespace ormalith
