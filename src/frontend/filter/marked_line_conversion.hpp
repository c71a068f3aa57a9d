#pragma once

#include <cstddef>
#include <cstdint>

#include <ormalith/calendar_kind.hpp>

#include "frontend/filter/built_output.hpp"
#include "frontend/filter/date_judgement.hpp"
#include "frontend/filter/date_pieces.hpp"
#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_marks.hpp"

namespace ormalith {

// The marks of a line of at most 64 bytes that the work after the marking reads (see
// LineMarks): one word of each kind, which the kernels' loops of lines keep in registers.
struct OneWordMarks {
    std::uint64_t separators;
    std::uint64_t blanks;
    std::uint64_t rare;
};

// The words of one kind of marks, of LineMarks or of OneWordMarks.
[[gnu::always_inline]] inline const std::uint64_t* words_of(const std::uint64_t* words) {
    return words;
}
[[gnu::always_inline]] inline const std::uint64_t* words_of(const std::uint64_t& word) {
    return &word;
}

// convert_marked_line below, with one_word for a line of at most 64 bytes (whose marks may be
// OneWordMarks).
template <CalendarKind calendar, DateForm form, bool terminal, bool one_word, typename Marks>
[[gnu::always_inline]] inline ConvertedLine convert_marked_words(const LineToConvert& line,
                                                                 const Marks& marks,
                                                                 char* const out_start) {
    using namespace date_pieces;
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
        field_end = next_marked_byte<one_word>(text, words_of(marks.rare), '"', field_start, size);
        refused = field_end < size &&
                  next_marked<true, one_word>(words_of(marks.blanks), field_end + 1, size) < size;
    } else if (lead < size) {
        // Most lines hold neither a comma nor a double quote.
        refused = any_marked<one_word>(words_of(marks.rare), size) &&
                  next_marked_byte<one_word>(text, words_of(marks.rare), ',', lead, size) < size;
        field_end = last_unmarked<one_word>(words_of(marks.blanks), size) + 1;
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
        const std::size_t first =
            next_marked<false, one_word>(words_of(marks.separators), start, field_end);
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

        const std::size_t blank =
            next_marked<false, one_word>(words_of(marks.blanks), second + 1, field_end);
        if (blank == field_end) {
            break;
        }
        start = blank + 1;
    }
    out.line_end();
    return {out.end(), 0, false};
}

// The work after the marking (LineConversion::convert_marked), built for each calendar, form and
// kind of output: none of its choices is made again for each line or each date. In line: the
// kernels' loops of lines take it into their own code, each built for each of these. Most lines
// are short enough for their marks to lie in one word.
template <CalendarKind calendar, DateForm form, bool terminal>
[[gnu::always_inline]] inline ConvertedLine convert_marked_line(const LineToConvert& line,
                                                                const LineMarks& marks,
                                                                char* const out_start) {
    return line.text.size() <= 64
               ? convert_marked_words<calendar, form, terminal, true>(line, marks, out_start)
               : convert_marked_words<calendar, form, terminal, false>(line, marks, out_start);
}

}  // namespace ormalith
