/*
 * Text is printed into a ScreenModel and read back as cells, rows and cursor position. locate and
 * set_colour leave a state behind that the following print uses, so their order matters. Rows run
 * from 1 to 25 and columns from 1 to 80, but the string from row_text is indexed from 0: column 15
 * is index 14.
 */
#include "console/screen/screen_model.hpp"

#include <gtest/gtest.h>

namespace ormalith {
namespace {

TEST(ScreenModel, PrintPlacesTextAndLineEndMovesToTheNextRow) {
    ScreenModel screen;
    screen.set_colour(7, 1);
    screen.clear_screen();
    EXPECT_EQ(screen.cell(25, 80).background, 1) << "clearing fills with the background";
    screen.locate(3, 15);
    screen.print_line("ab");
    EXPECT_EQ(screen.cursor_row(), 4);
    EXPECT_EQ(screen.cursor_column(), 1);
    screen.print("c");
    EXPECT_EQ(screen.row_text(3).substr(14, 2), "ab");
    EXPECT_EQ(screen.row_text(4).substr(0, 1), "c");
    EXPECT_EQ(screen.cursor_column(), 2) << "without a line end the cursor stays behind";
}

TEST(ScreenModel, AFullRowWrapsOnceAndOnlyWhenMoreComes) {
    ScreenModel screen;
    screen.locate(11, 1);
    screen.print_line(std::string(80, 'x'));
    // The wrap after column 80 has to wait for the next character; done at once, it would add to
    // the line end and leave the cursor on row 13.
    EXPECT_EQ(screen.cursor_row(), 12) << "80 characters and a line end move down one row";
    screen.locate(14, 75);
    screen.print("1234567890");
    // Columns 75 to 80 hold six characters, and the other four go to the start of row 15.
    EXPECT_EQ(screen.row_text(14).substr(74), "123456");
    EXPECT_EQ(screen.row_text(15).substr(0, 4), "7890");
    // Twelve characters from column 69 end exactly in column 80 of the last row.
    screen.locate(25, 69);
    screen.print("<Esc> - quit");  // ends in the last cell without scrolling
    EXPECT_EQ(screen.row_text(25).substr(68), "<Esc> - quit");
    EXPECT_EQ(screen.row_text(15).substr(0, 4), "7890");
}

TEST(ScreenModel, ALineEndOnTheLastRowScrolls) {
    ScreenModel screen;
    screen.locate(25, 1);
    screen.print_line("bottom");
    // The text was printed on row 25; the scroll moved it up by one, and the cursor stays on the
    // last row.
    EXPECT_EQ(screen.row_text(24).substr(0, 6), "bottom");
    EXPECT_EQ(screen.cursor_row(), 25);
}

TEST(ScreenModel, CellsKeepTheirColoursAndCodePageCharacters) {
    ScreenModel screen;
    screen.set_colour(23, 1);
    screen.locate(1, 1);
    screen.print(std::string{static_cast<char>(179), static_cast<char>(196), static_cast<char>(205),
                             static_cast<char>(209), static_cast<char>(251), '_'});
    EXPECT_EQ(screen.cell(1, 6).foreground, 23);
    EXPECT_EQ(screen.cell(1, 6).background, 1);
    EXPECT_EQ(screen.row_text(1, true).substr(0, 16), "\u2502\u2500\u2550\u2564\u221A_");
    EXPECT_EQ(screen.row_text(1, false).substr(0, 6), "|-=+v_");
}

TEST(ScreenModel, OnlyAChangedCellCountsAsAChange) {
    ScreenModel screen;
    screen.locate(11, 38);
    screen.print("12-25_   ");
    const std::uint64_t drawn = screen.generation();
    screen.locate(11, 38);
    screen.print("12-25_   ");  // the field redrawn as it was: nothing to show again
    EXPECT_EQ(screen.generation(), drawn);
    screen.set_colour(23, 1);
    // Column 43 holds the underscore: the field starts at 38 and "12-25" takes five cells.
    screen.locate(11, 43);
    screen.print("_");  // the same character in another colour is a change
    EXPECT_NE(screen.generation(), drawn);
}

}  // namespace
}  // namespace ormalith
