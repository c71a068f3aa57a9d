#pragma once

namespace ormalith {

struct ProgramState;
struct Platform;

// Prints " Hebrew date is : " and today's Hebrew date, from the Gregorian date of the local
// system clock. Returns the exit status.
int show_todays_hebrew_date(ProgramState& state, Platform& platform);

}  // namespace ormalith
