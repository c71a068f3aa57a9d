#include "frontend/filter/line_marks.hpp"

#include <string_view>

#include "console/output/utf8_text.hpp"

namespace ormalith {

std::size_t marked_character_count(const char* text, std::size_t size,
                                   const std::uint64_t* high_bytes) {
    std::size_t characters = size;
    std::size_t next = 0;  // the first byte after the last sequence counted
    for (std::size_t w = 0; 64 * w < size; ++w) {
        for (std::uint64_t high = high_bytes[w]; high != 0; high &= high - 1) {
            const std::size_t i = 64 * w + static_cast<std::size_t>(__builtin_ctzll(high));
            if (i < next) {
                continue;  // a byte of that sequence
            }
            const auto lead = static_cast<unsigned char>(text[i]);
            // Two bytes, a letter of most European languages, judged here.
            std::size_t length = 2;
            if (lead < 0xC2 || lead > 0xDF || i + 1 >= size ||
                (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) {
                length = utf8_sequence_length(std::string_view(text, size), i);
            }
            characters -= length - 1;
            next = i + length;
        }
    }
    return characters;
}

}  // namespace ormalith
