#pragma once

#include <cstddef>
#include <string_view>

namespace ormalith {

// A date-like group found in a line: the text from the two characters before its first
// separator to the end of the line, and which separator it uses.
struct DateCandidate {
    std::string_view text;
    bool slash_separator = false;
};

// Walks a line's field from date to date. A date is a "-" or "/" followed by the same
// separator one or two characters later; the first separator found decides for the rest of
// the line. After a date the search goes on behind the first blank that follows its second
// separator; a badly spaced separator, or no blank, ends the scan.
class DateScan {
  public:
    explicit DateScan(std::string_view field) : field_(field) {}

    // The next date-like group; false when the scan of the line is over.
    bool next(DateCandidate& candidate);

  private:
    std::string_view field_;
    std::size_t start_ = 0;  // where the next search begins, counted from 0
    bool last_date_ = false;
};

}  // namespace ormalith
