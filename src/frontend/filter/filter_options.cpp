/*
 * Turns the command tail into run-wide settings; the calendar must be in the state before a
 * FilterLineCycle is constructed, which reads it there.
 */
#include "frontend/filter/filter_options.hpp"

#include "calendar/calendar_kind.hpp"
#include "datetext/program_state.hpp"

namespace ormalith {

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
    // Letters count by position alone: "/GSP" sets both options, "/GP" neither. The size checks
    // keep a short tail from being read past its end.
    options.long_form = tail.size() > 2 && tail[2] == 'S';
    options.parentheses = tail.size() > 3 && tail[3] == 'P';
    return options;
}

}  // namespace ormalith
