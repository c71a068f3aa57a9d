#include "console/output/utf8_text.hpp"

#include "console/output/byte_scan.hpp"

namespace ormalith {

namespace {

bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8_lead_length(lead);
    if (length == 1) {
        return 1;
    }
    if (i + length > text.size()) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // Overlong forms, surrogates and code points above U+10FFFF are not valid sequences.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!is_continuation(static_cast<unsigned char>(text[i + k]))) {
            return 1;
        }
    }
    return length;
}

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    for (;;) {
        // ASCII, nearly all of any text, is skipped many bytes at a time.
        const std::size_t ascii = ascii_prefix_length(text.data() + i, text.size() - i);
        count += ascii;
        i += ascii;
        // Tested before the call below, which reads text[i].
        if (i == text.size()) {
            return count;
        }
        i += utf8_sequence_length(text, i);
        ++count;
    }
}

}  // namespace ormalith
