#pragma once

// Beneath the documented interface of the library (docs/library.md): the program's printing of
// numbers. Installed because the interface's inline code or the program needs it; it may change in
// any release.

#include <cstdint>
#include <string>

namespace ormalith {

// A number as part of a longer text: its sign position (a blank, or "-" for a negative
// number) and its digits, for example " 5755".
std::string embedded_number_text(std::int64_t value);

// A number printed on its own: the embedded form and one blank after it, for example " 61 ".
std::string printed_number_text(std::int64_t value);

}  // namespace ormalith
