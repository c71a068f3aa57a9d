#pragma once

namespace ormalith {

struct ProgramState;
struct Platform;

// The date filter (/g, /h, /j, with the options S for the long form and P for parentheses):
// copies the lines of standard input to standard output, each followed by the conversions of
// the dates found in it. The run ends at an empty line or at the end of the input. Returns the
// exit status: 0, or 1 when a failure (a write error on standard output) cut the run short.
int run_date_filter(ProgramState& state, Platform& platform);

}  // namespace ormalith
