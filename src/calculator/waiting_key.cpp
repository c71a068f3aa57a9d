/*
 * Filters one console read for the waiting screens, so that Esc, a request to leave and Alt+M
 * never reach their callers as keys.
 */
#include "calculator/waiting_key.hpp"

#include "calculator/calculator_session.hpp"
#include "calculator/reference_boxes.hpp"

namespace ormalith {

WaitedKey read_waiting_key(CalculatorSession& session) {
    const Key key = session.console.read_key();
    if (key == key::escape || key == key::leave) {
        return WaitedKey{key::none, true};
    }
    if (key == key::alt_m) {
        toggle_months_box(session);
        return WaitedKey{};
    }
    return WaitedKey{key};
}

}  // namespace ormalith
