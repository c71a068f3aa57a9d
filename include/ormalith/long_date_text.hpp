#pragma once

/// \file
/// The English and transliterated names of months and weekdays, and the long dates built of
/// them ("March 14, 1995", "Adar-II 12, 5755").

#include <chrono>
#include <string>
#include <string_view>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/solar.hpp>

namespace ormalith {

/// The month's name: "March"; "Tishri", "Adar" in a common year and "Adar-I" in a leap year,
/// "Adar-II". A month the calendar does not number has the empty name.
template <CalendarKind Kind>
std::string month_name(const Date<Kind>& date) {
    return month_name(Kind, date.calendar_date().month, date.year());
}

/// The long Gregorian date: "March 14, 1995", the year to four digits ("January 5, 0325"); a
/// year of 0 or less leaves the year out ("March 14"). RuntimeFailure for a month outside
/// January to December.
inline std::string long_date_text(const GregorianDate& date) {
    const CalendarDate& parts = date.calendar_date();
    return long_solar_date_text(parts.month, parts.day, parts.year);
}
/// The long Julian date, as for a GregorianDate: "January 5, 0325".
inline std::string long_date_text(const JulianDate& date) {
    const CalendarDate& parts = date.calendar_date();
    return long_solar_date_text(parts.month, parts.day, parts.year);
}
/// The long Hebrew date: "Adar-II 12, 5755"; a month outside Nisan to Adar II has the empty
/// name.
inline std::string long_date_text(const HebrewDate& date) {
    const CalendarDate& parts = date.calendar_date();
    return hebrew_long_form(parts.month, parts.day, parts.year);
}

/// "Sunday" to "Saturday"; the empty name for a weekday that is not ok().
std::string_view weekday_name(std::chrono::weekday weekday) noexcept;

}  // namespace ormalith
