/*
 * Normalizes the command text; the argument form only joins its pieces and then passes through the
 * text form, so both follow the same rules.
 */
#include "frontend/command_tail.hpp"

namespace ormalith {

std::string command_tail_from_text(std::string_view typed) {
    std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return "";
    }
    typed.remove_prefix(start);
    // The explicit length 2 keeps the NUL in the search set; a view made from the bare literal
    // would end before it.
    std::size_t end = typed.find_first_of(std::string_view("\r\0", 2));
    if (end != std::string_view::npos) {
        typed = typed.substr(0, end);
    }
    std::string tail(typed);
    for (char& c : tail) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return tail;
}

std::string command_tail_from_arguments(int argc, const char* const argv[]) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            joined += ' ';
        }
        joined += argv[i];
    }
    return command_tail_from_text(joined);
}

}  // namespace ormalith
