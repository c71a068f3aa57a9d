#pragma once

/// \file
/// The molad of each Hebrew month.

#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>

#include <ormalith/calendar_date.hpp>
#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/sys_day_number.hpp>
#include <ormalith/hebrew_month.hpp>

namespace ormalith {

/// The molad, the mean conjunction that the fixed calendar reckons each month from, as it is
/// announced in synagogue: in Jerusalem mean time (local mean solar time of Jerusalem, not Israel
/// Standard Time), told on the civil clock, with the civil day running from midnight. A molad
/// reckoned at 5 hours 204 parts into a Hebrew day, whose hours run from 6 PM of the evening
/// before, is therefore announced as 11:11 PM and 6 parts of the civil day before.
///
/// A part (chelek) is 1/1080 of an hour, 1/18 of a minute: the time is hour, minute and parts
/// 0 to 17 beyond the minute.
struct Molad {
    DayNumber day = 0;               ///< the civil day, as a day number
    std::chrono::weekday weekday{};  ///< of that day
    std::int32_t hour = 0;           ///< 0 to 23, from midnight
    std::int32_t minute = 0;         ///< 0 to 59
    std::int32_t parts = 0;          ///< 0 to 17

    /// The civil day as a `std::chrono::sys_days`, from which every date type is built.
    constexpr std::chrono::sys_days date() const noexcept {
        return sys_day_detail::sys_day_of(day);
    }

    /// Equal when every field is.
    friend constexpr bool operator==(const Molad&, const Molad&) = default;
};

/// The molad's arithmetic, in parts (1/1080 of an hour); molad() is its public face.
namespace molad_reckoning {

/// Parts in an hour and in a day.
inline constexpr std::int64_t parts_per_hour = 1080;
/// Parts in a day.
inline constexpr std::int64_t parts_per_day = 24 * parts_per_hour;
/// The mean month: 29 days 12 hours 793 parts.
inline constexpr std::int64_t parts_per_month = 29 * parts_per_day + 12 * parts_per_hour + 793;
/// Parts from the midnight that begins civil day count 0 to the first molad, of Tishri of year
/// 1: it came 5 hours 204 parts into Hebrew day 1, which began at 6 PM of civil day 0.
inline constexpr std::int64_t first_molad_civil_parts =
    parts_per_day + 5 * parts_per_hour + 204 - 6 * parts_per_hour;
/// Civil day count to day number: the new-year day count of 1 Tishri 5755, 2101605, is day
/// 728177.
inline constexpr std::int64_t day_count_offset = 1373428;

/// The molad at so many parts after the midnight that begins civil day count 0; none when its
/// day number would not fit 32 bits.
constexpr std::optional<Molad> molad_from_civil_parts(std::int64_t parts) {
    const std::int64_t days = whole_quotient(parts, parts_per_day) - day_count_offset;
    if (days < INT32_MIN || days > INT32_MAX) {
        return std::nullopt;
    }
    const std::int64_t in_day = modulo(parts, parts_per_day);
    const auto day = static_cast<DayNumber>(days);
    const auto hour = static_cast<std::int32_t>(in_day / parts_per_hour);
    const auto in_hour = static_cast<std::int32_t>(in_day % parts_per_hour);
    return Molad{day, std::chrono::weekday{static_cast<unsigned>(modulo(day, 7))}, hour,
                 in_hour / 18, in_hour % 18};
}

}  // namespace molad_reckoning

/// The molad of the month of the Hebrew year: `molad(5787, HebrewMonth::shvat)` is on Thursday
/// night, 11:55 PM and 5 parts. None for a month the year lacks (Adar II of a common year, a
/// value outside the enumeration) and for a molad whose day number does not fit 32 bits.
/// Successive molads are 29 days 12 hours 793 parts apart. Can be evaluated at compile time.
constexpr std::optional<Molad> molad(std::int32_t year, HebrewMonth month) {
    // The leap-year rule in 64 bits: in 32 it overflows for the years near the ends of int32_t,
    // whose molads are none like every other molad beyond the day numbers.
    const bool leap = hebrew_new_year::is_leap(std::int64_t{year});
    const auto number = static_cast<std::int32_t>(month);
    if (number < 1 || number > (leap ? 13 : 12)) {
        return std::nullopt;
    }
    using namespace molad_reckoning;
    const std::int64_t months = date_detail::hebrew_months_before_year(year) +
                                date_detail::hebrew_month_position(number, leap);
    return molad_from_civil_parts(first_molad_civil_parts + months * parts_per_month);
}

}  // namespace ormalith
