#pragma once

#include <string>

#include "frontend/filter_options.hpp"
#include "frontend/filter_scan.hpp"

namespace ormalith {

struct ProgramState;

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
