#pragma once

#include <cstddef>
#include <string_view>

#include <ormalith/numeric_date_text.hpp>
#include <ormalith/validate_date_text.hpp>

#include "console/output/stdout_printer.hpp"

namespace ormalith {

// The filter's work on a plain line, which nearly every line of a text is: ASCII without tabs
// (the line reader takes such lines without copying them), neither a comma nor a double quote
// opening the field, and every date found in the numeric form mm-dd-yyyy (or mm/dd/yyyy)
// followed by a blank or the end of the line; and its output, the line and its dates in the
// numeric form, fits in 80 columns, so that the 80-column rule adds no line end. Such a line is
// converted in one pass, byte for byte as FilterLineCycle::convert_line does it (the program's
// date registers are left as they were: nothing after the filter reads them). Any other line
// is declined, and goes the general way.
class PlainLineConversion {
  public:
    // A run with the long form converts no line here.
    PlainLineConversion(CalendarKind calendar, bool long_form, bool parentheses)
        : calendar_(calendar), enabled_(!long_form), parentheses_(parentheses) {}

    // The room that the output of a line may take while it is built: one line of the screen,
    // and one more date written past it.
    static constexpr std::size_t output_room =
        StdoutPrinter::line_width + 4 + numeric_date_text_room;

    // Builds the line's output (without the line end) at out, which has output_room bytes, and
    // returns its end; null for a line that is not plain. The line is one that the line reader
    // took as plain, with StdoutPrinter::line_width as its longest: it is copied in pieces of
    // 16 bytes, which may read past its end (see LineReader::take_plain_line).
    char* convert(std::string_view line, char* out) const;

  private:
    // Writes the two blanks and the converted date, or 12 blanks for a date that is not valid.
    char* write_converted_date(char* out, const CalendarDate& date, char separator) const;

    CalendarKind calendar_;
    bool enabled_;
    bool parentheses_;
};

}  // namespace ormalith
