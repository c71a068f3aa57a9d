#pragma once

/// \file
/// The Ormalith calendar library: the Hebrew, Gregorian and Julian calendars for C++20, in the
/// manner of `<chrono>`.
///
/// Dates of the three calendars (date.hpp: GregorianDate, JulianDate and HebrewDate, with
/// HebrewMonth) convert to and from `std::chrono::sys_days` and `std::chrono::year_month_day`,
/// and so into one another; they add days, months and years, and are checked with ok() or
/// built with checked(). Birthdays and yahrzeits (anniversary.hpp), the names and long texts
/// of dates (long_date_text.hpp), Hebrew dates in Hebrew script with Hebrew numerals
/// (hebrew_script.hpp, hebrew_numerals.hpp), ISO 8601 texts YYYY-MM-DD with operator<<
/// (iso_date_text.hpp), the holidays of a year (holiday_table.hpp), and the events of the Hebrew
/// calendar in the Israel and the diaspora schedules (events.hpp, schedule.hpp), the weekly
/// portions (weekly_portion.hpp), the Omer (omer.hpp) and the molad (molad.hpp) are built on
/// them.
///
/// Failures: nothing on a date has undefined behaviour. Dates that name no day are not
/// failures: ok() tells them, checked() and the anniversaries give no date, and the arithmetic
/// gives a date that is not ok(). The one exception, RuntimeFailure (runtime_failure.hpp), is
/// thrown where a day count of a date that is not ok() leaves 32 bits, and by the long text of
/// a Gregorian or Julian month outside January to December.

/// \mainpage Ormalith calendar library
///
/// The Hebrew, Gregorian and Julian calendars for C++20, in the manner of `<chrono>`:
/// `#include <ormalith/calendar.hpp>`, link `Ormalith::calendar` (CMake,
/// `find_package(Ormalith 2.0)`) or `$(pkg-config --cflags --libs ormalith)`.
///
/// - ormalith::GregorianDate, ormalith::JulianDate, ormalith::HebrewDate (ormalith::Date) with
///   ormalith::HebrewMonth: dates built from year, month and day, checked, converted through
///   `std::chrono::sys_days`, with days, months (ormalith::add_months) and years
///   (ormalith::add_years) added;
/// - ormalith::birthday and ormalith::yahrzeit;
/// - the texts: ormalith::long_date_text, ormalith::hebrew_script_text,
///   ormalith::iso_date_text and its reader ormalith::date_from_iso_text;
/// - the events of the Hebrew calendar (events.hpp), the weekly portions, the Omer and the
///   molad; the holiday lists of the program (holiday_table.hpp);
/// - the one exception, ormalith::RuntimeFailure, and the library's version (version.hpp).
///
/// The example of the README:
/// \include calendar_example.cpp

#include <ormalith/anniversary.hpp>
#include <ormalith/date.hpp>
#include <ormalith/events.hpp>
#include <ormalith/hebrew_month.hpp>
#include <ormalith/hebrew_numerals.hpp>
#include <ormalith/hebrew_script.hpp>
#include <ormalith/holiday_table.hpp>
#include <ormalith/iso_date_text.hpp>
#include <ormalith/long_date_text.hpp>
#include <ormalith/molad.hpp>
#include <ormalith/omer.hpp>
#include <ormalith/runtime_failure.hpp>
#include <ormalith/schedule.hpp>
#include <ormalith/weekly_portion.hpp>
