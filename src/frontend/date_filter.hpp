#pragma once

namespace ormalith {

struct ProgramState;
struct Platform;

// The date filter (/g, /h, /j): converts every date found in the lines of standard input.
// Returns the exit status.
int run_date_filter(ProgramState& state, Platform& platform);

}  // namespace ormalith
