#pragma once

namespace ormalith {

struct TerminfoLibrary;

// What the terminal description (TERM) says the terminal can do, for the full-screen
// calculator, read through the loaded terminfo functions.

// Refuses, as a RuntimeFailure, a terminal the calculator cannot draw on: one whose TERM is
// unset or unknown, or one that cannot move the cursor (TERM=dumb).
void require_addressable_terminal(const TerminfoLibrary& terminfo);

// Whether the current terminal keeps the shell's screen while a program uses its own.
bool has_alternate_screen(const TerminfoLibrary& terminfo);

// Clears the current terminal in grey on black and sets the colours back, for a terminal that
// has no alternate screen to return to.
void clear_in_grey_on_black(const TerminfoLibrary& terminfo);

}  // namespace ormalith
