#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar_date.hpp"

namespace ormalith {

// mm-dd-yyyy with leading zeros (month and day to two digits, year to four); longer parts are
// written in full. "/" separates the parts instead of "-" when slash_separator is true.
std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator);

inline std::string numeric_date_text(const CalendarDate& date, bool slash_separator) {
    return numeric_date_text(date.month, date.day, date.year, slash_separator);
}

}  // namespace ormalith
