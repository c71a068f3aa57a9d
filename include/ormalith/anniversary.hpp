#pragma once

#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/checked_int.hpp>
#include <ormalith/hebrew.hpp>

namespace ormalith {

// The day of a Hebrew birthday in the Hebrew year anniversary_year. A birth in the last month
// of its year (Adar of a common year, Adar-II of a leap year) is kept in the last month of the
// anniversary year; a 30th day that year lacks counts on to the 1st of the next month.
constexpr DayNumber birthday_day_number(const CalendarDate& birth, std::int32_t anniversary_year) {
    if (birth.month == hebrew_months_in_year(birth.year)) {
        return day_number_from_hebrew(hebrew_months_in_year(anniversary_year), birth.day,
                                      anniversary_year);
    }
    return day_number_from_hebrew(birth.month, birth.day, anniversary_year);
}

// The day of a yahrzeit in the Hebrew year anniversary_year, by the customary rules for
// Cheshvan 30 and Kislev 30 (decided by the first anniversary year), Adar-II and Adar-I 30.
constexpr DayNumber yahrzeit_day_number(const CalendarDate& death, std::int32_t anniversary_year) {
    const std::int32_t first_anniversary = (CheckedInt(death.year) + 1).value();
    const std::int32_t y = anniversary_year;
    if (death.month == 8 && death.day == 30 && !is_long_cheshvan(first_anniversary)) {
        return (CheckedInt(day_number_from_hebrew(9, 1, y)) - 1).value();
    }
    if (death.month == 9 && death.day == 30 && is_short_kislev(first_anniversary)) {
        return (CheckedInt(day_number_from_hebrew(10, 1, y)) - 1).value();
    }
    if (death.month == 13) {
        return day_number_from_hebrew(hebrew_months_in_year(y), death.day, y);
    }
    if (death.day == 30 && death.month == 12 && !is_hebrew_leap_year(y)) {
        return day_number_from_hebrew(11, 30, y);
    }
    return day_number_from_hebrew(death.month, death.day, y);
}

}  // namespace ormalith
