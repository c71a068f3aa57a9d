#pragma once

#include <string>

#include "frontend/filter_options.hpp"

namespace ormalith {

struct ProgramState;
struct InputLine;
class StdoutPrinter;

// The filter's work on one input line: the line's text, then for every date found two
// blanks and the converted date (or 12 blanks for a date that is not valid), then a line end;
// "Redo from start" for a line that is not one text field.
class FilterLineCycle {
  public:
    FilterLineCycle(ProgramState& state, const FilterOptions& options, StdoutPrinter& out)
        : state_(state), options_(options), out_(out) {}

    // already_echoed: the line editor has shown the text while it was typed. Returns false
    // when the line ends the run (an empty field), having written nothing after the text.
    bool convert_line(const InputLine& line, bool already_echoed);

  private:
    ProgramState& state_;
    FilterOptions options_;
    StdoutPrinter& out_;
    std::string converted_;  // reused from date to date
};

}  // namespace ormalith
