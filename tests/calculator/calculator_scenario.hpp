#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ormalith/runtime_failure.hpp>

#include "calculator/calculator.hpp"
#include "console/output/byte_sink.hpp"
#include "console/output/stdout_printer.hpp"
#include "console/screen/console.hpp"
#include "console/screen/key.hpp"
#include "datetext/program/program_state.hpp"
#include "support/in_memory_console.hpp"
#include "support/string_streams.hpp"

namespace ormalith::testing {

// A run of the calculator on the in-memory console: the keys are scripted before the run, and
// afterwards the screen, the beeps, the log and the standard output can be read.
class CalculatorScenario {
  public:
    // 03-14-1995 at 12:00:00 unless a test sets another moment.
    explicit CalculatorScenario(LocalTime start = LocalTime{1995, 3, 14, 12, 0, 0, 43200.0});

    // Keys pressed one after the other, each once the program looks for a key.
    CalculatorScenario& press(ScriptedKey key);
    CalculatorScenario& press_each(std::string_view characters);
    // A key to end the title screen.
    CalculatorScenario& skip_title() { return press("x"); }
    // From the menu: mark the item and start it.
    CalculatorScenario& start_item(int item);

    // The log file is replaced by a sink that fails with this error number on the write
    // after `good_writes` writes (0 fails the creation of the log).
    void fail_log_after(int good_writes, int number);

    enum class Ending { quit, script_ended, failure };
    struct Outcome {
        Ending ending;
        int failure_number = 0;
    };
    Outcome run();

    // A row with its trailing blanks removed.
    std::string row(int row) const;
    // The whole screen: its 25 rows, each without its trailing blanks and followed by a line
    // feed, the box characters in UTF-8.
    std::string screen_text() const;
    // The work area (rows 11 to 14) shows the menu's instructions, as it does while the menu
    // waits for a choice.
    bool shows_menu() const;
    // length characters of a row from a column.
    std::string text_at(int row, int column, std::size_t length) const;
    const ScreenModel& screen() const { return console_.screen(); }
    int beeps() const { return keys_.beeps(); }
    const std::string& log() const { return log_; }
    std::vector<std::string> log_lines() const;  // split at CR LF
    const std::string& standard_output() const { return out_sink_.text(); }

    ProgramState state;
    InMemoryConsole& keys() { return keys_; }

  private:
    InMemoryConsole keys_;
    Console console_{keys_};
    std::string log_;
    std::optional<std::pair<int, int>> log_failure_;
    StringSink out_sink_;
    StdoutPrinter out_{out_sink_, true};
};

namespace scenario_detail {

// A log that keeps its text in the scenario, and can be made to fail like a full disk.
class ScenarioLog : public ByteSink {
  public:
    ScenarioLog(std::string& text, int writes_left, int failure)
        : text_(text), writes_left_(writes_left), failure_(failure) {}
    void write(std::string_view bytes) override {
        if (failure_ != 0 && writes_left_-- <= 0) {
            throw RuntimeFailure(failure_, "writing the log");
        }
        text_ += bytes;
    }
    void flush() override {}

  private:
    std::string& text_;
    int writes_left_;
    int failure_;
};

}  // namespace scenario_detail

inline CalculatorScenario::CalculatorScenario(LocalTime start) : keys_(start) {}

inline CalculatorScenario& CalculatorScenario::press(ScriptedKey key) {
    keys_.press(key);
    return *this;
}

inline CalculatorScenario& CalculatorScenario::press_each(std::string_view characters) {
    for (char c : characters) {
        keys_.press(Key::character(static_cast<unsigned char>(c)));
    }
    return *this;
}

inline CalculatorScenario& CalculatorScenario::start_item(int item) {
    press(Key::character(static_cast<char32_t>(U'0' + item)));
    return press(key::enter);
}

inline void CalculatorScenario::fail_log_after(int good_writes, int number) {
    log_failure_ = std::make_pair(good_writes, number);
}

inline CalculatorScenario::Outcome CalculatorScenario::run() {
    auto open_log = [this](std::string_view first_line) -> std::unique_ptr<ByteSink> {
        if (log_failure_ && log_failure_->first == 0) {
            throw RuntimeFailure(log_failure_->second, "creating the log");
        }
        auto log = std::make_unique<scenario_detail::ScenarioLog>(
            log_, log_failure_ ? log_failure_->first : 0, log_failure_ ? log_failure_->second : 0);
        log->write(first_line);  // the first of the good writes
        return log;
    };
    try {
        run_calculator_session(state, console_, open_log, out_);
        return Outcome{Ending::quit};
    } catch (const ScriptEnded&) {
        return Outcome{Ending::script_ended};
    } catch (const RuntimeFailure& failure) {
        return Outcome{Ending::failure, failure.number()};
    }
}

inline std::string CalculatorScenario::row(int row) const {
    std::string text = console_.screen().row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

inline std::string CalculatorScenario::screen_text() const {
    std::string text;
    for (int r = 1; r <= ScreenModel::rows; ++r) {
        text += row(r);
        text += '\n';
    }
    return text;
}

inline bool CalculatorScenario::shows_menu() const {
    return row(11) == std::string(12, ' ') + "Up/Dn arrows (or numbers) - select computation" &&
           row(12) == std::string(12, ' ') + "Ent (or F10) - do computation" &&
           row(13) == std::string(12, ' ') + "Esc - quit" && row(14).empty();
}

inline std::string CalculatorScenario::text_at(int row, int column, std::size_t length) const {
    std::string text;
    for (int c = column; c < column + static_cast<int>(length) && c <= ScreenModel::columns; ++c) {
        text += static_cast<char>(console_.screen().cell(row, c).code);
    }
    return text;
}

inline std::vector<std::string> CalculatorScenario::log_lines() const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = log_.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(log_.substr(start, end - start));
    }
    if (start < log_.size()) {
        lines.push_back(log_.substr(start));  // a piece still waiting for its line end
    }
    return lines;
}

inline std::string result_hint_row() {
    return "<Ent> - continue" + std::string(52, ' ') + "<Esc> - quit";
}

}  // namespace ormalith::testing
