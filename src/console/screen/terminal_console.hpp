#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/screen/code_page.hpp"
#include "console/screen/console.hpp"
#include "console/screen/key_mapping.hpp"
#include "console/system/clock.hpp"
#include "console/system/ending_signals.hpp"

struct screen;  // ncurses' SCREEN

namespace ormalith {

struct CursesLibrary;

// The terminal as the calculator's console, through ncurses: the screen model drawn in colour
// pairs (blink for foreground 16 and up), the code page characters as UTF-8 or ASCII, keys
// read with a short wait. A terminal of 24 rows shows rows 2 to 25 of the screen; a smaller
// one shows a request to enlarge it. The terminal is restored by close() or the destructor.
class TerminalConsole : public ConsoleBackEnd {
  public:
    // Takes over the terminal; a terminal that cannot be used is a RuntimeFailure.
    TerminalConsole(const Clock& clock, bool utf8);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    Key read_key(const ScreenModel& screen, bool wait) override;
    void beep() override;
    const Clock& clock() const override { return clock_; }

    // Gives the terminal back: the normal screen, the cursor and the input modes return.
    void close();
    void release() override { close(); }

    static constexpr int read_wait_milliseconds = 50;
    static constexpr int escape_delay_milliseconds = 25;

  private:
    void present(const ScreenModel& screen);
    void draw_enlarge_request();
    short colour_pair(int foreground, int background);
    // The next input, waiting for it at most that long; a terminal that is gone is a
    // RuntimeFailure.
    std::optional<TerminalInput> next_input(int wait_milliseconds);

    const Clock& clock_;
    const GlyphTable& glyphs_;               // chosen by the locale's character set
    const CursesLibrary* curses_ = nullptr;  // loaded by the constructor
    ::screen* screen_ = nullptr;
    bool active_ = false;
    bool has_colours_ = false;
    bool has_alternate_screen_ = false;
    bool too_small_ = false;
    bool repaint_needed_ = true;
    std::uint64_t shown_generation_ = 0;
    std::map<std::pair<int, int>, short> pairs_;
    std::deque<TerminalInput> put_back_;  // read past the last key, in order
    // While the terminal is the calculator's: an ending signal is raised from the next key read
    // as EndingSignal, and the program ends by it once the terminal is given back.
    std::optional<EndingSignalWatch> signal_watch_;
};

}  // namespace ormalith
