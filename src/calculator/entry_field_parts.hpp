#pragma once

#include <string>
#include <string_view>

#include "calculator/calculator_session.hpp"

namespace ormalith {

// The field's text, the blinking cursor mark behind it and three blanks that wipe out what a
// longer text left.
inline void show_field_buffer(Console& console, int row, int column, const std::string& buffer) {
    console.print_at(row, column, buffer);
    console.set_colour(cursor_mark_foreground, calculator_background);
    console.print("_");
    console.set_colour(calculator_foreground, calculator_background);
    console.print("   ");
}

inline bool is_digit_key(std::string_view key_text) {
    return key_text.size() == 1 && key_text[0] >= '0' && key_text[0] <= '9';
}

inline constexpr std::string_view press_enter_text = "Press <Ent> to continue...";

}  // namespace ormalith
