/*
 * Validates with the calendar and separator held in the state, then stores the outcome there; the
 * day number is only in the returned result.
 */
#include "datetext/program_state.hpp"

namespace ormalith {

DateValidation validate_date_text(ProgramState& state, std::string_view text) {
    DateValidation result = validate_date_text(text, state.input_calendar, state.slash_separator);
    state.date_valid = result.date_valid;
    state.date_invalid = result.date_invalid;
    state.date_out_of_range = result.date_out_of_range;
    state.parsed_date = result.parsed;
    return result;
}

}  // namespace ormalith
