#pragma once

// The system's ncurses, loaded while the program runs, and only by the parts that drive a
// terminal: the calculator's terminal back end and the typed filter's line editing. Every
// other command starts without it, as fast as a program that links only the C library.
//
// Include this header instead of <curses.h>: it takes ncurses' declarations without the
// macros that stand for functions (refresh, erase, mvaddstr...), whose names are the
// members below. The constants (KEY_UP, A_BOLD, COLOR_RED, ERR...) are all there.

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#include <curses.h>

#if defined(refresh)
#error "console/system/curses_library.hpp must come before any other inclusion of <curses.h>"
#endif

struct term;  // the terminal description of libtinfo (TERMINAL)

namespace ormalith {

// The file names the libraries are loaded by: the names their Debian packages (libncursesw6,
// libtinfo6) provide, which the program's package depends on.
inline constexpr const char* curses_library_file = "libncursesw.so.6";
inline constexpr const char* terminfo_library_file = "libtinfo.so.6";

// Each ncurses function the terminal back end (or its test) calls, as a pointer of its declared
// type, named as ncurses names it: curses.newterm(nullptr, stdout, stdin),
// curses.wrefresh(screen)...
// clang-format off
#define ORMALITH_CURSES_FUNCTIONS(X)                                                               \
    X(newterm)                                                                                     \
    X(delscreen)                                                                                   \
    X(endwin)                                                                                      \
    X(use_env)                                                                                     \
    X(cbreak)                                                                                      \
    X(noecho)                                                                                      \
    X(nonl)                                                                                        \
    X(keypad)                                                                                      \
    X(key_defined)                                                                                 \
    X(keyok)                                                                                       \
    X(wtimeout)                                                                                    \
    X(set_escdelay)                                                                                \
    X(curs_set)                                                                                    \
    X(has_colors)                                                                                  \
    X(start_color)                                                                                 \
    X(init_pair)                                                                                   \
    X(wattr_set)                                                                                   \
    X(werase)                                                                                      \
    X(clearok)                                                                                     \
    X(mvwaddnstr)                                                                                  \
    X(wrefresh)                                                                                    \
    X(getmaxx)                                                                                     \
    X(getmaxy)                                                                                     \
    X(beep)                                                                                        \
    X(wget_wch)
// clang-format on

// The ncurses variables the back end reads, by ncurses' names.
#define ORMALITH_CURSES_VARIABLES(X) X(stdscr) X(LINES) X(COLS) X(COLOR_PAIRS)

// The functions of the terminal description alone (libtinfo), for a program that edits a
// line without taking over the screen. setupterm, del_curterm and set_curterm are
// declared by <term.h>, whose macros (lines, columns, bell...) would take over common words;
// their types are written out here and checked against it where they are loaded.
struct TerminfoLibrary {
    using Terminal = ::term;
    int (*setupterm)(const char* name, int fd, int* error) = nullptr;
    int (*tigetflag)(const char* capability) = nullptr;
    int (*tigetnum)(const char* capability) = nullptr;
    char* (*tigetstr)(const char* capability) = nullptr;
    char* (*tiparm)(const char* text, ...) = nullptr;
    int (*putp)(const char* text) = nullptr;
    Terminal* (*set_curterm)(Terminal* terminal) = nullptr;
    int (*del_curterm)(Terminal* terminal) = nullptr;
    Terminal** cur_term = nullptr;  // where the description set up last is kept

    Terminal* current_terminal() const { return *cur_term; }
};

struct CursesLibrary {
#define ORMALITH_CURSES_FUNCTION_POINTER(name) decltype(::name)* name = nullptr;
    ORMALITH_CURSES_FUNCTIONS(ORMALITH_CURSES_FUNCTION_POINTER)
#undef ORMALITH_CURSES_FUNCTION_POINTER

    // Where the variables live: read them through these, each time, since ncurses changes
    // them (LINES and COLS on a resize, stdscr with the screen).
    struct Variables {
#define ORMALITH_CURSES_VARIABLE_POINTER(name) decltype(::name)* name = nullptr;
        ORMALITH_CURSES_VARIABLES(ORMALITH_CURSES_VARIABLE_POINTER)
#undef ORMALITH_CURSES_VARIABLE_POINTER
    } variables;

    WINDOW* standard_screen() const {
        return *variables.stdscr;
    }
    int lines() const {
        return *variables.LINES;
    }
    int columns() const {
        return *variables.COLS;
    }
    int colour_pairs() const {
        return *variables.COLOR_PAIRS;
    }

    // ncurses needs libtinfo and loads it with itself; its functions are here too.
    TerminfoLibrary terminfo;
};

// ncurses with the wide-character functions, loaded at the first call and kept for the run of
// the program; every later call returns the same table. A library that cannot be loaded, or
// that lacks one of the functions, is a RuntimeFailure (device I/O error) that names it, and
// the next call tries again.
const CursesLibrary& curses_library();

// The terminal description functions alone (libtinfo), loaded the same way; ncurses itself is
// not loaded for them.
const TerminfoLibrary& terminfo_library();

// The loading itself, from the library of the given file name; a RuntimeFailure as above.
// The program loads through the two functions above; tests name other files.
CursesLibrary load_curses_library(const char* file_name);
TerminfoLibrary load_terminfo_library(const char* file_name);

}  // namespace ormalith
