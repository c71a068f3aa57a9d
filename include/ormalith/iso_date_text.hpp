#pragma once

/// \file
/// Dates as ISO 8601 texts, YYYY-MM-DD, written and read, and written to streams.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/date.hpp>

namespace ormalith {

namespace detail {

/// YYYY-MM-DD from a year, month and day: the year in at least four digits, month and day in
/// two, a negative part with a minus sign before its digits.
std::string iso_date_text(std::int32_t year, std::int32_t month, std::int32_t day);

/// The parts of a text YYYY-MM-DD, as numbers.
struct IsoDateFields {
    std::int32_t year;   ///< the digits before the first hyphen
    std::int32_t month;  ///< the two digits between the hyphens
    std::int32_t day;    ///< the two digits after the second hyphen
};

/// The year, month and day of a text YYYY-MM-DD: four or more digits, a hyphen, two digits, a
/// hyphen, two digits, nothing before or after. Nothing for any other text or a year beyond 32
/// bits.
std::optional<IsoDateFields> iso_date_fields(std::string_view text);

}  // namespace detail

/// The date as ISO 8601 writes it, YYYY-MM-DD: 1995-03-14, the year in at least four digits
/// (0325-01-05; the Hebrew 13760-08-28), the month as the calendar numbers it (Hebrew months
/// from Nisan 1 to Adar II 13, in a leap year 12 being Adar I).
template <CalendarKind Kind>
std::string iso_date_text(const Date<Kind>& date) {
    const CalendarDate& parts = date.calendar_date();
    return detail::iso_date_text(parts.year, parts.month, parts.day);
}

/// The date of a text YYYY-MM-DD in the calendar Kind: four or more digits of the year, two of
/// the month, two of the day, nothing else ("1990-03-05" is March 5, 1990; "1990-3-5" and
/// "03-05-1990" are no ISO dates). Nothing for any other text, or for a date that is not ok().
template <CalendarKind Kind>
std::optional<Date<Kind>> date_from_iso_text(std::string_view text) {
    const std::optional<detail::IsoDateFields> fields = detail::iso_date_fields(text);
    if (!fields) {
        return std::nullopt;
    }
    const Date<Kind> date{CalendarDate{fields->month, fields->day, fields->year}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

/// Writes the date as iso_date_text does, and after a date that is not ok() " is not a valid
/// date", as the standard library writes a std::chrono::year_month_day.
template <CalendarKind Kind>
std::ostream& operator<<(std::ostream& out, const Date<Kind>& date) {
    out << iso_date_text(date);
    if (!date.ok()) {
        out << " is not a valid date";
    }
    return out;
}

}  // namespace ormalith
