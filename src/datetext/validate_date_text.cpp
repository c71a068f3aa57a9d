#include <ormalith/detail/validate_date_text.hpp>

#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/next_year_check.hpp>
#include <ormalith/detail/parse_date_text.hpp>

namespace ormalith {

DateValidation validate_date_text(std::string_view text, std::optional<CalendarKind> calendar,
                                  bool slash_separator) {
    return validate_parsed_date(parse_date_text(text, slash_separator), calendar);
}

DateValidation validate_parsed_date(const CalendarDate& parsed,
                                    std::optional<CalendarKind> calendar) {
    DateValidation result;
    result.parsed = parsed;
    const auto [m, d, y] = parsed;

    auto refuse_as_invalid = [&result] {
        result.date_valid = false;
        result.date_invalid = true;
    };

    // With no input calendar the month limit is the solar one; the date is out of range anyway.
    const std::int32_t highest = calendar ? highest_month(*calendar) : 12;
    if (m > highest || m == 0 || d == 0) {
        refuse_as_invalid();
    }

    // The day number is computed even for an impossible month or day: only whether it lies
    // before day 1 matters here.
    if (calendar) {
        result.day_number = day_number_from(*calendar, parsed);
    }
    if (result.day_number < 1) {
        result.date_valid = false;
        result.date_out_of_range = true;
    }
    if (!result.date_valid) {
        return result;
    }

    if (*calendar == CalendarKind::hebrew) {
        check_next_year_countable(y, first_day_of_hebrew_year);
    }
    if (m > months_in_year(*calendar, y) || d > month_length(*calendar, m, y)) {
        refuse_as_invalid();
    }
    return result;
}

}  // namespace ormalith
