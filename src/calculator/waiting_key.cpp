#include "calculator/waiting_key.hpp"

#include "calculator/calculator_session.hpp"
#include "calculator/reference_boxes.hpp"
#include "console/screen/key_text.hpp"

namespace ormalith {

WaitedKey read_waiting_key(CalculatorSession& session) {
    std::string text = session.console.read_key();
    if (text == key::escape || text == key::leave) {
        return WaitedKey{"", true};
    }
    if (text == key::alt_m) {
        toggle_months_box(session);
        return WaitedKey{};
    }
    return WaitedKey{std::move(text)};
}

}  // namespace ormalith
