#pragma once

// Beneath the documented interface of the library (docs/library.md): the program's reading of
// mm-dd-yyyy date texts. Installed because the interface's inline code or the program needs it; it
// may change in any release.

#include <string_view>

#include <ormalith/calendar_date.hpp>

namespace ormalith {

// Splits a date text mm-dd-yyyy (mm/dd/yyyy when slash_separator is true) into its numbers.
// The month is always read from the first two characters, the day from the two after the
// first separator, the year from after the second separator up to the next blank. Nothing is
// judged here; a text without the form usually reads month 0. A part that does not fit 32
// bits is an arithmetic overflow.
CalendarDate parse_date_text(std::string_view text, bool slash_separator);

// The same reading without the shortcut that parse_date_text takes for the plain form
// (dd-dd-dddd followed by a blank or the end); the tests compare the two.
CalendarDate parse_date_text_in_full(std::string_view text, bool slash_separator);

}  // namespace ormalith
