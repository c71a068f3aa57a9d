#pragma once

/// \file
/// The three calendars, and their functions on dates given as plain numbers.

#include <cstdint>
#include <string>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>

namespace ormalith {

/// The three calendars. Wherever code chooses between calendars it chooses on this type, and
/// every conversion between two of them goes through the day count.
enum class CalendarKind : std::uint8_t {
    gregorian,  ///< the Gregorian calendar, extended backwards without a break
    julian,     ///< the Julian calendar, extended backwards without a break
    hebrew,     ///< the fixed Hebrew calendar
};

// The dispatches below are constexpr, as the functions of each calendar are.

/// The day number of a date of the calendar. Nothing is validated: a day past the month's end
/// counts on into the next month, as in day_number_from_gregorian and the others.
constexpr DayNumber day_number_from(CalendarKind kind, const CalendarDate& date) {
    switch (kind) {
        case CalendarKind::gregorian:
            return day_number_from_gregorian(date.month, date.day, date.year);
        case CalendarKind::julian:
            return day_number_from_julian(date.month, date.day, date.year);
        case CalendarKind::hebrew:
            break;
    }
    return day_number_from_hebrew(date.month, date.day, date.year);
}

/// The date of the calendar on the day number.
constexpr CalendarDate date_from_day_number(CalendarKind kind, DayNumber n) {
    switch (kind) {
        case CalendarKind::gregorian:
            return gregorian_from_day_number(n);
        case CalendarKind::julian:
            return julian_from_day_number(n);
        case CalendarKind::hebrew:
            break;
    }
    return hebrew_from_day_number(n);
}

/// The highest month number the calendar has in any year: 12, or 13 for the Hebrew calendar.
constexpr std::int32_t highest_month(CalendarKind kind) noexcept {
    return kind == CalendarKind::hebrew ? 13 : 12;
}

/// The number of the year's last month: 12, or 13 in a Hebrew leap year.
constexpr std::int32_t months_in_year(CalendarKind kind, std::int32_t year) {
    return kind == CalendarKind::hebrew ? hebrew_months_in_year(year) : 12;
}

/// Days in the month of the year; a month outside the calendar's numbers counts 30 days.
constexpr std::int32_t month_length(CalendarKind kind, std::int32_t month, std::int32_t year) {
    switch (kind) {
        case CalendarKind::gregorian:
            return gregorian_month_length(month, year);
        case CalendarKind::julian:
            return julian_month_length(month, year);
        case CalendarKind::hebrew:
            break;
    }
    return hebrew_month_length(month, year);
}

/// Days in the year: 365 or 366 in the solar calendars, 353 to 355 or 383 to 385 in the Hebrew.
constexpr std::int32_t year_length(CalendarKind kind, std::int32_t year) {
    switch (kind) {
        case CalendarKind::gregorian:
            return is_gregorian_leap_year(year) ? 366 : 365;
        case CalendarKind::julian:
            return is_julian_leap_year(year) ? 366 : 365;
        case CalendarKind::hebrew:
            break;
    }
    return hebrew_year_length(year);
}

/// The month's English or transliterated name ("March", "Adar-I"); empty for a month outside
/// the calendar's numbers.
std::string month_name(CalendarKind kind, std::int32_t month, std::int32_t year);

}  // namespace ormalith
