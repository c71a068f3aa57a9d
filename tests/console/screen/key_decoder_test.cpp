#include "console/screen/key_decoder.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/screen/key.hpp"
#include "support/key_names.hpp"

namespace ormalith {
namespace {

// What the terminal sent, as ncurses hands it over: bytes it did not recognise as a key one by
// one, a key it recognised as its code. A pause means nothing more came within the escape delay.
struct Input {
    std::string bytes;
    // Zero means that there is no key code, and the bytes are used instead.
    int key_code = 0;
    bool pause = false;
};

// The members not named here keep their defaults, so the input is neither a key code nor a pause.
Input bytes(std::string text) {
    return Input{std::move(text)};
}
Input key_code(int code) {
    return Input{"", code};
}
const Input pause{"", 0, true};

// Reads keys as the terminal console does, until the inputs run out; a pause ends what the
// decoder is waiting for.
std::vector<Key> decoded_keys(const std::vector<Input>& inputs) {
    std::deque<std::optional<TerminalInput>> queue;
    for (const Input& input : inputs) {
        if (input.pause) {
            queue.push_back(std::nullopt);
        } else if (input.key_code != 0) {
            queue.push_back(
                input.key_code == KEY_RESIZE
                    ? TerminalInput::resize()
                    : TerminalInput::key_code(static_cast<std::uint32_t>(input.key_code)));
        } else {
            for (unsigned char byte : input.bytes) {
                queue.push_back(TerminalInput::character(byte));
            }
        }
    }
    const FollowingInput following = [&queue]() -> std::optional<TerminalInput> {
        if (queue.empty()) {
            return std::nullopt;
        }
        std::optional<TerminalInput> next = queue.front();
        queue.pop_front();
        return next;
    };
    std::vector<Key> keys;
    while (!queue.empty()) {
        std::optional<TerminalInput> first = following();
        if (!first) {
            continue;  // a pause between keys
        }
        DecodedKey key = decode_key(*first, following);
        keys.push_back(key.key);
        // What the decoder read past its key comes next, before anything still waiting.
        queue.insert(queue.begin(), key.put_back.begin(), key.put_back.end());
    }
    return keys;
}

TEST(KeyDecoding, TerminalBytesBecomeKeyTexts) {
    const std::string esc = "\x1b";
    const Key up = key::up_arrow, down = key::down_arrow, f8 = key::f8, f10 = key::f10;
    const Key unknown = key::unknown, escape = key::escape, enter = key::enter;
    const auto c = [](char character) {
        return Key::character(static_cast<unsigned char>(character));
    };
    struct Case {
        const char* what;
        std::vector<Input> inputs;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"a lone Esc", {bytes(esc), pause}, {escape}},
        {"Esc Esc is two Escs", {bytes(esc + esc), pause}, {escape, escape}},
        {"Esc after a pause is a second Esc",
         {bytes(esc), pause, bytes(esc), pause},
         {escape, escape}},
        {"Home of TERM=xterm", {bytes(esc + "[1~")}, {unknown}},
        {"End of TERM=xterm", {bytes(esc + "[4~")}, {unknown}},
        {"F1 of TERM=xterm", {bytes(esc + "[11~")}, {unknown}},
        {"F12", {bytes(esc + "[24~")}, {unknown}},
        {"Ctrl+Left", {bytes(esc + "[1;5D")}, {unknown}},
        {"Shift+Up", {bytes(esc + "[1;2A")}, {unknown}},
        {"F1 of vt100 (SS3)", {bytes(esc + "OP")}, {unknown}},
        {"F1 of the Linux console", {bytes(esc + "[[A")}, {unknown}},
        {"Home of the Linux console", {bytes(esc + "[1~")}, {unknown}},
        {"a sequence and a digit after it", {bytes(esc + "[1~5")}, {unknown, c('5')}},
        {"two sequences in a row", {bytes(esc + "[1~" + esc + "[4~")}, {unknown, unknown}},
        {"Alt+X", {bytes(esc + "x")}, {unknown}},
        {"Alt+5", {bytes(esc + "5")}, {unknown}},
        {"Alt+[ alone", {bytes(esc + "["), pause}, {unknown}},
        {"Alt+O alone", {bytes(esc + "O"), pause}, {unknown}},
        {"a sequence cut short by an Esc", {bytes(esc + "[1" + esc), pause}, {unknown, escape}},
        {"Alt+C", {bytes(esc + "c")}, {key::alt_c}},
        {"Alt+Shift+C", {bytes(esc + "C")}, {key::alt_c}},
        {"Alt+M", {bytes(esc + "m")}, {key::alt_m}},
        {"Alt+1 Alt+2 Alt+0",
         {bytes(esc + "1" + esc + "2" + esc + "0")},
         {key::alt_1, key::alt_2, key::alt_0}},
        {"Alt with a key ncurses knows", {bytes(esc), key_code(KEY_UP)}, {unknown}},
        // PuTTY and rxvt send Alt with a key that has a sequence as Esc and that sequence.
        {"Alt+Up of PuTTY and rxvt", {bytes(esc + esc + "[A")}, {unknown}},
        {"Alt+F1 and Alt+Home of PuTTY",
         {bytes(esc + esc + "[11~" + esc + esc + "[1~")},
         {unknown, unknown}},
        {"Alt+Up in application cursor mode", {bytes(esc + esc + "OA")}, {unknown}},
        {"Alt with a sequence, then a digit",
         {bytes(esc + esc + "[1;5D" + "4")},
         {unknown, c('4')}},
        {"Esc Esc Esc is three Escs", {bytes(esc + esc + esc), pause}, {escape, escape, escape}},
        {"Esc, then Alt+5 at once", {bytes(esc + esc + "5")}, {escape, unknown}},
        {"Esc, then Alt+C at once", {bytes(esc + esc + "c")}, {escape, key::alt_c}},
        {"arrows the terminal description does not name",
         {bytes(esc + "[A" + esc + "[B" + esc + "OA" + esc + "OB")},
         {up, down, up, down}},
        {"F8 and F10 of xterm as bytes", {bytes(esc + "[19~" + esc + "[21~")}, {f8, f10}},
        {"keypad Enter as bytes", {bytes(esc + "OM")}, {enter}},
        // The calculator puts the keypad in application mode; PuTTY then sends every keypad key
        // as a sequence, NumLock or not.
        {"keypad digits and minus in application mode",
         {bytes(esc + "Op" + esc + "Oq" + esc + "Ot" + esc + "Oy" + esc + "Om")},
         {c('0'), c('1'), c('4'), c('9'), c('-')}},
        {"keys ncurses recognised",
         {key_code(KEY_UP), key_code(KEY_F(8)), key_code(KEY_F(1))},
         {up, f8, unknown}},
        {"ordinary characters",
         {bytes("12-a\r\x7f")},
         {c('1'), c('2'), c('-'), c('a'), enter, key::backspace}},
        {"a resize right after Esc leaves the Esc alone (a resize is no key)",
         {bytes(esc), key_code(KEY_RESIZE)},
         {escape, key::none}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(decoded_keys(row.inputs), row.keys) << row.what;
    }
}

}  // namespace
}  // namespace ormalith
