#pragma once

#include <string_view>

namespace ormalith {

struct ProgramState;

// The filter's options for the whole run, from the command tail (upper case): the third
// character "S" asks for the long form, the fourth "P" for parentheses around numeric dates.
struct FilterOptions {
    bool long_form = false;
    bool parentheses = false;
};

// Sets filter_mode and the input calendar ("/G" Gregorian, "/J" Julian, otherwise Hebrew)
// in the state, and returns the options of the tail.
FilterOptions start_filter_options(ProgramState& state, std::string_view command_tail);

}  // namespace ormalith
