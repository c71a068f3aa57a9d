/*
 * Draws the reference boxes by writing fixed texts at fixed cells of the session's console. Both
 * month lists go through one helper and share the left side, while the restrictions fill the right
 * from column 40. Only toggle_months_box reads and changes months_box_hebrew, the flag that tells
 * which list is showing.
 */
#include "calculator/reference_boxes.hpp"

#include <string>

#include "calculator/calculator_session.hpp"
#include "console/screen/code_page.hpp"

namespace ormalith {

namespace {

// The two months boxes fill the same cells with texts of equal length row by row, so that
// drawing one over the other leaves nothing of it; the trailing blanks are there for that.
struct MonthsBox {
    const char* title;      // row 16, column 2
    const char* lines[6];   // rows 18 to 23, column 4
    const char* last_line;  // row 24, column 4, no line end
    const char* hint;       // row 25, column 5, no line end
};

constexpr MonthsBox common_months_box = {
    " Common Months (Number vs Name) ",
    {"1  January    7  July  ", "2  February   8  August  ", "3  March      9  September",
     "4  April      10 October", "5  May        11 November", "6  June       12 December        "},
    "                        ",
    "<Press Alt+M for Hebrew Months>",
};

constexpr MonthsBox hebrew_months_box = {
    " Hebrew Months (Number vs Name) ",
    {"1  Nisan      7  Tishri", "2  Iyar       8  Cheshvan", "3  Sivan      9  Kislev   ",
     "4  Tammuz     10 Tevet  ", "5  Av         11 Shevat  ", "6  Elul       12 Adar (or Adar-I)"},
    "              13 Adar-II",
    "<Press Alt+M for Common Months>",
};

void draw_months_box(CalculatorSession& session, const MonthsBox& box) {
    Console& console = session.console;
    console.print_line_at(16, 2, box.title);
    for (int line = 0; line < 6; ++line) {
        console.print_line_at(18 + line, 4, box.lines[line]);
    }
    console.print_at(24, 4, box.last_line);
    console.print_at(25, 5, box.hint);
}

constexpr char vertical_line = pc_byte(PcCharacter::vertical_line);
constexpr char double_down_junction = pc_byte(PcCharacter::double_down_junction);

}  // namespace

void draw_common_months_box(CalculatorSession& session) {
    draw_months_box(session, common_months_box);
}

void draw_hebrew_months_box(CalculatorSession& session) {
    draw_months_box(session, hebrew_months_box);
}

// Turns the flag over and draws the list it now stands for: from false it becomes true and the
// Hebrew months appear. The two draw functions leave the flag alone, so a caller that uses them
// directly must keep it in step, or the next switch draws the list already on the screen.
void toggle_months_box(CalculatorSession& session) {
    if (session.calculator.months_box_hebrew) {
        session.calculator.months_box_hebrew = false;
        draw_common_months_box(session);
    } else {
        session.calculator.months_box_hebrew = true;
        draw_hebrew_months_box(session);
    }
}

void draw_restrictions_box(CalculatorSession& session) {
    static constexpr const char* texts[] = {
        "      Restrictions on Input Data",       "",
        " * Invalid month-day-date inputs will",  "   be rejected.",
        " * Input dates prior to day one of the", "   Gregorian calendar (date 01-01-0001)",
        "   will be rejected. The corresponding", "   Hebrew and Julian dates are: ",
        "   10-18-3761 (H) and 01-03-0001 (J).",
    };
    Console& console = session.console;
    // Same column as the vertical lines below, so the divider runs without a gap from row 15.
    console.print_line_at(15, 40, std::string(1, double_down_junction));
    for (int row = 16; row <= 24; ++row) {
        // Nine texts serve rows 16 to 24: row 16 takes texts[0], row 24 texts[8], and the empty
        // texts[1] still gives row 17 its vertical line. Without the std::string, adding a char to
        // a plain character pointer would move the pointer instead of joining text.
        const std::string line = vertical_line + std::string(texts[row - 16]);
        if (row < 24) {
            console.print_line_at(row, 40, line);
        } else {
            console.print_at(row, 40, line);
        }
    }
}

}  // namespace ormalith
