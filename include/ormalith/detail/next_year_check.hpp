#pragma once

#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/checked_int.hpp>

namespace ormalith {

// Day numbers above this are near the top of the 32-bit range, where the first day of the
// following year may have no day number.
inline constexpr DayNumber near_the_top = 2'000'000'000;

// Raises the arithmetic overflow failure when the first day of the year after year has no
// 32-bit day number; first_day(y) is the calendar's day number of the first day of year y,
// counted with the checked arithmetic. The conversions out of a day number near the top, and
// the validation of a Hebrew date, make this check, so that they fail exactly where a search
// through the years would, and every date accepted converts back.
template <typename FirstDayOfYear>
constexpr void check_next_year_countable(std::int32_t year, FirstDayOfYear first_day) {
    static_cast<void>(first_day((CheckedInt(year) + 1).value()));
}

}  // namespace ormalith
