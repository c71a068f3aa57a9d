#include <ormalith/iso_date_text.hpp>

#include <cstddef>
#include <limits>

namespace ormalith::detail {
namespace {

// The part's digits, at least `width` of them, after a minus sign for a negative part.
void append_part(std::string& text, std::int32_t part, std::size_t width) {
    std::int64_t magnitude = part;
    if (magnitude < 0) {
        text += '-';
        magnitude = -magnitude;
    }
    char digits[10];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    for (std::size_t i = count; i < width; ++i) {
        text += '0';
    }
    while (count > 0) {
        text += digits[--count];
    }
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The value of the digits [first, last) of the text; nothing beyond 32 bits.
std::optional<std::int32_t> digits_value(std::string_view text, std::size_t first,
                                         std::size_t last) {
    std::int64_t value = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (!is_digit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string iso_date_text(std::int32_t year, std::int32_t month, std::int32_t day) {
    std::string text;
    text.reserve(16);
    append_part(text, year, 4);
    text += '-';
    append_part(text, month, 2);
    text += '-';
    append_part(text, day, 2);
    return text;
}

std::optional<IsoDateFields> iso_date_fields(std::string_view text) {
    // The year's digits end at the first hyphen; the month and day take two digits each.
    const std::size_t year_end = text.find('-');
    if (year_end == std::string_view::npos || year_end < 4 || text.size() != year_end + 6 ||
        text[year_end + 3] != '-') {
        return std::nullopt;
    }
    const std::optional<std::int32_t> year = digits_value(text, 0, year_end);
    const std::optional<std::int32_t> month = digits_value(text, year_end + 1, year_end + 3);
    const std::optional<std::int32_t> day = digits_value(text, year_end + 4, year_end + 6);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return IsoDateFields{*year, *month, *day};
}

}  // namespace ormalith::detail
