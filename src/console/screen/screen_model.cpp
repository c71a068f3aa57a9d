/*
 * Keeps the text screen in memory as one array of cells, row after row. Printing puts each byte at
 * the cursor in the current colours; filling the last column only marks a wrap as pending, and the
 * next byte or line end carries it out. Visible changes raise a generation number that a reader
 * can compare with the one it last drew.
 */
#include "console/screen/screen_model.hpp"

#include <algorithm>

#include "console/screen/code_page.hpp"

namespace ormalith {

void ScreenModel::clear_screen() {
    // Blank cells take the current colours, so a new background has to be set before clearing.
    cells_.fill(ScreenCell{' ', foreground_, background_});
    row_ = 1;
    column_ = 1;
    wrap_pending_ = false;
    ++generation_;
}

void ScreenModel::set_colour(int foreground, int background) {
    // Out-of-range colours go to the nearest limit rather than wrap round: 40 becomes 31 and -1
    // becomes 0.
    foreground_ = static_cast<std::uint8_t>(std::clamp(foreground, 0, 31));
    background_ = static_cast<std::uint8_t>(std::clamp(background, 0, 7));
}

void ScreenModel::locate(int row, int column) {
    row_ = std::clamp(row, 1, rows);
    column_ = std::clamp(column, 1, columns);
    // A wrap left pending would move the next character off the position just chosen.
    wrap_pending_ = false;
}

void ScreenModel::print(std::string_view text) {
    for (char c : text) {
        put(static_cast<unsigned char>(c));
    }
}

void ScreenModel::print_line(std::string_view text) {
    print(text);
    next_line();
}

const ScreenCell& ScreenModel::cell(int row, int column) const {
    // Row 2, column 3 is index 1 * 80 + 3 - 1 = 82; positions off the screen read the nearest edge
    // cell.
    return cells_[static_cast<std::size_t>((std::clamp(row, 1, rows) - 1) * columns +
                                           std::clamp(column, 1, columns) - 1)];
}

// Does not clamp: it relies on locate() and next_line() keeping the cursor on the screen.
ScreenCell& ScreenModel::cell_at(int row, int column) {
    return cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
}

std::string ScreenModel::row_text(int row, bool utf8) const {
    const GlyphTable& glyphs = glyph_table(utf8);
    std::string text;
    for (int column = 1; column <= columns; ++column) {
        text += glyphs.text(cell(row, column).code);
    }
    return text;
}

void ScreenModel::put(unsigned char code) {
    if (wrap_pending_) {
        next_line();
    }
    ScreenCell& cell = cell_at(row_, column_);
    const ScreenCell drawn{code, foreground_, background_};
    if (cell.code != drawn.code || cell.foreground != drawn.foreground ||
        cell.background != drawn.background) {
        cell = drawn;
        ++generation_;
    }
    if (column_ == columns) {
        wrap_pending_ = true;
    } else {
        ++column_;
    }
}

// Column 1 of the next row; below row 25 the screen scrolls up by one row, as a console does.
void ScreenModel::next_line() {
    wrap_pending_ = false;
    column_ = 1;
    if (row_ < rows) {
        ++row_;
        return;
    }
    // The ranges overlap, which a forward copy allows because the destination starts before the
    // source.
    std::copy(cells_.begin() + columns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns, cells_.end(), ScreenCell{' ', foreground_, background_});
    ++generation_;
}

}  // namespace ormalith
