#include "frontend/filter/line_conversion.hpp"

#include <cstdint>

#include "frontend/filter/built_output.hpp"
#include "frontend/filter/date_judgement.hpp"
#include "frontend/filter/date_pieces.hpp"
#include "frontend/filter/kernels/line_kernel.hpp"

namespace ormalith {

using namespace date_pieces;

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
    kernel_->convert_lines_in_view(*this, lines, view_end, last_start);
}

namespace {

// The date forms: numeric, numeric in parentheses, long.
enum class DateForm { numeric, in_parentheses, long_form };

// The work after the marking, built for each calendar, form and kind of output: none of its
// choices is made again for each line or each date.
template <CalendarKind calendar, DateForm form, bool terminal>
ConvertedLine convert_marked_as(const LineToConvert& line, const LineMarks& marks,
                                char* const out_start) {
    BuiltOutput<terminal> out(out_start);
    const char* const text = line.text.data();
    const std::size_t size = line.text.size();
    if (terminal && line.cursor != nullptr) {
        out.continue_from(*line.cursor);
    } else {
        out.wrote_text(line.echoed ? 0 : size, line.characters);
    }

    // The field: after the leading blanks, a text in double quotes (up to the closing quote,
    // after which only blanks may follow), or else the line without its trailing blanks, which
    // must hold no comma.
    std::size_t lead = 0;
    // Most lines start with a letter or a digit. (The text is followed by padding: text[0] may be
    // read even when the line is empty.)
    if (static_cast<unsigned char>(text[0]) <= ' ') {
        while (lead < size && (text[lead] == ' ' || text[lead] == '\t' || text[lead] == '\n')) {
            ++lead;
        }
    }
    std::size_t field_start = lead;
    std::size_t field_end = lead;
    bool refused = false;
    if (lead < size && text[lead] == '"') {
        field_start = lead + 1;
        field_end = next_marked_byte(text, marks.rare, '"', field_start, size);
        refused = field_end < size && next_marked<true>(marks.blanks, field_end + 1, size) < size;
    } else if (lead < size) {
        // Most lines hold neither a comma nor a double quote.
        refused = any_marked(marks.rare, size) &&
                  next_marked_byte(text, marks.rare, ',', lead, size) < size;
        field_end = last_unmarked(marks.blanks, size) + 1;
    }
    if (refused) {
        out.line_end();
        static constexpr char redo[32] = "Redo from start";
        out.piece(redo, 15);
        out.line_end();
        return {out.end(), 0, false};
    }
    if (field_start == field_end) {
        // Only a line of the input itself ends the run; the blank rest of a long line does not.
        if (!line.continues_previous) {
            return {out.end(), out.column(), true};
        }
        out.line_end();
        return {out.end(), 0, false};
    }

    for (std::size_t start = field_start; start < field_end;) {
        const std::size_t first = next_marked(marks.separators, start, field_end);
        if (first == field_end) {
            break;
        }
        // The separator found first decides: the same one must follow two or three places on,
        // and none at once after the first. (The bytes after the field may be read: the text
        // is followed by padding.)
        const char* const at = text + first;
        const char separator = at[0];
        const std::size_t left = field_end - first;  // from the separator to the field's end
        if (left > 1 && at[1] == separator) {
            break;
        }
        std::size_t second = first + 2;
        if (left <= 2 || at[2] != separator) {
            if (left <= 3 || at[3] != separator) {
                break;
            }
            second = first + 3;
        }
        // The month is the two characters before the first separator.
        const std::size_t date_start = first - field_start <= 2 ? field_start : first - 2;

        CalendarDate converted;
        if (!converted_date(text + date_start, field_end - date_start, first - date_start,
                            second - date_start, separator, calendar, converted)) {
            out.blanks(12);
        } else {
            out.blanks(2);
            if constexpr (form == DateForm::in_parentheses) {
                out.character('(');
            }
            // Written right in its place: its length is known before its digits.
            if constexpr (form != DateForm::long_form) {
                write_numeric_date(out, converted, separator == '/');
            } else if constexpr (calendar == CalendarKind::hebrew) {
                write_long_solar_date(out.place_piece(long_solar_length(converted)), converted);
            } else {
                const MonthName& name = hebrew_month_name_of(converted);
                write_long_hebrew_date(out.place_piece(long_hebrew_length(name, converted)), name,
                                       converted);
            }
            if constexpr (form == DateForm::in_parentheses) {
                out.character(')');
            }
        }

        const std::size_t blank = next_marked(marks.blanks, second + 1, field_end);
        if (blank == field_end) {
            break;
        }
        start = blank + 1;
    }
    out.line_end();
    return {out.end(), 0, false};
}

template <CalendarKind calendar, DateForm form>
LineConversion::ConvertMarked convert_marked_for(bool terminal) {
    return terminal ? &convert_marked_as<calendar, form, true>
                    : &convert_marked_as<calendar, form, false>;
}

template <CalendarKind calendar>
LineConversion::ConvertMarked convert_marked_for(DateForm form, bool terminal) {
    switch (form) {
        case DateForm::numeric:
            return convert_marked_for<calendar, DateForm::numeric>(terminal);
        case DateForm::in_parentheses:
            return convert_marked_for<calendar, DateForm::in_parentheses>(terminal);
        case DateForm::long_form:
            break;
    }
    return convert_marked_for<calendar, DateForm::long_form>(terminal);
}

LineConversion::ConvertMarked convert_marked_for(CalendarKind calendar, DateForm form,
                                                 bool terminal) {
    switch (calendar) {
        case CalendarKind::gregorian:
            return convert_marked_for<CalendarKind::gregorian>(form, terminal);
        case CalendarKind::julian:
            return convert_marked_for<CalendarKind::julian>(form, terminal);
        case CalendarKind::hebrew:
            break;
    }
    return convert_marked_for<CalendarKind::hebrew>(form, terminal);
}

}  // namespace

LineConversion::LineConversion(CalendarKind calendar, const FilterOptions& options, bool terminal,
                               const LineKernel& kernel)
    : convert_marked_(convert_marked_for(calendar,
                                         options.long_form     ? DateForm::long_form
                                         : options.parentheses ? DateForm::in_parentheses
                                                               : DateForm::numeric,
                                         terminal)),
      kernel_(&kernel) {}

}  // namespace ormalith
