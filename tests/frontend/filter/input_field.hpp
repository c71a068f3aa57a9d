#pragma once

// The field rules of a line, written plainly for the reference conversion of the filter.

#include <cstddef>
#include <string_view>

#include "console/output/byte_scan.hpp"

namespace ormalith {

// The one text field that a line of input holds.
struct InputField {
    std::string_view text;  // a view into the line
    bool refused = false;   // the line breaks the field rules: "Redo from start"
};

namespace input_field_detail {

// Leading blanks, tabs and line feeds are skipped. (Tabs are blanks by the time a line gets
// here, and a line holds no line feed, but the field reads the same from any text.)
inline bool is_leading_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace input_field_detail

// Takes the field from a line: leading blanks are skipped; a field that opens with a double
// quote runs to the next double quote (or the end of the line), and only blanks may follow it;
// any other field runs to the end of the line, without its trailing blanks, and must not hold a
// comma.
inline InputField input_field_of(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && input_field_detail::is_leading_blank(line[start])) {
        ++start;
    }
    std::string_view rest = line.substr(start);

    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        const std::size_t close = rest.find('"');
        if (close == std::string_view::npos) {
            return {rest, false};
        }
        const std::string_view after = rest.substr(close + 1);
        const bool only_blanks = after.find_first_not_of(' ') == std::string_view::npos;
        return {rest.substr(0, close), !only_blanks};
    }

    if (find_any_byte<','>(rest.data(), rest.size()) != rest.size()) {
        return {{}, true};
    }
    const std::size_t last = rest.find_last_not_of(' ');
    return {last == std::string_view::npos ? std::string_view{} : rest.substr(0, last + 1), false};
}

}  // namespace ormalith
