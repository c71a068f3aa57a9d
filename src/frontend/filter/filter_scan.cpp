#include "frontend/filter/filter_scan.hpp"

#include "console/output/byte_scan.hpp"

namespace ormalith {

bool DateScan::next(DateCandidate& candidate) {
    if (last_date_ || start_ >= field_.size()) {
        last_date_ = true;
        return false;
    }
    // Positions here count from 0.
    const char* const text = field_.data();
    const std::size_t size = field_.size();
    const std::size_t first = start_ + find_any_byte<'-', '/'>(text + start_, size - start_);
    if (first == size) {
        last_date_ = true;
        return false;
    }
    // The separator found first decides: the same one must follow two or three places on,
    // and none at once after the first.
    const char separator = text[first];
    auto separator_at = [&](std::size_t i) { return i < size && text[i] == separator; };
    if (separator_at(first + 1) || !(separator_at(first + 2) || separator_at(first + 3))) {
        last_date_ = true;
        return false;
    }
    const std::size_t second = separator_at(first + 2) ? first + 2 : first + 3;

    // The month is the two characters before the first separator.
    candidate.text = first <= 2 ? field_ : field_.substr(first - 2);
    candidate.slash_separator = separator == '/';

    const std::size_t blank = second + 1 + find_any_byte<' '>(text + second + 1, size - second - 1);
    if (blank == size) {
        last_date_ = true;
    } else {
        start_ = blank + 1;
    }
    return true;
}

}  // namespace ormalith
