#pragma once

#include <string>
#include <string_view>

namespace ormalith {

// The command tail from the program's arguments: argv[1..] joined with single blanks, leading
// blanks removed, a to z upper-cased, cut at the first carriage return or NUL; trailing blanks
// are kept.
std::string command_tail_from_arguments(int argc, const char* const argv[]);

// The same rules applied to a text as typed after the program name.
std::string command_tail_from_text(std::string_view typed);

}  // namespace ormalith
