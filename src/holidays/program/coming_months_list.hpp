#pragma once

namespace ormalith {

struct ProgramState;
struct Platform;

// The holidays of the current month and, from the 15th on, of the next (/m).
// Returns the exit status.
int print_coming_months_list(ProgramState& state, Platform& platform);

}  // namespace ormalith
