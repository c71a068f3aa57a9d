// One table of what terminals send, run through both readers of escape sequences: the
// calculator's keys, read over what ncurses leaves undecoded, and the typed filter's line
// editor, which reads bytes. Both must see the same keys.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/output/utf8_text.hpp"
#include "console/screen/key.hpp"
#include "console/screen/key_decoder.hpp"
#include "frontend/filter/echo_capabilities.hpp"
#include "frontend/filter/line_editor.hpp"
#include "support/key_names.hpp"

namespace ormalith {
namespace {

// What the terminal sent; an empty piece is a pause longer than the escape delay.
using Pieces = std::vector<std::string>;
const std::string pause;

// The inputs ncurses hands over for bytes it does not take as a key: each ASCII byte, and each
// UTF-8 character whole.
std::deque<std::optional<TerminalInput>> ncurses_inputs(const Pieces& pieces) {
    // A pause becomes an empty optional, so a reader sees it at its own place in the queue. The
    // loop over bytes then runs zero times for that empty piece.
    std::deque<std::optional<TerminalInput>> inputs;
    for (const std::string& piece : pieces) {
        if (piece.empty()) {
            inputs.push_back(std::nullopt);
        }
        for (std::size_t i = 0; i < piece.size();) {
            // At least 1, so that a length of 0 still moves i forward and the byte is handed over
            // by itself.
            const std::size_t length = std::max<std::size_t>(utf8_sequence_length(piece, i), 1);
            std::uint32_t code = static_cast<unsigned char>(piece[i]);
            if (length > 1) {
                // The shift strips the length bits of the lead byte: a mask of 0x1F for two bytes,
                // 0x0F for three, 0x07 for four. For C3 A9, 0xC3 leaves 3, and 3 << 6 joined with
                // the low six bits of A9 (0x29) gives 0xE9.
                code &= 0xFFu >> (length + 1);
                for (std::size_t k = 1; k < length; ++k) {
                    code = (code << 6) | (static_cast<unsigned char>(piece[i + k]) & 0x3Fu);
                }
            }
            inputs.push_back(TerminalInput::character(code));
            i += length;
        }
    }
    return inputs;
}

// The calculator's keys, read as its terminal console reads them.
std::vector<Key> calculator_keys(const Pieces& pieces) {
    std::deque<std::optional<TerminalInput>> queue = ncurses_inputs(pieces);
    // Captures the queue by reference, because the decoder and the loop below must draw from the
    // same inputs: whatever the decoder takes for a sequence is gone when the loop asks for the
    // next key.
    const FollowingInput following = [&queue]() -> std::optional<TerminalInput> {
        // Running out of inputs looks to the decoder just like a pause, so a row needs no pause at
        // its end for this reader.
        if (queue.empty()) {
            return std::nullopt;
        }
        // Copied before the pop, which destroys the element that front() refers to.
        const std::optional<TerminalInput> next = queue.front();
        queue.pop_front();
        return next;
    };
    std::vector<Key> keys;
    while (!queue.empty()) {
        const std::optional<TerminalInput> first = following();
        // A pause that no key was waiting for yields no key and is passed over.
        if (first) {
            const DecodedKey decoded = decode_key(*first, following);
            keys.push_back(decoded.key);
            // Inputs read past the key go back to the front, in their order. In Esc [ 1 CR b the
            // CR that cuts the sequence short has to be read before b; appended at the back it
            // would come after it.
            queue.insert(queue.begin(), decoded.put_back.begin(), decoded.put_back.end());
        }
    }
    return keys;
}

// The lines completed and the line as it stands.
struct Lines {
    std::vector<std::string> done;
    std::string typing;
    // Compares both members, so a test fails if a line was completed at the wrong time even when
    // the characters agree.
    bool operator==(const Lines&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace and prints both sides of a failed
// comparison with it. The brackets make empty lines and trailing spaces visible.
void PrintTo(const Lines& lines, std::ostream* out) {
    for (const std::string& line : lines.done) {
        *out << "[" << line << "] ";
    }
    *out << "typing [" << lines.typing << "]";
}

// Text that stands in the line before a row begins. It tells an Esc, which clears the line, from
// an unknown key, which leaves "ab". Both the expected and the actual lines must begin with it.
const std::string typed_before = "ab";

// The reverse of the decoding in ncurses_inputs, needed because keys carry code points while the
// editor's text is bytes. 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, which is C3 A9.
std::string utf8_text_of(char32_t code) {
    if (code < 0x80) {
        return std::string(1, static_cast<char>(code));
    }
    std::string text;
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
    } else {
        if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        }
        // Shared by the three-byte and four-byte forms; the last six bits are added below for
        // every form of two bytes or more.
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
    return text;
}

// What the line editor makes of the keys: characters are typed, Enter completes the line, Esc
// clears it, Backspace deletes a character; other keys do nothing to a line.
Lines lines_of_keys(const std::vector<Key>& keys) {
    Lines lines{{}, typed_before};
    for (const Key key : keys) {
        switch (key.name()) {
            case Key::Name::character:
                lines.typing += utf8_text_of(key.code());
                break;
            case Key::Name::enter:
                lines.done.push_back(lines.typing);
                lines.typing.clear();
                break;
            case Key::Name::escape:
                lines.typing.clear();
                break;
            case Key::Name::backspace:
                // Backspace on an empty line does nothing; pop_back on an empty string would be
                // undefined.
                if (!lines.typing.empty()) {
                    // Takes off one byte, which is the whole character in the table's Backspace
                    // row, where it follows '2'.
                    lines.typing.pop_back();
                }
                break;
            default:
                break;
        }
    }
    return lines;
}

// The bytes typed at the filter after "ab", a pause where the table has one and at the end.
Lines typed_filter_lines(const Pieces& pieces) {
    LineEditor editor(echo_capabilities_of_terminal("xterm-256color"), 80, true);
    std::string echo;
    editor.start(0, echo);
    for (const char c : typed_before) {
        editor.take(static_cast<unsigned char>(c), echo);
    }
    Lines lines;
    Pieces with_last_pause = pieces;
    // Without a pause at the end, an Esc that closes a row could still be waiting when the text is
    // read below.
    with_last_pause.push_back(pause);
    for (const std::string& piece : with_last_pause) {
        if (piece.empty()) {
            // A loop, since more than one Esc may be waiting: Esc Esc and a pause must count as
            // two keys.
            while (editor.escape_waiting()) {
                editor.take_lone_escape(echo);
            }
        }
        for (const char c : piece) {
            // The finished text is stored before start() begins the next line, and later bytes of
            // the same piece go into that new line.
            if (editor.take(static_cast<unsigned char>(c), echo) == EditResult::line_done) {
                lines.done.push_back(editor.text());
                editor.start(0, echo);
            }
        }
    }
    lines.typing = editor.text();
    return lines;
}

// Each row names its keys once. The calculator must return exactly those keys, and the filter must
// end with the lines that those keys would have made, so one expectation serves both readers.
TEST(EscapeSequenceTable, TheCalculatorAndTheTypedFilterReadTheSameKeys) {
    const std::string esc = "\x1b";
    const std::string e_acute = "\xC3\xA9";
    const std::string emoji = "\xF0\x9F\x98\x80";
    const auto c = [](char32_t character) { return Key::character(character); };
    const Key unknown = key::unknown, escape = key::escape, enter = key::enter;
    struct Row {
        const char* what;
        Pieces sent;
        std::vector<Key> keys;
    };
    // Traced for Esc [ 1 CR b: the keys are unknown, enter and b, so the filter must have
    // completed "ab" and be typing "b". A plain character after a sequence shows that the sequence
    // took neither too few bytes nor too many. In the last row "2\x7f" and "3\r" are separate
    // literals because a hex escape would take the 3 as another digit.
    const Row rows[] = {
        {"a lone Esc", {esc, pause}, {escape}},
        {"Esc Esc is two Escs", {esc + esc, pause}, {escape, escape}},
        {"Esc, then Alt+b at once", {esc + esc + "b"}, {escape, unknown}},
        {"Alt+C and Alt+M", {esc + "c" + esc + "M"}, {key::alt_c, key::alt_m}},
        {"Alt+X is no key here", {esc + "x" + "y"}, {unknown, c('y')}},
        {"Alt+Enter", {esc + "\r" + "y"}, {unknown, c('y')}},
        // A control byte inside a sequence cuts it short and is the next key.
        {"Esc [ 1, CR and b in one burst", {esc + "[1\rb"}, {unknown, enter, c('b')}},
        {"Esc [ [, CR", {esc + "[[\rb"}, {unknown, enter, c('b')}},
        {"Esc O, CR", {esc + "O\rb"}, {unknown, enter, c('b')}},
        {"Esc O 2, CR", {esc + "O2\rb"}, {unknown, enter, c('b')}},
        {"a sequence cut short by a character", {esc + "[1" + e_acute}, {unknown, c(0xE9)}},
        {"a sequence cut short by an Esc", {esc + "[1" + esc, pause}, {unknown, escape}},
        {"a sequence cut short by a pause", {esc + "[25$", pause, "c"}, {unknown, c('c')}},
        {"Alt+[ alone", {esc + "[", pause, "c"}, {unknown, c('c')}},
        {"Alt+O alone", {esc + "O", pause, "c"}, {unknown, c('c')}},
        {"the Linux console's F1 and F5",
         {esc + "[[A" + esc + "[[E" + "5"},
         {unknown, unknown, c('5')}},
        {"the Linux console's F1 cut short", {esc + "[[", pause, "c"}, {unknown, c('c')}},
        {"SS3 with modifier digits (Konsole's Shift+F1)", {esc + "O2P" + "c"}, {unknown, c('c')}},
        {"SS3 with modifier digits before an arrow",
         {esc + "O5A" + esc + "O1;5B"},
         {unknown, unknown}},
        {"Alt with a two-byte character", {esc + e_acute + "c"}, {unknown, c('c')}},
        {"Alt with an emoji", {esc + emoji + "c"}, {unknown, c('c')}},
        {"Alt with a character, then that character",
         {esc + e_acute + e_acute},
         {unknown, c(0xE9)}},
        {"arrows, F8 and F10",
         {esc + "[A" + esc + "OB" + esc + "[19~" + esc + "[21~"},
         {key::up_arrow, key::down_arrow, key::f8, key::f10}},
        {"Home, End, F1, Ctrl+Left",
         {esc + "[1~" + esc + "[4~" + esc + "OP" + esc + "[1;5D"},
         {unknown, unknown, unknown, unknown}},
        {"Alt with an arrow (PuTTY and rxvt)",
         {esc + esc + "[A" + esc + esc + "OP" + "c"},
         {unknown, unknown, c('c')}},
        {"a sequence far too long",
         {esc + "[1;2;3;4;5;6;7;8;9;10;11;12A" + "c"},
         {unknown, c('c')}},
        {"the keypad in application mode",
         {esc + "Op" + esc + "Om" + esc + "Oy" + esc + "OM"},
         {c('0'), c('-'), c('9'), enter}},
        {"typed keys around sequences",
         {"1" + esc + "[D" + "2\x7f" + "3\r"},
         {c('1'), unknown, c('2'), key::backspace, c('3'), enter}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(calculator_keys(row.sent), row.keys) << row.what;
        // Keys that do not edit a line, such as Alt+C or the arrows, are checked here only for
        // leaving the line as it was.
        EXPECT_EQ(typed_filter_lines(row.sent), lines_of_keys(row.keys)) << row.what;
    }
}

}  // namespace
}  // namespace ormalith
