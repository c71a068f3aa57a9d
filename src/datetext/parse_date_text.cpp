#include "datetext/parse_date_text.hpp"

#include "datetext/number_value.hpp"
#include "datetext/text_positions.hpp"

namespace ormalith {

CalendarDate parse_date_text(std::string_view text, bool slash_separator) {
    const char separator = slash_separator ? '/' : '-';
    const std::size_t a = find_from(text, separator, 1);
    const std::size_t b = find_from(text, separator, a + 1);
    const std::size_t c = find_from(text, ' ', b + 1);

    std::string_view month_text = middle(text, 1, 2);
    std::string_view day_text = middle(text, a + 1, 2);
    std::string_view year_text =
        c == 0 ? rightmost(text, text.size() - b) : middle(text, b + 1, c - b - 1);

    CalendarDate date;
    date.month = whole_number_from(number_value(month_text));
    date.day = whole_number_from(number_value(day_text));
    date.year = whole_number_from(number_value(year_text));
    return date;
}

}  // namespace ormalith
