#pragma once

// The filter run on a text twice, for the tests and the fuzz target: every line the general
// way (FilterLineCycle::convert_line), and with plain lines taken in one pass
// (FilterLineCycle::convert_next_line). Both runs must write the same bytes and end the same
// way, wherever the input's blocks end.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <ormalith/runtime_failure.hpp>

#include "console/output/byte_sink.hpp"
#include "console/output/stdout_printer.hpp"
#include "datetext/program_state.hpp"
#include "frontend/filter/byte_source.hpp"
#include "frontend/filter/filter_conversion.hpp"
#include "frontend/filter/filter_line.hpp"
#include "frontend/filter/line_reader.hpp"
#include "support/string_streams.hpp"

namespace ormalith::filter_differential {

struct RunShape {
    std::string_view tail = "/G";  // the command tail, upper case
    bool terminal = false;         // standard output is a terminal (the column wraps at 80)
    std::size_t chunk = static_cast<std::size_t>(-1);  // bytes handed out by each read
    std::size_t block = 1 << 16;                       // the line reader's block
    // Output to a file through a buffer of this size (plain lines are then built right in
    // it), or 0 for output to a string.
    std::size_t file_buffer = 0;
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

// The output, then how the run ended.
inline std::string filter_output(std::string input, const RunShape& shape, bool plain_lines) {
    ProgramState state;
    const FilterOptions options = start_filter_options(state, shape.tail);
    RunOutput output(shape.file_buffer);
    StdoutPrinter out(output.sink(), shape.terminal);
    FilterLineCycle cycle(state, options, out);
    StringSource source(std::move(input), shape.chunk);
    LineReader reader(source, shape.block);
    InputLine line;
    std::string ending = "input ended";
    try {
        for (;;) {
            if (plain_lines) {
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
                if (!cycle.convert_line(line, false)) {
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

}  // namespace ormalith::filter_differential
