/*
 * Takes the filter through its input one line at a time, by two routes. A line the reader can hand
 * over as plain is offered to the plain-line conversion, which builds the whole output line in one
 * buffer. A line it declines, like one that is not plain, goes through convert_line, which prints
 * the text and then scans it date by date. Both routes write to the same printer, and the outcome
 * tells the caller whether to go on.
 */
#include "frontend/filter_line.hpp"

#include <string_view>

#include "console/input_field.hpp"
#include "console/line_reader.hpp"
#include "console/stdout_printer.hpp"
#include "console/utf8_text.hpp"
#include "datetext/program_state.hpp"
#include "frontend/filter_conversion.hpp"
#include "frontend/filter_scan.hpp"

namespace ormalith {

namespace {

// As wide as two blanks and a numeric date with a four-digit year.
constexpr std::string_view invalid_date_item = "            ";

}  // namespace

FilterLineCycle::FilterLineCycle(ProgramState& state, const FilterOptions& options,
                                 StdoutPrinter& out)
    : state_(state),
      options_(options),
      out_(out),
      plain_lines_(state.input_calendar.value(), options.long_form, options.parentheses) {}

LineOutcome FilterLineCycle::convert_next_line(LineReader& reader, InputLine& line) {
    std::string_view plain;
    if (reader.take_plain_line(plain, StdoutPrinter::line_width)) {
        // The line's output is built right in the output buffer, where there is one.
        if (char* const room = out_.line_room(PlainLineConversion::output_room)) {
            // A null end means the line was declined: end_line_in_place is then skipped, and
            // convert_line below prints the line from its start.
            if (char* const end = plain_lines_.convert(plain, room)) {
                out_.end_line_in_place(room, end);
                return LineOutcome::converted;
            }
        } else {
            char built[PlainLineConversion::output_room];
            if (const char* const end = plain_lines_.convert(plain, built)) {
                const auto size = static_cast<std::size_t>(end - built);
                out_.write_text(std::string_view(built, size), size);
                out_.line_end();
                return LineOutcome::converted;
            }
        }
        // The reader has already given this line up, so it is copied instead of read again. The
        // flags are set here because line may still hold those of an earlier one.
        line.text.assign(plain);
        line.continues_previous = false;
        line.ascii = true;
    } else if (!reader.read_line(line)) {
        return LineOutcome::input_ended;
    }
    return convert_line(line, false) ? LineOutcome::converted : LineOutcome::run_ended;
}

bool FilterLineCycle::convert_line(const InputLine& line, bool already_echoed) {
    if (already_echoed) {
        // Text already on the screen is only counted, since writing it would show it twice.
        out_.count_echoed(line.text);
    } else {
        out_.write_text(line.text, line.ascii ? line.text.size() : character_count(line.text));
    }

    const InputField field = input_field_of(line.text);
    if (field.refused) {
        out_.line_end();
        out_.print("Redo from start");
        out_.line_end();
        return true;
    }
    if (field.text.empty()) {
        // Only a line of the input itself ends the run; the blank rest of a long line does not.
        if (!line.continues_previous) {
            return false;
        }
        out_.line_end();
        return true;
    }

    // The long form overrides the parentheses option, so they appear around numeric dates only.
    const bool parentheses = options_.parentheses && !options_.long_form;
    DateScan scan(field.text);
    DateCandidate candidate;
    while (scan.next(candidate)) {
        if (!convert_filter_date(state_, options_, candidate, converted_)) {
            out_.print(invalid_date_item);
            continue;
        }
        out_.print("  ");
        if (parentheses) {
            out_.print("(");
        }
        out_.print(converted_);
        if (parentheses) {
            out_.print(")");
        }
    }
    out_.line_end();
    return true;
}

}  // namespace ormalith
