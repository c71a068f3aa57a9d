#pragma once

// Beneath the documented interface of the library (docs/library.md): the program's mm-dd-yyyy date
// texts. Installed because the interface's inline code or the program needs it; it may change in
// any release.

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
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// Two digits of a number from 0 to 99.
inline char* write_two_digits(char* out, std::int32_t value) {
    std::memcpy(out, &digit_pairs[static_cast<std::size_t>(2 * value)], 2);
    return out + 2;
}

// The decimal digits of a number, widened with zeros to at least fewest_digits (at most 10);
// returns the end. The common widths, one or two digits and the four of a year from 1000 to
// 9999, are written from the pairs without a loop.
[[gnu::always_inline]] inline char* write_decimal(char* out, std::uint32_t value,
                                                  std::size_t fewest_digits) {
    if (value < 10 && fewest_digits <= 1) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100 && fewest_digits <= 2) {
        return write_two_digits(out, static_cast<std::int32_t>(value));
    }
    if (value >= 1000 && value < 10000 && fewest_digits <= 4) {
        out = write_two_digits(out, static_cast<std::int32_t>(value / 100));
        return write_two_digits(out, static_cast<std::int32_t>(value % 100));
    }
    char digits[10];
    std::size_t count = 0;
    do {
        digits[sizeof digits - 1 - count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t zeros = count; zeros < fewest_digits; ++zeros) {
        *out++ = '0';
    }
    std::memcpy(out, digits + sizeof digits - count, count);
    return out + count;
}

}  // namespace numeric_date_text_detail

// The common text, that of every date the program converts: each part at exactly its width,
// 10 characters, for a month and a day of 0 to 99 and a year of 0 to 9999.
inline constexpr std::size_t common_numeric_date_text_length = 10;

// Whether a date's numeric text is the common one.
constexpr bool has_common_numeric_date_text(const CalendarDate& date) {
    return (static_cast<std::uint32_t>(date.month) <= 99) &
           (static_cast<std::uint32_t>(date.day) <= 99) &
           (static_cast<std::uint32_t>(date.year) <= 9999);
}

// Writes the numeric text of a date that has the common one (common_numeric_date_text_length
// bytes) and returns its end. Always in line: a caller that writes a date for nearly every line
// of a large text (the filter) pays no call for it.
[[gnu::always_inline]] inline char* write_common_numeric_date_text(char* out,
                                                                   const CalendarDate& date,
                                                                   bool slash_separator) {
    // Unsigned parts index the pairs of digits without widening a sign.
    const auto pair = [](std::uint32_t value) {
        return &numeric_date_text_detail::digit_pairs[2 * std::size_t{value}];
    };
    const char separator = slash_separator ? '/' : '-';
    const auto year = static_cast<std::uint32_t>(date.year);
    std::memcpy(out, pair(static_cast<std::uint32_t>(date.month)), 2);
    out[2] = separator;
    std::memcpy(out + 3, pair(static_cast<std::uint32_t>(date.day)), 2);
    out[5] = separator;
    std::memcpy(out + 6, pair(year / 100), 2);
    std::memcpy(out + 8, pair(year % 100), 2);
    return out + common_numeric_date_text_length;
}

// The same text as numeric_date_text, written into a buffer of at least numeric_date_text_room
// bytes; returns the end of the text.
inline char* write_numeric_date_text(char* out, const CalendarDate& date, bool slash_separator) {
    if (has_common_numeric_date_text(date)) {
        return write_common_numeric_date_text(out, date, slash_separator);
    }
    return write_numeric_date_text_in_full(out, date, slash_separator);
}

inline std::string numeric_date_text(const CalendarDate& date, bool slash_separator) {
    return numeric_date_text(date.month, date.day, date.year, slash_separator);
}

}  // namespace ormalith
