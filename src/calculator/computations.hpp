#pragma once

#include <string>

namespace ormalith {

struct CalculatorSession;

// Creates (or empties) the log file and writes its header: "Log activated ", the date, " at ",
// the time, and an empty line.
void open_log(CalculatorSession& session);

// Carries out menu item 1 to 7. Returns the key that ended the result screen, or empty text
// when the user gave up with Esc; Esc on the result screen quits.
std::string run_computation(CalculatorSession& session, int item);

// "<Ent> - continue" and "<Esc> - quit" on row 14, then the key that ends the result screen.
std::string wait_after_result(CalculatorSession& session);

}  // namespace ormalith
