#pragma once

namespace ormalith {

struct ProgramState;
struct Platform;

// The full-screen interactive calculator (/c). Returns the exit status.
int run_calculator(ProgramState& state, Platform& platform);

}  // namespace ormalith
