#include <ormalith/hebrew.hpp>

#include <algorithm>
#include <array>
#include <limits>

#include <ormalith/checked_int.hpp>
#include <ormalith/detail/floor_arithmetic.hpp>
#include <ormalith/detail/hebrew_days_of_year.hpp>
#include <ormalith/detail/hebrew_new_year.hpp>
#include <ormalith/detail/next_year_check.hpp>
#include <ormalith/hebrew_in_line.hpp>

namespace ormalith {

namespace {

// The new-moon reckoning, in days, hours and parts (1080 parts to the hour).
constexpr std::int32_t months_per_cycle = 235;
constexpr std::int32_t parts_per_hour = 1080;
constexpr std::int32_t excess_parts_per_month = 793;
constexpr std::int32_t starting_parts = 204;
constexpr std::int32_t starting_hours = 5;
constexpr std::int32_t extra_hours_per_month = 12;
constexpr std::int32_t whole_days_per_month = 29;
using hebrew_new_year::eighteen_hour_limit;
using hebrew_new_year::monday_limit;
using hebrew_new_year::tuesday_limit;

using hebrew_new_year::is_leap;

// The day count of 1 Tishri of a year of the fast range (below): looked up where the table of
// new years holds the year, else computed.
constexpr std::int64_t new_year_day_count(std::int64_t year) {
    if (year >= hebrew_new_year::first_year && year <= hebrew_new_year::last_year) {
        return hebrew_new_year::table.of(static_cast<std::int32_t>(year));
    }
    return hebrew_new_year::day_count(year);
}

// Years whose new-year day counts, and every step towards them, lie far inside 32 bits: there
// the exact 64-bit count is the checked count.
constexpr std::int32_t fast_years_from = -5'000'000;
constexpr std::int32_t fast_years_to = 5'000'000;

constexpr bool in_fast_years(std::int32_t year) {
    return year >= fast_years_from && year <= fast_years_to;
}

// Days from 1 Tishri to the first of a month, summed in the order of the year, for a year of
// 12 months with a 29-day Cheshvan and a 30-day Kislev; index 14 stands for any later month.
constexpr std::array<std::int32_t, 15> from_tishri = {0,  0,  0,  0,   0,   0,   0,  0,
                                                      30, 59, 89, 118, 148, 177, 206};
// Days from 1 Nisan to the first of the months 1 to 6.
constexpr std::array<std::int32_t, 7> from_nisan = {0, 0, 30, 59, 89, 118, 148};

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
        return up_to_nisan + (month >= 2 ? from_nisan[month] : 0);
    }
    std::int64_t total = from_tishri[std::min(month, 14)];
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
constexpr std::int64_t mean_year_days_numerator = 35975351;
constexpr std::int64_t mean_year_days_denominator = 98496;

}  // namespace

bool is_hebrew_leap_year(std::int32_t year) {
    return is_leap(CheckedInt(year));
}

std::int32_t hebrew_months_in_year(std::int32_t year) {
    return is_hebrew_leap_year(year) ? 13 : 12;
}

namespace {

// The day count of the new year with every step checked: for years so far out that the count
// comes near the 32-bit limit, so that the overflow failure comes at the first step whose
// result does not fit 32 bits.
std::int32_t checked_elapsed_days(std::int32_t year) {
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

    bool postpone =
        parts >= eighteen_hour_limit ||
        (modulo(day, 7) == 2 && parts >= tuesday_limit && !is_hebrew_leap_year(year)) ||
        (modulo(day, 7) == 1 && parts >= monday_limit && is_hebrew_leap_year((y - 1).value()));
    if (postpone) {
        day += 1;
    }
    std::int32_t weekday = modulo(day, 7);
    if (weekday == 0 || weekday == 3 || weekday == 5) {
        day += 1;
    }
    return day.value();
}

}  // namespace

std::int32_t hebrew_elapsed_days(std::int32_t year) {
    if (in_fast_years(year)) {
        return static_cast<std::int32_t>(new_year_day_count(year));
    }
    return checked_elapsed_days(year);
}

std::int32_t hebrew_year_length(std::int32_t year) {
    if (in_fast_years(year) && year < fast_years_to) {
        return static_cast<std::int32_t>(new_year_day_count(year + 1) - new_year_day_count(year));
    }
    return (CheckedInt(hebrew_elapsed_days((CheckedInt(year) + 1).value())) -
            hebrew_elapsed_days(year))
        .value();
}

bool is_long_cheshvan(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 5;
}

bool is_short_kislev(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 3;
}

std::int32_t hebrew_month_length(std::int32_t month, std::int32_t year) {
    return hebrew_days_of_year::month_length_by_table(
        month, [year] { return is_hebrew_leap_year(year); },
        [year] { return is_long_cheshvan(year) ? 30 : 29; },
        [year] { return is_short_kislev(year) ? 29 : 30; });
}

namespace {

// day_number_from_hebrew, usable at compile time for the anchors below.
constexpr DayNumber hebrew_day_number(std::int32_t month, std::int32_t day, std::int32_t year) {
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
            shape = year_shape(year, hebrew_year_length(year));
        }
        elapsed = hebrew_elapsed_days(year);
    }
    const std::int64_t total = std::int64_t{day} + days_before_hebrew_month(month, shape);
    if (total > std::numeric_limits<std::int32_t>::max()) {
        raise_arithmetic_overflow();
    }
    return (CheckedInt(static_cast<std::int32_t>(total)) + elapsed - hebrew_day_count_offset)
        .value();
}

// Anchors: day 1 is Tevet 18, 3761; 1 Tishri of the year 1 is day -1373427; 1 Tishri 5755 is
// day 728177; Nisan 15, 5755 (after the thirteen months from Tishri of a leap year) is 728398.
static_assert(hebrew_day_number(10, 18, 3761) == 1 && hebrew_day_number(10, 17, 3761) == 0);
static_assert(hebrew_day_number(7, 1, 1) == -1373427);
static_assert(hebrew_day_number(7, 1, 5755) == 728177 && hebrew_day_number(1, 15, 5755) == 728398);

}  // namespace

DayNumber day_number_from_hebrew(std::int32_t month, std::int32_t day, std::int32_t year) {
    return hebrew_day_number(month, day, year);
}

DayNumber first_day_of_hebrew_year(std::int32_t year) {
    return hebrew_day_number(7, 1, year);
}

// Outside the table's years: the year from the mean year, corrected by the new years. Kept
// out of line, so that the frequent conversion inside the table needs no stack frame.
[[gnu::noinline]] CalendarDate hebrew_days_of_year::date_from_new_years(DayNumber n) {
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
        check_next_year_countable(hebrew_year, first_day_of_hebrew_year);
    }
    return hebrew_days_of_year::date_in_year(hebrew_year,
                                             static_cast<std::int32_t>(count - new_year),
                                             static_cast<std::int32_t>(next_new_year - new_year));
}

CalendarDate hebrew_from_day_number(DayNumber n) {
    return hebrew_from_day_number_in_line(n);
}

}  // namespace ormalith
