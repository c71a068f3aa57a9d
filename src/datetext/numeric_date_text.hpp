#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/calendar_date.hpp"

namespace ormalith {

// mm-dd-yyyy with leading zeros (month and day to two digits, year to four); longer parts are
// written in full. "/" separates the parts instead of "-" when slash_separator is true.
std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator);

// The same text written into a buffer of at least numeric_date_text_room bytes; returns the
// end of the text.
inline constexpr std::size_t numeric_date_text_room = 40;
char* write_numeric_date_text(char* out, const CalendarDate& date, bool slash_separator);

inline std::string numeric_date_text(const CalendarDate& date, bool slash_separator) {
    return numeric_date_text(date.month, date.day, date.year, slash_separator);
}

}  // namespace ormalith
