/*
 * Takes the system date through day number to Hebrew date and prints it, leaving each intermediate
 * result in the registers of the program state.
 */
#include "frontend/todays_date.hpp"

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/solar.hpp>

#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"

namespace ormalith {

int show_todays_hebrew_date(ProgramState& state, Platform& platform) {
    // The registers are filled in this order because each step reads the one before; today refers
    // to the register itself, not to a copy.
    state.gregorian_register = parse_system_date(state, platform.system_date());
    const CalendarDate& today = state.gregorian_register;
    state.day_number_register = day_number_from_gregorian(today.month, today.day, today.year);
    state.hebrew_register = hebrew_from_day_number(state.day_number_register);
    const CalendarDate& hebrew = state.hebrew_register;
    state.hebrew_date_text = hebrew_long_form(hebrew.month, hebrew.day, hebrew.year);
    platform.out.print(
        hebrew_long_date_text(hebrew.month, hebrew.day, hebrew.year, HebrewDateForm::with_lead_in));
    platform.out.line_end();
    return 0;
}

}  // namespace ormalith
