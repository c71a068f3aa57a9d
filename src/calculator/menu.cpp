/*
 * Shows the title screen, draws the calculator's frame and runs its seven-item menu at fixed
 * screen positions. The chosen item is kept as a screen row, menu_row in the session's calculator
 * state, from 3 for item 1 to 9 for item 7. Arrows and digits change that row first, then redraw
 * the mark from it. The frame must be drawn before the menu loop starts, because it sets the row
 * and prints the first mark.
 */
#include "calculator/menu.hpp"

#include <cstdint>
#include <string>

#include "calculator/calculator_session.hpp"
#include "calculator/reference_boxes.hpp"
#include "calculator/waiting_key.hpp"
#include "console/screen/code_page.hpp"
#include "console/screen/key.hpp"

namespace ormalith {

namespace {

constexpr int first_item_row = 3;
constexpr int last_item_row = 9;
constexpr int mark_column = 15;
const std::string check_mark(1, pc_byte(PcCharacter::check_mark));

// Index i is shown on row 3 + i, so this order must agree with the digits that apply_digit_key
// turns into rows.
constexpr const char* menu_items[] = {
    "(1) Hebrew date to Gregorian date.",        "(2) Hebrew date to Julian date.",
    "(3) Gregorian date to Hebrew date.",        "(4) Gregorian date to Julian date.",
    "(5) Julian date to Hebrew date.",           "(6) Julian date to Gregorian date.",
    "(7) Gregorian date of Hebrew anniversary.",
};

// To the nearest whole second, halves up (the clock is never negative).
double rounded_seconds_since_midnight(const Console& console) {
    const double seconds = console.seconds_since_midnight();
    // The cast drops the fraction, which then decides the rounding: 12.4 gives 12 and 12.5 gives
    // 13.
    const auto whole = static_cast<std::int64_t>(seconds);
    return static_cast<double>(seconds - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole);
}

// Blanks the mark on all seven rows first, so the old row need not be known; menu_row must already
// hold the new one.
void redraw_marks(CalculatorSession& session) {
    for (int row = first_item_row; row <= last_item_row; ++row) {
        session.console.print_line_at(row, mark_column, " ");
    }
    session.console.print_line_at(session.calculator.menu_row, mark_column, check_mark);
}

// Clears from just below the rule line on row 10; a last_row beyond 14 would wipe the double line
// on row 15.
void erase_work_rows(Console& console, int last_row) {
    for (int row = 11; row <= last_row; ++row) {
        console.print_line_at(row, 1, std::string(80, ' '));
    }
}

}  // namespace

void show_title_screen(CalculatorSession& session) {
    Console& console = session.console;
    console.locate(10, 1);
    console.print_line("                                Ormalith 1.03");
    console.print_line("                           Hebrew Date Calculator");
    console.print_line(
        "             Hebrew, Gregorian and Julian calendars - press any key to begin");
}

bool wait_on_title_screen(CalculatorSession& session) {
    Console& console = session.console;
    const double start = rounded_seconds_since_midnight(console);
    double current = start;
    // Both times are whole seconds, so a start of 100 keeps waiting at 103 and ends at 104.
    while (current < start + 3.5) {
        const Key key = console.read_key();
        if (!key.empty()) {
            return key != key::leave;
        }
        current = rounded_seconds_since_midnight(console);
    }
    return true;
}

void draw_calculator_frame(CalculatorSession& session) {
    Console& console = session.console;
    console.clear_screen();
    console.print_at(2, 21, "------COMPUTATION MENU------");
    for (int item = 0; item < 7; ++item) {
        console.print_line_at(first_item_row + item, 17, menu_items[item]);
    }
    console.print_at(10, 1, std::string(80, pc_byte(PcCharacter::horizontal_line)));
    console.print_at(15, 1, std::string(80, pc_byte(PcCharacter::double_horizontal_line)));
    console.print_line_at(first_item_row, mark_column, check_mark);
    session.calculator.menu_row = first_item_row;
    draw_restrictions_box(session);
    draw_hebrew_months_box(session);
    session.calculator.months_box_hebrew = true;
}

bool menu_select(CalculatorSession& session) {
    Console& console = session.console;
    CalculatorState& calculator = session.calculator;
    erase_work_rows(console, 14);
    console.print_line_at(11, 13, "Up/Dn arrows (or numbers) - select computation");
    console.print_line_at(12, 13, "Ent (or F10) - do computation");
    console.print_line_at(13, 13, "Esc - quit");
    console.drain_keyboard();
    Key key;
    while (key != key::f10 && key != key::enter) {
        const WaitedKey waited = read_waiting_key(session);
        if (waited.leaves) {
            return false;
        }
        // After Alt+M, or when no key came, this is key::none: nothing below acts on it and the
        // loop reads again.
        key = waited.key;
        // The mark wraps round: Down on row 9 goes to row 3, Up on row 3 to row 9.
        if (key == key::down_arrow || key == key::up_arrow) {
            if (key == key::down_arrow) {
                calculator.menu_row =
                    calculator.menu_row == last_item_row ? first_item_row : calculator.menu_row + 1;
            } else {
                calculator.menu_row =
                    calculator.menu_row == first_item_row ? last_item_row : calculator.menu_row - 1;
            }
            redraw_marks(session);
        }
        apply_digit_key(session, key);
    }
    erase_work_rows(console, 13);
    return true;
}

void apply_digit_key(CalculatorSession& session, Key key) {
    if (key.is_digit() && key.code() >= U'1' && key.code() <= U'7') {
        // "1" gives row 3 and "7" gives row 9.
        session.calculator.menu_row = 2 + static_cast<int>(key.code() - U'0');
        redraw_marks(session);
    }
}

void quit_calculator(CalculatorSession& session) {
    session.console.set_colour(7, 0);
    session.console.clear_screen();
}

}  // namespace ormalith
