#pragma once

#include <cstdint>
#include <string>

namespace ormalith {

struct CalculatorSession;

// Edits a date mm-dd-yyyy at (row, column) of the input calendar the state's flags name, and
// returns it once validate_date_text accepts it: always 10 characters. Esc returns empty text
// with escape_pressed set.
std::string date_entry_field(CalculatorSession& session, int row, int column);

// Edits a four-digit Hebrew year, refusing digit by digit every year below 3761. Esc returns 0
// with escape_pressed set.
std::int32_t year_entry_field(CalculatorSession& session, int row, int column);

}  // namespace ormalith
