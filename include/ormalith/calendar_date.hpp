#pragma once

#include <cstdint>

namespace ormalith {

// A running count of days; day 1 is Gregorian 01-01-0001 (a Monday).
using DayNumber = std::int32_t;

// A month, day and year of any of the three calendars. Hebrew months count from Nisan (1) to
// Adar-II (13); a Hebrew year begins with Tishri (7).
struct CalendarDate {
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t year = 0;

    friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace ormalith
