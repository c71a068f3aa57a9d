#pragma once

#include "calendar/runtime_failure.hpp"

namespace ormalith {

class StdoutPrinter;

// The filter's one handler of run-time failures. It writes a line end to standard output (if
// that still can be written) and returns the exit status: 0 at the end of the input, and 1,
// with one line on standard error naming the failure, for any other failure, a failed write
// of that last line end included.
int filter_error_exit(const RuntimeFailure& failure, StdoutPrinter& out);

}  // namespace ormalith
