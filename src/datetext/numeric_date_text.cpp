#include <ormalith/detail/numeric_date_text.hpp>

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
    return numeric_date_text_detail::write_decimal(out, magnitude, width);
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
