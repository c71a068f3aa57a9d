#pragma once

// The filter run on a text, for the tests and the fuzz target: the program's way
// (FilterLineCycle::convert_next_line, lines taken in place where they can be and converted in
// one pass), or line by line through the reference (reference_filter::LineCycle), which does
// every step as the filter's rules say it. Both must write the same bytes and end the same way,
// wherever the input's blocks end. And on several threads, a part of the input each
// (convert_in_parallel), which must write what the one thread writes wherever the parts meet.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ormalith/runtime_failure.hpp>

#include "console/output/byte_sink.hpp"
#include "console/output/stdout_printer.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/byte_source.hpp"
#include "frontend/filter/filter_line.hpp"
#include "frontend/filter/kernels/line_kernel.hpp"
#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/parallel_conversion.hpp"
#include "reference_filter_line.hpp"
#include "support/string_streams.hpp"

namespace ormalith::filter_differential {

struct RunShape {
    std::string_view tail = "/G";  // the command tail, upper case
    bool terminal = false;         // standard output is a terminal (the column wraps at 80)
    std::size_t chunk = static_cast<std::size_t>(-1);  // bytes handed out by each read
    std::size_t block = 1 << 16;                       // the line reader's block
    // Output to a file through a buffer of this size (the program then builds each line's
    // output right in it), or 0 for output to a string.
    std::size_t file_buffer = 0;
    // The kernel that marks the lines' bytes.
    const LineKernel* kernel = &chosen_line_kernel();
};

// Standard output for a run: a string, or a temporary file through a buffer.
class RunOutput {
  public:
    explicit RunOutput(std::size_t file_buffer) {
        if (file_buffer != 0) {
            file_ = std::tmpfile();
            file_sink_ = std::make_unique<FdSink>(fileno(file_), file_buffer);
        }
    }
    ~RunOutput() {
        file_sink_.reset();
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    ByteSink& sink() { return file_sink_ ? static_cast<ByteSink&>(*file_sink_) : string_sink_; }

    std::string text() {
        if (!file_sink_) {
            return string_sink_.text();
        }
        file_sink_->flush();
        std::string text;
        std::rewind(file_);
        char piece[4096];
        std::size_t got = 0;
        while ((got = std::fread(piece, 1, sizeof piece, file_)) > 0) {
            text.append(piece, got);
        }
        return text;
    }

  private:
    StringSink string_sink_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<FdSink> file_sink_;
};

enum class Way { program, reference };

// The output, then how the run ended.
inline std::string filter_output(std::string input, const RunShape& shape, Way way) {
    ProgramState state;
    const FilterOptions options = start_filter_options(state, shape.tail);
    RunOutput output(shape.file_buffer);
    StdoutPrinter out(output.sink(), shape.terminal);
    FilterLineCycle cycle(state, options, out, *shape.kernel);
    reference_filter::LineCycle reference(state, options, out);
    StringSource source(std::move(input), shape.chunk);
    LineReader reader(source, shape.block);
    InputLine line;
    std::string ending = "input ended";
    try {
        for (;;) {
            if (way == Way::program) {
                const LineOutcome outcome = cycle.convert_next_line(reader, line);
                if (outcome == LineOutcome::input_ended) {
                    break;
                }
                if (outcome == LineOutcome::run_ended) {
                    ending = "run ended";
                    break;
                }
            } else {
                if (!reader.read_line(line)) {
                    break;
                }
                if (!reference.convert_line(line, false)) {
                    ending = "run ended";
                    break;
                }
            }
        }
    } catch (const RuntimeFailure& failure) {
        ending = "failure " + std::to_string(failure.number());
    }
    return output.text() + "[" + ending + "]";
}

// The filter's run on several threads (convert_in_parallel) over an input read at known
// offsets, from offset start on: the output, then how the run ended, as filter_output gives
// them for the program's one thread.
inline std::string parallel_output(PositionedSource& input, std::string_view tail,
                                   const ParallelShape& shape, std::uint64_t start = 0) {
    ProgramState state;
    FilterOptions options = start_filter_options(state, tail);
    StringSink sink;
    StdoutPrinter out(sink, false);
    std::string ending;
    try {
        const std::optional<RunEnd> end =
            convert_in_parallel(input, start, state, options, out, shape);
        ending = !end ? "no thread" : *end == RunEnd::input_ended ? "input ended" : "run ended";
    } catch (const RuntimeFailure& failure) {
        ending = "failure " + std::to_string(failure.number());
    }
    return sink.text() + "[" + ending + "]";
}

inline std::string parallel_output(std::string input, std::string_view tail,
                                   const ParallelShape& shape) {
    StringPositionedSource source(std::move(input));
    return parallel_output(source, tail, shape);
}

// Lines typed at the terminal that also shows the output, which the line editor has echoed
// already: only what follows each text is written. The output, then how the run ended.
inline std::string typed_lines_output(const std::vector<std::string>& lines, std::string_view tail,
                                      Way way, const LineKernel& kernel = chosen_line_kernel()) {
    ProgramState state;
    const FilterOptions options = start_filter_options(state, tail);
    StringSink sink;
    StdoutPrinter out(sink, true);
    FilterLineCycle cycle(state, options, out, kernel);
    reference_filter::LineCycle reference(state, options, out);
    for (const std::string& text : lines) {
        InputLine line;
        line.text = text;
        const bool go_on = way == Way::program ? cycle.convert_line(line, true)
                                               : reference.convert_line(line, true);
        if (!go_on) {
            return sink.text() + "[run ended]";
        }
    }
    return sink.text() + "[input ended]";
}

}  // namespace ormalith::filter_differential
