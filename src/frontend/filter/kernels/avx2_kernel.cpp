// The kernel for AVX2: 32 bytes at a time. Everything in its namespace is built for AVX2 (the
// target region below); the rest of the program is built for every x86-64 processor, and this
// kernel runs only where the processor has AVX2.

#include "frontend/filter/kernels/kernel_support.hpp"

#ifdef ORMALITH_AVX2_LINE_KERNEL

#include <immintrin.h>

// The target region: GCC's form, and clang's (which the fuzz targets are built with).
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace ormalith {

namespace avx2_kernel {

namespace {

[[gnu::always_inline]] inline std::uint64_t bits_of(__m256i marks, std::size_t half) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(marks))} << (32 * half);
}

// 32 bytes of one value, kept in memory, where the comparisons read them: the loop of lines
// calls other code on some of its paths, which may take every vector register, so constants made
// in registers would be made again for each line.
struct alignas(32) RepeatedByte {
    char bytes[32];
};

constexpr RepeatedByte repeated(char c) {
    RepeatedByte repeated{};
    for (char& byte : repeated.bytes) {
        byte = c;
    }
    return repeated;
}

constexpr RepeatedByte twos = repeated(2);
constexpr RepeatedByte fours = repeated(4);
constexpr RepeatedByte slashes = repeated('/');
constexpr RepeatedByte blank_bytes = repeated(' ');
constexpr RepeatedByte carriage_returns = repeated('\r');
constexpr RepeatedByte line_feeds = repeated('\n');
constexpr RepeatedByte commas = repeated(',');
constexpr RepeatedByte double_quotes = repeated('"');

// Loaded by an instruction whose source the compiler does not look into: it would make the
// constant from its value again, in three instructions.
[[gnu::always_inline]] inline __m256i all(const RepeatedByte& repeated) {
    __m256i loaded;
    asm("vmovdqa %1, %0" : "=x"(loaded) : "m"(repeated));
    return loaded;
}

// Without a branch inside.
[[gnu::always_inline]] inline WordMarks mark_word(const char* text, char* out, bool copy) {
    WordMarks marks;
    for (std::size_t b = 0; b < 2; ++b) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 32 * b));
        if (copy) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32 * b), v);
        }
        // "-" (0x2D) and "/" (0x2F) are the two bytes that give "/" with bit 1 set; tab (0x09)
        // and CR (0x0D) the two that give CR with bit 2 set.
        const __m256i separators = _mm256_cmpeq_epi8(_mm256_or_si256(v, all(twos)), all(slashes));
        const __m256i blanks = _mm256_cmpeq_epi8(v, all(blank_bytes));
        const __m256i line_ends = _mm256_or_si256(
            _mm256_cmpeq_epi8(_mm256_or_si256(v, all(fours)), all(carriage_returns)),
            _mm256_cmpeq_epi8(v, all(line_feeds)));
        const __m256i rare = _mm256_or_si256(_mm256_cmpeq_epi8(v, all(commas)),
                                             _mm256_cmpeq_epi8(v, all(double_quotes)));
        marks.separators |= bits_of(separators, b);
        marks.blanks |= bits_of(blanks, b);
        marks.line_ends |= bits_of(line_ends, b);
        marks.rare |= bits_of(rare, b);
        marks.high_bytes |= bits_of(v, b);
    }
    return marks;
}

// Some of the work after the marks is built for every processor (the full date reading, the
// lines with tabs): with the upper halves of the vector registers left in use, each of its
// 16-byte instructions would wait on them (the compiler does not clear them before every call on
// every path).
[[gnu::always_inline]] inline void done_marking() {
    _mm256_zeroupper();
}

// The searches 16 bytes at a time.
using byte_scan_detail::find_first;

#include "frontend/filter/kernels/line_kernel_loops.hpp"

}  // namespace

}  // namespace avx2_kernel

const LineKernel avx2_line_kernel{"avx2", avx2_kernel::marked_word, avx2_kernel::mark_line,
                                  avx2_kernel::loops_of_lines()};

}  // namespace ormalith

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
