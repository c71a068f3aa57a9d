#pragma once

#include "console/screen/key.hpp"

namespace ormalith {

struct CalculatorSession;

// A key read where the calculator waits with its months box on the screen (the menu, the entry
// fields, the anniversary question, the result screen).
struct WaitedKey {
    Key key;  // key::none when no key came, and after Alt+M
    // Esc, or the user's request to leave the calculator: the state waiting for the key ends.
    // The menu and the result screen quit; the entry fields and the anniversary question give
    // up, and a request to leave then reaches the menu, which quits.
    bool leaves = false;
};

// Reads the next key; Alt+M swaps the months box at once.
WaitedKey read_waiting_key(CalculatorSession& session);

}  // namespace ormalith
