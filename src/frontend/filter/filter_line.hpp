#pragma once

#include <array>

#include "frontend/filter/kernels/line_kernel.hpp"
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
    // The lines' bytes are marked by the kernel (the one this processor runs fastest, unless a
    // test chooses).
    FilterLineCycle(ProgramState& state, const FilterOptions& options, StdoutPrinter& out,
                    const LineKernel& kernel = chosen_line_kernel());

    // already_echoed: the line editor has shown the text while it was typed; cursor: where that
    // echo left the cursor, when it is on the terminal that shows the output. Returns false
    // when the line ends the run (an empty field), having written nothing after the text.
    bool convert_line(const InputLine& line, bool already_echoed,
                      const TerminalCursor* cursor = nullptr);

    // Reads the next line of a file or a pipe and converts it, taking it where it lies in the
    // reader's block when it can; and, unless one_line, goes on with the lines after it that
    // lie whole in the block, as long as the output's buffer has room for them (not on a
    // terminal, where each line goes out as it is complete). The outcome of the last line
    // converted. line is reused storage.
    LineOutcome convert_next_line(LineReader& reader, InputLine& line, bool one_line = false);

  private:
    // How far the lines taken where they lie in the reader's view went.
    using InViewStop = LineConversion::LinesInView::Stop;
    InViewStop convert_lines_in_view(LineReader& reader, const char* bytes, std::size_t size,
                                     bool one_line);
    bool convert(const LineToConvert& line);

    StdoutPrinter& out_;
    LineConversion conversion_;
    std::array<char, LineConversion::output_room> built_;  // for an output that keeps no buffer
    // A line's text copied with the padding the conversion may read.
    std::array<char, LineConversion::longest_text + LineConversion::text_padding> padded_{};
};

}  // namespace ormalith
