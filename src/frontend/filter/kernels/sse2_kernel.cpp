// The kernel for SSE2, which every x86-64 processor has: 16 bytes at a time.

#include "frontend/filter/kernels/kernel_support.hpp"

#ifdef ORMALITH_SSE2_LINE_KERNEL

#include <emmintrin.h>

namespace ormalith {

namespace sse2_kernel {

namespace {

// Without a branch inside.
[[gnu::always_inline]] inline WordMarks mark_word(const char* text, char* out, bool copy) {
    WordMarks marks;
    for (std::size_t b = 0; b < 4; ++b) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * b));
        if (copy) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * b), v);
        }
        auto equal = [](__m128i x, char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
        auto bits = [b](__m128i m) {
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(m))} << (16 * b);
        };
        // "-" (0x2D) and "/" (0x2F) are the two bytes that give "/" with bit 1 set; tab (0x09)
        // and CR (0x0D) the two that give CR with bit 2 set.
        marks.separators |= bits(equal(_mm_or_si128(v, _mm_set1_epi8(2)), '/'));
        marks.blanks |= bits(equal(v, ' '));
        marks.line_ends |=
            bits(_mm_or_si128(equal(_mm_or_si128(v, _mm_set1_epi8(4)), '\r'), equal(v, '\n')));
        marks.rare |= bits(_mm_or_si128(equal(v, ','), equal(v, '"')));
        marks.high_bytes |= bits(v);
    }
    return marks;
}

inline void done_marking() {}

// The searches 16 bytes at a time.
using byte_scan_detail::find_first;

#include "frontend/filter/kernels/line_kernel_loops.hpp"

}  // namespace

}  // namespace sse2_kernel

const LineKernel sse2_line_kernel{"sse2", sse2_kernel::marked_word, sse2_kernel::mark_line,
                                  sse2_kernel::loops_of_lines()};

}  // namespace ormalith

#endif
