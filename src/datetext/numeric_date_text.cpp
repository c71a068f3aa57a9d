#include "datetext/numeric_date_text.hpp"

namespace ormalith {

namespace {

// The digits of a part, widened with zeros; a negative part (never passed by the program)
// keeps its sign in front of the zeros.
void append_part(std::string& text, std::int32_t value, std::size_t width) {
    std::int64_t wide = value;
    if (wide < 0) {
        text += '-';
        wide = -wide;
    }
    std::string digits = std::to_string(wide);
    if (digits.size() < width) {
        text.append(width - digits.size(), '0');
    }
    text += digits;
}

}  // namespace

std::string numeric_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                              bool slash_separator) {
    const char separator = slash_separator ? '/' : '-';
    std::string text;
    text.reserve(10);
    append_part(text, month, 2);
    text += separator;
    append_part(text, day, 2);
    text += separator;
    append_part(text, year, 4);
    return text;
}

}  // namespace ormalith
