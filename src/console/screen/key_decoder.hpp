#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/screen/key_mapping.hpp"

namespace ormalith {

// The inputs that follow an Esc: the next one that is waiting or comes within the escape
// delay, or nothing.
using FollowingInput = std::function<std::optional<TerminalInput>()>;

// One key read from the terminal, and the inputs read past it (in order) that belong to the
// next keys.
struct DecodedKey {
    std::string text;
    std::vector<TerminalInput> put_back;
};

// The key text of the input and of whatever follows it as part of the same key. An Esc with
// nothing behind it is Esc, and Esc Esc is two Escs; Esc and a key is Alt with that key, one
// unknown key when Alt+key means nothing here. A whole escape sequence (CSI: Esc [, parameter
// and intermediate bytes, a final byte; SS3: Esc O and one byte) that names no key the
// calculator reads is one unknown key, so that its bytes never act as typed characters; so is
// Esc with a whole sequence behind it (Alt with an arrow or function key, as PuTTY and rxvt
// send it).
DecodedKey decode_key(TerminalInput first, const FollowingInput& following);

}  // namespace ormalith
