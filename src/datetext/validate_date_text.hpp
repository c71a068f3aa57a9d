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
};

// Judges a date text against the rules of the input calendar: an impossible month or day is
// invalid, a date before day 1 (Gregorian 01-01-0001, Hebrew 10-18-3761, Julian 01-03-0001)
// out of range; both can hold at once. With no input calendar every text is out of range.
DateValidation validate_date_text(std::string_view text, InputCalendar calendar,
                                  bool slash_separator);

// The same judgement of a date already split into its numbers.
DateValidation validate_parsed_date(const CalendarDate& parsed, InputCalendar calendar);

// The same judgement in short: the day number of a valid date (1 or more), or 0 for a date
// that is invalid or out of range. (An invalid month or day is refused before any day count, so
// a day count beyond 32 bits raises the overflow failure only for an otherwise valid month and
// day.)
DayNumber valid_day_number(const CalendarDate& parsed, InputCalendar calendar);

// The input calendar that the state's flags name.
InputCalendar input_calendar_of(const ProgramState& state);

// Validates with the state's input calendar and separator, and stores the result flags and the
// parsed date in the state.
void validate_date_text(ProgramState& state, std::string_view text);

}  // namespace ormalith
