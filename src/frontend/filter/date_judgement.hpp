#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/gregorian_in_line.hpp>
#include <ormalith/detail/hebrew_in_line.hpp>
#include <ormalith/detail/next_year_check.hpp>
#include <ormalith/detail/solar.hpp>

#include "frontend/filter/small_date_reading.hpp"

namespace ormalith {

// The filter's judgement of the dates it reads and their conversion: in line for the years of
// the in-line tables and the Julian years up to 5 million, the full way for every other date.

// The full reading and judgement of a date, for every date that read_small_date leaves: the
// day number of a valid date, or 0. Out of line, as are the two below: rare, and kept out of
// the way of the frequent work. A number or a day count that does not fit 32 bits gives 0 (the
// date is not valid, and the filter goes on); every other failure goes on up.
[[gnu::noinline]] DayNumber valid_day_number_in_full(std::string_view text, char separator,
                                                     CalendarKind calendar);
[[gnu::noinline]] DayNumber valid_day_number_of_date(const CalendarDate& date,
                                                     CalendarKind calendar);
// The conversion of a day number near the top of the 32-bit range, where it may overflow:
// false when it does.
[[gnu::noinline]] bool convert_near_the_top(DayNumber n, CalendarKind result,
                                            CalendarDate& converted);

// The day number of a valid Julian date of the years 1 to 5 million, or 0; month 1 to 12 and
// day 1 or more. In these years no step of the day count comes near 32 bits.
[[gnu::always_inline]] inline DayNumber valid_julian_day_number_in_line(std::int32_t m,
                                                                        std::int32_t d,
                                                                        std::int32_t y) {
    const auto year = static_cast<std::uint32_t>(y);
    const auto& before_month = solar_arithmetic::days_before_first[year % 4 == 0];
    const std::uint32_t before = year - 1;
    const DayNumber n =
        d + before_month[m] + static_cast<std::int32_t>(365 * before + before / 4) - 2;
    return d <= before_month[m + 1] - before_month[m] && n >= 1 ? n : 0;
}

// The day number of a date read by read_small_date (none of its numbers is negative) in the
// calendar, or 0 for a date that is not valid. The dates of the tables' years are judged by the
// tables here, in line; every other date goes the full way, out of line.
[[gnu::always_inline]] inline DayNumber valid_day_number_in_calendar(const CalendarDate& date,
                                                                     CalendarKind calendar) {
    const auto [m, d, y] = date;
    switch (calendar) {
        case CalendarKind::gregorian:
            if (m >= 1 && m <= 12 && d >= 1 && gregorian_year_judged_in_line(y)) {
                return gregorian_days_of_year::valid_day_number_of_table_year(m, d, y);
            }
            break;
        case CalendarKind::julian:
            if (m >= 1 && m <= 12 && d >= 1 && y >= 1 && y <= 5'000'000) {
                return valid_julian_day_number_in_line(m, d, y);
            }
            break;
        case CalendarKind::hebrew:
            if (m >= 1 && m <= 13 && d >= 1 && d <= 30 && hebrew_year_judged_in_line(y)) {
                return hebrew_days_of_year::valid_day_number_of_table_year(m, d, y);
            }
            break;
    }
    return valid_day_number_of_date(date, calendar);
}

// The conversion of a date-like group, whose text runs to the end of the field, with its
// separators at first and second: Hebrew dates to Gregorian ones, Gregorian and Julian dates to
// Hebrew ones; false for a date that is not valid.
[[gnu::always_inline]] inline bool converted_date(const char* date_text, std::size_t size,
                                                  std::size_t first, std::size_t second,
                                                  char separator, CalendarKind calendar,
                                                  CalendarDate& converted) {
    CalendarDate date;
    const DayNumber n =
        read_small_date(date_text, size, first, second, separator, date)
            ? valid_day_number_in_calendar(date, calendar)
            : valid_day_number_in_full(std::string_view(date_text, size), separator, calendar);
    if (n == 0) {
        return false;
    }
    const bool to_gregorian = calendar == CalendarKind::hebrew;
    if (n <= near_the_top) {
        converted =
            to_gregorian ? gregorian_from_day_number_in_line(n) : hebrew_from_day_number_in_line(n);
        return true;
    }
    return convert_near_the_top(n, to_gregorian ? CalendarKind::gregorian : CalendarKind::hebrew,
                                converted);
}

}  // namespace ormalith
