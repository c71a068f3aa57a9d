#pragma once

#include <string>
#include <string_view>

#include "frontend/filter/filter_scan.hpp"

namespace ormalith {

struct ProgramState;

// The filter's options for the whole run, from the command tail (upper case): the third
// character "S" asks for the long form, the fourth "P" for parentheses around numeric dates.
struct FilterOptions {
    bool long_form = false;
    bool parentheses = false;
};

// Sets filter_mode and the input calendar ("/G" Gregorian, "/J" Julian, otherwise Hebrew)
// in the state, and returns the options of the tail.
FilterOptions start_filter_options(ProgramState& state, std::string_view command_tail);

// Converts one date found by the scan: Gregorian and Julian dates to Hebrew, Hebrew dates to
// Gregorian, in the long form or in the numeric form with the date's own separator (without
// the parentheses, which the caller prints as pieces of their own). The date registers, the
// day-number register, the parsed date, slash_separator and the result flags are left as the
// conversion set them.
//
// Returns false for a date that is not valid in the input calendar, lies before day 1, or
// whose numbers or day number do not fit 32 bits: the filter writes 12 blanks for it and goes
// on. converted is reused storage.
bool convert_filter_date(ProgramState& state, const FilterOptions& options,
                         const DateCandidate& candidate, std::string& converted);

}  // namespace ormalith
