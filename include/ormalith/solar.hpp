#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <ormalith/calendar_date.hpp>
#include <ormalith/checked_int.hpp>
#include <ormalith/detail/floor_arithmetic.hpp>
#include <ormalith/detail/next_year_check.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// The Gregorian and the Julian calendar, both extended backwards without a break (the year
// before 1 is 0). Day 1 of the day count is Gregorian 01-01-0001, Julian 01-03-0001.

// Every fourth year, but of the centuries only every fourth; every fourth year.
constexpr bool is_gregorian_leap_year(std::int32_t year) noexcept;
constexpr bool is_julian_leap_year(std::int32_t year) noexcept;

// Days in a month; any month outside 1..12 counts as 30 days, so that the day-number
// arithmetic is total.
constexpr std::int32_t gregorian_month_length(std::int32_t month, std::int32_t year) noexcept;
constexpr std::int32_t julian_month_length(std::int32_t month, std::int32_t year) noexcept;

// The day number of a date. Nothing is validated: a day past the month's end counts on into the
// next month. The arithmetic-overflow failure for a day number beyond 32 bits.
constexpr DayNumber day_number_from_gregorian(std::int32_t month, std::int32_t day,
                                              std::int32_t year);
constexpr DayNumber day_number_from_julian(std::int32_t month, std::int32_t day, std::int32_t year);

// The date of a day number; day numbers below 1 give dates of the year 0 and before (day 0 is
// Gregorian 12-31-0000). The arithmetic-overflow failure when the first day of the following
// year is beyond 32 bits.
constexpr CalendarDate gregorian_from_day_number(DayNumber d);
constexpr CalendarDate julian_from_day_number(DayNumber d);

// 0 = Sunday ... 6 = Saturday; day 1 is a Monday.
constexpr std::int32_t weekday_of(DayNumber d) noexcept;

// " (Monday)" and so on: it begins with a blank, to follow a date text directly.
std::string weekday_suffix(DayNumber d);

// "January" to "December"; a month outside 1..12 has the empty name.
std::string solar_month_name(std::int32_t month);

// "March 14, 1995"; a year of 0 or less gives "March 14". A month outside 1..12 is the
// run-time failure "month out of range".
std::string long_solar_date_text(std::int32_t month, std::int32_t day, std::int32_t year);

