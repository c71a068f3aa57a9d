#pragma once

namespace ormalith {

// What the terminal description (TERM) says the terminal can do, for the full-screen
// calculator. Kept apart from the drawing code: the terminfo header's capability macros
// (lines, columns...) would clash with ordinary names.

// Refuses, as a RuntimeFailure, a terminal the calculator cannot draw on: one whose TERM is
// unset or unknown, or one that cannot move the cursor (TERM=dumb).
void require_addressable_terminal();

// Whether the current terminal keeps the shell's screen while a program uses its own.
bool has_alternate_screen();

// Clears the current terminal in grey on black and sets the colours back, for a terminal that
// has no alternate screen to return to.
void clear_in_grey_on_black();

}  // namespace ormalith
