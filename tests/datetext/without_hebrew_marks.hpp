#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ormalith::testing {

// The text with its geresh (U+05F3) and gershayim (U+05F4) left out, as Hebrew numerals are
// often typed.
inline std::string without_hebrew_marks(std::string_view text) {
    std::string bare;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "׳" || text.substr(i, 2) == "״") {
            ++i;
            continue;
        }
        bare += text[i];
    }
    return bare;
}

}  // namespace ormalith::testing
