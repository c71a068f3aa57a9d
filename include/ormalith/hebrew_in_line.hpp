#pragma once

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew_days_of_year.hpp>

namespace ormalith {

// hebrew_from_day_number defined in line, for the filter, which converts a date on nearly every
// line: the days of the table's years are converted without a call (the link-time optimiser
// keeps the out-of-line conversion a call). The same result for every day number.
inline CalendarDate hebrew_from_day_number_in_line(DayNumber n) {
    if (n >= hebrew_days_of_year::first_table_day && n <= hebrew_days_of_year::last_table_day) {
        return hebrew_days_of_year::date_from_table(n);
    }
    return hebrew_days_of_year::date_from_new_years(n);
}

}  // namespace ormalith
