#pragma once

#include <cstddef>
#include <string>

namespace ormalith {

// What the typed filter's echo may ask of a terminal's cursor, as the terminal's description
// (terminfo) gives it, with the padding delays taken out. An empty string: the terminal has no
// such move, and the echo does without it. A terminal without a description (TERM unset,
// unknown or dumb) has none at all: its echo is the typed text alone.
struct EchoCapabilities {
    std::string row_start;          // to column 0 of the cursor's row
    std::string left_one;           // one column left, not beyond column 0
    std::string up_one;             // one row up
    std::string right_one;          // one column right
    std::string up_by;              // some rows up: a template with one number
    std::string right_by;           // some columns right: a template with one number
    std::string clear_row_rest;     // from the cursor to the end of its row
    std::string clear_screen_rest;  // from the cursor to the end of the screen
    // After a row's last column is written the cursor waits there, and the row ends only at
    // the next character (terminfo's xenl); otherwise it moves to the next row at once.
    bool waits_at_row_end = true;

    // The moves for a count of rows or columns; empty when the terminal has neither the
    // counted move nor the single one (or the count is 0).
    std::string up(std::size_t rows) const;
    std::string right(std::size_t columns) const;
};

// The capabilities of the named terminal; for a null name, of the terminal that TERM names.
EchoCapabilities echo_capabilities_of_terminal(const char* name = nullptr);

// The number of columns of the terminal window on the descriptor, or 80 when it does not say.
std::size_t window_columns(int fd);

}  // namespace ormalith
