#include <ormalith/numeric_date_text.hpp>

#include <array>
#include <cstring>

namespace ormalith {

namespace {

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

char* write_numeric_date_text_in_full(char* out, const CalendarDate& date, bool slash_separator) {
    const char separator = slash_separator ? '/' : '-';
    out = write_part(out, date.month, 2);
    *out++ = separator;
    out = write_part(out, date.day, 2);
    *out++ = separator;
    return write_part(out, date.year, 4);
}

std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator) {
    char text[numeric_date_text_room];
    const char* end =
        write_numeric_date_text(text, CalendarDate{month, day, year}, slash_separator);
    return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace ormalith
