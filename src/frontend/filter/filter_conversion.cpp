/*
 * Converts single dates for the filter, with the day number as the link between the two calendars.
 * start_filter_options must run first, since it sets the input calendar that each conversion reads
 * from the state. convert_filter_date then validates the text, stores the date and its day number,
 * and has write_converted turn that number into a date of the result calendar and into text.
 */
#include "frontend/filter/filter_conversion.hpp"

#include <ormalith/calendar_kind.hpp>
#include <ormalith/hebrew_text.hpp>
#include <ormalith/numeric_date_text.hpp>
#include <ormalith/runtime_failure.hpp>
#include <ormalith/solar.hpp>
#include <ormalith/validate_date_text.hpp>

#include "datetext/program_state.hpp"

namespace ormalith {

namespace {

// Hebrew dates are converted to Gregorian ones, Gregorian and Julian dates to Hebrew ones.
CalendarKind result_calendar_of(CalendarKind input) {
    return input == CalendarKind::hebrew ? CalendarKind::gregorian : CalendarKind::hebrew;
}

void write_converted(ProgramState& state, const FilterOptions& options, CalendarKind result,
                     std::string& converted) {
    // A reference, so the assignment below also updates the register in the state.
    CalendarDate& date = state.date_register(result);
    date = date_from_day_number(result, state.day_number_register);
    if (!options.long_form) {
        converted = numeric_date_text(date, state.slash_separator);
    } else if (result == CalendarKind::hebrew) {
        converted = hebrew_long_date_text(date.month, date.day, date.year, HebrewDateForm::bare);
        state.hebrew_date_text = converted;
    } else {
        converted = long_solar_date_text(date.month, date.day, date.year);
    }
}

}  // namespace

FilterOptions start_filter_options(ProgramState& state, std::string_view tail) {
    state.filter_mode = true;
    const std::string_view first_two = tail.substr(0, 2);
    if (first_two == "/G") {
        state.input_calendar = CalendarKind::gregorian;
    } else if (first_two == "/J") {
        state.input_calendar = CalendarKind::julian;
    } else {
        state.input_calendar = CalendarKind::hebrew;
    }
    FilterOptions options;
    // The letters count by position: "/HSP" sets both options, while "/HP" sets neither, because
    // its P stands where S is expected.
    options.long_form = tail.size() > 2 && tail[2] == 'S';
    options.parentheses = tail.size() > 3 && tail[3] == 'P';
    return options;
}

bool convert_filter_date(ProgramState& state, const FilterOptions& options,
                         const DateCandidate& candidate, std::string& converted) {
    // Has to precede the validation, which takes the separator from the state; the numeric output
    // later reuses it.
    state.slash_separator = candidate.slash_separator;
    try {
        const DateValidation validation = validate_date_text(state, candidate.text);
        if (validation.date_invalid || validation.date_out_of_range) {
            return false;
        }
        const CalendarKind input = *state.input_calendar;
        // The registers change only once the date has passed, so a date refused by the check above
        // leaves the earlier values there.
        state.date_register(input) = validation.parsed;
        state.day_number_register = validation.day_number;
        write_converted(state, options, result_calendar_of(input), converted);
        return true;
    } catch (const RuntimeFailure& failure) {
        // A number or a day count beyond 32 bits makes this one date invalid; it must not end
        // the run and drop the rest of the input.
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return false;
    }
}

}  // namespace ormalith
