/*
 * Brings the program's arguments into one normalized string and reads the input calendar and two
 * filter options from fixed positions in it. Joined arguments pass through the same normalization
 * as typed text, and the option tests know capitals only, so they depend on its upper-casing.
 */
#include "frontend/command_tail.hpp"

#include <ormalith/calendar_kind.hpp>

#include "datetext/program/program_state.hpp"

namespace ormalith {

std::string command_tail_from_text(std::string_view typed) {
    std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return "";
    }
    typed.remove_prefix(start);
    // The length 2 is given because a view built from the bare literal would end at its NUL and
    // search for the carriage return alone.
    std::size_t end = typed.find_first_of(std::string_view("\r\0", 2));
    if (end != std::string_view::npos) {
        typed = typed.substr(0, end);
    }
    std::string tail(typed);
    for (char& c : tail) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return tail;
}

std::string command_tail_from_arguments(int argc, const char* const argv[]) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            joined += ' ';
        }
        joined += argv[i];
    }
    return command_tail_from_text(joined);
}

FilterOptions start_filter_options(ProgramState& state, std::string_view tail) {
    const std::string_view first_two = tail.substr(0, 2);
    if (first_two == "/G") {
        state.input_calendar = CalendarKind::gregorian;
    } else if (first_two == "/J") {
        state.input_calendar = CalendarKind::julian;
    } else {
        state.input_calendar = CalendarKind::hebrew;
    }
    FilterOptions options;
    // Options count by position, not by letter: "/GSP" sets both, "/G P" only the parentheses, and
    // "/GP" neither, since its P stands third.
    options.long_form = tail.size() > 2 && tail[2] == 'S';
    options.parentheses = tail.size() > 3 && tail[3] == 'P';
    return options;
}

}  // namespace ormalith
