#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/screen/console.hpp"
#include "support/clocks.hpp"

namespace ormalith {

// A key of a test's script: a key, or an ordinary key written as its one ASCII character ("5",
// "b").
class ScriptedKey {
  public:
    ScriptedKey(Key key) : key_(key) {}  // NOLINT: either form reads alike in a script
    ScriptedKey(const char* character) : ScriptedKey(std::string_view(character)) {}  // NOLINT
    ScriptedKey(std::string_view character) : key_(Key::character(character.at(0))) {
        if (character.size() != 1 || static_cast<unsigned char>(character[0]) >= 0x80) {
            throw std::invalid_argument("a scripted key is one ASCII character");
        }
    }
    operator Key() const { return key_; }  // NOLINT

  private:
    Key key_;
};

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
    void press(ScriptedKey key);
    // A key that is already waiting when the program next reads.
    void type_ahead(ScriptedKey key);
    // No key for a while.
    void idle(double seconds);

    Key read_key(const ScreenModel& screen, bool wait) override;
    void beep() override { ++beeps_; }
    const Clock& clock() const override { return clock_; }

    int beeps() const { return beeps_; }
    bool script_done() const { return script_.empty(); }

  private:
    struct Event {
        enum class Kind { key, pause, idle } kind;
        Key key;
        double seconds = 0.0;
    };

    SteppingClock clock_;
    std::deque<Event> script_;
    int beeps_ = 0;
};

}  // namespace ormalith
