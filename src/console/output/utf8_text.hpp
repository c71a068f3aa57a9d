#pragma once

#include <cstddef>
#include <string_view>

namespace ormalith {

// The length of a valid UTF-8 sequence starting at text[i], or 1 for any other byte: columns
// count one character for a UTF-8 sequence and one for every other byte.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// How many columns a text takes by that count.
std::size_t character_count(std::string_view text);

}  // namespace ormalith
