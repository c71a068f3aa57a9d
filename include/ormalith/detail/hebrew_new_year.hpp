#pragma once

#include <array>
#include <cstdint>

#include <ormalith/detail/floor_arithmetic.hpp>
#include <ormalith/detail/hebrew_reckoning.hpp>

namespace ormalith::hebrew_new_year {

// The new-year day counts of the years 3700 to 14000, worked out at compile time: every date
// the filter and the lists meet in practice (day 1 is in the year 3761, Gregorian 12-31-9999 in
// 13760) is converted with one or two look-ups instead of the arithmetic of hebrew_reckoning.hpp.
inline constexpr std::int32_t first_year = 3700;
inline constexpr std::int32_t last_year = 14000;

struct Table {
    std::array<std::int32_t, last_year - first_year + 1> day_count;

    // Only for a year from first_year to last_year.
    constexpr std::int32_t of(std::int32_t year) const {
        return day_count[table_index(year - first_year)];
    }
};

constexpr Table make_table() {
    Table table{};
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        table.day_count[table_index(year - first_year)] =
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
