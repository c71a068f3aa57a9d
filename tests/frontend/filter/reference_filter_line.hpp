#pragma once

// The filter's work on a line written step by step as its rules say it, the reference that the
// program's one-pass conversion (LineConversion) is proven byte-identical against: the field,
// then pass after pass of the date scan, each date read, validated and converted through the
// program state's registers, every piece printed through the printing rules.

#include <cstddef>
#include <string>
#include <string_view>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

#include "console/output/byte_scan.hpp"
#include "console/output/stdout_printer.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_reader.hpp"
#include "input_field.hpp"

namespace ormalith::reference_filter {

// A date-like group found in a line: the text from the two characters before its first
// separator to the end of the line, and which separator it uses.
struct DateCandidate {
    std::string_view text;
    bool slash_separator = false;
};

// Walks a line's field from date to date. A date is a "-" or "/" followed by the same
// separator one or two characters later; the first separator found decides for the rest of
// the line. After a date the search goes on behind the first blank that follows its second
// separator; a badly spaced separator, or no blank, ends the scan.
class DateScan {
  public:
    explicit DateScan(std::string_view field) : field_(field) {}

    // The next date-like group; false when the scan of the line is over.
    bool next(DateCandidate& candidate) {
        if (last_date_ || start_ >= field_.size()) {
            last_date_ = true;
            return false;
        }
        // Positions here count from 0.
        const char* const text = field_.data();
        const std::size_t size = field_.size();
        const std::size_t first = start_ + find_any_byte<'-', '/'>(text + start_, size - start_);
        if (first == size) {
            last_date_ = true;
            return false;
        }
        // The separator found first decides: the same one must follow two or three places on,
        // and none at once after the first.
        const char separator = text[first];
        auto separator_at = [&](std::size_t i) { return i < size && text[i] == separator; };
        if (separator_at(first + 1) || !(separator_at(first + 2) || separator_at(first + 3))) {
            last_date_ = true;
            return false;
        }
        const std::size_t second = separator_at(first + 2) ? first + 2 : first + 3;

        // The month is the two characters before the first separator.
        candidate.text = first <= 2 ? field_ : field_.substr(first - 2);
        candidate.slash_separator = separator == '/';

        const std::size_t blank =
            second + 1 + find_any_byte<' '>(text + second + 1, size - second - 1);
        if (blank == size) {
            last_date_ = true;
        } else {
            start_ = blank + 1;
        }
        return true;
    }

  private:
    std::string_view field_;
    std::size_t start_ = 0;  // where the next search begins, counted from 0
    bool last_date_ = false;
};

// Converts one date found by the scan: Gregorian and Julian dates to Hebrew, Hebrew dates to
// Gregorian, in the long form or in the numeric form with the date's own separator. The date
// registers, the day-number register, the parsed date, slash_separator and the result flags
// are left as the conversion set them. False for a date that is not valid in the input
// calendar, lies before day 1, or whose numbers or day number do not fit 32 bits.
inline bool convert_filter_date(ProgramState& state, const FilterOptions& options,
                                const DateCandidate& candidate, std::string& converted) {
    state.slash_separator = candidate.slash_separator;
    try {
        const DateValidation validation = validate_date_text(state, candidate.text);
        if (validation.date_invalid || validation.date_out_of_range) {
            return false;
        }
        const CalendarKind input = *state.input_calendar;
        state.date_register(input) = validation.parsed;
        state.day_number_register = validation.day_number;
        const CalendarKind result =
            input == CalendarKind::hebrew ? CalendarKind::gregorian : CalendarKind::hebrew;
        CalendarDate& date = state.date_register(result);
        date = date_from_day_number(result, state.day_number_register);
        if (!options.long_form) {
            converted = numeric_date_text(date, state.slash_separator);
        } else if (result == CalendarKind::hebrew) {
            converted =
                hebrew_long_date_text(date.month, date.day, date.year, HebrewDateForm::bare);
            state.hebrew_date_text = converted;
        } else {
            converted = long_solar_date_text(date.month, date.day, date.year);
        }
        return true;
    } catch (const RuntimeFailure& failure) {
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return false;
    }
}

// One input line: the line's text, then for every date found two blanks and the converted
// date (or 12 blanks for a date that is not valid), then a line end; "Redo from start" for a
// line that is not one text field. False when the line ends the run (an empty field).
class LineCycle {
  public:
    LineCycle(ProgramState& state, const FilterOptions& options, StdoutPrinter& out)
        : state_(state), options_(options), out_(out) {}

    bool convert_line(const InputLine& line, bool already_echoed) {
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
                out_.print("            ");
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

  private:
    ProgramState& state_;
    FilterOptions options_;
    StdoutPrinter& out_;
    std::string converted_;
};

}  // namespace ormalith::reference_filter
