#pragma once

#include <string>

namespace ormalith {

// The PC characters (code page 437) the program draws, written as UTF-8 when the locale's
// character set is UTF-8 and as ASCII stand-ins otherwise.
enum class PcCharacter : unsigned char {
    vertical_line = 179,           // │
    horizontal_line = 196,         // ─
    double_horizontal_line = 205,  // ═
    double_down_junction = 209,    // ╤
    check_mark = 251,              // √
};

// Whether the locale (set from the environment at start-up) uses UTF-8.
bool locale_is_utf8();

// The text of a code page 437 code for the output: UTF-8 or the ASCII stand-in. Codes below
// 128 are themselves.
std::string pc_character_text(unsigned char code, bool utf8);

}  // namespace ormalith
