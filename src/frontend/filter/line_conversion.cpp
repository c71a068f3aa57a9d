#include "frontend/filter/line_conversion.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "frontend/filter/kernels/line_kernel.hpp"
#include "frontend/filter/marked_line_conversion.hpp"

namespace ormalith {

namespace {

// The longest converted date: a long Gregorian form with the largest year a day number gives
// ("September 30, 5879611"), or the numeric form of such a date, both far below this.
constexpr std::size_t longest_date_text = 32;

// The most a line's output takes: its text (a character is at most 4 bytes), and for each date
// (every date but the last takes its separators, a character between them and a blank: at
// least 4 characters) the pieces "  ", "(", the date and ")", each after a line end at most,
// and the final line ends.
constexpr std::size_t most_dates = LineReader::max_line_characters / 4 + 1;
constexpr std::size_t longest_output =
    4 * LineReader::max_line_characters + most_dates * (4 * 2 + 2 + 1 + longest_date_text + 1) + 4;
static_assert(longest_output + 32 <= LineConversion::output_room);

}  // namespace

ConvertedLine LineConversion::convert(const LineToConvert& line, char* const out) const {
    LineMarks marks;
    kernel_->mark_line(line.text.data(), line.text.size(), out, !line.echoed, marks);
    return convert_marked(line, marks, out);
}

void LineConversion::convert_lines_in_view(LinesInView& lines, const char* view_end,
                                           const char* last_start) const {
    kernel_->convert_lines_in_view[shape_](*this, lines, view_end, last_start);
}

namespace {

// Built out of line once for each shape: for the lines that the loops of lines leave (those
// with tabs, and those the reader copies).
template <CalendarKind calendar, DateForm form, bool terminal>
ConvertedLine convert_marked_as(const LineToConvert& line, const LineMarks& marks, char* out) {
    return convert_marked_line<calendar, form, terminal>(line, marks, out);
}

template <std::size_t... numbers>
constexpr std::array<LineConversion::ConvertMarked, conversion_shapes> convert_marked_of_shapes(
    std::index_sequence<numbers...>) {
    return {&convert_marked_as<conversion_shape(numbers).calendar, conversion_shape(numbers).form,
                               conversion_shape(numbers).terminal>...};
}

constexpr ConversionShape shape_of(CalendarKind calendar, const FilterOptions& options,
                                   bool terminal) {
    return {calendar,
            options.long_form     ? DateForm::long_form
            : options.parentheses ? DateForm::in_parentheses
                                  : DateForm::numeric,
            terminal};
}

}  // namespace

LineConversion::LineConversion(CalendarKind calendar, const FilterOptions& options, bool terminal,
                               const LineKernel& kernel)
    : shape_(number_of(shape_of(calendar, options, terminal))),
      convert_marked_(
          convert_marked_of_shapes(std::make_index_sequence<conversion_shapes>{})[shape_]),
      kernel_(&kernel) {}

}  // namespace ormalith
