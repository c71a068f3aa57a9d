#pragma once

#include <optional>

#include "console/screen/key.hpp"
#include "console/screen/terminal_input.hpp"

namespace ormalith {

// The key of one input outside an escape sequence. Enter is CR, LF or KEY_ENTER; Backspace is
// KEY_BACKSPACE, 127 or 8; Esc is 27; other characters are themselves; unused key codes are
// the unknown key, and a resize is no key.
Key key_from_terminal(TerminalInput input);

// The key of Esc followed at once by a character, that is Alt with that key (C, M, 1, 2 and 0;
// C and M in either case); nothing when the pair is not one of those.
std::optional<Key> alt_key(TerminalInput following);

}  // namespace ormalith
