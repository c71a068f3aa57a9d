#pragma once

// Beneath the documented interface of the library (docs/library.md): the program's reading of
// numbers. Installed because the interface's inline code or the program needs it; it may change in
// any release.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ormalith {

// Reads a number from the start of a text: blanks (space, tab, line feed, carriage return) are
// skipped wherever they stand; then an optional sign, digits, an optional fraction and an
// optional exponent (E or D, either case, with an optional sign). Reading stops at the first
// character that cannot continue the number; a text without digits reads 0. A magnitude too
// large for a double reads as an infinity.
double number_value(std::string_view text);

// The nearest whole number, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4).
// A value that does not fit 32 bits (or is not a number) is an arithmetic overflow.
std::int32_t whole_number_from(double value);

// The same rounding; nothing when the result does not fit 32 bits.
std::optional<std::int32_t> whole_number_if_fits(double value);

}  // namespace ormalith
