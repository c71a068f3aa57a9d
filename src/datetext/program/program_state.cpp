/*
 * Runs the date readers and keeps their outcome in the shared state, where each call overwrites
 * the parsed date of the one before.
 */
#include "datetext/program/program_state.hpp"

#include <ormalith/detail/parse_date_text.hpp>

namespace ormalith {

DateValidation validate_date_text(ProgramState& state, std::string_view text) {
    DateValidation result = validate_date_text(text, state.input_calendar, state.slash_separator);
    state.date_valid = result.date_valid;
    state.date_invalid = result.date_invalid;
    state.date_out_of_range = result.date_out_of_range;
    state.parsed_date = result.parsed;
    return result;
}

const CalendarDate& parse_system_date(ProgramState& state, std::string_view system_date) {
    // Hyphens are expected here whatever state.slash_separator holds, and the validity flags keep
    // their earlier values.
    state.parsed_date = parse_date_text(system_date, false);
    return state.parsed_date;
}

}  // namespace ormalith
