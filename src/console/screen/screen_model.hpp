#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormalith {

// One character cell of the text screen: a code page 437 character and its colours.
// Foreground 0-15, plus 16 for blinking; background 0-7.
struct ScreenCell {
    unsigned char code = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
};

// The 80 x 25 text screen the calculator draws on. Rows and columns count from 1. Texts are
// code page 437 bytes, one cell per byte. A print that runs past column 80 continues at column
// 1 of the next row; the move happens when the next character (or line end) comes, so a print
// that fills a row up to column 80 followed by a line end moves down one row, not two.
class ScreenModel {
  public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    void clear_screen();
    void set_colour(int foreground, int background);
    void locate(int row, int column);
    void print(std::string_view text);
    void print_line(std::string_view text);

    const ScreenCell& cell(int row, int column) const;
    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }

    // The characters of a row as text: UTF-8 box characters, or their ASCII stand-ins.
    std::string row_text(int row, bool utf8 = true) const;

    // Grows with every change of a cell, so that a back end redraws only after one; printing
    // what is already there changes nothing.
    std::uint64_t generation() const { return generation_; }

  private:
    ScreenCell& cell_at(int row, int column);
    void put(unsigned char code);
    void next_line();

    std::array<ScreenCell, rows * columns> cells_{};
    int row_ = 1;
    int column_ = 1;
    bool wrap_pending_ = false;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace ormalith
