#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/screen/console.hpp"
#include "support/clocks.hpp"

namespace ormalith {

// Thrown when the program reads a key after the script has run out: the end of a scenario.
class ScriptEnded : public std::runtime_error {
  public:
    ScriptEnded() : std::runtime_error("the scripted keys have run out") {}
};

// A console back end for tests: the screen stays in the model, keys come from a script, and
// every read that finds no key moves the clock on by the length of the real read's wait.
class InMemoryConsole : public ConsoleBackEnd {
  public:
    static constexpr double poll_interval = 0.05;

    explicit InMemoryConsole(LocalTime start) : clock_(start) {}

    // A key the user presses once the program looks for one: the program first finds the
    // keyboard empty, so draining does not swallow it.
    void press(std::string_view key);
    // A key that is already waiting when the program next reads.
    void type_ahead(std::string_view key);
    // No key for a while.
    void idle(double seconds);

    std::string read_key(const ScreenModel& screen, bool wait) override;
    void beep() override { ++beeps_; }
    const Clock& clock() const override { return clock_; }

    int beeps() const { return beeps_; }
    bool script_done() const { return script_.empty(); }

  private:
    struct Event {
        enum class Kind { key, pause, idle } kind;
        std::string text;
        double seconds = 0.0;
    };

    SteppingClock clock_;
    std::deque<Event> script_;
    int beeps_ = 0;
};

}  // namespace ormalith
