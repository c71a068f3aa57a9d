#pragma once

#include <cstdint>
#include <string>

#include <ormalith/hebrew_numerals.hpp>

namespace ormalith {

// hebrew_numeral and hebrew_year_text appended to a text, so that a whole date is built in one
// string.
void append_hebrew_numeral(std::string& text, std::int32_t n);
void append_hebrew_year(std::string& text, std::int32_t year, HebrewYearForm form);

}  // namespace ormalith
