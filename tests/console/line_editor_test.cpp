// The line editor's keys, and the terminal bytes of its echo on an 80-column screen that
// wraps (the cursor waits on a row's last column until the next character).

#include "console/line_editor.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using ormalith::EditResult;
using ormalith::LineEditor;

// Holds the result of the last take call and the echo of all the typed keys, joined in order.
struct Typed {
    EditResult result = EditResult::editing;
    std::string echo;
};

// Types the keys (a lone Esc is written "\x1b!") and stops at the first key that ends the line.
Typed type(LineEditor& editor, const std::string& keys) {
    Typed typed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Another Esc goes in byte by byte, as the start of a sequence such as an arrow key. The
        // first byte alone cannot tell the two apart, so the editor must report that it is waiting
        // before take_lone_escape settles the matter.
        if (keys[i] == '\x1b' && i + 1 < keys.size() && keys[i + 1] == '!') {
            typed.result = editor.take(0x1B, typed.echo);
            EXPECT_TRUE(editor.escape_waiting());
            editor.take_lone_escape(typed.echo);
            // Passes over the '!', which is only a marker and must not reach the editor.
            ++i;
            continue;
        }
        // The cast keeps bytes such as 0xC3 from turning negative where char is signed.
        typed.result = editor.take(static_cast<unsigned char>(keys[i]), typed.echo);
        if (typed.result != EditResult::editing) {
            break;
        }
    }
    return typed;
}

struct EditorCase {
    const char* name;
    std::string keys;
    EditResult result;
    std::string text;
    std::string echo;
    // Column where the line begins on the screen. With 5, clearing the line returns to column 0
    // and then moves 5 to the right before erasing, which leaves anything before the line in
    // place.
    std::size_t start_column = 0;
};

// GoogleTest finds this function by the argument's type and uses it to describe a parameter by
// name.
void PrintTo(const EditorCase& c, std::ostream* out) {
    *out << c.name;
}

// Steps one column left and erases to the end of the row, which fits when the cursor stands just
// past the deleted character on the same row.
const std::string erase_back = "\b\x1b[K";

// Some literals are split because \x takes in every hex digit that follows: without the split, the
// c after \x7f would become part of the escape.
std::vector<EditorCase> editor_cases() {
    // Fills the 80 columns exactly. One more character puts the cursor on the second row, so
    // deleting that one and then the 80th x goes up a row and 79 columns right. After 161
    // characters Esc goes up two rows, but after 80 it goes up none.
    const std::string row(80, 'x');
    return {
        {"enter_completes_without_echo", "abc\r", EditResult::line_done, "abc", "abc"},
        {"line_feed_completes_too", "abc\n", EditResult::line_done, "abc", "abc"},
        {"backspace_deletes",
         "abd\x7f"
         "c\r",
         EditResult::line_done, "abc", "abd" + erase_back + "c"},
        {"ctrl_h_deletes", "ab\bc\r", EditResult::line_done, "ac", "ab" + erase_back + "c"},
        {"backspace_on_empty_line_does_nothing",
         "\x7f"
         "a\r",
         EditResult::line_done, "a", "a"},
        {"backspace_deletes_a_whole_utf8_character", "a\xC3\xA9\x7f\r", EditResult::line_done, "a",
         "a\xC3\xA9" + erase_back},
        {"esc_clears_the_line", "garbage\x1b!ok\r", EditResult::line_done, "ok",
         "garbage\r\x1b[Jok"},
        {"esc_clears_back_to_the_start_column", "ab\x1b!\r", EditResult::line_done, "",
         "ab\r\x1b[5C\x1b[J", 5},
        {"ctrl_u_clears_the_line", "garbage\x15ok\r", EditResult::line_done, "ok",
         "garbage\r\x1b[Jok"},
        {"arrow_keys_are_ignored", "a\x1b[Db\x1bOAc\x1b[3~\r", EditResult::line_done, "abc", "abc"},
        {"alt_key_is_ignored", "a\x1bxb\r", EditResult::line_done, "ab", "ab"},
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
        {"at_most_255_characters", std::string(256, 'a') + "\r", EditResult::line_done,
         std::string(255, 'a'), std::string(255, 'a') + "\a"},
        // A full row leaves the cursor on its last column: the deleted character is there.
        {"backspace_after_a_full_row", row + "\x7f\r", EditResult::line_done, std::string(79, 'x'),
         row + "\r\x1b[79C\x1b[K"},
        {"backspace_back_into_the_row_above", row + "y\x7f\x7f\r", EditResult::line_done,
         std::string(79, 'x'), row + "y" + erase_back + "\x1b[1A\x1b[79C\x1b[K"},
        {"esc_clears_wrapped_rows", row + row + "y\x1b!\r", EditResult::line_done, "",
         row + row + "y\x1b[2A\r\x1b[J"},
        {"esc_clears_from_the_last_column_of_a_full_row", row + "\x1b!\r", EditResult::line_done,
         "", row + "\r\x1b[J"},
    };
}

class LineEditorKeys : public ::testing::TestWithParam<EditorCase> {};

TEST_P(LineEditorKeys, GiveTheLineAndTheEcho) {
    const EditorCase& c = GetParam();
    LineEditor editor;
    editor.start(c.start_column);
    const Typed typed = type(editor, c.keys);
    EXPECT_EQ(typed.result, c.result);
    EXPECT_EQ(editor.text(), c.text);
    EXPECT_EQ(typed.echo, c.echo);
}

// The lambda makes each case's name part of its test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, LineEditorKeys, ::testing::ValuesIn(editor_cases()),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(LineEditor, CarriageReturnAndLineFeedEndOneLine) {
    // A pasted CR LF line end must not leave an empty line behind, which would end the run.
    LineEditor editor;
    editor.start(0);
    EXPECT_EQ(type(editor, "a\r").result, EditResult::line_done);
    editor.start(0);
    // The line feed must be swallowed although start was called in between. If it ended a line,
    // type would stop there with an empty text and never reach the b.
    const Typed second = type(editor, "\nb\r");
    EXPECT_EQ(second.result, EditResult::line_done);
    EXPECT_EQ(editor.text(), "b");
}

}  // namespace
