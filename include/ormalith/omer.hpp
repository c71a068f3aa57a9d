#pragma once

/// \file
/// The counting of the Omer.

#include <chrono>
#include <cstdint>
#include <optional>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/sys_day_number.hpp>

namespace ormalith {

/// The day of the Omer, 1 to 49, of the days from Nisan 16 (the second day of Pesach) to Sivan 5
/// (the day before Shavuot); none on every other day. A Hebrew day begins at nightfall, and the
/// count is said that evening: the count of a night is omer_day of the civil day that follows it
/// (the night of Nisan 15 into Nisan 16 counts day 1, omer_day(n + 1) for the evening of day n).
/// None outside the library's range of days (date.hpp). Can be evaluated at compile time.
constexpr std::optional<std::int32_t> omer_day(DayNumber n) {
    if (n < first_day_number || n > last_day_number) {
        return std::nullopt;
    }
    const CalendarDate date = hebrew_from_day_number(n);
    if (date.month < 1 || date.month > 3) {
        return std::nullopt;
    }
    const DayNumber count = n - day_number_from_hebrew(1, 15, date.year);
    if (count < 1 || count > 49) {
        return std::nullopt;
    }
    return count;
}

/// The same for a day given as a `std::chrono::sys_days`, which every date converts to.
constexpr std::optional<std::int32_t> omer_day(std::chrono::sys_days day) {
    return omer_day(sys_day_detail::day_number_of(day));
}

}  // namespace ormalith
