#pragma once

// What the kernels' loops (line_kernel_loops.hpp) use, included by each kernel's file before
// its target region: these are built for every processor, and the kernels take them in line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "console/output/byte_scan.hpp"
#include "console/output/utf8_text.hpp"
#include "frontend/filter/kernels/line_kernel.hpp"
#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_marks.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/marked_line_conversion.hpp"

namespace ormalith::line_kernel_support {

using LinesInView = LineConversion::LinesInView;

// The most bytes a line taken where it lies in the input may have before its line end, where it
// holds no tab: max_line_characters characters of one byte, and one more byte to see the end.
constexpr std::size_t longest_in_view = LineReader::max_line_characters + 1;

// The bits of a word's bytes that lie before `bytes` bytes from its start.
[[gnu::always_inline]] inline std::uint64_t first_bits(std::size_t bytes) {
    return bytes >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bytes) - 1;
}

[[gnu::always_inline]] inline void keep_marks(LineMarks& marks, std::size_t w,
                                              const WordMarks& word, std::uint64_t keep) {
    marks.separators[w] = word.separators & keep;
    marks.blanks[w] = word.blanks & keep;
    marks.rare[w] = word.rare & keep;
    marks.high_bytes[w] = word.high_bytes & keep;
}

// One word of a line's view, its marks made: keeps them up to the first CR, LF or tab and,
// when there is one, sets end to its index and returns true. high gathers the bytes of 0x80 and
// above.
[[gnu::always_inline]] inline bool kept_to_line_end(const WordMarks& word, std::size_t w,
                                                    std::size_t size, LineMarks& marks,
                                                    std::uint64_t& high, std::size_t& end) {
    const std::uint64_t in_view = first_bits(size - 64 * w);
    const std::uint64_t ends = word.line_ends & in_view;
    const auto end_in_word =
        static_cast<std::size_t>(__builtin_ctzll(ends | std::uint64_t{1} << 63));
    keep_marks(marks, w, word, ends != 0 ? first_bits(end_in_word) : in_view);
    high |= marks.high_bytes[w];
    end = 64 * w + end_in_word;
    return ends != 0;
}

// A line at the start of the view whose bytes up to its first CR, LF or tab (at `length`, or
// `length` is the view's end) are marked and copied to the output: converted there, or not
// taken.
struct InView {
    bool taken;
    std::size_t length;
    ConvertedLine converted;
};

// After a line of the view: lines brought up to date; whether the next line may follow.
[[gnu::always_inline]] inline bool go_on_after(LinesInView& lines, const InView& line,
                                               const char* view_end, const char* last_start) {
    if (!line.taken) {
        lines.stop = LinesInView::Stop::not_in_view;
        return false;
    }
    lines.next = LineReader::after_line_end(lines.next + line.length, view_end);
    lines.end = line.converted.end;
    if (line.converted.run_ended) {
        lines.column = line.converted.column;
        lines.stop = LinesInView::Stop::run_ended;
        return false;
    }
    return lines.next != view_end && lines.end <= last_start;
}

}  // namespace ormalith::line_kernel_support
