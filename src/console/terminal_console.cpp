#include "console/terminal_console.hpp"

#include <curses.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <string>

#include "calendar/runtime_failure.hpp"
#include "console/code_page.hpp"
#include "console/key_mapping.hpp"
#include "console/key_text.hpp"

namespace ormalith {

namespace {

volatile std::sig_atomic_t received_signal = 0;

extern "C" void note_termination_signal(int number) {
    received_signal = number;
}

constexpr int termination_signals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction earlier_actions[std::size(termination_signals)];

void install_signal_handlers() {
    struct sigaction action {};
    action.sa_handler = note_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a waiting key read returns at once
    for (std::size_t i = 0; i < std::size(termination_signals); ++i) {
        sigaction(termination_signals[i], &action, &earlier_actions[i]);
    }
}

void restore_signal_handlers() {
    for (std::size_t i = 0; i < std::size(termination_signals); ++i) {
        sigaction(termination_signals[i], &earlier_actions[i], nullptr);
    }
}

// The text console's colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey) in curses terms.
short curses_colour(int console_colour) {
    static constexpr short colours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return colours[console_colour & 7];
}

TerminalInput input_of(int kind, wint_t code) {
    return TerminalInput{kind == KEY_CODE_YES, static_cast<std::uint32_t>(code)};
}

}  // namespace

TerminalConsole::TerminalConsole(const Clock& clock, bool utf8) : clock_(clock), utf8_(utf8) {
    // Keys come from standard input. Closed, or a file or a pipe, it would never deliver Esc,
    // and the calculator would wait for it for ever (a closed one would even become the log).
    if (::isatty(STDIN_FILENO) != 1) {
        throw RuntimeFailure(failure_number::device_io_error,
                             "the calculator reads its keys from a terminal");
    }
    // Installed first, so that ncurses leaves these signals to the program.
    install_signal_handlers();
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        restore_signal_handlers();
        throw RuntimeFailure(failure_number::device_io_error,
                             "the terminal cannot be used for the calculator");
    }
    active_ = true;
    set_escdelay(escape_delay_milliseconds);
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    curs_set(0);
    if (has_colors()) {
        start_color();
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
    restore_signal_handlers();
    curs_set(1);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    std::fflush(stdout);
}

void TerminalConsole::throw_if_signalled() const {
    if (received_signal != 0) {
        throw TerminationSignal(static_cast<int>(received_signal));
    }
}

std::string TerminalConsole::read_key(const ScreenModel& screen, bool wait) {
    throw_if_signalled();
    // Only a read that waits shows the screen: whatever the user sees was drawn after the
    // keyboard was drained, so no key typed in answer to it is drained away.
    if (wait) {
        present(screen);
    }
    wtimeout(stdscr, wait ? read_wait_milliseconds : 0);
    wint_t code = 0;
    const int kind = wget_wch(stdscr, &code);
    throw_if_signalled();
    if (kind == ERR) {
        return "";
    }
    if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
        repaint_needed_ = true;
        present(screen);
        return "";
    }
    if (too_small_) {
        return "";  // the screen cannot be seen: its keys mean nothing yet
    }
    if (kind == OK && code == 27) {
        // Alt+key arrives as Esc and the key within the escape delay, which ncurses has
        // already waited for; a lone Esc has nothing behind it.
        wtimeout(stdscr, 0);
        wint_t next = 0;
        const int next_kind = wget_wch(stdscr, &next);
        if (next_kind == ERR) {
            return std::string(key::escape);
        }
        if (auto alt = alt_key_text(input_of(next_kind, next))) {
            return *alt;
        }
        if (next_kind == KEY_CODE_YES) {
            ungetch(static_cast<int>(next));
        } else {
            unget_wch(static_cast<wchar_t>(next));
        }
        return std::string(key::escape);
    }
    return key_text_from_terminal(input_of(kind, code));
}

void TerminalConsole::beep() {
    ::beep();
}

short TerminalConsole::colour_pair(int foreground, int background) {
    auto key = std::make_pair(foreground & 7, background & 7);
    auto found = pairs_.find(key);
    if (found != pairs_.end()) {
        return found->second;
    }
    const short pair = static_cast<short>(pairs_.size() + 1);
    if (pair >= COLOR_PAIRS) {
        return 0;
    }
    init_pair(pair, curses_colour(key.first), curses_colour(key.second));
    pairs_.emplace(key, pair);
    return pair;
}

void TerminalConsole::draw_enlarge_request() {
    attr_set(A_NORMAL, 0, nullptr);
    erase();
    const std::string request = "Please enlarge the terminal to 80 x 25 (it is " +
                                std::to_string(COLS) + " x " + std::to_string(LINES) + ").";
    mvaddnstr(0, 0, request.c_str(), COLS);
    refresh();
}

void TerminalConsole::present(const ScreenModel& screen) {
    if (!repaint_needed_ && screen.generation() == shown_generation_) {
        return;
    }
    const bool was_too_small = too_small_;
    too_small_ = LINES < ScreenModel::rows || COLS < ScreenModel::columns;
    if (too_small_) {
        draw_enlarge_request();
        repaint_needed_ = false;
        return;
    }
    if (was_too_small || repaint_needed_) {
        attr_set(A_NORMAL, 0, nullptr);
        erase();
        clearok(stdscr, TRUE);
    }
    for (int row = 1; row <= ScreenModel::rows; ++row) {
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
            attr_set(attributes, pair, nullptr);
            const std::string glyph = pc_character_text(cell.code, utf8_);
            // The bottom right cell cannot be written without scrolling in some terminals;
            // an error there changes nothing.
            mvaddstr(row - 1, column - 1, glyph.c_str());
        }
    }
    refresh();
    repaint_needed_ = false;
    shown_generation_ = screen.generation();
}

}  // namespace ormalith
