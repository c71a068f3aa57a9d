/*
 * Converts one date found in the input to the other calendar by way of a day number.
 * convert_filter_date has the text validated, store_input_date turns the parsed date into a day
 * number, and write_converted turns that number into text. The steps hand their values on through
 * the registers of ProgramState, so their order matters.
 */
#include "frontend/filter_conversion.hpp"

#include "calendar/hebrew.hpp"
#include "calendar/hebrew_text.hpp"
#include "calendar/program_state.hpp"
#include "calendar/runtime_failure.hpp"
#include "calendar/solar.hpp"
#include "datetext/numeric_date_text.hpp"
#include "datetext/validate_date_text.hpp"

namespace ormalith {

namespace {

// Gregorian goes before Julian, and Hebrew is what remains when neither flag is set. The register
// is filled before the day number is computed, so it holds the new date even if that computation
// throws.
DayNumber store_input_date(ProgramState& state) {
    const CalendarDate& date = state.parsed_date;
    if (state.gregorian_input) {
        state.gregorian_register = date;
        return day_number_from_gregorian(date.month, date.day, date.year);
    }
    if (state.julian_input) {
        state.julian_register = date;
        return day_number_from_julian(date.month, date.day, date.year);
    }
    state.hebrew_register = date;
    return day_number_from_hebrew(date.month, date.day, date.year);
}

// Hebrew input gives a Gregorian date, not a Julian one; other input gives a Hebrew date. The
// separator matters to the short form only.
void write_converted(ProgramState& state, const FilterOptions& options, std::string& converted) {
    if (state.hebrew_input) {
        state.gregorian_register = gregorian_from_day_number(state.day_number_register);
        const CalendarDate& g = state.gregorian_register;
        converted = options.long_form ? long_solar_date_text(g.month, g.day, g.year)
                                      : numeric_date_text(g, state.slash_separator);
        return;
    }
    state.hebrew_register = hebrew_from_day_number(state.day_number_register);
    const CalendarDate& h = state.hebrew_register;
    if (options.long_form) {
        converted = hebrew_long_date_text(state, h.month, h.day, h.year).text;
    } else {
        converted = numeric_date_text(h, state.slash_separator);
    }
}

}  // namespace

// The converted text is replaced only when the result is true; the registers may have changed even
// when it is false.
bool convert_filter_date(ProgramState& state, const FilterOptions& options,
                         const DateCandidate& candidate, std::string& converted) {
    state.slash_separator = candidate.slash_separator;
    try {
        // Validation leaves the text's numbers in the parsed date.
        validate_date_text(state, candidate.text);
        if (state.date_invalid || state.date_out_of_range) {
            return false;
        }
        state.day_number_register = store_input_date(state);
        write_converted(state, options, converted);
        return true;
    } catch (const RuntimeFailure& failure) {
        // A number or a day count beyond 32 bits makes this one date invalid; it must not end
        // the run and drop the rest of the input.
        if (failure.number() != failure_number::arithmetic_overflow) {
            // Other failures are not about this one date, so they go on to the caller.
            throw;
        }
        return false;
    }
}

}  // namespace ormalith
