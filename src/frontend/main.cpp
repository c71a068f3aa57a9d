#include <unistd.h>

#include <clocale>
#include <csignal>
#include <new>

#include <ormalith/runtime_failure.hpp>

#include "console/output/byte_sink.hpp"
#include "console/screen/code_page.hpp"
#include "console/system/failure_report.hpp"
#include "console/system/platform.hpp"
#include "console/system/standard_descriptors.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/command_tail.hpp"
#include "frontend/dispatch.hpp"

namespace {

// The whole run, made inside main's failure handling: out of memory before the first line
// (the output buffer) is a failure like any other.
int run_program(int argc, char* argv[]) {
    ormalith::ProgramState state;
    state.command_tail = ormalith::command_tail_from_arguments(argc, argv);

    ormalith::FdSink stdout_sink(STDOUT_FILENO, ormalith::FdSink::block_size_for(STDOUT_FILENO));
    ormalith::StdoutPrinter printer(stdout_sink, ::isatty(STDOUT_FILENO) == 1);
    ormalith::SystemClock clock;
    ormalith::Platform platform{printer, clock, STDIN_FILENO, ::isatty(STDIN_FILENO) == 1,
                                ormalith::locale_is_utf8()};
    int status =
        ormalith::run_activity(ormalith::dispatch_activity(state.command_tail), state, platform);
    printer.flush();
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    ormalith::fill_closed_standard_descriptors();
    // Only the character set matters: it decides between UTF-8 and ASCII box characters.
    std::setlocale(LC_CTYPE, "");
    // A closed pipe is reported as a failed write, not by a silent death from SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // A write beyond the file-size limit (ulimit -f) fails with its error in the same way.
    std::signal(SIGXFSZ, SIG_IGN);

    try {
        return run_program(argc, argv);
    } catch (const ormalith::RuntimeFailure& failure) {
        // A failure that no activity handled: named on standard error, and never reported as
        // success.
        ormalith::report_failure(failure);
        return 1;
    } catch (const std::bad_alloc&) {
        ormalith::report_out_of_memory();
        return 1;
    }
}
