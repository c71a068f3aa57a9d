#pragma once

#include <cstdint>
#include <string>

namespace ormalith {

// What the calculator keeps while it runs, beside the shared registers and flags of the
// program state. A new calculator starts with item 1 marked and both century modes off.
struct CalculatorState {
    std::int32_t menu_row = 3;  // the marked menu item's screen row, 3 to 9
    bool months_box_hebrew = true;
    bool escape_pressed = false;
    bool century_19 = false;
    bool century_20 = false;
    bool birthday_mode = false;
    bool yahrzeit_mode = false;
    std::string entered_date_text;
    std::int32_t anniversary_year = 0;
};

}  // namespace ormalith
