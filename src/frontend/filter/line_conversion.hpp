#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <ormalith/calendar_kind.hpp>

#include "frontend/command_tail.hpp"
#include "frontend/filter/line_marks.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/terminal_cursor.hpp"

namespace ormalith {

struct LineKernel;

// How a run of the filter ended: at its first empty line (or line of blanks), or at the end of
// the input.
enum class RunEnd { empty_line, input_ended };

// The date forms: numeric, numeric in parentheses, long.
enum class DateForm : std::uint8_t { numeric, in_parentheses, long_form };

// What the work on a line is built for: a calendar, a form and a kind of output, numbered from 0
// to conversion_shapes - 1, so that each kernel can hold its loop of lines built for each.
struct ConversionShape {
    CalendarKind calendar;
    DateForm form;
    bool terminal;
};

constexpr std::size_t conversion_shapes = 3 * 3 * 2;

constexpr std::size_t number_of(const ConversionShape& shape) {
    return (static_cast<std::size_t>(shape.calendar) * 3 + static_cast<std::size_t>(shape.form)) *
               2 +
           (shape.terminal ? 1 : 0);
}

constexpr ConversionShape conversion_shape(std::size_t number) {
    return {static_cast<CalendarKind>(number / 6), static_cast<DateForm>(number / 2 % 3),
            number % 2 == 1};
}

// One input line as the conversion takes it. The text is followed by at least
// LineConversion::text_padding readable bytes, which may be read (and copied) but count for
// nothing.
struct LineToConvert {
    std::string_view text;            // tabs expanded, at most LineReader::max_line_characters
    std::size_t characters = 0;       // the columns the text takes
    bool continues_previous = false;  // the rest of a longer input line
    bool echoed = false;              // already shown by the line editor's echo: not written again
    // Echoed on the terminal that shows the output: where the echo left the cursor, from which
    // the rule places the pieces (null: the text's characters from column 0).
    const TerminalCursor* cursor = nullptr;
};

// What convert wrote.
struct ConvertedLine {
    char* end;
    std::size_t column;  // the output column after it: 0, except where the run ends
    bool run_ended;      // an empty field: the line's text alone, and the run is over
};

// The filter's work on one line, built in one pass: the line's text; then "Redo from start"
// for a line that is not one text field, or else for every date the scan finds two blanks and
// the converted date (or 12 blanks for a date that is not valid), every piece placed by the
// 80-column rule; then a line end. An empty field ends the run, except in the rest of a longer
// line.
//
// The scan: a date is a "-" or "/" followed by the same separator one or two characters later;
// the first separator found decides for the rest of the line. Its text runs from the two
// characters before the first separator to the end of the field and is read by the date
// reading's rules. After a date the search goes on behind the first blank that follows its
// second separator; a badly spaced separator, or no blank, ends the scan.
//
// The bytes of a line are marked by the kernel (see LineKernel); the field, the scan and the
// output are the same whichever kernel marked them. The object holds nothing that changes:
// one may serve several threads at once.
//
// The program's date registers are left as they were: nothing after the filter reads them.
class LineConversion {
  public:
    // terminal: standard output is a terminal, where the column wraps at 80 as the cursor's
    // does.
    LineConversion(CalendarKind calendar, const FilterOptions& options, bool terminal,
                   const LineKernel& kernel);

    // The room the output of one line may take while it is built, with a margin of 32 bytes
    // that pieces may be copied into past their end.
    static constexpr std::size_t output_room = 4096;

    // The longest text of a line: 255 characters of at most 4 bytes each.
    static constexpr std::size_t longest_text = LineMarks::longest_text;
    static constexpr std::size_t text_padding = 64;

    // Builds the output of the line at out, which has output_room bytes, starting at column 0.
    ConvertedLine convert(const LineToConvert& line, char* out) const;

    // How far convert_lines_in_view went.
    struct LinesInView {
        enum class Stop {
            later,        // the view ended, or the output has no room for a further line
            not_in_view,  // the line at next is not one to take where it lies
            run_ended,    // the last line converted ended the run
        };
        const char* next;  // the input after the lines converted
        char* end;         // the output after theirs
        std::size_t column = 0;
        Stop stop = Stop::later;
    };

    // The block conversion: the whole lines at the start of a view of the input's bytes
    // converted one after the other into an output buffer, each found in the same pass that
    // copies and marks its bytes. What it needs:
    //  - the view, from lines.next to view_end, starts at the start of a line and is followed
    //    by at least text_padding readable bytes (their values count for nothing);
    //  - the output, from lines.end, has room up to last_start + output_room: a further line
    //    is converted only while its output would start at or before last_start (lines.end
    //    itself for one line at most);
    //  - the line at lines.next is not the rest of a longer line.
    // A line is taken when a CR or LF ends it within the view, within its first
    // max_line_characters + 1 bytes where it holds no tab, and it holds at most
    // max_line_characters characters once its tabs are expanded. It stops when the view is all
    // taken or the output has no room (Stop::later), at the first line it does not take, such
    // as a line whose end lies past the view (Stop::not_in_view: the caller reads that one the
    // long way), or after the first empty line
    // or line of blanks (Stop::run_ended, with nothing written after its text: lines.column is
    // then its column). A CR that ends the view ends its line: a LF that comes first after the
    // view is the caller's to skip (LineReader::take_lines_to does). lines is up to date after
    // each line, also when a conversion throws: what lies before lines.next was converted to
    // what lies before lines.end.
    void convert_lines_in_view(LinesInView& lines, const char* view_end,
                               const char* last_start) const;

    // The work after the marking: the field, the scan, the dates and the pieces, for a line
    // whose bytes the kernel has marked (and copied to out, unless the line was echoed). For
    // the kernels.
    ConvertedLine convert_marked(const LineToConvert& line, const LineMarks& marks,
                                 char* out) const {
        return convert_marked_(line, marks, out);
    }

    // convert_marked for one calendar, form and kind of output, built for each.
    using ConvertMarked = ConvertedLine (*)(const LineToConvert& line, const LineMarks& marks,
                                            char* out);

  private:
    std::size_t shape_;
    ConvertMarked convert_marked_;
    const LineKernel* kernel_;
};

}  // namespace ormalith
