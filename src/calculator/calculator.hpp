#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace ormalith {

struct ProgramState;
struct Platform;
class ByteSink;
class Console;
class StdoutPrinter;

// Makes the log file, holding the first line it is given, or raises the RuntimeFailure that
// kept it from being made.
using LogFileOpener = std::function<std::unique_ptr<ByteSink>(std::string_view first_line)>;

// The full-screen interactive calculator (/c) on the terminal. Returns the exit status: 0 when
// the user quits. A run-time failure is shown by the calculator's error handler on the
// restored terminal and then raised again, so that the program names it on standard error and
// ends with status 1.
int run_calculator(ProgramState& state, Platform& platform);

// The calculator on any console, with the log file made by open_log_file, which is handed the
// log's first line. The error handler's line goes to the screen and, once the console is
// released, to out.
int run_calculator_session(ProgramState& state, Console& console, LogFileOpener open_log_file,
                           StdoutPrinter& out);

}  // namespace ormalith
