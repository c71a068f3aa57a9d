#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The 16-byte searches where the processor has SSE2; the 8-byte words otherwise, or where
// ORMALITH_PORTABLE_BYTE_SCAN asks for them (a test build checks them on this machine too).
#if defined(__SSE2__) && !defined(ORMALITH_PORTABLE_BYTE_SCAN)
#define ORMALITH_BYTE_SCAN_SSE2 1
#include <emmintrin.h>
#endif

namespace ormalith {

// Searches of the filter's text for the few bytes that need a closer look, 16 bytes at a time
// where the processor has SSE2 and 8 at a time otherwise. Lines and pieces are short, and each
// is searched a few times; a call of the C library's memchr for each search would cost more
// than the search itself.

namespace byte_scan_detail {

constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7F;
constexpr std::uint64_t high_bits = 0x8080808080808080;

// The high bit set in exactly the bytes of the word that equal b. The sum of the low seven
// bits and 0x7F carries into the high bit for every byte but zero, and never into the next
// byte, so the result holds in either byte order.
inline std::uint64_t bytes_equal(std::uint64_t word, unsigned char b) {
    const std::uint64_t x = word ^ (0x0101010101010101 * b);
    return ~(((x & low_bits) + low_bits) | x | low_bits);
}

inline std::uint64_t load_word(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The index in memory of the first byte whose high bit is set in a non-zero mask.
inline std::size_t first_marked_byte(std::uint64_t mask) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return static_cast<std::size_t>(__builtin_clzll(mask)) / 8;
#else
    return static_cast<std::size_t>(__builtin_ctzll(mask)) / 8;
#endif
}

// The marks of the bytes of a word that equal one of Bytes, or (with stop_at_high_bytes) are
// 0x80 or above: their high bits.
template <bool stop_at_high_bytes, unsigned char... Bytes>
std::uint64_t word_marks(std::uint64_t word) {
    return (stop_at_high_bytes ? word & high_bits : 0) | (bytes_equal(word, Bytes) | ... | 0);
}

// The marks of a word whose first `searched` bytes in memory (1 to 7) are dropped, the
// others moved to the front.
inline std::uint64_t without_first_bytes(std::uint64_t marks, std::size_t searched) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return marks << (8 * searched);
#else
    return marks >> (8 * searched);
#endif
}

#ifdef ORMALITH_BYTE_SCAN_SSE2
// The same for 16 bytes: one bit for each byte, the first byte in bit 0.
template <bool stop_at_high_bytes, unsigned char... Bytes>
unsigned block_marks(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // The sign bit of a byte marks it: the bytes from 0x80 up have it already.
    __m128i marks = stop_at_high_bytes ? v : _mm_setzero_si128();
    ((marks = _mm_or_si128(marks, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(Bytes))))),
     ...);
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
}
#endif

// The index of the first byte of the text that equals one of Bytes, or (with
// stop_at_high_bytes) is 0x80 or above; size when there is none. Portable: 8 bytes at a time,
// the last bytes of a text in one more word that ends with the text and overlaps the bytes
// searched before.
template <bool stop_at_high_bytes, unsigned char... Bytes>
inline std::size_t find_first_in_words(const char* text, std::size_t size) {
    std::size_t i = 0;
    if (size >= 8) {
        for (; size - i >= 8; i += 8) {
            if (const std::uint64_t marks =
                    word_marks<stop_at_high_bytes, Bytes...>(load_word(text + i))) {
                return i + first_marked_byte(marks);
            }
        }
        if (i == size) {
            return size;
        }
        const std::uint64_t marks = without_first_bytes(
            word_marks<stop_at_high_bytes, Bytes...>(load_word(text + size - 8)), 8 - (size - i));
        return marks != 0 ? i + first_marked_byte(marks) : size;
    }
    for (; i < size; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((stop_at_high_bytes && b >= 0x80) || ((b == Bytes) || ...)) {
            return i;
        }
    }
    return size;
}

