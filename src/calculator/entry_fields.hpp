#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar_date.hpp"

namespace ormalith {

struct CalculatorSession;

// A date the entry field accepted: its text (always 10 characters), the date it names and that
// date's day number in the input calendar, as the validation found them.
struct EnteredDate {
    std::string text;
    CalendarDate date;
    DayNumber day_number = 0;
};

// Edits a date mm-dd-yyyy at (row, column) of the state's input calendar, and returns it once
// validate_date_text accepts it. Esc returns empty text with escape_pressed set.
EnteredDate date_entry_field(CalculatorSession& session, int row, int column);

// Edits a four-digit Hebrew year, refusing digit by digit every year below 3761. Esc returns 0
// with escape_pressed set.
std::int32_t year_entry_field(CalculatorSession& session, int row, int column);

}  // namespace ormalith
