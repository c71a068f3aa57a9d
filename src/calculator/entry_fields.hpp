#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <ormalith/calendar_date.hpp>

#include "calculator/calculator_session.hpp"
#include "calculator/reference_boxes.hpp"
#include "calculator/waiting_key.hpp"
#include "console/screen/key.hpp"

namespace ormalith {

// A date the entry field accepted: its text (always 10 characters), the date it names and that
// date's day number in the input calendar, as the validation found them.
struct EnteredDate {
    std::string text;
    CalendarDate date;
    DayNumber day_number = 0;
};

// Edits a date mm-dd-yyyy at (row, column) of the state's input calendar, and returns it once
// validate_date_text accepts it. Esc returns empty text with escape_pressed set.
EnteredDate date_entry_field(CalculatorSession& session, int row, int column);

// Edits a four-digit Hebrew year, refusing digit by digit every year below 3761. Esc returns 0
// with escape_pressed set.
std::int32_t year_entry_field(CalculatorSession& session, int row, int column);

// What the two fields share.

// The field's text, the blinking cursor mark behind it and three blanks that wipe out what a
// longer text left.
inline void show_field_buffer(Console& console, int row, int column, const std::string& buffer) {
    console.print_at(row, column, buffer);
    console.set_colour(cursor_mark_foreground, calculator_background);
    console.print("_");
    console.set_colour(calculator_foreground, calculator_background);
    console.print("   ");
}

// The next key of a field. Esc ends the field with escape_pressed set (done), and so does a
// request to leave the calculator; Alt+M has swapped the months box. key::none for those and
// when no key came.
inline Key read_field_key(CalculatorSession& session, bool& done) {
    const WaitedKey waited = read_waiting_key(session);
    if (waited.leaves) {
        session.calculator.escape_pressed = true;
        done = true;
    }
    return waited.key;
}

// The digit of a digit key, as it goes into a field's text.
inline char digit_of(Key key) {
    return static_cast<char>(key.code());
}

inline constexpr std::string_view press_enter_text = "Press <Ent> to continue...";

}  // namespace ormalith
