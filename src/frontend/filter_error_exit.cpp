/*
 * Closes a filter run that a run-time failure has stopped: it first tries to finish the output
 * line, then reports at most one failure and derives the exit status from it.
 */
#include "frontend/filter_error_exit.hpp"

#include <unistd.h>

#include <optional>
#include <string>

#include "console/stdout_printer.hpp"

namespace ormalith {

namespace {

void report_failure(const RuntimeFailure& failure) {
    const std::string line = "ormalith: " + failure_description(failure.number()) + " (error " +
                             std::to_string(failure.number()) + "): " + failure.what() + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace

int filter_error_exit(const RuntimeFailure& failure, StdoutPrinter& out) {
    // Held back until the failure that ended the run is judged: that one is reported in
    // preference, and this one only at the end of the input.
    std::optional<RuntimeFailure> write_failure;
    try {
        out.line_end();
        out.flush();
    } catch (const RuntimeFailure& failed) {
        write_failure = failed;
    }
    if (failure.number() != failure_number::input_past_end) {
        report_failure(failure);
        return 1;
    }
    if (write_failure) {
        report_failure(*write_failure);
        return 1;
    }
    return 0;
}

}  // namespace ormalith
