#pragma once

#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/solar.hpp>

namespace ormalith {

// A Gregorian date written year first, as the published calendars of the tables print them.
struct GregorianDay {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    DayNumber day_number() const { return day_number_from_gregorian(month, day, year); }
};

}  // namespace ormalith
