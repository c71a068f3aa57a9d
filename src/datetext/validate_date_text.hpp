#pragma once

#include <string_view>

#include "calendar/calendar_date.hpp"

namespace ormalith {

struct ProgramState;

enum class InputCalendar { none, hebrew, gregorian, julian };

struct DateValidation {
    bool date_valid = true;
    bool date_invalid = false;       // the month or the day is impossible
    bool date_out_of_range = false;  // the date lies before day 1
    CalendarDate parsed;
    DayNumber day_number = 0;  // of the parsed date in the input calendar, when it is valid
};

// Judges a date text against the rules of the input calendar: an impossible month or day is
// invalid, a date before day 1 (Gregorian 01-01-0001, Hebrew 10-18-3761, Julian 01-03-0001)
// out of range; both can hold at once. With no input calendar every text is out of range.
DateValidation validate_date_text(std::string_view text, InputCalendar calendar,
                                  bool slash_separator);

// The same judgement of a date already split into its numbers.
DateValidation validate_parsed_date(const CalendarDate& parsed, InputCalendar calendar);

// The input calendar that the state's flags name.
InputCalendar input_calendar_of(const ProgramState& state);

// Validates with the state's input calendar and separator, and stores the result flags and the
// parsed date in the state.
void validate_date_text(ProgramState& state, std::string_view text);

}  // namespace ormalith
