#pragma once

#include <array>

#include "frontend/filter/line_conversion.hpp"

namespace ormalith {

struct ProgramState;
struct InputLine;
class LineReader;
class StdoutPrinter;

// What became of the next line of the input.
enum class LineOutcome { converted, run_ended, input_ended };

// The filter's work on one input line (see LineConversion), its output built right in the
// output buffer where there is one.
class FilterLineCycle {
  public:
    FilterLineCycle(ProgramState& state, const FilterOptions& options, StdoutPrinter& out);

    // already_echoed: the line editor has shown the text while it was typed. Returns false
    // when the line ends the run (an empty field), having written nothing after the text.
    bool convert_line(const InputLine& line, bool already_echoed);

    // Reads the next line of a file or a pipe and converts it, taking it where it lies in the
    // reader's block when it can. line is reused storage.
    LineOutcome convert_next_line(LineReader& reader, InputLine& line);

  private:
    bool convert(const LineToConvert& line);

    StdoutPrinter& out_;
    LineConversion conversion_;
    std::array<char, LineConversion::output_room> built_;  // for an output that keeps no buffer
    // A line's text copied with the padding the conversion may read.
    std::array<char, LineConversion::longest_text + LineConversion::text_padding> padded_{};
};

}  // namespace ormalith
