#pragma once

#include "console/screen/key.hpp"

namespace ormalith {

struct CalculatorSession;

// Creates the log file in place of an earlier one and writes its header: "Log activated ", the
// date and the time of one reading of the clock, and an empty line.
void open_log(CalculatorSession& session);

// How a computation ended: the key that ended its result screen; key::none when the user gave
// up with Esc before the result; or quit, by Esc on the result screen.
struct ComputationEnd {
    Key key;
    bool quit = false;
};

// Carries out menu item 1 to 7.
ComputationEnd run_computation(CalculatorSession& session, int item);

// "<Ent> - continue" and "<Esc> - quit" on row 14, then the key that ends the result screen.
ComputationEnd wait_after_result(CalculatorSession& session);

}  // namespace ormalith
