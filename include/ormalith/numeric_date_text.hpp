#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <ormalith/calendar_date.hpp>

namespace ormalith {

// mm-dd-yyyy with leading zeros (month and day to two digits, year to four); longer parts are
// written in full. "/" separates the parts instead of "-" when slash_separator is true.
std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator);

// The room a numeric date text may need.
inline constexpr std::size_t numeric_date_text_room = 40;

// Any date, each part written digit by digit.
char* write_numeric_date_text_in_full(char* out, const CalendarDate& date, bool slash_separator);

namespace numeric_date_text_detail {

// The two digits of every number from 0 to 99, one pair after the other.
inline constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// Two digits of a number from 0 to 99.
inline char* write_two_digits(char* out, std::int32_t value) {
    std::memcpy(out, &digit_pairs[static_cast<std::size_t>(2 * value)], 2);
    return out + 2;
}

}  // namespace numeric_date_text_detail

// The same text written into a buffer of at least numeric_date_text_room bytes; returns the
// end of the text. (Inline: the filter writes a date for nearly every line.)
inline char* write_numeric_date_text(char* out, const CalendarDate& date, bool slash_separator) {
    using numeric_date_text_detail::write_two_digits;
    const auto [month, day, year] = date;
    if (month < 0 || month > 99 || day < 0 || day > 99 || year < 0 || year > 9999) {
        return write_numeric_date_text_in_full(out, date, slash_separator);
    }
    // Every date the program writes: each part at exactly its width.
    const char separator = slash_separator ? '/' : '-';
    out = write_two_digits(out, month);
    *out++ = separator;
    out = write_two_digits(out, day);
    *out++ = separator;
    out = write_two_digits(out, year / 100);
    return write_two_digits(out, year % 100);
}

inline std::string numeric_date_text(const CalendarDate& date, bool slash_separator) {
    return numeric_date_text(date.month, date.day, date.year, slash_separator);
}

}  // namespace ormalith
