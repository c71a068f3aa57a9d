#pragma once

#include <cstddef>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>

#include "console/output/byte_scan.hpp"
#include "frontend/filter/line_reader.hpp"

namespace ormalith {

struct ProgramState;

// The filter's options for the whole run, from the command tail (upper case): the third
// character "S" asks for the long form, the fourth "P" for parentheses around numeric dates.
struct FilterOptions {
    bool long_form = false;
    bool parentheses = false;
    // The lines' bytes marked 32 at a time where the processor can (tests ask for 16 too).
    bool wide_marks = processor_has_avx2();
};

// Sets the input calendar ("/G" Gregorian, "/J" Julian, otherwise Hebrew)
// in the state, and returns the options of the tail.
FilterOptions start_filter_options(ProgramState& state, std::string_view command_tail);

// One input line as the conversion takes it. The text is followed by at least
// LineConversion::text_padding readable bytes, which may be read (and copied) but count for
// nothing.
struct LineToConvert {
    std::string_view text;            // tabs expanded, at most LineReader::max_line_characters
    std::size_t characters = 0;       // the columns the text takes
    bool continues_previous = false;  // the rest of a longer input line
    bool echoed = false;              // already shown by the line editor's echo: not written again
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
// The program's date registers are left as they were: nothing after the filter reads them.
class LineConversion {
  public:
    LineConversion(CalendarKind calendar, const FilterOptions& options, bool terminal)
        : calendar_(calendar),
          long_form_(options.long_form),
          parentheses_(options.parentheses && !options.long_form),
          terminal_(terminal),
          wide_marks_(options.wide_marks && processor_has_avx2()) {}

    // The room the output of one line may take while it is built, with a margin of 32 bytes
    // that pieces may be copied into past their end.
    static constexpr std::size_t output_room = 4096;

    // The longest text of a line: 255 characters of at most 4 bytes each.
    static constexpr std::size_t longest_text = 4 * LineReader::max_line_characters;
    static constexpr std::size_t text_padding = 64;

    // Builds the output of the line at out, which has output_room bytes, starting at column 0.
    ConvertedLine convert(const LineToConvert& line, char* out) const;

    // The lines at the start of a view of the input's bytes (followed by at least text_padding
    // readable bytes) converted one after the other into the output, each found in the same
    // pass that copies and marks its bytes. A line is taken when a CR or LF ends it within the
    // view, within its first max_line_characters + 1 bytes where it holds no tab, and it holds
    // at most max_line_characters characters once its tabs are expanded; a line taken so is not
    // the rest of a longer one.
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
    // Goes on from lines.next, writing at lines.end, to view_end, as long as each further
    // line's output starts at or before last_start (lines.end itself for one line), which
    // leaves output_room bytes for it. lines is up to date after each line, also when a
    // conversion fails.
    void convert_lines_in_view(LinesInView& lines, const char* view_end,
                               const char* last_start) const;

    struct LineMarks;

  private:
    // The same, the bytes marked 32 at a time (on processors with AVX2 only).
    void convert_lines_in_view_wide(LinesInView& lines, const char* view_end,
                                    const char* last_start) const;
    // A line at the start of the view whose bytes up to its first CR, LF or tab (at `length`,
    // or `length` is the view's end) are marked and copied to out: converted there, or not
    // taken.
    struct InView {
        bool taken;
        std::size_t length;
        ConvertedLine converted;
    };
    InView convert_marked_in_view(const char* text, std::size_t size, std::size_t length,
                                  bool ascii, const LineMarks& marks, char* out) const;
    // After a line of the view: lines brought up to date; whether the next line may follow.
    static bool go_on_after(LinesInView& lines, const InView& line, const char* view_end,
                            const char* last_start);

    // Marks a text's bytes (followed by at least 63 readable bytes) and, with copy, copies it to
    // out (which takes as many), in the same pass.
    void mark_whole_line(const char* text, std::size_t size, char* out, bool copy,
                         LineMarks& marks) const;
    // convert_in_view for a line whose first tab is at first_tab, its bytes before the tab
    // already copied to out (ascii: all of them below 0x80): the rest goes there with every
    // tab expanded, and the expanded text is marked where it lies.
    InView convert_with_tabs(const char* text, std::size_t size, std::size_t first_tab, bool ascii,
                             char* out) const;
    ConvertedLine convert_marked(const LineToConvert& line, const LineMarks& marks,
                                 char* out) const;
    // The conversion of a date-like group, whose text runs to the end of the field, with its
    // separators at first and second; false for a date that is not valid.
    bool converted_date(const char* date_text, std::size_t size, std::size_t first,
                        std::size_t second, char separator, CalendarDate& converted) const;
    DayNumber valid_day_number_of(const CalendarDate& date) const;

    CalendarKind calendar_;
    bool long_form_;
    bool parentheses_;
    bool terminal_;  // the column wraps at 80, as the cursor's does
    bool wide_marks_;
};

}  // namespace ormalith
