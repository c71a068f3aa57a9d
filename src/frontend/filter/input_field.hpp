#pragma once

#include <string_view>

namespace ormalith {

// The one text field that a line of input holds.
struct InputField {
    std::string_view text;  // a view into the line
    bool refused = false;   // the line breaks the field rules: "Redo from start"
};

// Takes the field from a line: leading blanks are skipped; a field that opens with a double
// quote runs to the next double quote (or the end of the line), and only blanks may follow it;
// any other field runs to the end of the line, without its trailing blanks, and must not hold a
// comma.
InputField input_field_of(std::string_view line);

}  // namespace ormalith
