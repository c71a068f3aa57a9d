/*
 * Maps the command tail to one activity, then runs it and hands back its exit status. The choice
 * depends on the tail alone and changes no state; running may first set a mode flag that the
 * chosen list shares with another activity.
 */
#include "frontend/dispatch.hpp"

#include <ormalith/detail/number_value.hpp>

#include "calculator/calculator.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/date_filter.hpp"
#include "frontend/help_screen.hpp"
#include "frontend/todays_date.hpp"
#include "holidays/program/coming_months_list.hpp"
#include "holidays/program/year_lists.hpp"

namespace ormalith {

Activity dispatch_activity(std::string_view tail) {
    if (tail.empty()) {
        return Activity::todays_hebrew_date;
    }
    // This compares the whole tail, so "/C" with anything behind it, even a kept trailing blank,
    // is no calculator call.
    if (tail == "/C") {
        return Activity::calculator;
    }
    // From here two characters decide and the rest is ignored: "/M5" still gives the coming
    // months. "/HELP" must be excepted below because it begins like the filter's "/H".
    const std::string_view first_two = tail.substr(0, 2);
    if (first_two == "/M") {
        return Activity::coming_months_list;
    }
    if (first_two == "/Y") {
        return Activity::current_year_list;
    }
    if (first_two == "/G" || first_two == "/J" || (first_two == "/H" && tail != "/HELP")) {
        return Activity::date_filter;
    }
    // The empty tail has returned above, so front() and back() have a character to read. A hyphen
    // rules out a year: "/1-2-2024" ends at the help screen, whatever its number value.
    const bool year_command = tail.front() == '/' && number_value(tail.substr(1)) != 0.0 &&
                              tail.find('-') == std::string_view::npos;
    if (year_command) {
        return tail.back() == 'J' ? Activity::julian_year_list : Activity::gregorian_year_list;
    }
    return Activity::help_screen;
}

int run_activity(Activity activity, ProgramState& state, Platform& platform) {
    switch (activity) {
        case Activity::todays_hebrew_date:
            return show_todays_hebrew_date(state, platform);
        case Activity::calculator:
            return run_calculator(state, platform);
        case Activity::coming_months_list:
            return print_coming_months_list(state, platform);
        case Activity::current_year_list:
            // Must be set before the call: it is all that sets this case apart from the Gregorian
            // year list below.
            state.current_year_mode = true;
            return print_gregorian_year_list(state, platform);
        case Activity::date_filter:
            return run_date_filter(state, platform);
        case Activity::julian_year_list:
            return print_julian_year_list(state, platform);
        case Activity::gregorian_year_list:
            return print_gregorian_year_list(state, platform);
        case Activity::help_screen:
            return show_help_screen(platform);
    }
    // Reached only by a value outside the enumerators, as each case returns.
    return show_help_screen(platform);
}

}  // namespace ormalith
