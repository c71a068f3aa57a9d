#pragma once

#include <string>

#include "calendar/calendar_date.hpp"

namespace ormalith {

// The program-wide registers, flags and texts that the activities share. One object is made
// in main and handed by reference to the activity; everything starts zero, false or empty.
struct ProgramState {
    // The date registers: written by storing the result of a conversion out of a day number.
    CalendarDate gregorian_register;
    CalendarDate julian_register;
    CalendarDate hebrew_register;
    DayNumber day_number_register = 0;

    // The date last split by parse_date_text.
    CalendarDate parsed_date;

    bool filter_mode = false;
    bool calculator_mode = false;
    bool current_year_mode = false;
    bool slash_separator = false;

    // The input calendar: at most one of the three is true.
    bool hebrew_input = false;
    bool gregorian_input = false;
    bool julian_input = false;

    // The outcome of the last validate_date_text.
    bool date_valid = false;
    bool date_invalid = false;
    bool date_out_of_range = false;

    // The Hebrew long form last built by hebrew_long_date_text.
    std::string hebrew_date_text;

    // The command tail as the dispatcher saw it.
    std::string command_tail;
};

}  // namespace ormalith
