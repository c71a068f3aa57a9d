#pragma once

#include "console/screen/key.hpp"

namespace ormalith {

struct CalculatorSession;

// The title screen: name, version and notice on rows 10 to 12.
void show_title_screen(CalculatorSession& session);
// Waits until the clock, rounded to whole seconds, has moved on by 4 from its rounded start,
// or until a key is pressed (the key is forgotten). Across midnight only a key ends it. False
// when the user asked to leave the calculator.
bool wait_on_title_screen(CalculatorSession& session);

// The menu, the check mark on item 1, the two rule lines, the restrictions box and the Hebrew
// months box.
void draw_calculator_frame(CalculatorSession& session);

// The menu's key loop: arrows and digits move the mark, Alt+M swaps the months box. Returns
// true on Enter or F10, with menu_row holding the chosen item; false when Esc quits.
bool menu_select(CalculatorSession& session);

// "1" to "7" mark that item; any other key changes nothing.
void apply_digit_key(CalculatorSession& session, Key key);

}  // namespace ormalith
