#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/floor_arithmetic.hpp>
#include <ormalith/detail/hebrew_reckoning.hpp>
#include <ormalith/detail/next_year_check.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// The difference between the new-year day count and the day number.
inline constexpr std::int32_t hebrew_day_count_offset = 1373429;

namespace hebrew_days_of_year {

// The month table of the calendar: the length of a month, 29 or 30 days, where Cheshvan and
// Kislev take the lengths of the kind of year and Adar (Adar-I) has 30 days in a leap year; a
// month outside 1..13 counts as 30 days. leap_year(), cheshvan() and kislev() are asked only
// for their own months, so that a month of fixed length needs nothing of its year.
template <typename LeapYear, typename CheshvanLength, typename KislevLength>
constexpr std::int32_t month_length_by_table(std::int32_t month, LeapYear leap_year,
                                             CheshvanLength cheshvan, KislevLength kislev) {
    switch (month) {
        case 2:
        case 4:
        case 6:
        case 10:
        case 13:
            return 29;
        case 8:
            return cheshvan();
        case 9:
            return kislev();
        case 12:
            return leap_year() ? 30 : 29;
        default:
            return 30;
    }
}

// Where each month of a year begins, in the order of the year (Tishri first), and which month
// that is; for each of the six kinds of year: common or leap, with 353, 354 or 355 days
// (383, 384 or 385).
struct MonthStarts {
    std::array<std::int32_t, 14> start;  // one past the last month: the year's length
    std::array<std::int32_t, 13> month;
};

constexpr MonthStarts month_starts(bool leap_year, std::int32_t cheshvan, std::int32_t kislev) {
    MonthStarts starts{};
    const std::int32_t count = leap_year ? 13 : 12;
    std::int32_t day = 0;
    for (std::int32_t position = 0; position < count; ++position) {
        const std::int32_t month = position + 7 <= count ? position + 7 : position + 7 - count;
        starts.start[table_index(position)] = day;
        starts.month[table_index(position)] = month;
        day += month_length_by_table(
            month, [=] { return leap_year; }, [=] { return cheshvan; }, [=] { return kislev; });
    }
    for (std::int32_t position = count; position < 14; ++position) {
        starts.start[table_index(position)] = day;
    }
    return starts;
}

}  // namespace hebrew_days_of_year

