#include "datetext/numeric_date_text.hpp"

#include <cstring>

namespace ormalith {

namespace {

char digit(std::int32_t value) {
    return static_cast<char>('0' + value);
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

std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator) {
    const char separator = slash_separator ? '/' : '-';
    if (month >= 0 && month <= 99 && day >= 0 && day <= 99 && year >= 0 && year <= 9999) {
        // Every date the program writes: each part at exactly its width.
        const char plain[10] = {digit(month / 10),  digit(month % 10),      separator,
                                digit(day / 10),    digit(day % 10),        separator,
                                digit(year / 1000), digit(year / 100 % 10), digit(year / 10 % 10),
                                digit(year % 10)};
        return std::string(plain, sizeof plain);
    }
    char text[40];
    char* end = write_part(text, month, 2);
    *end++ = separator;
    end = write_part(end, day, 2);
    *end++ = separator;
    end = write_part(end, year, 4);
    return std::string(text, end);
}

}  // namespace ormalith
