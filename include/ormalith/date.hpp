#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <ormalith/anniversary.hpp>
#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/hebrew_text.hpp>
#include <ormalith/numeric_date_text.hpp>
#include <ormalith/parse_date_text.hpp>
#include <ormalith/runtime_failure.hpp>
#include <ormalith/solar.hpp>
#include <ormalith/validate_date_text.hpp>

namespace ormalith {

// A date of one calendar, the calendar part of its type: GregorianDate, JulianDate and
// HebrewDate below. Like CalendarDate it holds any month, day and year, so that a date read
// from a text can be held before it is judged; ok() tells whether it is a day of its calendar.
// Dates of two calendars meet only through the day number (convert, below).
template <CalendarKind Kind>
class Date {
  public:
    static constexpr CalendarKind kind = Kind;

    // 00-00-0000, which is not ok().
    constexpr Date() noexcept = default;
    // The month as the calendar numbers it: January is 1; Nisan is 1, Tishri 7, Adar-II 13.
    constexpr Date(std::int32_t month, std::int32_t day, std::int32_t year) noexcept
        : date_{month, day, year} {}
    constexpr explicit Date(const CalendarDate& date) noexcept : date_(date) {}
    // The date of day n; every n from 1 on gives a date that is ok(). The arithmetic-overflow
    // failure for a day so near the 32-bit limit that the next year's first day is beyond it.
    constexpr explicit Date(DayNumber n) : date_(date_from_day_number(Kind, n)) {}

    constexpr std::int32_t month() const noexcept { return date_.month; }
    constexpr std::int32_t day() const noexcept { return date_.day; }
    constexpr std::int32_t year() const noexcept { return date_.year; }
    constexpr const CalendarDate& calendar_date() const noexcept { return date_; }

    // True for the dates the program accepts: the month exists in the year, the day in the
    // month, and the date lies on or after day 1 (Gregorian 01-01-0001, Julian 01-03-0001,
    // Hebrew 10-18-3761). False also for a date whose day number, or for a Hebrew date the first
    // day of the next year, does not fit 32 bits (the program's date texts report those as the
    // arithmetic-overflow failure), and for a negative month or day, which the validation of
    // date texts lets through when the rest of the date fits (validate_date_text.hpp).
    // Evaluated at compile time as well.
    constexpr bool ok() const noexcept {
        if (date_.month < 1 || date_.day < 1) {
            return false;
        }
        try {
            return valid_day_number(date_, Kind) != 0;
        } catch (const RuntimeFailure&) {
            return false;
        }
    }

    // The day number. A date that is not ok() counts on past the end of its month (02-30-1995
    // is the day of 03-02-1995). The arithmetic-overflow failure beyond 32 bits.
    constexpr DayNumber day_number() const { return day_number_from(Kind, date_); }

    // 0 = Sunday ... 6 = Saturday, from the day number.
    constexpr std::int32_t weekday() const { return weekday_of(day_number()); }

    // Days in the date's month (28 to 31, or 29 or 30) and year (365 or 366, or 353 to 385), and
    // the number of the year's last month (12, or 13 in a Hebrew leap year).
    constexpr std::int32_t month_length() const {
        return ormalith::month_length(Kind, month(), year());
    }
    constexpr std::int32_t year_length() const { return ormalith::year_length(Kind, year()); }
    constexpr std::int32_t months_in_year() const { return ormalith::months_in_year(Kind, year()); }

    friend constexpr bool operator==(const Date&, const Date&) noexcept = default;

  private:
    CalendarDate date_;
};

// The dates of the three calendars.
using GregorianDate = Date<CalendarKind::gregorian>;
using JulianDate = Date<CalendarKind::julian>;
using HebrewDate = Date<CalendarKind::hebrew>;

// The date of another calendar on the same day, through the day number:
// convert<CalendarKind::hebrew>(GregorianDate{3, 14, 1995}) == HebrewDate{13, 12, 5755}.
// It can be done at compile time.
template <CalendarKind To, CalendarKind From>
constexpr Date<To> convert(const Date<From>& date) {
    return Date<To>(date.day_number());
}

// The date a text mm-dd-yyyy (mm/dd/yyyy with slash_separator) gives, read as the program reads
// typed dates; judge it with ok(). Any text gives a date (an empty text 00-00-0000); the
// arithmetic-overflow failure for a part beyond 32 bits.
template <CalendarKind Kind>
Date<Kind> date_from_text(std::string_view text, bool slash_separator = false) {
    return Date<Kind>(parse_date_text(text, slash_separator));
}

// mm-dd-yyyy with leading zeros ("03-14-1995"), or with "/" between the parts.
template <CalendarKind Kind>
std::string numeric_date_text(const Date<Kind>& date, bool slash_separator = false) {
    return numeric_date_text(date.calendar_date(), slash_separator);
}

// The month's name: "March"; "Tishri", "Adar" in a common and "Adar-I" in a leap year.
template <CalendarKind Kind>
std::string month_name(const Date<Kind>& date) {
    return month_name(Kind, date.month(), date.year());
}

// The long date: "March 14, 1995" (the year to four digits, "January 5, 0325") or
// "Adar-II 12, 5755". A solar month outside 1..12 is the failure "month out of range"; a
// Hebrew month outside 1..13 has the empty name.
inline std::string long_date_text(const GregorianDate& date) {
    return long_solar_date_text(date.month(), date.day(), date.year());
}
inline std::string long_date_text(const JulianDate& date) {
    return long_solar_date_text(date.month(), date.day(), date.year());
}
inline std::string long_date_text(const HebrewDate& date) {
    return hebrew_long_form(date.month(), date.day(), date.year());
}

// The day of the birthday or the yahrzeit, in the Hebrew year anniversary_year, of an event on
// this Hebrew date (see anniversary.hpp for the rules).
constexpr DayNumber birthday_day_number(const HebrewDate& birth, std::int32_t anniversary_year) {
    return birthday_day_number(birth.calendar_date(), anniversary_year);
}
constexpr DayNumber yahrzeit_day_number(const HebrewDate& death, std::int32_t anniversary_year) {
    return yahrzeit_day_number(death.calendar_date(), anniversary_year);
}

}  // namespace ormalith
