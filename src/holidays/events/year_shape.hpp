#pragma once

#include <cstddef>
#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_days_of_year.hpp>

namespace ormalith::events_detail {

// What a Hebrew year's holidays and readings depend on, apart from the modern days' years: its
// new year's weekday, whether it is a leap year, and whether Cheshvan and Kislev are both
// short, regular (29 and 30) or both long. The 14 kinds of year that occur (of the 42 that can
// be written) each have their own fixed pattern of days, worked out from the shape alone.
// Days within the year are offsets from Tishri 1 (offset 0).
struct YearShape {
    bool leap = false;
    std::int32_t new_year_weekday = 0;  // 0 = Sunday ... 6 = Saturday
    std::int32_t fullness = 1;          // 0 short (353/383 days), 1 regular, 2 full (355/385)

    constexpr std::int32_t length() const { return (leap ? 383 : 353) + fullness; }

    constexpr std::int32_t month_length(std::int32_t month) const {
        return hebrew_days_of_year::month_length_by_table(
            month, [this] { return leap; }, [this] { return fullness == 2 ? 30 : 29; },
            [this] { return fullness == 0 ? 29 : 30; });
    }

    // The year's last month: Adar, or Adar-II in a leap year.
    constexpr std::int32_t last_adar() const { return leap ? 13 : 12; }

    // The offset of day 1 of the month.
    constexpr std::int32_t month_start(std::int32_t month) const {
        std::int32_t offset = 0;
        for (std::int32_t m = 7; m != month; m = next_month(m)) {
            offset += month_length(m);
        }
        return offset;
    }

    constexpr std::int32_t next_month(std::int32_t month) const {
        return hebrew_days_of_year::month_after(month, leap);
    }

    constexpr std::int32_t offset(std::int32_t month, std::int32_t day) const {
        return month_start(month) + day - 1;
    }

    constexpr std::int32_t weekday(std::int32_t offset) const {
        return (new_year_weekday + offset) % 7;
    }

    // The Shabbat on or before the day (never before offset 0 for the days asked).
    constexpr std::int32_t shabbat_on_or_before(std::int32_t offset) const {
        return offset - (weekday(offset) + 1) % 7;
    }

    constexpr std::size_t index() const {
        return static_cast<std::size_t>((leap ? 21 : 0) + new_year_weekday * 3 + fullness);
    }
};

inline constexpr std::size_t year_shape_count = 42;
inline constexpr std::int32_t saturday = 6;

constexpr YearShape year_shape_of_index(std::size_t index) {
    const auto i = static_cast<std::int32_t>(index);
    return YearShape{i >= 21, (i % 21) / 3, i % 3};
}

// The Hebrew years the events and readings answer for.
inline constexpr std::int32_t first_year = 3761;
inline constexpr std::int32_t last_year = 13760;

// A year of that range: its number, its first day and its shape.
struct PlacedYear {
    std::int32_t year = 0;
    DayNumber first_day = 0;
    YearShape shape{};
};

inline PlacedYear placed_year(std::int32_t year) {
    const DayNumber first = first_day_of_hebrew_year(year);
    const std::int32_t length = hebrew_year_length(year);
    const bool leap = is_hebrew_leap_year(year);
    return PlacedYear{year, first, YearShape{leap, modulo(first, 7), length - (leap ? 383 : 353)}};
}

// The first and last day numbers the events answer for.
inline DayNumber first_event_day() {
    return 1;
}
inline DayNumber last_event_day() {
    return first_day_of_hebrew_year(last_year + 1) - 1;
}

}  // namespace ormalith::events_detail
