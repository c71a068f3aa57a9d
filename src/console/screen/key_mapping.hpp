#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ormalith {

// One input from the terminal as ncurses reports it: a character, or a key code (KEY_UP...).
struct TerminalInput {
    bool is_key_code = false;
    std::uint32_t code = 0;
};

// The key text of one input. Enter is CR, LF or KEY_ENTER; Backspace is KEY_BACKSPACE, 127 or
// 8; other characters are their UTF-8 text; unused key codes are the unknown key.
std::string key_text_from_terminal(TerminalInput input);

// The key text of Esc followed at once by another input, that is Alt with that key (C, M, 1,
// 2, 0 in either case); nothing when the pair is not one of those.
std::optional<std::string> alt_key_text(TerminalInput following);

}  // namespace ormalith
