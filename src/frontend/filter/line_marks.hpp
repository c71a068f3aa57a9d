#pragma once

#include <cstddef>
#include <cstdint>

#include "frontend/filter/line_reader.hpp"

namespace ormalith {

// The marks of the bytes of a line that the field and the scan look at, one bit for each byte:
// byte i is bit i % 64 of word i / 64. Only the words of the line's bytes are filled, and bits
// from the line's size on are clear. The kernels make them; the searches below read them.
struct LineMarks {
    // The longest text of a line: 255 characters of at most 4 bytes each.
    static constexpr std::size_t longest_text = 4 * LineReader::max_line_characters;
    static constexpr std::size_t words = (longest_text + 63) / 64;
    std::uint64_t separators[words];  // "-" and "/"
    std::uint64_t blanks[words];
    std::uint64_t rare[words];        // "," and the double quote
    std::uint64_t high_bytes[words];  // 0x80 and above
};

// The searches below take one_word for a line of at most 64 bytes, whose marks are all in the
// first word: the same results, without the steps from word to word.

// The first byte from `from` on, before `limit` (at most the line's size), that is marked (or,
// with unmarked, that is not): its index, or limit. Nearly every search ends in its first word.
template <bool unmarked = false, bool one_word = false>
[[gnu::always_inline]] inline std::size_t next_marked(const std::uint64_t* marks, std::size_t from,
                                                      std::size_t limit) {
    if (from >= limit) {
        return limit;
    }
    std::size_t w = one_word ? 0 : from / 64;
    std::uint64_t word =
        (unmarked ? ~marks[w] : marks[w]) & (~std::uint64_t{0} << (one_word ? from : from % 64));
    while (word == 0) {
        if (one_word || 64 * ++w >= limit) {
            return limit;
        }
        word = unmarked ? ~marks[w] : marks[w];
    }
    const std::size_t found = 64 * w + static_cast<std::size_t>(__builtin_ctzll(word));
    return found < limit ? found : limit;
}

// Whether any byte of a line of `size` bytes (1 or more with one_word) is marked.
template <bool one_word = false>
[[gnu::always_inline]] inline bool any_marked(const std::uint64_t* marks, std::size_t size) {
    if constexpr (one_word) {
        return marks[0] != 0;
    }
    std::uint64_t any = 0;
    for (std::size_t w = 0; 64 * w < size; ++w) {
        any |= marks[w];
    }
    return any != 0;
}

// The first byte from `from` on, before limit, that is marked and is c: its index, or limit.
template <bool one_word = false>
[[gnu::always_inline]] inline std::size_t next_marked_byte(const char* text,
                                                           const std::uint64_t* marks, char c,
                                                           std::size_t from, std::size_t limit) {
    for (;;) {
        from = next_marked<false, one_word>(marks, from, limit);
        if (from == limit || text[from] == c) {
            return from;
        }
        ++from;
    }
}

// The last byte before size (1 or more) that is not marked; size when every byte is.
template <bool one_word = false>
[[gnu::always_inline]] inline std::size_t last_unmarked(const std::uint64_t* marks,
                                                        std::size_t size) {
    std::size_t w = one_word ? 0 : (size - 1) / 64;
    // The bytes of the last word from size on are not the line's.
    std::uint64_t word =
        ~marks[w] & (~std::uint64_t{0} >> (63 - (one_word ? size - 1 : (size - 1) % 64)));
    while (word == 0) {
        if (one_word || w == 0) {
            return size;
        }
        word = ~marks[--w];
    }
    return 64 * w + 63 - static_cast<std::size_t>(__builtin_clzll(word));
}

// character_count of a line's text from its marks: each valid UTF-8 sequence counts as one
// character, so its bytes after the first count for nothing. Only the marked bytes of 0x80 and
// above are looked at.
std::size_t marked_character_count(const char* text, std::size_t size,
                                   const std::uint64_t* high_bytes);

}  // namespace ormalith
