#pragma once

#include <cstdint>

#include <ormalith/calendar_date.hpp>

namespace ormalith {

// The day of a Hebrew birthday in the Hebrew year anniversary_year. A birth in the last month
// of its year (Adar of a common year, Adar-II of a leap year) is kept in the last month of the
// anniversary year; a 30th day that year lacks counts on to the 1st of the next month.
DayNumber birthday_day_number(const CalendarDate& birth, std::int32_t anniversary_year);

// The day of a yahrzeit in the Hebrew year anniversary_year, by the customary rules for
// Cheshvan 30 and Kislev 30 (decided by the first anniversary year), Adar-II and Adar-I 30.
DayNumber yahrzeit_day_number(const CalendarDate& death, std::int32_t anniversary_year);

}  // namespace ormalith
