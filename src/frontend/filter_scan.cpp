/*
 * Finds the dates of a field, one for each call: it looks from start_ for two equal separators,
 * then moves start_ past the next blank, or sets last_date_ when the scan is over.
 */
#include "frontend/filter_scan.hpp"

#include "datetext/text_positions.hpp"

namespace ormalith {

bool DateScan::next(DateCandidate& candidate) {
    if (last_date_) {
        return false;
    }
    const std::size_t dash = find_from(field_, '-', start_);
    const std::size_t slash = find_from(field_, '/', start_);
    if (dash == 0 && slash == 0) {
        last_date_ = true;
        return false;
    }
    const bool uses_slash = !(slash == 0 || (dash != 0 && dash < slash));
    const std::size_t first = uses_slash ? slash : dash;
    const std::size_t second = find_from(field_, uses_slash ? '/' : '-', first + 1);
    // Positions count from 1, and 0 means not found. In "12-25-2024" the dashes are at 3 and 6; a
    // distance of 2 or 3 leaves one or two characters for the day.
    if (second == 0 || second - first < 2 || second - first > 3) {
        last_date_ = true;
        return false;
    }

    // The month is the two characters before the first separator.
    candidate.text = first <= 3 ? field_ : field_.substr(first - 3);
    candidate.slash_separator = uses_slash;

    const std::size_t blank = find_from(field_, ' ', second + 1);
    if (blank == 0) {
        last_date_ = true;
    } else {
        start_ = blank + 1;
    }
    return true;
}

}  // namespace ormalith
