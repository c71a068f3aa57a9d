#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/validate_date_text.hpp>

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

    bool current_year_mode = false;
    bool slash_separator = false;

    // The calendar of the dates being entered: set by the filter for its whole run and by
    // each calculator computation; none between computations.
    std::optional<CalendarKind> input_calendar;

    // The outcome of the last validate_date_text.
    bool date_valid = false;
    bool date_invalid = false;
    bool date_out_of_range = false;

    // The Hebrew long form last built by hebrew_long_date_text.
    std::string hebrew_date_text;

    // The command tail as the dispatcher saw it.
    std::string command_tail;

    // The date register of the calendar.
    CalendarDate& date_register(CalendarKind kind) {
        switch (kind) {
            case CalendarKind::gregorian:
                return gregorian_register;
            case CalendarKind::julian:
                return julian_register;
            case CalendarKind::hebrew:
                break;
        }
        return hebrew_register;
    }
};

// Validates with the state's input calendar and separator, stores the result flags and the
// parsed date in the state, and returns the whole result.
DateValidation validate_date_text(ProgramState& state, std::string_view text);

// Today's date from the system date text (mm-dd-yyyy): read as any date text is, and kept as
// the parsed date of the state, which it returns.
const CalendarDate& parse_system_date(ProgramState& state, std::string_view system_date);

}  // namespace ormalith
