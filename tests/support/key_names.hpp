/*
 * Turns keys into readable text for test failures. PrintTo is found by GoogleTest through
 * argument-dependent lookup, so it has to stay in the namespace of Key, and it leaves the wording
 * to key_name.
 */
#pragma once

#include <ostream>
#include <string>

#include "console/screen/key.hpp"

namespace ormalith {

// A key by its name in test messages: up_arrow, or the character in quotes ('5', U+00E9).
inline std::string key_name(Key key) {
    switch (key.name()) {
        case Key::Name::none:
            return "none";
        case Key::Name::character:
            // Only printable ASCII, from the blank (0x20) to the tilde (0x7E), is shown in quotes;
            // control characters would garble the message.
            if (key.code() >= 0x20 && key.code() < 0x7F) {
                return std::string("'") + static_cast<char>(key.code()) + "'";
            }
            return "U+" + std::to_string(key.code());
        case Key::Name::enter:
            return "enter";
        case Key::Name::escape:
            return "escape";
        case Key::Name::backspace:
            return "backspace";
        case Key::Name::up_arrow:
            return "up_arrow";
        case Key::Name::down_arrow:
            return "down_arrow";
        case Key::Name::f8:
            return "f8";
        case Key::Name::f10:
            return "f10";
        case Key::Name::alt_c:
            return "alt_c";
        case Key::Name::alt_m:
            return "alt_m";
        case Key::Name::alt_1:
            return "alt_1";
        case Key::Name::alt_2:
            return "alt_2";
        case Key::Name::alt_0:
            return "alt_0";
        case Key::Name::unknown:
            return "unknown";
        case Key::Name::leave:
            return "leave";
    }
    // Reached only if name() returns a value without a case above. With no default label,
    // compilers can warn when an enumerator is left out.
    return "?";
}

// How GoogleTest prints a key.
inline void PrintTo(Key key, std::ostream* out) {
    *out << key_name(key);
}

}  // namespace ormalith
