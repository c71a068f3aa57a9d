#pragma once

namespace ormalith {

struct CalculatorSession;

// The boxes below the work area: the months box on the left (Common or Hebrew month
// numbers), the restrictions on input dates on the right.
void draw_common_months_box(CalculatorSession& session);
void draw_hebrew_months_box(CalculatorSession& session);
// Alt+M: shows the other months box.
void toggle_months_box(CalculatorSession& session);
void draw_restrictions_box(CalculatorSession& session);

}  // namespace ormalith
