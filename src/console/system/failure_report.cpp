/*
 * Writes failure lines straight to the standard error descriptor, without a stream's buffer. The
 * whole line is built first and goes out in one write call.
 */
#include "console/system/failure_report.hpp"

#include <unistd.h>

#include <new>
#include <string>

#include "console/system/failure_numbers.hpp"

namespace ormalith {

void report_out_of_memory() noexcept {
    // The 7 is failure_number::out_of_memory spelt by hand, so the two must change together.
    static constexpr char line[] = "ormalith: out of memory (error 7): out of memory\n";
    (void)!::write(STDERR_FILENO, line, sizeof line - 1);
}

void report_failure(const RuntimeFailure& failure) noexcept {
    try {
        const std::string line = "ormalith: " + failure_description(failure.number()) + " (error " +
                                 std::to_string(failure.number()) + "): " + failure.what() + "\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
    } catch (const std::bad_alloc&) {
        report_out_of_memory();
    }
}

}  // namespace ormalith