// The same, 16 bytes at a time where the processor has SSE2.
template <bool stop_at_high_bytes, unsigned char... Bytes>
inline std::size_t find_first(const char* text, std::size_t size) {
#ifdef ORMALITH_BYTE_SCAN_SSE2
    if (size >= 16) {
        std::size_t i = 0;
        for (; size - i >= 16; i += 16) {
            if (const unsigned marks = block_marks<stop_at_high_bytes, Bytes...>(text + i)) {
                return i + static_cast<std::size_t>(__builtin_ctz(marks));
            }
        }
        if (i == size) {
            return size;
        }
        const unsigned marks =
            block_marks<stop_at_high_bytes, Bytes...>(text + size - 16) >> (16 - (size - i));
        return marks != 0 ? i + static_cast<std::size_t>(__builtin_ctz(marks)) : size;
    }
#endif
    return find_first_in_words<stop_at_high_bytes, Bytes...>(text, size);
}

// The marks of the first 64 bytes of a text: bit i for byte i when it is one of Bytes (or
// high). All 64 bytes are read, so the text must have them.
template <bool stop_at_high_bytes, unsigned char... Bytes>
inline std::uint64_t marks_in_64(const char* text) {
#ifdef ORMALITH_BYTE_SCAN_SSE2
    // Four blocks at once: one branch for all of them instead of one for each.
    return std::uint64_t{block_marks<stop_at_high_bytes, Bytes...>(text)} |
           std::uint64_t{block_marks<stop_at_high_bytes, Bytes...>(text + 16)} << 16 |
           std::uint64_t{block_marks<stop_at_high_bytes, Bytes...>(text + 32)} << 32 |
           std::uint64_t{block_marks<stop_at_high_bytes, Bytes...>(text + 48)} << 48;
#else
    std::uint64_t marks = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((stop_at_high_bytes && b >= 0x80) || ((b == Bytes) || ...)) {
            marks |= std::uint64_t{1} << i;
        }
    }
    return marks;
#endif
}

}  // namespace byte_scan_detail

// How many bytes from the start are below 0x80 (ASCII, one character each).
inline std::size_t ascii_prefix_length(const char* text, std::size_t size) {
    return byte_scan_detail::find_first<true>(text, size);
}

// How many bytes from the start are plain bytes of a line: neither CR, LF nor tab, and below
// 0x80.
inline std::size_t plain_line_prefix_length(const char* text, std::size_t size) {
    return byte_scan_detail::find_first<true, '\r', '\n', '\t'>(text, size);
}

// The same for a text followed by at least 64 readable bytes, which may be read but count for
// nothing: a short text is searched in one step.
inline std::size_t plain_line_prefix_length_padded(const char* text, std::size_t size) {
    if (const std::uint64_t marks = byte_scan_detail::marks_in_64<true, '\r', '\n', '\t'>(text)) {
        const auto first = static_cast<std::size_t>(__builtin_ctzll(marks));
        return first < size ? first : size;
    }
    return size <= 64 ? size : 64 + plain_line_prefix_length(text + 64, size - 64);
}

// Bit i set for each byte i among the first 64 bytes of a text that is one of Bytes, bytes
// from size on left out; the text must be followed by readable bytes up to 64 bytes from its
// start.
template <unsigned char... Bytes>
std::uint64_t byte_marks_padded(const char* text, std::size_t size) {
    const std::uint64_t marks = byte_scan_detail::marks_in_64<false, Bytes...>(text);
    return size >= 64 ? marks : marks & ((std::uint64_t{1} << size) - 1);
}

// The index of the first byte of the text that is one of Bytes, or size.
template <unsigned char... Bytes>
std::size_t find_any_byte(const char* text, std::size_t size) {
    return byte_scan_detail::find_first<false, Bytes...>(text, size);
}

}  // namespace ormalith
