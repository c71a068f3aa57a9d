#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <ormalith/calendar_date.hpp>

namespace ormalith {

// The date reading's rules for the dates that nearly every line holds, read in line: the
// numbers of a few digits, and the forms mm-dd-yyyy, m-d-yyyy and the like. Every other text
// is left to the full date reading.

namespace small_date_detail {

[[gnu::always_inline]] inline bool is_digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

[[gnu::always_inline]] inline std::int32_t two_digits(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// A word of the 8 bytes, in memory order.
constexpr std::uint64_t word_of(const std::array<char, 8>& bytes) {
    return std::bit_cast<std::uint64_t>(bytes);
}

// The date of the 10 bytes at p when they are two digits, the separator, two digits, the
// separator and four digits: the first 8 judged at once (a byte from 0x30 to 0x39 has the high
// half 3, and stays below 0x40 when 6 is added), and their numbers made at once too.
[[gnu::always_inline]] inline bool read_plain_date(const char* p, char separator,
                                                   CalendarDate& date) {
    constexpr std::uint64_t separators = word_of({0, 0, '\xFF', 0, 0, '\xFF', 0, 0});
    constexpr std::uint64_t zeros = word_of({0, 0, '0', 0, 0, '0', 0, 0});
    constexpr std::uint64_t high_halves = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t threes = 0x3030303030303030;
    constexpr std::uint64_t sixes = 0x0606060606060606;
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t expected_separators = word_of({0, 0, separator, 0, 0, separator, 0, 0});
    const std::uint64_t digits = (word & ~separators) | zeros;
    if ((word & separators) != expected_separators || (digits & high_halves) != threes ||
        ((digits + sixes) & high_halves) != threes || !is_digit(p[8]) || !is_digit(p[9])) {
        return false;
    }
    if constexpr (std::endian::native == std::endian::little) {
        // Each byte its digit's value (0 for the separators); then each byte 10 times its value
        // and the next one's, which neither carries (at most 99): month, day and the year's
        // hundreds in bytes 0, 3 and 6.
        const std::uint64_t values = digits - threes;
        const std::uint64_t pairs = values * 10 + (values >> 8);
        date =
            CalendarDate{static_cast<std::int32_t>(pairs & 0xFF),
                         static_cast<std::int32_t>((pairs >> 24) & 0xFF),
                         static_cast<std::int32_t>((pairs >> 48) & 0xFF) * 100 + two_digits(p + 8)};
    } else {
        date = CalendarDate{two_digits(p), two_digits(p + 3),
                            two_digits(p + 6) * 100 + two_digits(p + 8)};
    }
    return true;
}

// The number that the number reading gives for a text of digits and blanks, read up to the
// first character that cannot continue a number (or, with blank_ends, up to the first blank):
// false where the full reading is needed, for a sign, a decimal point or an exponent that may
// belong to the number, or a number of more than 8 digits.
[[gnu::always_inline]] inline bool small_number_value(const char* text, std::size_t size,
                                                      bool blank_ends, std::int32_t& value) {
    std::int32_t number = 0;
    bool any_digit = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            number = number * 10 + (c - '0');
            any_digit = true;
            if (number > 99'999'999) {
                return false;
            }
            continue;
        }
        if (c == ' ' && blank_ends) {
            break;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd' ||
            (!any_digit && (c == '+' || c == '-'))) {
            return false;
        }
        break;
    }
    value = number;
    return true;
}

// The number the number reading gives for the one or two characters of a month or a day (before
// a separator, or after one up to the next): a digit, two digits, or a blank and a digit; -1 for
// any other text.
[[gnu::always_inline]] inline std::int32_t one_or_two_digits(const char* p, std::size_t count) {
    const auto low = static_cast<unsigned char>(p[count - 1] - '0');
    if (low > 9) {
        return -1;
    }
    if (count == 1) {
        return low;
    }
    const auto high = static_cast<unsigned char>(p[0] - '0');
    if (high <= 9) {
        return high * 10 + low;
    }
    return p[0] == ' ' ? low : -1;
}

// Whether the 4 bytes at p are digits.
[[gnu::always_inline]] inline bool four_digits(const char* p) {
    std::uint32_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return (word & 0xF0F0F0F0) == 0x30303030 && ((word + 0x06060606) & 0xF0F0F0F0) == 0x30303030;
}

}  // namespace small_date_detail

// The date a date text gives by the date reading's rules (the month from its first two
// characters, the day from the two after the first separator, the year from what follows the
// second up to a blank), for the texts whose numbers are small_number_value's; false for any
// other text. The separators are at first (at most 2) and second, and the text is followed by
// at least 4 readable bytes.
[[gnu::always_inline]] inline bool read_small_date(const char* p, std::size_t size,
                                                   std::size_t first, std::size_t second,
                                                   char separator, CalendarDate& date) {
    using namespace small_date_detail;
    // mm-dd-yyyy, then a blank or the end: the form of nearly every date.
    if (size >= 10 && (size == 10 || p[10] == ' ') && read_plain_date(p, separator, date)) {
        return true;
    }
    // The short forms (4-6-1623, 12-5-1990, a month after a blank), with a year of four digits.
    const std::size_t year_start = second + 1;
    if (first >= 1 && size >= year_start + 4 &&
        (size == year_start + 4 || p[year_start + 4] == ' ') && four_digits(p + year_start)) {
        const std::int32_t month = one_or_two_digits(p, first);
        const std::int32_t day = one_or_two_digits(p + first + 1, second - first - 1);
        if (month >= 0 && day >= 0) {
            date = CalendarDate{month, day,
                                two_digits(p + year_start) * 100 + two_digits(p + year_start + 2)};
            return true;
        }
    }
    const std::size_t day_start = first + 1;
    return small_number_value(p, size < 2 ? size : 2, false, date.month) &&
           small_number_value(p + day_start, size - day_start < 2 ? size - day_start : 2, false,
                              date.day) &&
           small_number_value(p + second + 1, size - second - 1, true, date.year);
}

}  // namespace ormalith
