/*
 * Splits a date text into month, day and year without checking that they form a real date. Text in
 * the strict ten-character form is read digit by digit; other text takes the general reading,
 * which accepts one-digit parts and missing separators.
 */
#include <ormalith/detail/parse_date_text.hpp>

#include <optional>

#include <ormalith/detail/number_value.hpp>

#include "datetext/text_positions.hpp"

namespace ormalith {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Callers pass at most four digits, already checked, so the value cannot overflow.
std::int32_t digits_value(std::string_view digits) {
    std::int32_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The plain form, two digits, separator, two digits, separator, four digits, then a blank or
// the end: the parts are the digits themselves, read here without the general number reading.
std::optional<CalendarDate> plain_date(std::string_view text, char separator) {
    // The length is tested first so that the fixed indexes stay inside the text.
    if (text.size() < 10 || (text.size() > 10 && text[10] != ' ') || text[2] != separator ||
        text[5] != separator) {
        return std::nullopt;
    }
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!is_digit(text[i])) {
            return std::nullopt;
        }
    }
    return CalendarDate{digits_value(text.substr(0, 2)), digits_value(text.substr(3, 2)),
                        digits_value(text.substr(6, 4))};
}

}  // namespace

CalendarDate parse_date_text(std::string_view text, bool slash_separator) {
    if (const std::optional<CalendarDate> date = plain_date(text, slash_separator ? '/' : '-')) {
        return *date;
    }
    return parse_date_text_in_full(text, slash_separator);
}

CalendarDate parse_date_text_in_full(std::string_view text, bool slash_separator) {
    const char separator = slash_separator ? '/' : '-';
    // For 5-3-1999, a is 2, b is 4 and c is 0; the month text is "5-", and number reading stops at
    // the hyphen, giving 5.
    const std::size_t a = find_from(text, separator, 1);
    const std::size_t b = find_from(text, separator, a + 1);
    const std::size_t c = find_from(text, ' ', b + 1);

    std::string_view month_text = middle(text, 1, 2);
    std::string_view day_text = middle(text, a + 1, 2);
    // Without separators or blanks, b and c are 0 and the year is read from the whole text.
    std::string_view year_text =
        c == 0 ? rightmost(text, text.size() - b) : middle(text, b + 1, c - b - 1);

    CalendarDate date;
    date.month = whole_number_from(number_value(month_text));
    date.day = whole_number_from(number_value(day_text));
    date.year = whole_number_from(number_value(year_text));
    return date;
}

}  // namespace ormalith
