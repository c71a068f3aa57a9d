// Every kernel's marks against a byte-by-byte reading: for one word, every byte value at every
// place; for whole lines, every length up to several words, the bits past the line's end left
// clear. The loops around the marks are held to the reference by the filter's differential
// tests, through every kernel too.

#include "frontend/filter/kernels/line_kernel.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ormalith {
namespace {

WordMarks marks_by_bytes(const char* text, std::size_t size) {
    WordMarks expected;
    for (std::size_t i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::uint64_t bit = std::uint64_t{1} << i;
        expected.separators |= b == '-' || b == '/' ? bit : 0;
        expected.blanks |= b == ' ' ? bit : 0;
        expected.line_ends |= b == '\r' || b == '\n' || b == '\t' ? bit : 0;
        expected.rare |= b == ',' || b == '"' ? bit : 0;
        expected.high_bytes |= b >= 0x80 ? bit : 0;
    }
    return expected;
}

// Every byte value at every place of a 64-byte word, among bytes of every other value: each
// mark holds exactly the places of its bytes, and the copy holds the word.
TEST(LineKernels, MarkEveryByteOfAWordByItsKind) {
    for (const LineKernel* kernel : line_kernels_here()) {
        for (unsigned value = 0; value < 256; ++value) {
            for (std::size_t place = 0; place < 64; ++place) {
                char text[64];
                for (std::size_t i = 0; i < 64; ++i) {
                    text[i] = static_cast<char>((value + 1 + 37 * i) % 256);
                }
                text[place] = static_cast<char>(value);
                char copy[64] = {};
                const WordMarks marks = kernel->mark_word(text, copy, true);
                ASSERT_EQ(std::string(copy, 64), std::string(text, 64)) << kernel->name;
                const WordMarks expected = marks_by_bytes(text, 64);
                const auto where = [&] {
                    return std::string(kernel->name) + ": " + std::to_string(value) + " at " +
                           std::to_string(place);
                };
                ASSERT_EQ(marks.separators, expected.separators) << where();
                ASSERT_EQ(marks.blanks, expected.blanks) << where();
                ASSERT_EQ(marks.line_ends, expected.line_ends) << where();
                ASSERT_EQ(marks.rare, expected.rare) << where();
                ASSERT_EQ(marks.high_bytes, expected.high_bytes) << where();
            }
        }
    }
}

// A line of every length up to four words and a half, followed by bytes that would be marked:
// the words of the line hold its marks and nothing past its end; the copy holds the line, and
// without copy the output is not touched.
TEST(LineKernels, MarkAWholeLineUpToItsEnd) {
    const std::string kinds = "a- /,\"\x80\xC3\t\r\n9";
    for (const LineKernel* kernel : line_kernels_here()) {
        for (std::size_t size = 0; size <= 4 * 64 + 32; ++size) {
            std::string text(size + 64, '-');
            for (std::size_t i = 0; i < size; ++i) {
                text[i] = kinds[(i * 7 + size) % kinds.size()];
            }
            std::string copy(text.size(), 'x');
            LineMarks marks;
            kernel->mark_line(text.data(), size, copy.data(), true, marks);
            ASSERT_EQ(copy.substr(0, size), text.substr(0, size)) << kernel->name << " " << size;
            for (std::size_t w = 0; 64 * w < size; ++w) {
                const std::size_t in_word = size - 64 * w < 64 ? size - 64 * w : 64;
                const WordMarks expected = marks_by_bytes(text.data() + 64 * w, in_word);
                ASSERT_EQ(marks.separators[w], expected.separators) << kernel->name << " " << size;
                ASSERT_EQ(marks.blanks[w], expected.blanks) << kernel->name << " " << size;
                ASSERT_EQ(marks.rare[w], expected.rare) << kernel->name << " " << size;
                ASSERT_EQ(marks.high_bytes[w], expected.high_bytes) << kernel->name << " " << size;
            }
            std::string untouched(text.size(), 'x');
            kernel->mark_line(text.data(), size, untouched.data(), false, marks);
            ASSERT_EQ(untouched, std::string(text.size(), 'x')) << kernel->name << " " << size;
        }
    }
}

}  // namespace
}  // namespace ormalith
