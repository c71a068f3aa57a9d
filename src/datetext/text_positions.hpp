#pragma once

#include <cstddef>
#include <string_view>

namespace ormalith {

// Text positions as the date rules count them: from 1, with 0 for "not found".

// The position of the first c at or after start, or 0 (also when start lies past the end).
inline std::size_t find_from(std::string_view text, char c, std::size_t start) {
    if (start == 0) {
        start = 1;
    }
    if (start > text.size()) {
        return 0;
    }
    std::size_t found = text.find(c, start - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

// Up to n characters from position p; empty when p lies past the end.
inline std::string_view middle(std::string_view text, std::size_t p, std::size_t n) {
    if (p == 0 || p > text.size()) {
        return {};
    }
    return text.substr(p - 1, n);
}

// The last n characters, or the whole text when it is not longer.
inline std::string_view rightmost(std::string_view text, std::size_t n) {
    return n >= text.size() ? text : text.substr(text.size() - n);
}

}  // namespace ormalith
