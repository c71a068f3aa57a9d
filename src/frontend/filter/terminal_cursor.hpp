#pragma once

#include <cstddef>

#include "console/output/stdout_printer.hpp"

namespace ormalith {

// Where the echo of a line typed at the terminal left the cursor, for the 80-column rule of
// the output that continues that line on the same terminal: the cursor's real column, counted
// in display columns (an East Asian wide character or an emoji takes 2, a combining mark 0, a
// wide character that does not fit a row's last column goes to the next row), and the width of
// the window, at which the cursor wraps. The rule keeps its limit of 80 columns; only a window
// narrower than that stands in with its width.
struct TerminalCursor {
    static constexpr std::size_t rule_columns = StdoutPrinter::line_width;

    std::size_t column = 0;
    std::size_t window_columns = rule_columns;

    std::size_t limit() const {
        return window_columns < rule_columns ? window_columns : rule_columns;
    }
};

}  // namespace ormalith
