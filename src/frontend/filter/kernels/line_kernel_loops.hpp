// The loops of a kernel, written once: each kernel's file includes this file once, inside its
// own namespace and, where it has one, its target region, so that each kernel's loops are
// built for its instruction set. (No #pragma once, and no #include: what it uses comes from
// kernel_support.hpp, included before the region.)
//
// The kernel's namespace has, before the include:
//   WordMarks mark_word(const char* text, char* out, bool copy)  the marks of 64 bytes, with
//       copy copied to out too (always in line);
//   void done_marking()  after the marks of a line, before work that is built for every
//       processor (the loop of lines is built for the kernel's instruction set as a whole, and
//       its constants stay in their registers from line to line);
//   find_first<stop_at_high_bytes, Bytes...>(text, size)  byte_scan_detail::find_first or its
//       portable form.

using namespace line_kernel_support;

void mark_line(const char* text, std::size_t size, char* out, bool copy, LineMarks& marks) {
    for (std::size_t w = 0; 64 * w < size; ++w) {
        keep_marks(marks, w, mark_word(text + 64 * w, out + 64 * w, copy),
                   first_bits(size - 64 * w));
    }
    done_marking();
}

WordMarks marked_word(const char* text, char* out, bool copy) {
    const WordMarks marks = mark_word(text, out, copy);
    done_marking();
    return marks;
}

// Finds the line at the start of a view of `size` bytes (followed by at least 63 readable
// bytes), marks its bytes and copies them to out, in the same pass, looking at most at the
// bytes a line taken in view may have: the index of the first CR, LF or tab, or the bytes
// looked at when there is none. ascii tells whether the bytes before it are all below 0x80.
// The first 64 bytes are marked and copied already: their marks are first.
[[gnu::always_inline]] inline std::size_t mark_line_in_view(const char* text, std::size_t size,
                                                            char* out, const WordMarks& first,
                                                            LineMarks& marks, bool& ascii) {
    size = std::min(size, longest_in_view);
    std::uint64_t high = 0;
    std::size_t end = 0;
    if (kept_to_line_end(first, 0, size, marks, high, end)) {
        ascii = high == 0;
        return end;
    }
    for (std::size_t w = 1; 64 * w < size; ++w) {
        if (kept_to_line_end(mark_word(text + 64 * w, out + 64 * w, true), w, size, marks, high,
                             end)) {
            ascii = high == 0;
            return end;
        }
    }
    return size;
}

// A line of the view whose first tab is at first_tab, its bytes before the tab already copied
// to out (ascii: all of them below 0x80): the rest goes there with every tab expanded, and the
// expanded text is marked where it lies. Out of the loop of lines: most lines hold no tab.
[[gnu::noinline]] InView convert_with_tabs(const LineConversion& conversion, const char* text,
                                           std::size_t size, std::size_t first_tab, bool ascii,
                                           char* const out) {
    constexpr std::size_t most = LineReader::max_line_characters;
    constexpr std::size_t tab_width = LineReader::tab_width;
    static_assert(tab_width == 8);
    std::size_t characters = ascii ? first_tab : character_count(std::string_view(out, first_tab));
    std::size_t taken = first_tab;  // text[taken] is a tab
    std::size_t expanded = first_tab;
    for (;;) {
        const std::size_t blanks = std::min(tab_width - characters % tab_width, most - characters);
        // A tab gives at most tab_width blanks: all of them written, the ones needed kept.
        std::memcpy(out + expanded, "        ", tab_width);
        expanded += blanks;
        characters += blanks;
        ++taken;
        // The run up to the next tab or the line end. A run of more than 4 bytes for each
        // character left holds more characters than are left.
        const std::size_t limit = std::min(size - taken, 4 * (most - characters) + 1);
        const char* const run_text = text + taken;
        // Up to a tab, a line end or a byte of 0x80 or above; from such a byte on, to the next
        // tab or line end.
        std::size_t run = find_first<true, '\r', '\n', '\t'>(run_text, limit);
        const bool run_ascii = run == limit || static_cast<unsigned char>(run_text[run]) < 0x80;
        if (!run_ascii) {
            run += find_first<false, '\r', '\n', '\t'>(run_text + run, limit - run);
        }
        if (run == limit) {
            return {false, 0, {}};
        }
        const std::size_t run_characters =
            run_ascii ? run : character_count(std::string_view(run_text, run));
        if (characters + run_characters > most) {
            return {false, 0, {}};
        }
        // In pieces of 16 bytes: the view and the output have room for the last one.
        for (std::size_t copied = 0; copied < run; copied += 16) {
            std::memcpy(out + expanded + copied, run_text + copied, 16);
        }
        expanded += run;
        characters += run_characters;
        taken += run;
        if (text[taken] != '\t') {
            break;
        }
    }
    LineMarks marks;
    mark_line(out, expanded, out, false, marks);
    LineToConvert line;
    line.text = std::string_view(out, expanded);
    line.characters = characters;
    return {true, taken, conversion.convert_marked(line, marks, out)};
}

