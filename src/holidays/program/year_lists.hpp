#pragma once

namespace ormalith {

struct ProgramState;
struct Platform;

// The holidays of a Gregorian year (/<year>, /y) and of a Julian year (/<year>j).
// Each returns the exit status.
int print_gregorian_year_list(ProgramState& state, Platform& platform);
int print_julian_year_list(ProgramState& state, Platform& platform);

}  // namespace ormalith
