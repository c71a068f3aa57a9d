#include "calculator/calculator.hpp"

#include <new>
#include <string>

#include <ormalith/detail/number_text.hpp>

#include "calculator/calculator_session.hpp"
#include "calculator/computations.hpp"
#include "calculator/menu.hpp"
#include "console/output/write_through_file.hpp"
#include "console/screen/terminal_console.hpp"
#include "console/system/ending_signals.hpp"
#include "console/system/failure_numbers.hpp"
#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"

namespace ormalith {

namespace {

constexpr const char* log_file_name = "ormalith.log";

// Any run-time failure while the calculator runs: the screen is cleared in grey on black with
// the single line that names the error number. The line is printed again on the restored
// terminal, where it stays visible.
void calculator_error_handler(CalculatorSession& session, StdoutPrinter& out, int number) {
    const std::string line = "Program interrupted; Error No. " + printed_number_text(number);
    Console& console = session.console;
    console.set_colour(7, 0);
    console.clear_screen();
    console.print_line(line);
    console.release();
    try {
        out.print_line(line);
        out.flush();
    } catch (const RuntimeFailure&) {
        // The terminal itself may be what failed; the failure is still reported on standard
        // error by the caller.
    }
}

// Until the user quits.
void run_calculator_loop(CalculatorSession& session) {
    Console& console = session.console;
    console.set_colour(calculator_foreground, calculator_background);
    console.clear_screen();
    show_title_screen(session);
    if (!wait_on_title_screen(session)) {
        return;
    }
    draw_calculator_frame(session);
    open_log(session);
    for (;;) {
        session.program.input_calendar.reset();
        if (!menu_select(session)) {
            return;
        }
        const ComputationEnd end = run_computation(session, session.calculator.menu_row - 2);
        if (end.quit) {
            return;
        }
        apply_digit_key(session, end.key);
    }
}

}  // namespace

int run_calculator_session(ProgramState& state, Console& console, LogFileOpener open_log_file,
                           StdoutPrinter& out) {
    CalculatorState calculator;
    CalculatorSession session{state, calculator, console, std::move(open_log_file), nullptr};
    try {
        run_calculator_loop(session);
        quit_calculator(session);
        console.release();
        return 0;
    } catch (const RuntimeFailure& failure) {
        calculator_error_handler(session, out, failure.number());
        throw;
    } catch (const std::bad_alloc&) {
        calculator_error_handler(session, out, failure_number::out_of_memory);
        throw RuntimeFailure(failure_number::out_of_memory, "out of memory in the calculator");
    }
}

int run_calculator(ProgramState& state, Platform& platform) {
    TerminalConsole terminal(platform.clock, platform.utf8);
    Console console(terminal);
    try {
        return run_calculator_session(
            state, console,
            [](std::string_view first_line) {
                return std::make_unique<WriteThroughFile>(log_file_name, first_line);
            },
            platform.out);
    } catch (const EndingSignal& signal) {
        // The log is closed by now; the terminal is given back, and the program ends by the
        // signal that came, as it would have without the calculator's handling.
        terminal.close();
        end_by_signal(signal.number());
    }
}

}  // namespace ormalith
