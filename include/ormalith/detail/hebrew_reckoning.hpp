#pragma once

#include <cstdint>

#include <ormalith/detail/floor_arithmetic.hpp>

namespace ormalith::hebrew_new_year {

// The Hebrew new-year arithmetic in exact 64-bit form, usable at compile time: the table of
// new years (hebrew_new_year.hpp) is built from it while the program is compiled, the
// conversions fall back on it outside the table, and at compile time they use it throughout.
// The days of each kind of year are in hebrew_days_of_year.hpp.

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

}  // namespace ormalith::hebrew_new_year
