// The line editor's keys, and the terminal bytes of its echo on a window that wraps (the
// cursor waits on a row's last column until the next character), made of the terminal's own
// descriptions: xterm-256color (ECMA-48 moves), vt100 (the same with padding delays, which
// must not reach the screen) and dumb (no moves at all).

#include "frontend/filter/line_editor.hpp"
#include "support/string_streams.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "console/output/utf8_text.hpp"
#include "frontend/filter/byte_source.hpp"
#include "frontend/filter/echo_capabilities.hpp"
#include "frontend/filter/line_reader.hpp"

namespace {

using ormalith::echo_capabilities_of_terminal;
using ormalith::EditResult;
using ormalith::LineEditor;

struct Typed {
    EditResult result = EditResult::editing;
    std::string echo;
};

// Types the keys (a lone Esc is written "\x1b!"; a "!" inside an escape sequence is a pause
// there) and stops at the first key that ends the line.
Typed type(LineEditor& editor, const std::string& keys) {
    Typed typed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '\x1b' && i + 1 < keys.size() && keys[i + 1] == '!') {
            typed.result = editor.take(0x1B, typed.echo);
            EXPECT_TRUE(editor.escape_waiting());
            editor.take_lone_escape(typed.echo);
            ++i;
            continue;
        }
        if (keys[i] == '!' && editor.escape_waiting()) {
            editor.take_lone_escape(typed.echo);
            continue;
        }
        typed.result = editor.take(static_cast<unsigned char>(keys[i]), typed.echo);
        if (typed.result != EditResult::editing) {
            break;
        }
    }
    return typed;
}

// The character widths of a UTF-8 terminal come from the locale.
class Utf8Locale {
  public:
    Utf8Locale() : saved_(std::setlocale(LC_CTYPE, nullptr)) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~Utf8Locale() { std::setlocale(LC_CTYPE, saved_.c_str()); }

  private:
    std::string saved_;
};

LineEditor xterm_editor(std::size_t width = 80, bool utf8 = true) {
    return LineEditor(echo_capabilities_of_terminal("xterm-256color"), width, utf8);
}

// xterm-256color's moves.
const std::string left = "\b";
const std::string up = "\x1b[A";
const std::string clear_row = "\x1b[K";
const std::string clear_below = "\x1b[J";
std::string up_by(int rows) {
    return "\x1b[" + std::to_string(rows) + "A";
}
std::string right_by(int columns) {
    return "\x1b[" + std::to_string(columns) + "C";
}

struct EditorCase {
    const char* name;
    std::string keys;
    EditResult result;
    std::string text;
    std::string echo;
    std::size_t start_column = 0;
    std::size_t width = 80;
};

