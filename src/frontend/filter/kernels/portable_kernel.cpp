// The portable kernel: plain C++, for every processor; also the one the tests hold the others
// to.

#include "frontend/filter/kernels/kernel_support.hpp"

namespace ormalith {

namespace portable_kernel {

namespace {

[[gnu::always_inline]] inline WordMarks mark_word(const char* text, char* out, bool copy) {
    WordMarks marks;
    if (copy) {
        // All 64 bytes are copied even when the line ends sooner, so both buffers need that much
        // room.
        std::memcpy(out, text, 64);
    }
    for (std::size_t i = 0; i < 64; ++i) {
        const char c = text[i];
        // Byte 3 gives 0x8; the one is 64 bits wide because i reaches 63.
        const std::uint64_t bit = std::uint64_t{1} << i;
        marks.separators |= c == '-' || c == '/' ? bit : 0;
        marks.blanks |= c == ' ' ? bit : 0;
        marks.line_ends |= c == '\r' || c == '\n' || c == '\t' ? bit : 0;
        marks.rare |= c == ',' || c == '"' ? bit : 0;
        // Where char is signed, 0xC3 would compare as -61 without the cast.
        marks.high_bytes |= static_cast<unsigned char>(c) >= 0x80 ? bit : 0;
    }
    return marks;
}

// Empty because plain C++ has no register state to reset here, but the shared loops call it by
// name.
inline void done_marking() {}

// Gives the word-wise search the name that convert_with_tabs calls.
template <bool stop_at_high_bytes, unsigned char... Bytes>
std::size_t find_first(const char* text, std::size_t size) {
    return byte_scan_detail::find_first_in_words<stop_at_high_bytes, Bytes...>(text, size);
}

#include "frontend/filter/kernels/line_kernel_loops.hpp"

}  // namespace

}  // namespace portable_kernel

const LineKernel portable_line_kernel{"portable", portable_kernel::marked_word,
                                      portable_kernel::mark_line,
                                      portable_kernel::loops_of_lines()};

}  // namespace ormalith