// The Hebrew conversions and lengths, written once for two sources of the new-year day counts:
// the table of new years at run time (hebrew.cpp), and the reckoning itself at compile time
// (hebrew.hpp). NewYears is a function from a year (64 bits) to the day count of its 1 Tishri.
namespace hebrew_arithmetic {

using hebrew_new_year::eighteen_hour_limit;
using hebrew_new_year::is_leap;
using hebrew_new_year::monday_limit;
using hebrew_new_year::tuesday_limit;

// The new-moon reckoning, in days, hours and parts (1080 parts to the hour).
inline constexpr std::int32_t months_per_cycle = 235;
inline constexpr std::int32_t parts_per_hour = 1080;
inline constexpr std::int32_t excess_parts_per_month = 793;
inline constexpr std::int32_t starting_parts = 204;
inline constexpr std::int32_t starting_hours = 5;
inline constexpr std::int32_t extra_hours_per_month = 12;
inline constexpr std::int32_t whole_days_per_month = 29;
// Years whose new-year day counts, and every step towards them, lie far inside 32 bits: there
// the exact 64-bit count is the checked count.
inline constexpr std::int32_t fast_years_from = -5'000'000;
inline constexpr std::int32_t fast_years_to = 5'000'000;

constexpr bool in_fast_years(std::int32_t year) {
    return year >= fast_years_from && year <= fast_years_to;
}

// Days from 1 Tishri to the first of a month, summed in the order of the year, for a year of
// 12 months with a 29-day Cheshvan and a 30-day Kislev; index 14 stands for any later month.
inline constexpr std::array<std::int32_t, 15> from_tishri = {0,  0,  0,  0,   0,   0,   0,  0,
                                                             30, 59, 89, 118, 148, 177, 206};
// Days from 1 Nisan to the first of the months 1 to 6.
inline constexpr std::array<std::int32_t, 7> from_nisan = {0, 0, 30, 59, 89, 118, 148};

// The shape of a Hebrew year: what decides its month lengths.
struct YearShape {
    bool leap_year;
    bool long_cheshvan;
    bool short_kislev;
};

// For a year whose leap-year test cannot overflow (the day count of its new year is known).
constexpr YearShape year_shape(std::int32_t year, std::int32_t length) {
    return YearShape{is_leap(std::int64_t{year}), modulo(length, 10) == 5, modulo(length, 10) == 3};
}

// The month lengths summed from Tishri up to the month before `month`, as the day-number
// conversion counts them: months past 13 count 30 days, and a month before Tishri comes after
// the year's last month.
constexpr std::int64_t days_before_hebrew_month(std::int32_t month, const YearShape& shape) {
    const std::int32_t cheshvan_and_kislev =
        (shape.long_cheshvan ? 1 : 0) - (shape.short_kislev ? 1 : 0);
    if (month < 7) {
        const std::int32_t up_to_nisan =
            (shape.leap_year ? from_tishri[14] + 1 : from_tishri[13]) + cheshvan_and_kislev;
        return up_to_nisan + (month >= 2 ? from_nisan[table_index(month)] : 0);
    }
    std::int64_t total = from_tishri[table_index(std::min(month, 14))];
    if (month >= 9) {
        total += shape.long_cheshvan ? 1 : 0;
    }
    if (month >= 10) {
        total -= shape.short_kislev ? 1 : 0;
    }
    if (month >= 13) {
        total += shape.leap_year ? 1 : 0;
    }
    if (month > 14) {
        total += 30 * (std::int64_t{month} - 14);
    }
    return total;
}

// The mean year is 235 mean months over 19 years: 35975351 / 98496 days.
inline constexpr std::int64_t mean_year_days_numerator = 35975351;
inline constexpr std::int64_t mean_year_days_denominator = 98496;

// The day count of the new year with every step checked: for years so far out that the count
// comes near the 32-bit limit, so that the overflow failure comes at the first step whose
// result does not fit 32 bits.
constexpr std::int32_t checked_elapsed_days(std::int32_t year) {
    CheckedInt y = year;
    std::int32_t cycles = whole_quotient(y - 1, 19);
    std::int32_t r = modulo(y - 1, 19);
    CheckedInt months = CheckedInt(months_per_cycle) * cycles + CheckedInt(12) * r +
                        whole_quotient(CheckedInt(7) * r + 1, 19);
    CheckedInt parts_elapsed =
        CheckedInt(starting_parts) + CheckedInt(excess_parts_per_month) * modulo(months, 1080);
    CheckedInt hours_elapsed = CheckedInt(starting_hours) +
                               CheckedInt(extra_hours_per_month) * months +
                               CheckedInt(excess_parts_per_month) * whole_quotient(months, 1080) +
                               whole_quotient(parts_elapsed, parts_per_hour);
    CheckedInt day = CheckedInt(1) + CheckedInt(whole_days_per_month) * months +
                     whole_quotient(hours_elapsed, 24);
    CheckedInt parts = CheckedInt(parts_per_hour) * modulo(hours_elapsed, 24) +
                       modulo(parts_elapsed, parts_per_hour);

    bool postpone = parts >= eighteen_hour_limit ||
                    (modulo(day, 7) == 2 && parts >= tuesday_limit && !is_leap(CheckedInt(year))) ||
                    (modulo(day, 7) == 1 && parts >= monday_limit && is_leap(y - 1));
    if (postpone) {
        day += 1;
    }
    std::int32_t weekday = modulo(day, 7);
    if (weekday == 0 || weekday == 3 || weekday == 5) {
        day += 1;
    }
    return day.value();
}

// The new-year day counts from the reckoning alone, as the compiler uses them.
struct ReckonedNewYears {
    constexpr std::int64_t operator()(std::int64_t year) const {
        return hebrew_new_year::day_count(year);
    }
};

template <typename NewYears>
constexpr std::int32_t elapsed_days(std::int32_t year, NewYears new_year_day_count) {
    if (in_fast_years(year)) {
        return static_cast<std::int32_t>(new_year_day_count(year));
    }
    return checked_elapsed_days(year);
}

template <typename NewYears>
constexpr std::int32_t year_length(std::int32_t year, NewYears new_year_day_count) {
    if (in_fast_years(year) && year < fast_years_to) {
        return static_cast<std::int32_t>(new_year_day_count(year + 1) - new_year_day_count(year));
    }
    return (CheckedInt(elapsed_days((CheckedInt(year) + 1).value(), new_year_day_count)) -
            elapsed_days(year, new_year_day_count))
        .value();
}

template <typename NewYears>
constexpr DayNumber day_number(std::int32_t month, std::int32_t day, std::int32_t year,
                               NewYears new_year_day_count) {
    // Tishri and Cheshvan need only the new year; every other month counts the length of
    // Cheshvan or Kislev, which needs the next new year as well.
    const bool needs_year_length = month < 7 || month > 8;
    std::int32_t elapsed = 0;
    YearShape shape{false, false, false};
    if (in_fast_years(year) && year < fast_years_to) {
        const std::int64_t new_year = new_year_day_count(year);
        elapsed = static_cast<std::int32_t>(new_year);
        if (needs_year_length) {
            shape = year_shape(year,
                               static_cast<std::int32_t>(new_year_day_count(year + 1) - new_year));
        }
    } else {
        if (needs_year_length) {
            shape = year_shape(year, year_length(year, new_year_day_count));
        }
        elapsed = elapsed_days(year, new_year_day_count);
    }
    const std::int64_t total = std::int64_t{day} + days_before_hebrew_month(month, shape);
    if (total > std::numeric_limits<std::int32_t>::max()) {
        raise_arithmetic_overflow();
    }
    return (CheckedInt(static_cast<std::int32_t>(total)) + elapsed - hebrew_day_count_offset)
        .value();
}

// The date of a day of a Hebrew year, counted from 0 for 1 Tishri, in a year of length days,
// found among the month starts of its kind of year (the tables of hebrew_days_of_year.hpp hold
// the same dates for the run time).
constexpr CalendarDate date_in_year_from_month_starts(std::int32_t year, std::int32_t day_of_year,
                                                      std::int32_t length) {
    const bool leap_year = length > 355;
    const std::int32_t kind = length - (leap_year ? 383 : 353);
    const hebrew_days_of_year::MonthStarts starts =
        hebrew_days_of_year::month_starts(leap_year, kind == 2 ? 30 : 29, kind == 0 ? 29 : 30);
    std::int32_t position = 0;
    while (day_of_year >= starts.start[table_index(position + 1)]) {
        ++position;
    }
    return CalendarDate{starts.month[table_index(position)],
                        day_of_year - starts.start[table_index(position)] + 1, year};
}

// The Hebrew date of a day number: the year from the mean year, corrected by the new years;
// date_in_year(year, day_of_year, length) gives the month and the day.
template <typename NewYears, typename DateInYear>
constexpr CalendarDate date_from_new_years(DayNumber n, NewYears new_year_day_count,
                                           DateInYear date_in_year) {
    // The day on the scale of the new-year day counts: 1 Tishri of a year is that year's count.
    const std::int64_t count = std::int64_t{(CheckedInt(n) + hebrew_day_count_offset).value()} - 1;
    // The mean year puts the estimate within a year of the truth; the new-year days settle it.
    std::int64_t year =
        whole_quotient((count - 1) * mean_year_days_denominator, mean_year_days_numerator) + 1;
    std::int64_t new_year = new_year_day_count(year);
    std::int64_t next_new_year = 0;
    if (new_year > count) {
        --year;
        next_new_year = new_year;
        new_year = new_year_day_count(year);
    } else {
        next_new_year = new_year_day_count(year + 1);
        if (next_new_year <= count) {
            ++year;
            new_year = next_new_year;
            next_new_year = new_year_day_count(year + 1);
        }
    }
    const auto hebrew_year = static_cast<std::int32_t>(year);
    if (n > near_the_top) {
        check_next_year_countable(hebrew_year, [new_year_day_count](std::int32_t next) {
            return day_number(7, 1, next, new_year_day_count);
        });
    }
    return date_in_year(hebrew_year, static_cast<std::int32_t>(count - new_year),
                        static_cast<std::int32_t>(next_new_year - new_year));
}

}  // namespace hebrew_arithmetic

}  // namespace ormalith