void PrintTo(const EditorCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, two columns
const std::string wide_sun = "\xE6\x97\xA5";   // U+65E5, two columns
const std::string acute = "\xCC\x81";          // U+0301, a combining mark
const std::string e_acute = "\xC3\xA9";        // U+00E9, one column

std::vector<EditorCase> editor_cases() {
    const std::string row(80, 'x');
    const std::string wide_row(120, 'x');
    return {
        {"enter_completes_without_echo", "abc\r", EditResult::line_done, "abc", "abc"},
        {"line_feed_completes_too", "abc\n", EditResult::line_done, "abc", "abc"},
        {"backspace_deletes",
         "abd\x7f"
         "c\r",
         EditResult::line_done, "abc", "abd" + left + clear_row + "c"},
        {"ctrl_h_deletes", "ab\bc\r", EditResult::line_done, "ac", "ab" + left + clear_row + "c"},
        {"backspace_on_empty_line_does_nothing",
         "\x7f"
         "a\r",
         EditResult::line_done, "a", "a"},
        {"backspace_deletes_a_whole_utf8_character", "ab" + e_acute + "\x7f\r",
         EditResult::line_done, "ab", "ab" + e_acute + left + clear_row},
        {"backspace_over_an_emoji_clears_both_its_columns", "ab" + emoji + "\x7f\r",
         EditResult::line_done, "ab", "ab" + emoji + left + left + clear_row},
        {"backspace_over_an_east_asian_wide_character", "abc" + wide_sun + "\x7f\r",
         EditResult::line_done, "abc", "abc" + wide_sun + left + left + clear_row},
        // The mark shares the cell of its letter: the letter is drawn again, bare.
        {"backspace_over_a_combining_mark", "e" + acute + "\x7f\r", EditResult::line_done, "e",
         "e" + acute + left + clear_row + "e"},
        {"esc_clears_the_line", "garbage\x1b!ok\r", EditResult::line_done, "ok",
         "garbage\r" + clear_row + "ok"},
        {"esc_clears_back_to_the_start_column", "ab\x1b!\r", EditResult::line_done, "",
         "ab" + left + left + clear_row, 5},
        {"esc_clears_far_back_to_the_start_column", "abcdefgh\x1b!\r", EditResult::line_done, "",
         "abcdefgh\r" + right_by(5) + clear_row, 5},
        {"ctrl_u_clears_the_line", "garbage\x15ok\r", EditResult::line_done, "ok",
         "garbage\r" + clear_row + "ok"},
        {"arrow_keys_are_ignored", "a\x1b[Db\x1bOAc\x1b[3~\r", EditResult::line_done, "abc", "abc"},
        {"alt_key_is_ignored", "a\x1bxb\r", EditResult::line_done, "ab", "ab"},
        // Konsole's Shift+F1 and an old Ctrl+Up: SS3 with a modifier before its letter.
        {"ss3_keys_with_a_modifier_are_ignored", "a\x1bO2Pb\x1bO5Ac\r", EditResult::line_done,
         "abc", "abc"},
        // The whole character goes with Alt, none of its bytes into the line.
        {"alt_with_a_non_ascii_character_is_ignored", "a\x1b" + e_acute + "b\x1b" + emoji + "c\r",
         EditResult::line_done, "abc", "abc"},
        {"linux_console_function_keys_are_ignored", "a\x1b[[Ab\x1b[[Ec\r", EditResult::line_done,
         "abc", "abc"},
        // PuTTY and rxvt send Alt with a special key as Esc and the key's sequence.
        {"alt_with_an_arrow_or_function_key_is_ignored", "a\x1b\x1b[Ab\x1b\x1bOPc\x1b\x1b[1;5Dd\r",
         EditResult::line_done, "abcd", "abcd"},
        // rxvt's Shift+F3 ends in "$", which is no final byte: the pause after it ends it.
        {"a_sequence_cut_short_by_a_pause_keeps_the_line_and_the_next_key", "ab\x1b[25$!c\r",
         EditResult::line_done, "abc", "abc"},
        // Esc Esc is two Escs, as in the calculator: the first clears the line, the second goes
        // with the key behind it as Alt+key.
        {"esc_esc_and_a_key_is_esc_then_alt_with_the_key",
         "a\x1b\x1b"
         "b\r",
         EditResult::line_done, "", "a" + left + clear_row},
        {"ctrl_d_on_empty_line_ends_the_input", "\x04", EditResult::input_ended, "", ""},
        {"ctrl_d_inside_a_line_is_ignored",
         "a\x04"
         "b\r",
         EditResult::line_done, "ab", "ab"},
        {"other_control_keys_are_ignored",
         "a\x01\x07"
         "b\r",
         EditResult::line_done, "ab", "ab"},
        {"tab_types_blanks_to_the_next_multiple_of_8", "ab\tc\r", EditResult::line_done,
         "ab      c", "ab      c"},
        {"broken_utf8_bytes_are_single_characters",
         "\xC3"
         "a\r",
         EditResult::line_done,
         "\xC3"
         "a",
         "\xC3"
         "a"},
        // A full row leaves the cursor on its last column: the deleted character is there.
        {"backspace_after_a_full_row", row + "\x7f\r", EditResult::line_done, std::string(79, 'x'),
         row + "\r" + right_by(79) + clear_row},
        {"backspace_back_into_the_row_above", row + "y\x7f\x7f\r", EditResult::line_done,
         std::string(79, 'x'),
         row + "y" + left + clear_row + up + "\r" + right_by(79) + clear_below},
        {"esc_clears_wrapped_rows", row + row + "y\x1b!\r", EditResult::line_done, "",
         row + row + "y" + up_by(2) + "\r" + clear_below},
        {"esc_clears_from_the_last_column_of_a_full_row", row + "\x1b!\r", EditResult::line_done,
         "", row + "\r" + clear_row},
        // A window of 120 columns wraps at 120, not at 80.
        {"no_wrap_at_80_in_a_wider_window", row + "yz\x7f\x7f\r", EditResult::line_done, row,
         row + "yz" + left + clear_row + left + clear_row, 0, 120},
        {"backspace_back_into_the_row_above_at_120", wide_row + "y\x7f\x7f\r",
         EditResult::line_done, std::string(119, 'x'),
         wide_row + "y" + left + clear_row + up + "\r" + right_by(119) + clear_below, 0, 120},
        {"esc_clears_wrapped_rows_at_120", wide_row + "y\x1b!\r", EditResult::line_done, "",
         wide_row + "y" + up + "\r" + clear_below, 0, 120},
        // A wide character that does not fit a row's last column starts the next row, and the
        // Backspace that deletes it goes back to that column.
        {"wide_character_at_a_row_end", std::string(9, 'x') + emoji + "\x7f\r",
         EditResult::line_done, std::string(9, 'x'),
         std::string(9, 'x') + emoji + up + "\r" + right_by(9) + clear_below, 0, 10},
    };
}

class LineEditorKeys : public ::testing::TestWithParam<EditorCase> {};

TEST_P(LineEditorKeys, GiveTheLineAndTheEcho) {
    const Utf8Locale locale;
    const EditorCase& c = GetParam();
    LineEditor editor = xterm_editor(c.width);
    std::string echo;
    editor.start(c.start_column, echo);
    const Typed typed = type(editor, c.keys);
    EXPECT_EQ(typed.result, c.result);
    EXPECT_EQ(editor.text(), c.text);
    EXPECT_EQ(echo + typed.echo, c.echo);
}

INSTANTIATE_TEST_SUITE_P(Keys, LineEditorKeys, ::testing::ValuesIn(editor_cases()),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

struct PlaceCase {
    const char* name;
    std::string text;
    std::size_t width;
    std::size_t start_column;
    std::size_t row;
    std::size_t column;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class LineEditorRows : public ::testing::TestWithParam<PlaceCase> {};

// Where the cursor stands after the whole text, a full row counting as the next one's start.
TEST_P(LineEditorRows, FollowTheWindowWidthAndTheCharacterWidths) {
    const Utf8Locale locale;
    const PlaceCase& c = GetParam();
    LineEditor editor = xterm_editor(c.width);
    std::string echo;
    editor.start(c.start_column, echo);
    type(editor, c.text);
    const LineEditor::Place place = editor.place_after(ormalith::character_count(c.text));
    EXPECT_EQ(place.row, c.row);
    EXPECT_EQ(place.column, c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Places, LineEditorRows,
    ::testing::Values(
        PlaceCase{"short_line", "abc", 80, 0, 0, 3},
        PlaceCase{"full_row", std::string(80, 'x'), 80, 0, 1, 0},
        PlaceCase{"from_a_start_column", std::string(75, 'x'), 80, 10, 1, 5},
        PlaceCase{"wide_window", std::string(200, 'x'), 120, 0, 1, 80},
        PlaceCase{"narrow_window", std::string(100, 'x'), 40, 0, 2, 20},
        PlaceCase{"emoji_take_two_columns", emoji + emoji + "a", 80, 0, 0, 5},
        PlaceCase{"wide_character_fills_a_row", std::string(8, 'x') + wide_sun, 10, 0, 1, 0},
        PlaceCase{"wide_character_moves_to_the_next_row", std::string(9, 'x') + wide_sun, 10, 0, 1,
                  2},
        PlaceCase{"combining_mark_takes_no_column", "e" + acute + "e" + acute, 80, 0, 0, 2}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(LineEditor, CountsEveryCharacterAsOneColumnOutsideAUtf8Locale) {
    LineEditor editor = xterm_editor(10, false);
    std::string echo;
    editor.start(0, echo);
    type(editor, std::string(9, 'x') + emoji);
    const LineEditor::Place place = editor.place_after(10);
    EXPECT_EQ(place.row, 1u);
    EXPECT_EQ(place.column, 0u);
}

TEST(LineEditor, CarriageReturnAndLineFeedEndOneLine) {
    // A pasted CR LF line end must not leave an empty line behind, which would end the run.
    LineEditor editor = xterm_editor();
    std::string echo;
    editor.start(0, echo);
    EXPECT_EQ(type(editor, "a\r").result, EditResult::line_done);
    editor.start(0, echo);
    const Typed second = type(editor, "\nb\r");
    EXPECT_EQ(second.result, EditResult::line_done);
    EXPECT_EQ(editor.text(), "b");
}

// The lines the editor makes of the bytes, as a typed line continues when it is full.
std::vector<std::string> typed_lines(const std::string& bytes) {
    LineEditor editor = xterm_editor();
    std::vector<std::string> lines;
    std::string echo;
    editor.start(0, echo);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const EditResult result = editor.take(static_cast<unsigned char>(bytes[i]), echo);
        if (result == EditResult::line_done || result == EditResult::line_full) {
            lines.push_back(editor.text());
            if (editor.byte_left_over()) {
                --i;
            }
            editor.start(0, echo);
        }
    }
    return lines;
}

std::vector<std::string> piped_lines(const std::string& bytes) {
    ormalith::StringSource source(bytes);
    ormalith::LineReader reader(source);
    std::vector<std::string> lines;
    ormalith::InputLine line;
    while (reader.read_line(line)) {
        lines.push_back(line.text);
    }
    return lines;
}

// Nothing of a long typed or pasted line is lost: it goes on as the next line at its 256th
// character, exactly where a line read from a file does.
TEST(LineEditor, LongLinesContinueWhereFileLinesDo) {
    const std::string a254(254, 'a');
    const std::string a255(255, 'a');
    const std::vector<std::string> inputs = {
        a255 + "b03-15-1990\r",          a255 + "\r",
        std::string(600, 'c') + "\r",    a254 + emoji + "z\r",
        a254 + "\xE2\x82" + "x\r",       a254 + "\xE2" + "\r",
        std::string(250, 'a') + "\tb\r", a255 + "\tb\r",
        a254 + "\xC3\xA9\xC3\xA9\r",
    };
    for (const std::string& input : inputs) {
        EXPECT_EQ(typed_lines(input), piped_lines(input)) << input.substr(250);
    }
}

TEST(LineEditor, TheCharacterBeyondAFullLineIsEchoedOnTheNextOne) {
    LineEditor editor = xterm_editor();
    std::string echo;
    editor.start(0, echo);
    const Typed full = type(editor, std::string(255, 'a') + "b");
    EXPECT_EQ(full.result, EditResult::line_full);
    EXPECT_FALSE(editor.byte_left_over());
    EXPECT_EQ(full.echo, std::string(255, 'a'));
    std::string next;
    editor.start(0, next);
    EXPECT_EQ(next, "b");
    EXPECT_EQ(editor.text(), "b");
}

TEST(LineEditor, AResizeShowsTheLineAgainInTheNewRows) {
    const std::string hundred(100, 'x');
    LineEditor editor = xterm_editor(80);
    std::string echo;
    editor.start(0, echo);
    type(editor, hundred);
    // Wider: the line now fits one row, where the terminal has put it back.
    std::string wider;
    editor.resize(120, wider);
    EXPECT_EQ(wider, "\r" + clear_row + hundred);
    EXPECT_EQ(type(editor, "\x7f").echo, left + clear_row);
    // Narrower again: two rows of 80.
    std::string narrower;
    editor.resize(80, narrower);
    EXPECT_EQ(narrower, up + "\r" + clear_below + std::string(99, 'x'));
    // The same width: nothing to do.
    std::string same;
    editor.resize(80, same);
    EXPECT_EQ(same, "");
}

TEST(LineEditor, AfterAStopTheLineIsShownAgainOnTheCursorsRow) {
    LineEditor editor = xterm_editor();
    std::string echo;
    editor.start(0, echo);
    type(editor, "Born 03-15");
    std::string again;
    editor.show_again_after_stop(again);
    EXPECT_EQ(again, "\r" + clear_below + "Born 03-15");
    EXPECT_EQ(type(editor, "\x7f").echo, left + clear_row);
}

// Without moves (TERM=dumb, unknown, unset, an editor's shell buffer) the echo is the typed
// text alone: an edit shows the line as it now stands on a new row.
TEST(LineEditor, ATerminalWithoutMovesGetsPlainEcho) {
    for (const char* name : {"dumb", "no-such-terminal"}) {
        LineEditor editor(echo_capabilities_of_terminal(name), 80, true);
        std::string echo;
        editor.start(0, echo);
        const std::string row(80, 'x');
        const Typed typed = type(editor, "Born 03-15-19900\x7f" + row +
                                             "\x7f\x1b!ok\x15"
                                             "03\r");
        EXPECT_EQ(typed.result, EditResult::line_done);
        EXPECT_EQ(editor.text(), "03");
        EXPECT_EQ(typed.echo, "Born 03-15-19900\r\nBorn 03-15-1990" + row + "\r\nBorn 03-15-1990" +
                                  std::string(79, 'x') + "\r\nok\r\n03")
            << name;
        std::string again;
        editor.show_again_after_stop(again);
        // An unknown terminal has not even a carriage return; after fg the cursor is at the
        // start of a row anyway.
        EXPECT_EQ(again, std::string(name) == "dumb" ? "\r03" : "03") << name;
        std::string resized;
        editor.resize(120, resized);
        EXPECT_EQ(resized, "") << name;
    }
}

TEST(LineEditor, PaddingDelaysNeverReachTheScreen) {
    LineEditor editor(echo_capabilities_of_terminal("vt100"), 80, false);
    std::string echo;
    editor.start(0, echo);
    const std::string row(80, 'x');
    const Typed typed = type(editor, row +
                                         "y\x7f\x7f"
                                         "ab\x1b!");
    EXPECT_EQ(typed.echo, row + "y" + left + clear_row + up + "\r" + right_by(79) + clear_below +
                              "ab" + up + "\r" + clear_below);
}

}  // namespace
