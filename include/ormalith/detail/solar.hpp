#pragma once

// Beneath the documented interface of the library (docs/library.md): the Gregorian and Julian
// arithmetic on plain numbers. Installed because the interface's inline code or the program needs
// it; it may change in any release.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/checked_int.hpp>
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

// "January" to "December", by the month's number less 1.
inline constexpr std::array<std::string_view, 12> solar_month_names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The name of a month from solar_month_names; a month outside 1..12 has the empty name.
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
        return days_before_first[leap_year][table_index(month)];
    }
    const std::int64_t total = days_before_first[leap_year][13] + 30 * (std::int64_t{month} - 13);
    if (total > std::numeric_limits<std::int32_t>::max()) {
        raise_arithmetic_overflow();
    }
    return static_cast<std::int32_t>(total);
}

// Counted in years that begin on March 1, the leap day is the last day of its year and the
// months from March on have a fixed pattern of lengths. The month and day of a day of such a
// year (0 for March 1 to 365 for February 29), from one multiplication: 2141 * day + 197913
// has the month (3 for March to 14 for February) above its low 16 bits and 2141 times the day
// of the month (from 0) in them. A month is 65536 / 2141 = 30.61 days there, near the 30.6 of
// the 153 days of every five months; a day on adds 2141, and the pattern holds because the first
// of every month lands below 2141 in the low 16 bits (1305 for March 1, 2140 for April 1 at
// most) and its last day still below 65536 (65535 for March 31). January and February, months
// 13 and 14 here, belong to the next calendar year.
struct MarchYearDate {
    std::int32_t month;          // [1, 12]
    std::int32_t day;            // [1, 31]
    std::uint32_t in_next_year;  // 1 for January and February, else 0
};

constexpr MarchYearDate march_year_date(std::uint32_t day_of_year) {
    const std::uint32_t scaled = 2141 * day_of_year + 197913;
    const std::uint32_t in_next_year = day_of_year >= 306 ? 1 : 0;  // from January 1; no jump
    return MarchYearDate{static_cast<std::int32_t>((scaled >> 16) - 12 * in_next_year),
                         static_cast<std::int32_t>((scaled & 0xFFFF) / 2141 + 1), in_next_year};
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
        return day +
               solar_arithmetic::days_before_first[is_gregorian_leap_year(year)]
                                                  [table_index(month)] +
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
        return day +
               solar_arithmetic::days_before_first[is_julian_leap_year(year)][table_index(month)] +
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
    // Days since March 1 of the year -5880000, 14700 whole 400-year cycles before the year 0, so
    // that every day number gives a count from 0 (d + 305 counts from March 1 of the year 0).
    // The count takes 33 bits, so its first steps are taken in 64.
    constexpr std::int64_t cycles_before_year_0 = 14700;
    const auto days =
        static_cast<std::uint64_t>(std::int64_t{d} + 305 + cycles_before_year_0 * 146097);
    // A century of 36524.25 days on average: floor((4 * days + 3) / 146097) counts centuries
    // of 36524, 36524, 36524 and 36525 days, the fourth holding the leap day of the 400 years.
    // The remainder over 4 is the day of the century.
    const std::uint64_t quarter_days = 4 * days + 3;
    const std::uint64_t centuries = quarter_days / 146097;  // [3, 117596]
    // 4 times the day of the century, and 0 to 3.
    const auto day_of_century_4 = static_cast<std::uint32_t>(quarter_days % 146097);
    // The same for the years of a century, 365.25 days on average: floor((4 * n + 3) / 1461)
    // for the day n of the century (4 * n + 3 is day_of_century_4 with its low bits set) counts
    // years of 365, 365, 365 and 366 days (a century without the leap day of its last year
    // just ends a day early), and the remainder r over 4 is the day of the year. Both come out
    // of one product: 1461 * 2939745 is 2^32 + 149, so (1461 * years + r) * 2939745 is
    // years * 2^32 + r * 2939745 + 149 * years. For r up to 1460 and years up to 99 the last
    // two terms stay below 2^32, and 149 * years below 2939745: the high word is the year of
    // the century, the low word over 2939745 is r, and over 4 * 2939745 the day of the year.
    const std::uint64_t product = std::uint64_t{2939745} * (day_of_century_4 | 3);
    const auto year_of_century = static_cast<std::uint32_t>(product >> 32);  // [0, 99]
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(product) / (4 * 2939745);
    const solar_arithmetic::MarchYearDate march_date =
        solar_arithmetic::march_year_date(day_of_year);
    const CalendarDate date{
        march_date.month, march_date.day,
        static_cast<std::int32_t>(100 * centuries + year_of_century + march_date.in_next_year) -
            static_cast<std::int32_t>(400 * cycles_before_year_0)};
    if (d > near_the_top) {
        return solar_arithmetic::gregorian_date_near_the_top(date);
    }
    return date;
}

constexpr CalendarDate julian_from_day_number(DayNumber d) {
    // Days since Julian March 1 of the year -5879492, 1469873 whole 4-year groups before the
    // year 0, so that every day number gives a count from 0 (Julian 01-01-0001 is day -1, and
    // March 1 of the year 0 day -307). floor((4 * days + 3) / 1461) counts years of 365,
    // 365, 365 and 366 days, the fourth ending with the leap day; the remainder over 4 is the
    // day of the year. The count takes 33 bits, as in the Gregorian conversion.
    constexpr std::int64_t groups_before_year_0 = 1469873;
    const auto days =
        static_cast<std::uint64_t>(std::int64_t{d} + 307 + groups_before_year_0 * 1461);
    const std::uint64_t quarter_days = 4 * days + 3;
    const std::uint64_t years = quarter_days / 1461;  // [3, 11758982]
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(quarter_days % 1461) / 4;
    const solar_arithmetic::MarchYearDate march_date =
        solar_arithmetic::march_year_date(day_of_year);
    const CalendarDate date{march_date.month, march_date.day,
                            static_cast<std::int32_t>(years + march_date.in_next_year) -
                                static_cast<std::int32_t>(4 * groups_before_year_0)};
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
