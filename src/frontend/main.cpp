#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "calendar/runtime_failure.hpp"
#include "console/byte_sink.hpp"
#include "console/code_page.hpp"
#include "console/platform.hpp"
#include "datetext/program_state.hpp"
#include "frontend/command_tail.hpp"
#include "frontend/dispatch.hpp"

namespace {

// A failure that no activity handled: named on standard error, and never reported as success.
int report_unhandled_failure(const ormalith::RuntimeFailure& failure) {
    std::string line = "ormalith: " + ormalith::failure_description(failure.number()) + " (error " +
                       std::to_string(failure.number()) + "): " + failure.what() + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only the character set matters: it decides between UTF-8 and ASCII box characters.
    std::setlocale(LC_CTYPE, "");
    // A closed pipe is reported as a failed write, not by a silent death from SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    ormalith::ProgramState state;
    state.command_tail = ormalith::command_tail_from_arguments(argc, argv);

    ormalith::FdSink stdout_sink(STDOUT_FILENO);
    ormalith::StdoutPrinter printer(stdout_sink, ::isatty(STDOUT_FILENO) == 1);
    ormalith::SystemClock clock;
    ormalith::Platform platform{printer, clock, STDIN_FILENO, ::isatty(STDIN_FILENO) == 1,
                                ormalith::locale_is_utf8()};
    try {
        int status = ormalith::run_activity(ormalith::dispatch_activity(state.command_tail), state,
                                            platform);
        printer.flush();
        return status;
    } catch (const ormalith::RuntimeFailure& failure) {
        return report_unhandled_failure(failure);
    } catch (const std::bad_alloc&) {
        return report_unhandled_failure(
            ormalith::RuntimeFailure(ormalith::failure_number::out_of_memory, "out of memory"));
    }
}
