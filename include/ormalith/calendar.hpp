#pragma once

// The Ormalith calendar library: every public header but the two in-line fast paths,
// gregorian_in_line.hpp and hebrew_in_line.hpp, which a caller includes where it needs them.
//
// Dates of the Gregorian, Julian and Hebrew calendars (date.hpp: GregorianDate, JulianDate,
// HebrewDate; or CalendarDate with a CalendarKind) meet through the day number, a count of days
// in which day 1 is Gregorian 01-01-0001. The date texts (numeric_date_text.hpp,
// parse_date_text.hpp), validity (validate_date_text.hpp), the long texts (solar.hpp,
// hebrew_text.hpp), the birthday and yahrzeit rules (anniversary.hpp) and the holidays of a
// year (holiday_table.hpp) are those of the ormalith program. Beside them: Hebrew dates in
// Hebrew script with Hebrew numerals (hebrew_script.hpp, hebrew_numerals.hpp), ISO 8601
// texts YYYY-MM-DD with operator<< (iso_date_text.hpp), and the events of the Hebrew calendar
// in the Israel and the diaspora schedules (events.hpp), the weekly portions
// (weekly_portion.hpp), the Omer (omer.hpp) and the molad (molad.hpp).
//
// Failures: the one failure is the exception RuntimeFailure (runtime_failure.hpp), for a result
// beyond 32 bits and for a month outside 1..12 in long_solar_date_text. Invalid dates are not
// failures: they are judged with ok() or valid_day_number.

#include <ormalith/anniversary.hpp>
#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/checked_int.hpp>
#include <ormalith/date.hpp>
#include <ormalith/events.hpp>
#include <ormalith/hebrew.hpp>
#include <ormalith/hebrew_numerals.hpp>
#include <ormalith/hebrew_script.hpp>
#include <ormalith/hebrew_text.hpp>
#include <ormalith/holiday_table.hpp>
#include <ormalith/iso_date_text.hpp>
#include <ormalith/molad.hpp>
#include <ormalith/number_text.hpp>
#include <ormalith/number_value.hpp>
#include <ormalith/numeric_date_text.hpp>
#include <ormalith/omer.hpp>
#include <ormalith/parse_date_text.hpp>
#include <ormalith/runtime_failure.hpp>
#include <ormalith/schedule.hpp>
#include <ormalith/solar.hpp>
#include <ormalith/validate_date_text.hpp>
#include <ormalith/weekly_portion.hpp>
