#pragma once

#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/date.hpp>

namespace ormalith::testing {

// Dates of the tables by year, month (as the program numbers them) and day, held as given.
inline GregorianDate gregorian(std::int32_t year, std::int32_t month, std::int32_t day) {
    return GregorianDate{CalendarDate{month, day, year}};
}
inline JulianDate julian(std::int32_t year, std::int32_t month, std::int32_t day) {
    return JulianDate{CalendarDate{month, day, year}};
}
inline HebrewDate hebrew(std::int32_t year, std::int32_t month, std::int32_t day) {
    return HebrewDate{CalendarDate{month, day, year}};
}

// The date of the day number n in the calendar Kind.
template <CalendarKind Kind>
Date<Kind> date_on(DayNumber n) {
    return Date<Kind>{date_from_day_number(Kind, n)};
}

}  // namespace ormalith::testing
