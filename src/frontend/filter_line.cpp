#include "frontend/filter_line.hpp"

#include <string_view>

#include "console/input_field.hpp"
#include "console/line_reader.hpp"
#include "console/stdout_printer.hpp"
#include "frontend/filter_conversion.hpp"
#include "frontend/filter_scan.hpp"

namespace ormalith {

namespace {

// As wide as two blanks and a numeric date with a four-digit year.
constexpr std::string_view invalid_date_item = "            ";

}  // namespace

bool FilterLineCycle::convert_line(const InputLine& line, bool already_echoed) {
    if (already_echoed) {
        out_.count_echoed(line.text);
    } else {
        out_.write_text(line.text);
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
