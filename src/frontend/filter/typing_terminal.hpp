#pragma once

#include <optional>

#include "console/system/ending_signals.hpp"

namespace ormalith {

// Puts the terminal of a file descriptor into character-at-a-time mode without the terminal's
// own echo, for the program's line editor, and puts its settings back on every way out: when
// the object goes, and on SIGINT, SIGQUIT, SIGTERM and SIGHUP, after which the signal ends the
// program as it would have. Ctrl+Z restores the settings while the program is stopped and takes
// them up again when it continues in the foreground.
//
// A job in the background leaves the terminal alone: started there, the program waits, stopped
// by the terminal as any job is, until the shell brings it to the foreground, and only then
// reads and changes the settings; continued in the background, it changes nothing until it is in
// the foreground again.
//
// Signals stay on (Ctrl+C interrupts); CR arrives as CR. A resize of the window and a
// continuation after a stop are noted for the line editor, and they interrupt a waiting read
// (EINTR), so that the echo can be shown anew at once. One object at a time.
class TypingTerminal {
  public:
    // echo_fd: the terminal where the echo goes, which gets a line end when Ctrl+C or
    // Ctrl+Backslash ends the program, so that the shell's prompt starts on a row of its own.
    TypingTerminal(int fd, int echo_fd);
    ~TypingTerminal();
    TypingTerminal(const TypingTerminal&) = delete;
    TypingTerminal& operator=(const TypingTerminal&) = delete;

    // Whether the terminal could be switched; if not, it was left as it was.
    bool active() const { return active_; }

    // Whether the window changed its size, or the program went on after a stop (and is in the
    // foreground), since the last question.
    static bool take_window_change();
    static bool take_continuation();

  private:
    bool active_ = false;
    // While the terminal is in typing mode: the ending signals, Ctrl+Z, the continuation and
    // the resize.
    std::optional<SignalHandlers> ending_handlers_;
    std::optional<SignalHandlers> stop_handler_;
    std::optional<SignalHandlers> continue_handler_;
    std::optional<SignalHandlers> window_handler_;
};

// A descriptor for writing to the terminal of the descriptor fd (its device, or else the
// process's terminal), for an echo while standard output goes elsewhere; -1 if there is none.
// The caller closes it.
int open_terminal_for_echo(int fd);

}  // namespace ormalith
