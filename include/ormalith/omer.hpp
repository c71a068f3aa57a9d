#pragma once

/// \file
/// The counting of the Omer.

#include <cstdint>
#include <optional>

#include <ormalith/calendar_date.hpp>
#include <ormalith/hebrew.hpp>

namespace ormalith {

/// The day of the Omer, 1 to 49, of the days from Nisan 16 (the second day of Pesach) to Sivan 5
/// (the day before Shavuot); none on every other day. A Hebrew day begins at nightfall, and the
/// count is said that evening: the count of a night is omer_day of the civil day that follows it
/// (the night of Nisan 15 into Nisan 16 counts day 1, omer_day(n + 1) for the evening of day n).
/// Can be evaluated at compile time.
constexpr std::optional<std::int32_t> omer_day(DayNumber n) {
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

}  // namespace ormalith