template <CalendarKind calendar, DateForm form, bool terminal>
[[gnu::always_inline]] inline InView convert_marked_in_view(const LineConversion& conversion,
                                                            const char* text, std::size_t size,
                                                            std::size_t length, bool ascii,
                                                            const LineMarks& marks,
                                                            char* const out) {
    if (length == std::min(size, longest_in_view)) {
        return {false, 0, {}};
    }
    if (text[length] == '\t') {
        return convert_with_tabs(conversion, text, size, length, ascii, out);
    }
    LineToConvert line;
    line.text = std::string_view(text, length);
    line.characters = ascii ? length : marked_character_count(text, length, marks.high_bytes);
    return {true, length, convert_marked_line<calendar, form, terminal>(line, marks, out)};
}

// The loop of lines built as a whole for the kernel's instruction set and for each shape of
// conversion, so that the marking and the work after it are in line in it, without a call for
// each line, and its constants are made once for all the lines.
template <CalendarKind calendar, DateForm form, bool terminal>
void convert_lines_in_view(const LineConversion& conversion, LinesInView& lines,
                           const char* view_end, const char* last_start) {
    for (;;) {
        const char* const text = lines.next;
        const auto size = static_cast<std::size_t>(view_end - text);
        const WordMarks first = mark_word(text, lines.end, true);
        const std::uint64_t ends = first.line_ends & first_bits(size);
        const auto length =
            static_cast<std::size_t>(__builtin_ctzll(ends | std::uint64_t{1} << 63));
        InView line;
        if (ends != 0 && text[length] != '\t') {
            // Most lines end within their first 64 bytes: their marks stay in registers.
            const std::uint64_t keep = first_bits(length);
            const OneWordMarks marks{first.separators & keep, first.blanks & keep,
                                     first.rare & keep};
            const std::uint64_t high = first.high_bytes & keep;
            LineToConvert one_word;
            one_word.text = std::string_view(text, length);
            one_word.characters = high == 0 ? length : marked_character_count(text, length, &high);
            line = {
                true, length,
                convert_marked_words<calendar, form, terminal, true>(one_word, marks, lines.end)};
        } else {
            LineMarks marks;
            bool ascii = false;
            const std::size_t in_view =
                mark_line_in_view(text, size, lines.end, first, marks, ascii);
            line = convert_marked_in_view<calendar, form, terminal>(conversion, text, size, in_view,
                                                                    ascii, marks, lines.end);
        }
        if (!go_on_after(lines, line, view_end, last_start)) {
            return;
        }
    }
}

template <std::size_t... numbers>
constexpr std::array<LineKernel::ConvertLinesInView, conversion_shapes> loops_of_lines(
    std::index_sequence<numbers...>) {
    return {
        &convert_lines_in_view<conversion_shape(numbers).calendar, conversion_shape(numbers).form,
                               conversion_shape(numbers).terminal>...};
}

// The loop of lines for each shape of conversion, by its number.
constexpr std::array<LineKernel::ConvertLinesInView, conversion_shapes> loops_of_lines() {
    return loops_of_lines(std::make_index_sequence<conversion_shapes>{});
}
