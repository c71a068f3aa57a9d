/*
 * Translates what the terminal library delivers into the key texts the program compares against.
 * Special keys and characters take separate paths, and a character without a special meaning
 * becomes its UTF-8 bytes. Alt combinations have their own function, which accepts only a fixed
 * set.
 */
#include "console/key_mapping.hpp"

#include "console/curses_library.hpp"
#include "console/key_text.hpp"

namespace ormalith {

namespace {

// The first byte holds the length mark and the top bits, and each later byte holds six more: 0xE9
// gives C3 A9, and 0x20AC gives E2 82 AC.
std::string utf8_text(std::uint32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | ((code >> 18) & 0x07));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

}  // namespace

std::string key_text_from_terminal(TerminalInput input) {
    // Key codes and characters overlap as numbers, so the flag has to be tested before the code
    // means anything.
    if (input.is_key_code) {
        switch (input.code) {
            case KEY_UP:
                return std::string(key::up_arrow);
            case KEY_DOWN:
                return std::string(key::down_arrow);
            case KEY_ENTER:
                return std::string(key::enter);
            case KEY_BACKSPACE:
                return std::string(key::backspace);
            case KEY_F(8):
                return std::string(key::f8);
            case KEY_F(10):
                return std::string(key::f10);
            default:
                return std::string(key::unknown);
        }
    }
    switch (input.code) {
        case '\r':
        case '\n':
            return std::string(key::enter);
        // Terminals differ in which of these two codes the Backspace key sends.
        case 127:
        case 8:
            return std::string(key::backspace);
        default:
            return utf8_text(input.code);
    }
}

// An empty optional means that the input forms no known Alt key; letters count in either case.
std::optional<std::string> alt_key_text(TerminalInput following) {
    if (following.is_key_code) {
        return std::nullopt;
    }
    switch (following.code) {
        case 'c':
        case 'C':
            return std::string(key::alt_c);
        case 'm':
        case 'M':
            return std::string(key::alt_m);
        case '1':
            return std::string(key::alt_1);
        case '2':
            return std::string(key::alt_2);
        case '0':
            return std::string(key::alt_0);
        default:
            return std::nullopt;
    }
}

}  // namespace ormalith
