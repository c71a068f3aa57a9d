#pragma once

#include <string>

#include <ormalith/validate_date_text.hpp>

#include "frontend/filter/filter_conversion.hpp"
#include "frontend/filter/filter_plain_line.hpp"

namespace ormalith {

struct ProgramState;
struct InputLine;
class LineReader;
class StdoutPrinter;

// What became of the next line of the input.
enum class LineOutcome { converted, run_ended, input_ended };

// The filter's work on one input line: the line's text, then for every date found two
// blanks and the converted date (or 12 blanks for a date that is not valid), then a line end;
// "Redo from start" for a line that is not one text field.
class FilterLineCycle {
  public:
    FilterLineCycle(ProgramState& state, const FilterOptions& options, StdoutPrinter& out);

    // already_echoed: the line editor has shown the text while it was typed. Returns false
    // when the line ends the run (an empty field), having written nothing after the text.
    bool convert_line(const InputLine& line, bool already_echoed);

    // Reads the next line of a file or a pipe and converts it: a plain line in one pass, any
    // other by convert_line. line is reused storage.
    LineOutcome convert_next_line(LineReader& reader, InputLine& line);

  private:
    ProgramState& state_;
    FilterOptions options_;
    StdoutPrinter& out_;
    std::string converted_;  // reused from date to date
    PlainLineConversion plain_lines_;
};

}  // namespace ormalith
