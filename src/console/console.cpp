/*
 * Adds the cursor-placing prints and the keyboard drain to the console.
 */
#include "console/console.hpp"

namespace ormalith {

void Console::print_at(int row, int column, std::string_view text) {
    screen_.locate(row, column);
    screen_.print(text);
}

void Console::print_line_at(int row, int column, std::string_view text) {
    screen_.locate(row, column);
    screen_.print_line(text);
}

void Console::drain_keyboard() {
    // Asking without a wait ends the loop at the first empty answer.
    while (!back_end_.read_key(screen_, false).empty()) {
    }
}

}  // namespace ormalith
