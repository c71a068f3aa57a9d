#pragma once

#include <string_view>

namespace ormalith {

struct ProgramState;
struct Platform;

enum class Activity {
    todays_hebrew_date,
    calculator,
    coming_months_list,
    current_year_list,
    date_filter,
    julian_year_list,
    gregorian_year_list,
    help_screen,
};

// Decides the one activity of the run from the command tail, testing in a fixed order.
Activity dispatch_activity(std::string_view command_tail);

// Runs the activity and returns the program's exit status.
int run_activity(Activity activity, ProgramState& state, Platform& platform);

}  // namespace ormalith