// The arithmetic is defined here, so that it can be used at compile time (see the anchors at
// the end); first the parts the conversions share.
namespace solar_arithmetic {

constexpr std::int32_t month_length(std::int32_t month, bool leap_year) noexcept {
    switch (month) {
        case 2:
            return leap_year ? 29 : 28;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 30;
    }
}

// Days of the year before the first of each month, January to a month 13 that follows
// December; by common and leap year.
inline constexpr std::array<std::array<std::int32_t, 14>, 2> days_before_first = {{
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

// Days before the first of the month: the month lengths summed from January, where every
// month past December counts 30 days. A sum beyond 32 bits is the overflow failure.
constexpr CheckedInt days_before_month(std::int32_t month, bool leap_year) {
    if (month <= 1) {
        return 0;
    }
    if (month <= 13) {
        return days_before_first[leap_year][month];
    }
    const std::int64_t total = days_before_first[leap_year][13] + 30 * (std::int64_t{month} - 13);
    if (total > std::numeric_limits<std::int32_t>::max()) {
        raise_arithmetic_overflow();
    }
    return static_cast<std::int32_t>(total);
}

// The date of a day of the year (0 for January 1).
constexpr CalendarDate solar_date(std::int32_t year, std::int32_t day_of_year, bool leap_year) {
    const auto& before = days_before_first[leap_year];
    // Every month has 28 to 31 days, so the month lies at day_of_year / 31 or just after it.
    std::int32_t month = day_of_year / 31 + 1;
    month += day_of_year >= before[month + 1] ? 1 : 0;
    return CalendarDate{month, day_of_year - before[month] + 1, year};
}

// Dates of the years 1 to 5 million with a month of the year and a day within a million of
// it: no step of their day-number count comes near 32 bits, so it needs no checks.
constexpr bool in_plain_range(std::int32_t month, std::int32_t day, std::int32_t year) {
    return year >= 1 && year <= 5'000'000 && month >= 1 && month <= 12 && day > -1'000'000 &&
           day < 1'000'000;
}

}  // namespace solar_arithmetic

constexpr bool is_gregorian_leap_year(std::int32_t year) noexcept {
    return modulo(year, 400) == 0 || (modulo(year, 4) == 0 && modulo(year, 100) != 0);
}

constexpr bool is_julian_leap_year(std::int32_t year) noexcept {
    return modulo(year, 4) == 0;
}

constexpr std::int32_t gregorian_month_length(std::int32_t month, std::int32_t year) noexcept {
    return solar_arithmetic::month_length(month, is_gregorian_leap_year(year));
}

constexpr std::int32_t julian_month_length(std::int32_t month, std::int32_t year) noexcept {
    return solar_arithmetic::month_length(month, is_julian_leap_year(year));
}

constexpr DayNumber day_number_from_gregorian(std::int32_t month, std::int32_t day,
                                              std::int32_t year) {
    if (solar_arithmetic::in_plain_range(month, day, year)) {
        const auto y = static_cast<std::uint32_t>(year - 1);  // [0, 4999999]
        const auto days_before_year =
            static_cast<std::int32_t>(365 * y + y / 4 - y / 100 + y / 400);  // [0, 1826212134]
        return day + solar_arithmetic::days_before_first[is_gregorian_leap_year(year)][month] +
               days_before_year;
    }
    CheckedInt total =
        CheckedInt(day) + solar_arithmetic::days_before_month(month, is_gregorian_leap_year(year));
    CheckedInt y = year;
    total += CheckedInt(365) * y - 365;
    total += whole_quotient(y - 1, 4);
    total -= whole_quotient(y - 1, 100);
    total += whole_quotient(y - 1, 400);
    return total.value();
}

constexpr DayNumber day_number_from_julian(std::int32_t month, std::int32_t day,
                                           std::int32_t year) {
    // Julian 01-03-0001 is day 1, so that both solar calendars share one day count.
    if (solar_arithmetic::in_plain_range(month, day, year)) {
        const auto y = static_cast<std::uint32_t>(year - 1);  // [0, 4999999]
        const auto days_before_year =
            static_cast<std::int32_t>(365 * y + y / 4);  // [0, 1826249634]
        return day + solar_arithmetic::days_before_first[is_julian_leap_year(year)][month] +
               days_before_year - 2;
    }
    CheckedInt total =
        CheckedInt(day) + solar_arithmetic::days_before_month(month, is_julian_leap_year(year));
    CheckedInt y = year;
    total += CheckedInt(365) * y - 365;
    total += whole_quotient(y - 1, 4);
    return (total - 2).value();
}

namespace solar_arithmetic {

// The date of a day number near the top of the 32-bit range, once the first day of the next
// year is known to have a day number. Out of line and reached by a jump, so that the frequent
// conversions keep no registers for it.
[[gnu::noinline]] constexpr CalendarDate gregorian_date_near_the_top(CalendarDate date) {
    check_next_year_countable(
        date.year, [](std::int32_t next) { return day_number_from_gregorian(1, 1, next); });
    return date;
}

[[gnu::noinline]] constexpr CalendarDate julian_date_near_the_top(DayNumber d, CalendarDate date) {
    // The day count of the Julian dates runs two days behind the day number.
    static_cast<void>(CheckedInt(d) + 2);
    check_next_year_countable(date.year,
                              [](std::int32_t next) { return day_number_from_julian(1, 1, next); });
    return date;
}

}  // namespace solar_arithmetic

constexpr CalendarDate gregorian_from_day_number(DayNumber d) {
    // Counted in years that begin on March 1, the leap day is the last day of its year, and the
    // months from March on have a fixed pattern of lengths (153 days to every five). Days since
    // March 1 of the year 0: whole 400-year cycles, then the years of the cycle and the day.
    std::int64_t cycles = 0;
    std::uint32_t day_of_cycle = 0;  // [0, 146096]
    if (d >= 0) {                    // all positive: unsigned division
        const std::uint32_t days = static_cast<std::uint32_t>(d) + 305;
        cycles = days / 146097;
        day_of_cycle = days % 146097;
    } else {
        const std::int64_t days = std::int64_t{d} + 305;
        cycles = whole_quotient(days, 146097);
        day_of_cycle = static_cast<std::uint32_t>(days - cycles * 146097);
    }
    // The leap days before the day, taken off, leave 365 days to every year.
    const std::uint32_t year_of_cycle =
        (day_of_cycle - day_of_cycle / 1460 + day_of_cycle / 36524 - day_of_cycle / 146096) / 365;
    const std::uint32_t day_of_year =  // [0, 365], from March 1
        day_of_cycle - (365 * year_of_cycle + year_of_cycle / 4 - year_of_cycle / 100);
    const std::uint32_t month_from_march = (5 * day_of_year + 2) / 153;  // [0, 11]
    const auto day = static_cast<std::int32_t>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    const auto month = static_cast<std::int32_t>(month_from_march < 10 ? month_from_march + 3
                                                                       : month_from_march - 9);
    const auto year =
        static_cast<std::int32_t>(400 * cycles + year_of_cycle + (month <= 2 ? 1 : 0));
    if (d > near_the_top) {
        return solar_arithmetic::gregorian_date_near_the_top(CalendarDate{month, day, year});
    }
    return CalendarDate{month, day, year};
}

constexpr CalendarDate julian_from_day_number(DayNumber d) {
    // Julian 01-01-0001 is day -1: whole 4-year groups, then years.
    std::int64_t groups = 0;
    std::uint32_t rest = 0;
    if (d >= -1) {
        rest = static_cast<std::uint32_t>(d) + 1;  // [0, 2147483648]
        groups = rest / 1461;                      // [0, 1469872]
        rest %= 1461;                              // [0, 1460]
    } else {
        const std::int64_t days = std::int64_t{d} + 1;
        groups = whole_quotient(days, 1461);                      // [-1469873, -1]
        rest = static_cast<std::uint32_t>(days - groups * 1461);  // [0, 1460]
    }
    const std::uint32_t years = std::min(rest / 365, 3u);  // [0, 3]
    rest -= years * 365;                                   // [0, 365], the day of the year
    const auto year = static_cast<std::int32_t>(4 * groups + years + 1);
    const CalendarDate date =
        solar_arithmetic::solar_date(year, static_cast<std::int32_t>(rest), years == 3);
    if (d > near_the_top) {
        return solar_arithmetic::julian_date_near_the_top(d, date);
    }
    return date;
}

constexpr std::int32_t weekday_of(DayNumber d) noexcept {
    return modulo(d, 7);
}

// Anchors: day 1 is Gregorian 01-01-0001 and Julian 01-03-0001, a Monday; the Julian 10-05-1582
// and the Gregorian 10-15-1582 that followed it are one day; day 0 is Gregorian 12-31-0000.
static_assert(day_number_from_gregorian(1, 1, 1) == 1 && day_number_from_julian(1, 3, 1) == 1);
static_assert(weekday_of(1) == 1 && day_number_from_julian(1, 1, 1) == -1);
static_assert(day_number_from_julian(10, 5, 1582) == 577736 &&
              day_number_from_gregorian(10, 15, 1582) == 577736);
static_assert(gregorian_from_day_number(730120) == CalendarDate{1, 1, 2000});
static_assert(julian_from_day_number(728366) == CalendarDate{3, 1, 1995});
static_assert(gregorian_from_day_number(0) == CalendarDate{12, 31, 0});
static_assert(julian_from_day_number(1) == CalendarDate{1, 3, 1});

}  // namespace ormalith
