#pragma once

#include <array>
#include <cstdint>

#include <ormalith/detail/floor_arithmetic.hpp>

namespace ormalith::hebrew_new_year {

// The Hebrew new-year arithmetic in exact 64-bit form, usable at compile time: the table of
// new years (below) is built from it while the program is compiled, and the conversions fall
// back on it outside the table. The days of each kind of year are in hebrew_days_of_year.hpp.

// The postponement limits, in parts of the day after 6 pm of the eve (1080 parts to the hour):
// 18 hours; 9 hours 204 parts (the Tuesday rule); 15 hours 589 parts (the Monday rule).
inline constexpr std::int32_t eighteen_hour_limit = 19440;
inline constexpr std::int32_t tuesday_limit = 9924;
inline constexpr std::int32_t monday_limit = 16789;

// The leap-year rule: the years 3, 6, 8, 11, 14, 17 and 19 of every 19-year cycle have 13
// months. Year is the 64-bit integer of this arithmetic, or CheckedInt where 7 times the year
// may not fit 32 bits (is_hebrew_leap_year).
template <typename Year>
constexpr bool is_leap(Year year) {
    return modulo(Year(7) * year + Year(1), 19) < 7;
}

// The day count of 1 Tishri of a year, as hebrew_elapsed_days gives it. The months before the
// year are (235 y - 234) / 19; all the hours and parts of the reckoning fold into one count of
// parts since the start, 765433 parts to the mean month and 5 hours 204 parts (5604 parts) at
// the start, so one division gives the day of the new moon and its time.
constexpr std::int64_t day_count(std::int64_t year) {
    std::int64_t day = 0;
    std::int64_t parts = 0;
    if (year >= 1) {  // all positive: unsigned division
        const std::uint64_t months = (235 * static_cast<std::uint64_t>(year) - 234) / 19;
        const std::uint64_t parts_since_start = 765433 * months + 5604;
        day = 1 + static_cast<std::int64_t>(parts_since_start / 25920);
        parts = static_cast<std::int64_t>(parts_since_start % 25920);
    } else {
        const std::int64_t months = whole_quotient(235 * year - 234, 19);
        const std::int64_t parts_since_start = 765433 * months + 5604;
        day = 1 + whole_quotient(parts_since_start, 25920);
        parts = modulo(parts_since_start, 25920);
    }
    const std::int64_t weekday = modulo(day, 7);
    if (
        // A new moon at noon or later puts the new year on the next day; this rule guards no
        // year length, the two weekday rules below do.
        parts >= eighteen_hour_limit ||
        // Tuesday, 9 hours 204 parts on, in a common year: the next new moon would fall on
        // Saturday at noon and that new year move to Monday, leaving this year 356 days.
        (weekday == 2 && parts >= tuesday_limit && !is_leap(year)) ||
        // Monday, 15 hours 589 parts on, after a leap year: that year's new moon fell on
        // Tuesday at noon and its new year moved to Thursday, so that it would have 382 days.
        (weekday == 1 && parts >= monday_limit && is_leap(year - 1))) {
        ++day;
    }
    // Never on Sunday, Wednesday or Friday (the Day of Atonement beside the Sabbath, or the
    // seventh day of Tabernacles on it); the two weekday rules above keep the year lengths this
    // move gives within 353 to 355 and 383 to 385 days.
    const std::int64_t postponed_weekday = modulo(day, 7);
    if (postponed_weekday == 0 || postponed_weekday == 3 || postponed_weekday == 5) {
        ++day;
    }
    return day;
}

// Anchors: 1 Tishri 5755 is day count 2101605 with no postponement; 5766 moves by the Monday
// rule alone (2105650 to 2105651); 5718 by the Tuesday rule and then off Wednesday.
static_assert(day_count(5755) == 2101605);
static_assert(day_count(5766) == 2105651);
static_assert(modulo(day_count(5718), 7) == 4);  // a Thursday

// The new-year day counts of the years 3700 to 14000, worked out at compile time: every date
// the filter and the lists meet in practice (day 1 is in the year 3761, Gregorian 12-31-9999 in
// 13760) is converted with one or two look-ups instead of the arithmetic above.
inline constexpr std::int32_t first_year = 3700;
inline constexpr std::int32_t last_year = 14000;

struct Table {
    std::array<std::int32_t, last_year - first_year + 1> day_count;

    // Only for a year from first_year to last_year.
    constexpr std::int32_t of(std::int32_t year) const { return day_count[year - first_year]; }
};

constexpr Table make_table() {
    Table table{};
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        table.day_count[year - first_year] =
            static_cast<std::int32_t>(hebrew_new_year::day_count(year));
    }
    return table;
}

inline constexpr Table table = make_table();

// The day counts whose year the table gives with the year_guess below: from 1 Tishri of its
// second year to the day before 1 Tishri of its second last (the guess may be a year early,
// and the length of a year needs the new year after it).
inline constexpr std::int32_t first_table_count = table.of(first_year + 1);
inline constexpr std::int32_t last_table_count = table.of(last_year - 1) - 1;

// A first guess at the year of a day count, from the mean year of 235 months in 19 years
// (35975351 / 98496 days). The new years of the table fall from 26 days before to 5 days after
// the start of the mean year, so a guess made 5 days back is the year itself or the one
// before, never later (checked for every year below).
constexpr std::int32_t year_guess(std::int32_t count) {
    const auto days = static_cast<std::uint64_t>(count - 5);
    return static_cast<std::int32_t>(days * 98496 / 35975351) + 1;
}

constexpr bool guess_holds_in_every_year() {
    for (std::int32_t year = first_year + 1; year < last_year; ++year) {
        if (year_guess(table.of(year)) < year - 1 || year_guess(table.of(year + 1) - 1) > year) {
            return false;
        }
    }
    return true;
}
static_assert(guess_holds_in_every_year());

// Anchors: the year 5784 is a leap year of 383 days, 5785 a common year of 355 days.
static_assert(table.of(5785) - table.of(5784) == 383);
static_assert(table.of(5786) - table.of(5785) == 355);

}  // namespace ormalith::hebrew_new_year
