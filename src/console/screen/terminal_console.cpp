#include "console/screen/terminal_console.hpp"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "console/screen/code_page.hpp"
#include "console/screen/key.hpp"
#include "console/screen/key_decoder.hpp"
#include "console/screen/key_mapping.hpp"
#include "console/screen/terminal_capabilities.hpp"
#include "console/system/curses_library.hpp"
#include "console/system/ending_signals.hpp"
#include "console/system/failure_numbers.hpp"
#include "console/system/terminal_job_control.hpp"

namespace ormalith {

namespace {

// The text console's colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey) in curses terms.
short curses_colour(int console_colour) {
    static constexpr short colours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return colours[console_colour & 7];
}

TerminalInput input_of(int kind, wint_t code) {
    if (kind != KEY_CODE_YES) {
        return TerminalInput::character(static_cast<std::uint32_t>(code));
    }
    if (code == KEY_RESIZE) {
        return TerminalInput::resize();
    }
    return TerminalInput::key_code(static_cast<std::uint32_t>(code));
}

// The keypad's digits and minus in application mode.
constexpr const char* keypad_application_sequences[] = {
    "\x1bOp", "\x1bOq", "\x1bOr", "\x1bOs", "\x1bOt", "\x1bOu",
    "\x1bOv", "\x1bOw", "\x1bOx", "\x1bOy", "\x1bOm",
};

}  // namespace

TerminalConsole::TerminalConsole(const Clock& clock, bool utf8)
    : clock_(clock), glyphs_(glyph_table(utf8)) {
    // Keys come from standard input. Closed, or a file or a pipe, it would never deliver Esc,
    // and the calculator would wait for it for ever (a closed one would even become the log).
    if (::isatty(STDIN_FILENO) != 1) {
        throw RuntimeFailure(failure_number::device_io_error,
                             "the calculator reads its keys from a terminal");
    }
    // The screen goes to standard output: anything else would take the frame in its place.
    if (::isatty(STDOUT_FILENO) != 1) {
        throw RuntimeFailure(failure_number::device_io_error,
                             "the calculator shows its screen on a terminal");
    }
    // ncurses is loaded here, for the calculator alone; a system without it is refused.
    curses_ = &curses_library();
    const CursesLibrary& curses = *curses_;
    require_addressable_terminal(curses.terminfo);
    // The size is the window's own, never LINES and COLUMNS from the environment, which go
    // stale at the first resize. (ncurses' use_env(FALSE) would take the terminal
    // description's size instead, and stop following resizes.)
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    // Started in the background, the calculator waits here, stopped, until the shell brings it
    // to the foreground: nothing of the program handles a signal yet, so a job that waits is
    // ended at once, as any job is, and leaves the terminal as the shell has it. (Where it
    // cannot own the terminal, ncurses changes the settings as it always did.)
    wait_to_own_terminal(STDOUT_FILENO);
    // Installed first, so that ncurses leaves these signals to the program. A signal that was
    // ignored is taken over too: the calculator gives the terminal back on every one.
    signal_watch_.emplace(IgnoredSignals::taken_over);
    screen_ = curses.newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        signal_watch_.reset();
        throw RuntimeFailure(failure_number::device_io_error,
                             "the terminal cannot be used for the calculator");
    }
    active_ = true;
    has_alternate_screen_ = has_alternate_screen(curses.terminfo);
    curses.set_escdelay(escape_delay_milliseconds);
    curses.cbreak();
    curses.noecho();
    curses.nonl();
    curses.keypad(curses.standard_screen(), TRUE);
    // keypad() also puts the keypad in application mode, where PuTTY, for one, sends every
    // keypad key as a sequence, NumLock or not. The terminal description names some of them
    // after their places on the keypad, not their digits (KEY_A1 is 1 on vt100, 7 on xterm):
    // handed over as bytes, each is read by the key decoder as the digit or minus it is.
    for (const char* keypad_key : keypad_application_sequences) {
        const int code = curses.key_defined(keypad_key);
        if (code > 0) {
            curses.keyok(code, FALSE);
        }
    }
    curses.curs_set(0);
    if (curses.has_colors()) {
        curses.start_color();
        has_colours_ = true;
    }
}

TerminalConsole::~TerminalConsole() {
    close();
}

void TerminalConsole::close() {
    if (!active_) {
        return;
    }
    active_ = false;
    signal_watch_.reset();
    const CursesLibrary& curses = *curses_;
    curses.curs_set(1);
    curses.endwin();
    if (!has_alternate_screen_) {
        // The frame would stay around the shell's prompt: the screen is left cleared, in grey
        // on black, with the cursor at the top.
        clear_in_grey_on_black(curses.terminfo);
    }
    curses.delscreen(screen_);
    screen_ = nullptr;
    std::fflush(stdout);
}

