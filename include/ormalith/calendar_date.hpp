#pragma once

/// \file
/// The library's count of days, and a date as plain numbers.

#include <cstdint>

namespace ormalith {

/// The library's running count of days; day 1 is Gregorian 0001-01-01 (a Monday).
using DayNumber = std::int32_t;

/// A month, day and year of any of the three calendars as plain numbers, in the program's order.
/// Hebrew months count from Nisan (1) to Adar II (13); a Hebrew year begins with Tishrei (7).
struct CalendarDate {
    std::int32_t month = 0;  ///< January 1 ... December 12; Nisan 1 ... Adar II 13
    std::int32_t day = 0;    ///< the day of the month, from 1
    std::int32_t year = 0;   ///< the year as its calendar counts it

    /// Equal when every part is.
    friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace ormalith
