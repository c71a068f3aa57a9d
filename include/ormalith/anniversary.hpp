#pragma once

/// \file
/// Hebrew birthdays and yahrzeits: the date of the anniversary of an event in a later year.

#include <cstdint>
#include <optional>

#include <ormalith/calendar_date.hpp>
#include <ormalith/date.hpp>
#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/hebrew.hpp>

namespace ormalith {

/// The day number of the Hebrew birthday, in the Hebrew year `anniversary_year`, of a birth on
/// a date given as plain numbers, by the rules of birthday(), for any year; RuntimeFailure where
/// the day count leaves 32 bits.
constexpr DayNumber birthday_day_number(const CalendarDate& birth, std::int32_t anniversary_year) {
    if (birth.month == hebrew_months_in_year(birth.year)) {
        return day_number_from_hebrew(hebrew_months_in_year(anniversary_year), birth.day,
                                      anniversary_year);
    }
    return day_number_from_hebrew(birth.month, birth.day, anniversary_year);
}

/// The day number of the yahrzeit, in the Hebrew year `anniversary_year`, of a death on a date
/// given as plain numbers, by the rules of yahrzeit(), for any year; RuntimeFailure where the
/// day count leaves 32 bits.
constexpr DayNumber yahrzeit_day_number(const CalendarDate& death, std::int32_t anniversary_year) {
    const std::int32_t first_anniversary = (CheckedInt(death.year) + 1).value();
    const std::int32_t y = anniversary_year;
    if (death.month == 8 && death.day == 30 && !is_long_cheshvan(first_anniversary)) {
        return (CheckedInt(day_number_from_hebrew(9, 1, y)) - 1).value();
    }
    if (death.month == 9 && death.day == 30 && is_short_kislev(first_anniversary)) {
        return (CheckedInt(day_number_from_hebrew(10, 1, y)) - 1).value();
    }
    if (death.month == 13) {
        return day_number_from_hebrew(hebrew_months_in_year(y), death.day, y);
    }
    if (death.day == 30 && death.month == 12 && !is_hebrew_leap_year(y)) {
        return day_number_from_hebrew(11, 30, y);
    }
    return day_number_from_hebrew(death.month, death.day, y);
}

namespace anniversary_detail {

template <typename DayOf>
constexpr std::optional<HebrewDate> anniversary(const HebrewDate& event, std::int32_t year,
                                                DayOf day_of) noexcept {
    if (!event.ok() || year <= event.year()) {
        return std::nullopt;
    }
    try {
        const HebrewDate date = HebrewDate::from_day_number(day_of(event.calendar_date(), year));
        if (!date.ok()) {
            return std::nullopt;
        }
        return date;
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

}  // namespace anniversary_detail

/// The Hebrew birthday, in the Hebrew year `year`, of a birth on the date `birth`. A birth in the
/// last month of its year (Adar of a common year, Adar II of a leap year) is kept in the last
/// month of the year (Adar II in a leap year); a birth in Adar I is kept in Adar I, or in Adar of
/// a common year; a 30th day the month lacks that year gives the 1st of the next month.
///
/// No date where there is none: for a `birth` that is not ok(), for a `year` on or before the
/// year of the birth, and where the birthday lies beyond the library's range.
constexpr std::optional<HebrewDate> birthday(const HebrewDate& birth, std::int32_t year) noexcept {
    return anniversary_detail::anniversary(birth, year,
                                           [](const CalendarDate& date, std::int32_t in_year) {
                                               return birthday_day_number(date, in_year);
                                           });
}

/// The yahrzeit, in the Hebrew year `year`, of a death on the date `death`, by the customary
/// rules. A death on Cheshvan 30 is kept on Cheshvan 30 (Kislev 1 in a year without it) when the
/// first anniversary year has a Cheshvan 30, and on the last day of Cheshvan otherwise; a death
/// on Kislev 30 on the last day of Kislev when the first anniversary year's Kislev has 29 days,
/// and on Kislev 30 (Tevet 1 in a year without it) otherwise. A death in Adar II is kept in the
/// last month of the year (Adar of a common year); a death on Adar I 30 on Shvat 30 in a common
/// year. Any other date is kept on its month and day, a 30th the month lacks giving the 1st of
/// the next month.
///
/// No date where there is none: for a `death` that is not ok(), for a `year` on or before the
/// year of the death, and where the yahrzeit lies beyond the library's range.
constexpr std::optional<HebrewDate> yahrzeit(const HebrewDate& death, std::int32_t year) noexcept {
    return anniversary_detail::anniversary(death, year,
                                           [](const CalendarDate& date, std::int32_t in_year) {
                                               return yahrzeit_day_number(date, in_year);
                                           });
}

}  // namespace ormalith
