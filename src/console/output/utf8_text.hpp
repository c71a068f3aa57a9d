#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ormalith {

// The length of the UTF-8 sequence a byte leads (2 to 4), or 1 for a byte that leads none: an
// ASCII byte, a continuation byte, or one no valid sequence starts with.
constexpr std::size_t utf8_lead_length(std::uint32_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return 2;
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return 3;
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return 4;
    }
    return 1;
}

// True for a byte that continues a UTF-8 sequence.
constexpr bool is_utf8_continuation(std::uint32_t byte) {
    return byte <= 0xFF && (byte & 0xC0) == 0x80;
}

// The length of a valid UTF-8 sequence starting at text[i], or 1 for any other byte: columns
// count one character for a UTF-8 sequence and one for every other byte.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// How many columns a text takes by that count.
std::size_t character_count(std::string_view text);

}  // namespace ormalith
