#include "frontend/filter/date_filter.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/output/byte_sink.hpp"
#include "console/system/ending_signals.hpp"
#include "console/system/failure_report.hpp"
#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/byte_source.hpp"
#include "frontend/filter/echo_capabilities.hpp"
#include "frontend/filter/filter_line.hpp"
#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_editor.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/parallel_conversion.hpp"
#include "frontend/filter/typed_line_reader.hpp"
#include "frontend/filter/typing_terminal.hpp"

namespace ormalith {

namespace {

// The line end that closes the output, written out; the failure of that write, if any.
std::optional<RuntimeFailure> write_last_line_end(StdoutPrinter& out) {
    try {
        out.line_end();
        out.flush();
    } catch (const RuntimeFailure& failed) {
        return failed;
    }
    return std::nullopt;
}

// The exit status of a run that ended. The end of the input comes with one more line end: status
// 0, or 1 with one line on standard error when that line end cannot be written.
int status_at(RunEnd end, StdoutPrinter& out) {
    if (end == RunEnd::empty_line) {
        return 0;
    }
    if (const std::optional<RuntimeFailure> write_failure = write_last_line_end(out)) {
        report_failure(*write_failure);
        return 1;
    }
    return 0;
}

// The filter's one handler of run-time failures. It writes a line end to standard output (if
// that still can be written), names the failure on standard error and returns status 1.
int filter_error_exit(const RuntimeFailure& failure, StdoutPrinter& out) {
    write_last_line_end(out);
    report_failure(failure);
    return 1;
}

// Lines from a file or a pipe, or typed at a terminal that the program could not take over
// (the terminal itself then echoes them). Typed lines go out one by one: the typist waits for
// each, and a kill or a hang-up must not take completed lines with it. Otherwise the output
// goes in large blocks, and whatever is converted is written out before a read that would wait
// for more input (a growing file behind tail -f), and before the program ends on a signal.
RunEnd convert_stream(FilterLineCycle& cycle, Platform& platform) {
    FdSource source(platform.input_fd, [&platform] { platform.out.flush(); });
    LineReader reader(source);
    InputLine line;
    for (;;) {
        const LineOutcome outcome =
            cycle.convert_next_line(reader, line, platform.input_is_terminal);
        if (outcome == LineOutcome::input_ended) {
            return RunEnd::input_ended;
        }
        if (outcome == LineOutcome::run_ended) {
            platform.out.flush();
            return RunEnd::empty_line;
        }
        if (platform.input_is_terminal) {
            platform.out.flush();
        }
    }
}

// A large regular file, read at known offsets, converted on every processor the program may
// run on; nothing where the input is no such file, or too small to gain, and for output to a
// terminal, which shows each line as it comes.
std::optional<RunEnd> convert_file_in_parallel(ProgramState& state, const FilterOptions& options,
                                               Platform& platform) {
    struct stat status {};
    if (platform.out.is_terminal() || ::fstat(platform.input_fd, &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // The input starts where standard input stands: (read l; ormalith /g) < f.
    const off_t offset = ::lseek(platform.input_fd, 0, SEEK_CUR);
    if (offset < 0 || status.st_size <= offset) {
        return std::nullopt;
    }
    const ParallelShape shape = parallel_shape_for(
        static_cast<std::uint64_t>(status.st_size - offset), processors_to_run_on());
    if (shape.threads == 0) {
        return std::nullopt;
    }
    FdPositionedSource input(platform.input_fd);
    std::uint64_t read_to = 0;
    const std::optional<RunEnd> end = convert_in_parallel(
        input, static_cast<std::uint64_t>(offset), state, options, platform.out, shape, &read_to);
    if (end) {
        // Standard input is left where the reading stopped, as the one thread leaves it, for a
        // program that reads on after the filter: { ormalith /g; cat; } < f.
        ::lseek(platform.input_fd, static_cast<off_t>(read_to), SEEK_SET);
    }
    return end;
}

int filter_stream(FilterLineCycle& cycle, ProgramState& state, const FilterOptions& options,
                  Platform& platform) {
    EndingSignalWatch watch;
    try {
        try {
            if (const auto end = convert_file_in_parallel(state, options, platform)) {
                platform.out.flush();
                return status_at(*end, platform.out);
            }
            return status_at(convert_stream(cycle, platform), platform.out);
        } catch (const RuntimeFailure& failure) {
            return filter_error_exit(failure, platform.out);
        }
    } catch (const EndingSignal& signal) {
        // What the output takes without waiting: a paused pipe must not hold back the end.
        platform.out.flush_without_waiting();
        end_by_signal(signal.number());
    }
}

// Lines typed at a terminal: the program echoes them itself, with the terminal's own moves.
// Where standard output is that terminal, the converted dates appear on the line of the typed
// one; otherwise the echo goes to the terminal and standard output gets each whole line.
RunEnd filter_typed_lines(FilterLineCycle& cycle, Platform& platform, int echo_fd) {
    const bool output_alongside = echo_fd == STDOUT_FILENO;
    FdSink echo_sink(echo_fd, 1 << 12);
    auto write_echo = [&](std::string_view bytes) {
        if (output_alongside) {
            platform.out.write_to_terminal(bytes);
        } else {
            echo_sink.put(bytes);
            echo_sink.flush();
        }
    };
    LineEditor editor(echo_capabilities_of_terminal(), window_columns(echo_fd), platform.utf8);
    TypedLineReader reader(platform.input_fd, std::move(editor), write_echo, echo_fd,
                           output_alongside ? &platform.out : nullptr);
    InputLine line;
    while (reader.read_line(line)) {
        // On the terminal the output continues the echo where it left the cursor.
        const TerminalCursor cursor = reader.cursor_after_line();
        if (!cycle.convert_line(line, output_alongside, output_alongside ? &cursor : nullptr)) {
            platform.out.flush();
            return RunEnd::empty_line;
        }
        platform.out.flush();
    }
    return RunEnd::input_ended;
}

// Closes the descriptor when the filter ends.
class OwnedDescriptor {
  public:
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    ~OwnedDescriptor() {
        if (fd_ != -1) {
            ::close(fd_);
        }
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

int run_date_filter(ProgramState& state, Platform& platform) {
    const FilterOptions options = start_filter_options(state, state.command_tail);
    FilterLineCycle cycle(state, options, platform.out);
    try {
        if (platform.input_is_terminal) {
            std::optional<RunEnd> typed_end;
            {
                const OwnedDescriptor echo_terminal(
                    platform.out.is_terminal() ? -1 : open_terminal_for_echo(platform.input_fd));
                const int echo_fd =
                    platform.out.is_terminal() ? STDOUT_FILENO : echo_terminal.get();
                if (echo_fd != -1) {
                    TypingTerminal terminal(platform.input_fd, echo_fd);
                    if (terminal.active()) {
                        typed_end = filter_typed_lines(cycle, platform, echo_fd);
                    }
                }
            }
            // The last line end goes out once the terminal has its own settings back.
            if (typed_end) {
                return status_at(*typed_end, platform.out);
            }
        }
        return filter_stream(cycle, state, options, platform);
    } catch (const RuntimeFailure& failure) {
        return filter_error_exit(failure, platform.out);
    }
}

}  // namespace ormalith
