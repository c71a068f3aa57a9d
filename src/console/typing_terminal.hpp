#pragma once

namespace ormalith {

// Puts the terminal of a file descriptor into character-at-a-time mode without the terminal's
// own echo, for the program's line editor, and puts its settings back on every way out: when
// the object goes, and on SIGINT, SIGTERM and SIGHUP, after which the signal ends the program
// as it would have. Ctrl+Z restores the settings while the program is stopped and takes them
// up again when it continues.
//
// Signals stay on (Ctrl+C interrupts); CR arrives as CR. One object at a time.
class TypingTerminal {
  public:
    explicit TypingTerminal(int fd);
    ~TypingTerminal();
    TypingTerminal(const TypingTerminal&) = delete;
    TypingTerminal& operator=(const TypingTerminal&) = delete;

    // Whether the terminal could be switched; if not, it was left as it was.
    bool active() const { return active_; }

  private:
    bool active_ = false;
};

}  // namespace ormalith
