#include "datetext/numeric_date_text.hpp"

#include <array>
#include <cstring>

namespace ormalith {

namespace {

// The two digits of every number from 0 to 99, one pair after the other.
constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// Two digits of a number from 0 to 99.
char* write_two_digits(char* out, std::int32_t value) {
    std::memcpy(out, &digit_pairs[static_cast<std::size_t>(2 * value)], 2);
    return out + 2;
}

// The digits of a part, widened with zeros; a negative part (never passed by the program)
// keeps its sign in front of the zeros. Written into the caller's buffer, which has room for
// a sign, zeros and ten digits; returns the end.
char* write_part(char* out, std::int32_t value, std::size_t width) {
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    char digits[10];
    std::size_t count = 0;
    do {
        digits[sizeof digits - 1 - count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (std::size_t zeros = count; zeros < width; ++zeros) {
        *out++ = '0';
    }
    std::memcpy(out, digits + sizeof digits - count, count);
    return out + count;
}

}  // namespace

char* write_numeric_date_text(char* out, const CalendarDate& date, bool slash_separator) {
    const auto [month, day, year] = date;
    const char separator = slash_separator ? '/' : '-';
    if (month >= 0 && month <= 99 && day >= 0 && day <= 99 && year >= 0 && year <= 9999) {
        // Every date the program writes: each part at exactly its width.
        out = write_two_digits(out, month);
        *out++ = separator;
        out = write_two_digits(out, day);
        *out++ = separator;
        out = write_two_digits(out, year / 100);
        return write_two_digits(out, year % 100);
    }
    out = write_part(out, month, 2);
    *out++ = separator;
    out = write_part(out, day, 2);
    *out++ = separator;
    return write_part(out, year, 4);
}

std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator) {
    char text[numeric_date_text_room];
    const char* end =
        write_numeric_date_text(text, CalendarDate{month, day, year}, slash_separator);
    return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace ormalith
