#include "datetext/validate_date_text.hpp"

#include "calendar/checked_int.hpp"
#include "calendar/hebrew.hpp"
#include "calendar/program_state.hpp"
#include "calendar/solar.hpp"
#include "datetext/parse_date_text.hpp"

namespace ormalith {

DateValidation validate_date_text(std::string_view text, InputCalendar calendar,
                                  bool slash_separator) {
    return validate_parsed_date(parse_date_text(text, slash_separator), calendar);
}

DateValidation validate_parsed_date(const CalendarDate& parsed, InputCalendar calendar) {
    DateValidation result;
    result.parsed = parsed;
    const auto [m, d, y] = parsed;
    const bool hebrew = calendar == InputCalendar::hebrew;

    auto refuse_as_invalid = [&result] {
        result.date_valid = false;
        result.date_invalid = true;
    };

    if ((m > 12 && !hebrew) || (m > 13 && hebrew) || m == 0 || d == 0) {
        refuse_as_invalid();
    }

    // The day number is computed even for an impossible month or day: only whether it lies
    // before day 1 matters here.
    DayNumber n = 0;
    switch (calendar) {
        case InputCalendar::hebrew:
            n = day_number_from_hebrew(m, d, y);
            break;
        case InputCalendar::gregorian:
            n = day_number_from_gregorian(m, d, y);
            break;
        case InputCalendar::julian:
            n = day_number_from_julian(m, d, y);
            break;
        case InputCalendar::none:
            break;
    }
    if (n < 1) {
        result.date_valid = false;
        result.date_out_of_range = true;
    }
    if (!result.date_valid) {
        return result;
    }

    switch (calendar) {
        case InputCalendar::hebrew:
            // Turning a day number back into a Hebrew date needs the start of the next year;
            // where the 32-bit arithmetic cannot give it (from the year 5879541 on) the date is
            // an overflow like the later ones, so every date accepted here converts back.
            (void)day_number_from_hebrew(7, 1, (CheckedInt(y) + 1).value());
            if (m > hebrew_months_in_year(y)) {
                refuse_as_invalid();
            }
            if (d > hebrew_month_length(m, y)) {
                refuse_as_invalid();
            }
            break;
        case InputCalendar::gregorian:
            if (d > gregorian_month_length(m, y)) {
                refuse_as_invalid();
            }
            break;
        case InputCalendar::julian:
            if (d > julian_month_length(m, y)) {
                refuse_as_invalid();
            }
            break;
        case InputCalendar::none:
            break;
    }
    return result;
}

DayNumber valid_day_number(const CalendarDate& parsed, InputCalendar calendar) {
    // The tests of validate_parsed_date in the same order, without the flags.
    const auto [m, d, y] = parsed;
    if (m == 0 || d == 0) {
        return 0;
    }
    DayNumber n = 0;
    switch (calendar) {
        case InputCalendar::hebrew:
            if (m > 13) {
                return 0;
            }
            n = day_number_from_hebrew(m, d, y);
            if (n < 1) {
                return 0;
            }
            // As above: the start of the next year must be countable too.
            (void)day_number_from_hebrew(7, 1, (CheckedInt(y) + 1).value());
            return m <= hebrew_months_in_year(y) && d <= hebrew_month_length(m, y) ? n : 0;
        case InputCalendar::gregorian:
            if (m > 12) {
                return 0;
            }
            n = day_number_from_gregorian(m, d, y);
            return n >= 1 && d <= gregorian_month_length(m, y) ? n : 0;
        case InputCalendar::julian:
            if (m > 12) {
                return 0;
            }
            n = day_number_from_julian(m, d, y);
            return n >= 1 && d <= julian_month_length(m, y) ? n : 0;
        case InputCalendar::none:
            break;
    }
    return 0;
}

InputCalendar input_calendar_of(const ProgramState& state) {
    if (state.hebrew_input) {
        return InputCalendar::hebrew;
    }
    if (state.gregorian_input) {
        return InputCalendar::gregorian;
    }
    if (state.julian_input) {
        return InputCalendar::julian;
    }
    return InputCalendar::none;
}

void validate_date_text(ProgramState& state, std::string_view text) {
    DateValidation result =
        validate_date_text(text, input_calendar_of(state), state.slash_separator);
    state.date_valid = result.date_valid;
    state.date_invalid = result.date_invalid;
    state.date_out_of_range = result.date_out_of_range;
    state.parsed_date = result.parsed;
}

}  // namespace ormalith
