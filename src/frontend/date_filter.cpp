#include "frontend/date_filter.hpp"

#include "calendar/runtime_failure.hpp"
#include "console/byte_source.hpp"
#include "console/ending_signals.hpp"
#include "console/line_reader.hpp"
#include "console/platform.hpp"
#include "console/typed_line_reader.hpp"
#include "console/typing_terminal.hpp"
#include "datetext/program_state.hpp"
#include "frontend/filter_error_exit.hpp"
#include "frontend/filter_line.hpp"
#include "frontend/filter_options.hpp"

namespace ormalith {

namespace {

[[noreturn]] void raise_end_of_input() {
    throw RuntimeFailure(failure_number::input_past_end, "end of standard input");
}

// Lines from a file or a pipe, or typed at a terminal whose echo the terminal itself gives
// (standard output then goes elsewhere). Typed lines go out one by one: the typist waits for
// each, and a kill or a hang-up must not take completed lines with it. Otherwise the output
// goes in large blocks, and whatever is converted is written out before a read that would wait
// for more input (a growing file behind tail -f), and before the program ends on a signal.
int convert_stream(FilterLineCycle& cycle, Platform& platform) {
    FdSource source(platform.input_fd, [&platform] { platform.out.flush(); });
    LineReader reader(source);
    InputLine line;
    for (;;) {
        const LineOutcome outcome = cycle.convert_next_line(reader, line);
        if (outcome == LineOutcome::input_ended) {
            raise_end_of_input();
        }
        if (outcome == LineOutcome::run_ended) {
            platform.out.flush();
            return 0;
        }
        if (platform.input_is_terminal) {
            platform.out.flush();
        }
    }
}

int filter_stream(FilterLineCycle& cycle, Platform& platform) {
    EndingSignalWatch watch;
    try {
        try {
            return convert_stream(cycle, platform);
        } catch (const RuntimeFailure& failure) {
            return filter_error_exit(failure, platform.out);
        }
    } catch (const EndingSignal& signal) {
        // What the output takes without waiting: a paused pipe must not hold back the end.
        platform.out.flush_without_waiting();
        end_by_signal(signal.number());
    }
}

// Lines typed at the terminal that also shows the output: the program echoes them itself, so
// that the converted dates appear on the line of the typed one.
int filter_typed_lines(FilterLineCycle& cycle, Platform& platform) {
    TypedLineReader reader(platform.input_fd, platform.out);
    InputLine line;
    while (reader.read_line(line)) {
        if (!cycle.convert_line(line, true)) {
            platform.out.flush();
            return 0;
        }
    }
    raise_end_of_input();
}

}  // namespace

int run_date_filter(ProgramState& state, Platform& platform) {
    const FilterOptions options = start_filter_options(state, state.command_tail);
    FilterLineCycle cycle(state, options, platform.out);
    try {
        if (platform.input_is_terminal && platform.out.is_terminal()) {
            TypingTerminal terminal(platform.input_fd);
            if (terminal.active()) {
                return filter_typed_lines(cycle, platform);
            }
        }
        return filter_stream(cycle, platform);
    } catch (const RuntimeFailure& failure) {
        return filter_error_exit(failure, platform.out);
    }
}

}  // namespace ormalith
