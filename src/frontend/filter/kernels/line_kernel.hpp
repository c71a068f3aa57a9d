#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_marks.hpp"

// The kernels built on this machine: the portable one everywhere, and on x86-64 one for SSE2
// (which every x86-64 processor has) and one for AVX2 (chosen when the processor has it).
#if defined(__x86_64__)
#define ORMALITH_SSE2_LINE_KERNEL 1
#define ORMALITH_AVX2_LINE_KERNEL 1
#endif

namespace ormalith {

// The marks of 64 bytes of a text: separators, blanks, the line ends (CR, LF and tab, which end
// a line's view), the rare bytes (the comma and the double quote, which the field rules look at)
// and the bytes of 0x80 and above. Bit i for byte i.
struct WordMarks {
    std::uint64_t separators = 0;
    std::uint64_t blanks = 0;
    std::uint64_t line_ends = 0;
    std::uint64_t rare = 0;
    std::uint64_t high_bytes = 0;
};

// The filter's loops over a line's bytes, built for one instruction set: each kernel is the
// same code (line_kernel_loops.hpp) around its own marking of 64 bytes, and every kernel gives
// the same marks and the same output.
struct LineKernel {
    const char* name;
    // The marks of 64 bytes of text, which with copy are copied to out too (for the tests: the
    // loops mark their words in line).
    WordMarks (*mark_word)(const char* text, char* out, bool copy);
    // Marks a text's bytes (followed by at least 63 readable bytes) and, with copy, copies it to
    // out (which takes as many), in the same pass.
    void (*mark_line)(const char* text, std::size_t size, char* out, bool copy, LineMarks& marks);
    // LineConversion::convert_lines_in_view, built for each shape of conversion (by its number).
    using ConvertLinesInView = void (*)(const LineConversion& conversion,
                                        LineConversion::LinesInView& lines, const char* view_end,
                                        const char* last_start);
    std::array<ConvertLinesInView, conversion_shapes> convert_lines_in_view;
};

extern const LineKernel portable_line_kernel;
#ifdef ORMALITH_SSE2_LINE_KERNEL
extern const LineKernel sse2_line_kernel;
#endif
#ifdef ORMALITH_AVX2_LINE_KERNEL
extern const LineKernel avx2_line_kernel;
#endif

// The kernels this processor can run, the fastest first and the portable one last.
std::span<const LineKernel* const> line_kernels_here();

// The fastest of them, chosen once, when the filter first asks.
const LineKernel& chosen_line_kernel();

}  // namespace ormalith
