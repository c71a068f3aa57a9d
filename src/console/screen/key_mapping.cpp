/*
 * Maps one terminal input at a time to a key, with no state kept between calls: one lookup serves
 * an input on its own, the other the input right behind an Esc.
 */
#include "console/screen/key_mapping.hpp"

#include "console/system/curses_library.hpp"

namespace ormalith {

Key key_from_terminal(TerminalInput input) {
    switch (input.kind) {
        case TerminalInput::Kind::resize:
            return key::none;
        case TerminalInput::Kind::key_code:
            // Key codes are looked up apart from text because the numbers overlap: 259 is KEY_UP
            // here, but the letter U+0103 as a character.
            switch (input.code) {
                case KEY_UP:
                    return key::up_arrow;
                case KEY_DOWN:
                    return key::down_arrow;
                case KEY_ENTER:
                    return key::enter;
                case KEY_BACKSPACE:
                    return key::backspace;
                case KEY_F(8):
                    return key::f8;
                case KEY_F(10):
                    return key::f10;
                default:
                    return key::unknown;
            }
        case TerminalInput::Kind::byte:
        case TerminalInput::Kind::character:
            break;
    }
    switch (input.code) {
        case '\r':
        case '\n':
            return key::enter;
        case 127:
        case 8:
            return key::backspace;
        case 27:
            return key::escape;
        default:
            // The code goes on unchanged, so a byte 195 becomes character 195, not the UTF-8
            // letter it begins.
            return Key::character(input.code);
    }
}

std::optional<Key> alt_key(TerminalInput following) {
    if (!following.is_text()) {
        return std::nullopt;
    }
    switch (following.code) {
        case 'c':
        case 'C':
            return key::alt_c;
        case 'm':
        case 'M':
            return key::alt_m;
        case '1':
            return key::alt_1;
        case '2':
            return key::alt_2;
        case '0':
            return key::alt_0;
        default:
            // Esc then 3 ends here: an empty result, unlike key::unknown, leaves the caller to
            // decide what the pair means.
            return std::nullopt;
    }
}

}  // namespace ormalith
