/*
 * Reads a four-digit Hebrew year, key by key, into a text buffer that is shown again on each pass.
 * A digit is added first and checked afterwards, so one that cannot lead to a year of 3761 or
 * later is taken back with a beep. Enter is accepted only with four digits, and giving up with Esc
 * returns 0, which no accepted year can be.
 */
#include <string>

#include "calculator/entry_fields.hpp"
#include "calculator/reference_boxes.hpp"
#include "console/screen/key.hpp"

namespace ormalith {

namespace {

constexpr std::size_t year_digits = 4;

int value_of(const std::string& digits) {
    // std::stoi throws on an empty string, so that case is answered here.
    return digits.empty() ? 0 : std::stoi(digits);
}

// The smallest value each prefix length can have for a year not below 3761.
constexpr int smallest_prefix[] = {0, 3, 37, 376, 3761};

}  // namespace

std::int32_t year_entry_field(CalculatorSession& session, int row, int column) {
    Console& console = session.console;
    CalculatorState& calculator = session.calculator;
    const int message_column = column + 8;

    std::string buffer;
    bool done = false;
    calculator.escape_pressed = false;
    console.drain_keyboard();
    console.print_at(row, column, std::string(6, ' '));

    while (!done) {
        if (buffer.size() == year_digits) {
            console.print_line_at(row, message_column, press_enter_text);
        }
        show_field_buffer(console, row, column, buffer);

        const Key key = read_field_key(session, done);
        if (key.empty()) {
            // Esc, Alt+M or no key
        } else if (key == key::enter) {
            if (buffer.size() == year_digits) {
                console.print_line_at(row, message_column, std::string(30, ' '));
                done = true;
            } else {
                console.beep();
            }
        } else if (key.is_digit()) {
            buffer += digit_of(key);
        } else if (key == key::backspace) {
            if (!buffer.empty()) {
                if (buffer.size() == year_digits) {
                    console.print_line_at(row, message_column, std::string(26, ' '));
                }
                buffer.pop_back();
            }
        } else {
            console.beep();
        }

        // A fifth digit is cut off before the prefix check, which has limits for at most four
        // digits.
        if (buffer.size() > year_digits) {
            buffer.resize(year_digits);
            console.beep();
        }
        if (buffer.size() == 1) {
            // Removes a message that the anniversary dialogue printed right of the field.
            console.print_line_at(row, column + 6, std::string(36, ' '));
        }
        // Removing one digit is enough, since the shorter prefix passed earlier: after "37" a 5
        // makes 375, below 376, and the buffer returns to "37".
        if (!buffer.empty() && value_of(buffer) < smallest_prefix[buffer.size()]) {
            console.beep();
            buffer.pop_back();
        }
    }
    if (calculator.escape_pressed) {
        buffer.clear();
    }
    console.print_at(row, column, buffer + " ");
    return value_of(buffer);
}

}  // namespace ormalith
