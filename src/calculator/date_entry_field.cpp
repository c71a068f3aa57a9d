#include <string>

#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/validate_date_text.hpp>

#include "calculator/entry_fields.hpp"
#include "calculator/reference_boxes.hpp"
#include "console/screen/key.hpp"

namespace ormalith {

namespace {

// The length of mm-dd-yyyy with both hyphens; only a text of this length can be validated.
constexpr std::size_t full_length = 10;

// The field holds four-digit years only: a computed Hebrew date of a later year (Gregorian
// 12-31-9999 is in Hebrew 13760) counts as no computed date, as before any computation.
bool hebrew_date_recallable(const ProgramState& program) {
    const CalendarDate& last = program.hebrew_register;
    return program.input_calendar == CalendarKind::hebrew && last.month > 0 && last.day > 0 &&
           last.year > 0 && last.year <= 9999;
}

// The hyphen typed by the user: it ends a one-digit month or day early by padding it with a
// zero; after a lone zero it does nothing. Returns false when it makes no sense here.
bool apply_hyphen(std::string& buffer) {
    // The size tells where the cursor stands. After a full month or day (2 or 5) the hyphen is
    // just added; after one digit it pads, so "3" becomes "03-" and "12-5" becomes "12-05-".
    // Elsewhere, also in an empty field, the caller beeps.
    switch (buffer.size()) {
        case 2:
        case 5:
            buffer += '-';
            return true;
        case 1:
            if (buffer[0] != '0') {
                buffer = std::string("0") + buffer[0] + "-";
            }
            return true;
        case 4:
            if (buffer[3] != '0') {
                buffer = buffer.substr(0, 3) + "0" + buffer[3] + "-";
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

EnteredDate date_entry_field(CalculatorSession& session, int row, int column) {
    Console& console = session.console;
    ProgramState& program = session.program;
    CalculatorState& calculator = session.calculator;
    const int message_column = column + 14;

    bool hint_shown = false;
    if (hebrew_date_recallable(program)) {
        console.print_line_at(14, 2, "<Press F8 to recall last computed Hebrew date>");
        hint_shown = true;
    }
    std::string buffer;
    DateValidation accepted;
    bool done = false;
    bool rejection_shown = false;
    calculator.escape_pressed = false;
    program.date_invalid = false;
    program.date_out_of_range = false;
    console.drain_keyboard();
    console.print_at(row, column, std::string(10, ' '));

    while (!done) {
        bool validate_now = false;
        if (buffer.size() == full_length) {
            if (hint_shown) {
                console.print_line_at(14, 2, std::string(50, ' '));
                hint_shown = false;
            }
            console.print_line_at(row, message_column, press_enter_text);
        }
        show_field_buffer(console, row, column, buffer);

        const Key key = read_field_key(session, done);
        const std::size_t n = buffer.size();
        if (key.empty()) {
            // Esc, Alt+M or no key
        } else if (key == key::alt_1 || key == key::alt_2 || key == key::alt_0) {
            if (program.input_calendar == CalendarKind::gregorian) {
                calculator.century_19 = key == key::alt_1;
                calculator.century_20 = key == key::alt_2;
            }
        } else if (key == key::alt_c) {
            // Today only whole: a clock past the year 9999 gives a text longer than the field,
            // which would be cut to another date.
            const std::string today = program.input_calendar == CalendarKind::gregorian
                                          ? console.system_date()
                                          : std::string();
            if (today.size() == full_length) {
                buffer = today;
                console.print_line_at(14, 2, std::string(75, ' '));
            } else {
                console.beep();
            }
        } else if (key.is_digit()) {
            if (n == 2 || n == 5) {
                buffer += '-';
            }
            buffer += digit_of(key);
        } else if (key.is(U'-')) {
            if (!apply_hyphen(buffer)) {
                console.beep();
            }
        } else if (key == key::backspace) {
            if (n > 0) {
                if (n == full_length) {
                    console.print_line_at(row, message_column, std::string(26, ' '));
                }
                buffer.pop_back();
            }
        } else if (key == key::enter) {
            if (n == full_length) {
                validate_now = true;
                console.print_line_at(row, message_column, std::string(26, ' '));
            } else if (n == 8 && program.input_calendar == CalendarKind::gregorian &&
                       (calculator.century_19 || calculator.century_20)) {
                buffer = buffer.substr(0, 6) + (calculator.century_19 ? "19" : "20") +
                         buffer.substr(6, 2);
            } else {
                console.beep();
            }
        } else if (key == key::f8) {
            if (hebrew_date_recallable(program)) {
                buffer = numeric_date_text(program.hebrew_register, program.slash_separator);
            }
        } else {
            console.beep();
        }

        if (buffer.size() > full_length) {
            buffer.resize(full_length);
            console.beep();
        }
        if (validate_now) {
            const DateValidation validation = validate_date_text(program, buffer);
            if (validation.date_valid) {
                accepted = validation;
                done = true;
            } else {
                console.beep();
                buffer.clear();
                console.print_line_at(row, column, std::string(11, ' '));
                if (program.date_invalid) {
                    console.print_line_at(row, message_column, "Rejected: Invalid input date");
                } else if (program.date_out_of_range) {
                    console.print_line_at(row, message_column, "Rejected: Out of range");
                }
                rejection_shown = true;
                program.date_invalid = false;
                program.date_out_of_range = false;
            }
        }
        // The rejection goes as soon as the field holds something again, also when a key
        // filled it at once (Alt+C, F8): "Press <Ent> to continue..." is shorter.
        if (buffer.size() == 1 || (rejection_shown && !buffer.empty())) {
            console.print_at(row, message_column, std::string(28, ' '));
            rejection_shown = false;
        }
    }
    if (calculator.escape_pressed) {
        buffer.clear();
    }
    console.print_at(row, column, buffer + " ");
    return EnteredDate{buffer, accepted.parsed, accepted.day_number};
}

}  // namespace ormalith
