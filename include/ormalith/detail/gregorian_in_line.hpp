#pragma once

// Beneath the documented interface of the library (docs/library.md): the in-line Gregorian
// conversions of the program's filter. Installed because the interface's inline code or the program
// needs it; it may change in any release.

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/gregorian_days_of_year.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/detail/validate_date_text.hpp>

namespace ormalith {

// gregorian_from_day_number defined in line, for the filter, which converts a date on nearly
// every line: the days of the years 1 to 10000 from two tables, every other day by the
// arithmetic. The same result for every day number.
inline CalendarDate gregorian_from_day_number_in_line(DayNumber n) {
    if (n >= gregorian_days_of_year::first_table_day &&
        n <= gregorian_days_of_year::last_table_day) {
        return gregorian_days_of_year::date_from_table(n);
    }
    return gregorian_from_day_number(n);
}

// The years whose dates valid_gregorian_day_number_in_line below judges.
constexpr bool gregorian_year_judged_in_line(std::int32_t year) {
    return year >= gregorian_days_of_year::first_year && year <= gregorian_days_of_year::last_year;
}

namespace gregorian_days_of_year {

// The judgement below for a month from 1 to 12 and a day of 1 or more of a year for which
// gregorian_year_judged_in_line holds: the year's new year and its length (the leap year) from
// the table, in one look-up of two neighbours.
constexpr DayNumber valid_day_number_of_table_year(std::int32_t month, std::int32_t day,
                                                   std::int32_t year) {
    const std::int32_t* const starts = &new_years.day_number[static_cast<std::size_t>(year)];
    const auto& before_month =
        solar_arithmetic::days_before_first[static_cast<std::size_t>(starts[1] - starts[0] - 365)];
    const auto m = static_cast<std::size_t>(month);
    if (day > before_month[m + 1] - before_month[m]) {
        return 0;
    }
    return starts[0] + before_month[m] + day - 1;
}

}  // namespace gregorian_days_of_year

// The day number of a Gregorian date when the month has the day and the date lies on or after
// day 1, else 0, as valid_day_number judges it (and with its failure for a day number beyond 32
// bits). A month from 1 to 12 and a day of 1 or more of a year for which
// gregorian_year_judged_in_line holds take a few look-ups in the table; a caller that has made
// those checks already pays nothing for them again once this is in line.
constexpr DayNumber valid_gregorian_day_number_in_line(std::int32_t month, std::int32_t day,
                                                       std::int32_t year) {
    if (month < 1 || month > 12 || day < 1) {
        return 0;
    }
    if (!gregorian_year_judged_in_line(year)) {
        return valid_day_number(CalendarDate{month, day, year}, CalendarKind::gregorian);
    }
    return gregorian_days_of_year::valid_day_number_of_table_year(month, day, year);
}

// Anchors: 02-29 of a leap year and of a century that is none; 01-01-0001 is day 1.
static_assert(valid_gregorian_day_number_in_line(1, 1, 1) == 1);
static_assert(valid_gregorian_day_number_in_line(2, 29, 2000) ==
                  day_number_from_gregorian(2, 29, 2000) &&
              valid_gregorian_day_number_in_line(2, 29, 1900) == 0);
static_assert(valid_gregorian_day_number_in_line(12, 31, 10000) ==
              gregorian_days_of_year::last_table_day);

}  // namespace ormalith
