#pragma once

#include <string>
#include <string_view>

namespace ormalith {

struct ProgramState;

// The command tail from the program's arguments: argv[1..] joined with single blanks, leading
// blanks removed, a to z upper-cased, cut at the first carriage return or NUL; trailing blanks
// are kept.
std::string command_tail_from_arguments(int argc, const char* const argv[]);

// The same rules applied to a text as typed after the program name.
std::string command_tail_from_text(std::string_view typed);

// The filter's options for the whole run, from the command tail (upper case): the third
// character "S" asks for the long form, the fourth "P" for parentheses around numeric dates.
struct FilterOptions {
    bool long_form = false;
    bool parentheses = false;
};

// Sets the input calendar ("/G" Gregorian, "/J" Julian, otherwise Hebrew) in the state, and
// returns the options of the tail.
FilterOptions start_filter_options(ProgramState& state, std::string_view command_tail);

}  // namespace ormalith