std::optional<TerminalInput> TerminalConsole::next_input(int wait_milliseconds) {
    if (!put_back_.empty()) {
        const TerminalInput input = put_back_.front();
        put_back_.pop_front();
        return input;
    }
    const CursesLibrary& curses = *curses_;
    WINDOW* const window = curses.standard_screen();
    curses.wtimeout(window, 0);
    wint_t code = 0;
    int kind = curses.wget_wch(window, &code);
    if (kind != ERR) {
        return input_of(kind, code);
    }
    if (wait_milliseconds == 0) {
        return std::nullopt;
    }
    // The wait is a poll of the terminal itself, so that a terminal that is gone is told from
    // one that is quiet: a hang-up or an error ends the calculator instead of a read that
    // fails at once, again and again.
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&terminal, 1, wait_milliseconds);
    if (ready > 0 && (terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        throw RuntimeFailure(failure_number::device_io_error,
                             "the terminal is gone (hang-up or end of input)");
    }
    if (ready == 0) {
        return std::nullopt;
    }
    throw_if_ending_signal();
    kind = curses.wget_wch(window, &code);
    if (kind != ERR) {
        return input_of(kind, code);
    }
    return std::nullopt;
}

Key TerminalConsole::read_key(const ScreenModel& screen, bool wait) {
    throw_if_ending_signal();
    // Only a read that waits shows the screen: whatever the user sees was drawn after the
    // keyboard was drained, so no key typed in answer to it is drained away.
    if (wait) {
        present(screen);
    }
    const std::optional<TerminalInput> input = next_input(wait ? read_wait_milliseconds : 0);
    throw_if_ending_signal();
    if (!input) {
        return key::none;
    }
    if (input->kind == TerminalInput::Kind::resize) {
        repaint_needed_ = true;
        present(screen);
        return key::none;
    }
    // Alt+key and the terminal's escape sequences arrive as Esc and the bytes behind it
    // within the escape delay; a lone Esc has nothing behind it.
    DecodedKey decoded =
        decode_key(*input, [this] { return next_input(escape_delay_milliseconds); });
    // Read past the key: these come before anything still put back from earlier.
    put_back_.insert(put_back_.begin(), decoded.put_back.begin(), decoded.put_back.end());
    if (too_small_) {
        // The screen cannot be seen: its keys mean nothing yet, but Esc leaves.
        return decoded.key == key::escape ? key::leave : key::none;
    }
    return decoded.key;
}

void TerminalConsole::beep() {
    curses_->beep();
}

short TerminalConsole::colour_pair(int foreground, int background) {
    auto key = std::make_pair(foreground & 7, background & 7);
    auto found = pairs_.find(key);
    if (found != pairs_.end()) {
        return found->second;
    }
    const short pair = static_cast<short>(pairs_.size() + 1);
    if (pair >= curses_->colour_pairs()) {
        return 0;
    }
    curses_->init_pair(pair, curses_colour(key.first), curses_colour(key.second));
    pairs_.emplace(key, pair);
    return pair;
}

void TerminalConsole::draw_enlarge_request() {
    const CursesLibrary& curses = *curses_;
    WINDOW* const window = curses.standard_screen();
    const int columns = curses.columns();
    curses.wattr_set(window, A_NORMAL, 0, nullptr);
    curses.werase(window);
    const std::string request = "Please enlarge the terminal to 80 x 24 (it is " +
                                std::to_string(columns) + " x " + std::to_string(curses.lines()) +
                                ").";
    curses.mvwaddnstr(window, 0, 0, request.c_str(), columns);
    if (curses.lines() > 1) {
        curses.mvwaddnstr(window, 1, 0, "Esc - quit", columns);
    }
    curses.wrefresh(window);
}

void TerminalConsole::present(const ScreenModel& screen) {
    if (!repaint_needed_ && screen.generation() == shown_generation_) {
        return;
    }
    const CursesLibrary& curses = *curses_;
    WINDOW* const window = curses.standard_screen();
    const bool was_too_small = too_small_;
    too_small_ = curses.lines() < ScreenModel::rows - 1 || curses.columns() < ScreenModel::columns;
    if (too_small_) {
        draw_enlarge_request();
        repaint_needed_ = false;
        return;
    }
    if (was_too_small || repaint_needed_) {
        curses.wattr_set(window, A_NORMAL, 0, nullptr);
        curses.werase(window);
        curses.clearok(window, TRUE);
    }
    // Nothing is ever shown on the model's first row: a terminal one row short shows rows 2
    // to 25.
    const int first_row = curses.lines() < ScreenModel::rows ? 2 : 1;
    for (int row = first_row; row <= ScreenModel::rows; ++row) {
        for (int column = 1; column <= ScreenModel::columns; ++column) {
            const ScreenCell& cell = screen.cell(row, column);
            attr_t attributes = A_NORMAL;
            if (cell.foreground & 16) {
                attributes |= A_BLINK;
            }
            if (cell.foreground & 8) {
                attributes |= A_BOLD;
            }
            const short pair = has_colours_ ? colour_pair(cell.foreground, cell.background) : 0;
            curses.wattr_set(window, attributes, pair, nullptr);
            const std::string_view glyph = glyphs_.text(cell.code);
            // The bottom right cell cannot be written without scrolling in some terminals;
            // an error there changes nothing.
            curses.mvwaddnstr(window, row - first_row, column - 1, glyph.data(),
                              static_cast<int>(glyph.size()));
        }
    }
    curses.wrefresh(window);
    repaint_needed_ = false;
    shown_generation_ = screen.generation();
}

}  // namespace ormalith
