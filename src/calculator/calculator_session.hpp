#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "calculator/calculator.hpp"
#include "calculator/calculator_state.hpp"
#include "console/output/byte_sink.hpp"
#include "console/screen/console.hpp"
#include "datetext/program/program_state.hpp"

namespace ormalith {

// Everything the calculator's operations work on: the shared program state, the calculator's
// own state, the console and, once opened, the log file.
struct CalculatorSession {
    ProgramState& program;
    CalculatorState& calculator;
    Console& console;
    // Creates the log file with its first line in it; called by open_log.
    LogFileOpener open_log_file;
    std::unique_ptr<ByteSink> log;
};

// The colours of everything the calculator draws, and of its blinking cursor mark.
inline constexpr int calculator_foreground = 7;
inline constexpr int calculator_background = 1;
inline constexpr int cursor_mark_foreground = 23;

// Esc in the menu or on a result screen: the screen is cleared in grey on black, and the
// calculator ends (the log closes with every line written so far).
void quit_calculator(CalculatorSession& session);

}  // namespace ormalith
