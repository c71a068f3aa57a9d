#pragma once

#include <cstdint>
#include <string>

namespace ormalith {

struct ProgramState;

// "Tishri", ... ; month 12 is "Adar" in a common year and "Adar-I" in a leap year; a month
// outside 1..13 has the empty name.
std::string hebrew_month_name(std::int32_t month, std::int32_t year);

// The Hebrew long form, for example "Tishri 1, 5755" or "Adar-II 12, 5755".
std::string hebrew_long_form(std::int32_t month, std::int32_t day, std::int32_t year);

// What the Hebrew long date prints, and whether a line end follows it.
struct PrintedText {
    std::string text;
    bool line_end = false;
};

// Builds the long form into state.hebrew_date_text and returns the text to print: the bare
// long form in the filter, the lead-in " Hebrew date is : " and the long form in the
// calculator, and the same with a line end anywhere else.
PrintedText hebrew_long_date_text(ProgramState& state, std::int32_t month, std::int32_t day,
                                  std::int32_t year);

}  // namespace ormalith
