#include "frontend/filter/filter_plain_line.hpp"

#include <cstring>

#include <ormalith/hebrew_in_line.hpp>
#include <ormalith/solar.hpp>

#include "console/output/byte_scan.hpp"
#include "frontend/filter/line_reader.hpp"

namespace ormalith {

namespace {

constexpr std::size_t line_width = StdoutPrinter::line_width;

bool is_digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

std::int32_t two_digits(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// The date text starting at text[start] is in the plain form: two digits, the separator, two
// digits, the separator, four digits, then a blank or the end of the line. (The date reading
// takes the same form directly; any other text goes the general way.)
bool plain_date_at(std::string_view line, std::size_t start, char separator) {
    if (start + 10 > line.size() || (start + 10 < line.size() && line[start + 10] != ' ')) {
        return false;
    }
    const char* p = line.data() + start;
    return p[2] == separator && p[5] == separator && is_digit(p[0]) && is_digit(p[1]) &&
           is_digit(p[3]) && is_digit(p[4]) && is_digit(p[6]) && is_digit(p[7]) && is_digit(p[8]) &&
           is_digit(p[9]);
}

}  // namespace

char* PlainLineConversion::write_converted_date(char* out, const CalendarDate& date,
                                                char separator) const {
    // The numbers of a plain date are far too small for any step to overflow.
    const DayNumber day_number = valid_day_number(date, calendar_);
    if (day_number == 0) {
        std::memset(out, ' ', 12);
        return out + 12;
    }
    const CalendarDate converted = calendar_ == CalendarKind::hebrew
                                       ? gregorian_from_day_number(day_number)
                                       : hebrew_from_day_number_in_line(day_number);
    *out++ = ' ';
    *out++ = ' ';
    if (parentheses_) {
        *out++ = '(';
    }
    out = write_numeric_date_text(out, converted, separator == '/');
    if (parentheses_) {
        *out++ = ')';
    }
    return out;
}

char* PlainLineConversion::convert(std::string_view line, char* const out_start) const {
    const std::size_t size = line.size();
    if (!enabled_ || size > line_width) {
        return nullptr;
    }
    // The field starts at the first character that is not a blank; an empty field and a
    // quoted one follow the general rules.
    std::size_t field = 0;
    while (field < size && line[field] == ' ') {
        ++field;
    }
    if (field == size || line[field] == '"') {
        return nullptr;
    }

    // In whole pieces of 16 bytes, which a call of memcpy for each line would cost more than.
    static_assert(line_width + 16 <= LineReader::plain_line_span &&
                  output_room >= (line_width + 15) / 16 * 16);
    for (std::size_t copied = 0; copied < size; copied += 16) {
        std::memcpy(out_start + copied, line.data() + copied, 16);
    }
    char* out = out_start + size;
    // The date scan of the general way, on the line: a separator, the same one two or three
    // places on and none at once after it; here it must be a plain date. The same search finds
    // a comma, which makes the line a case for the general rules.
    const char* const text = line.data();
    // A line of up to 64 bytes is searched in one step, the marks of its separators and commas
    // taken in turn.
    const bool short_line = size <= 64;
    std::uint64_t marks = short_line ? byte_marks_padded<',', '-', '/'>(text, size) : 0;
    for (std::size_t start = field; start < size;) {
        std::size_t first = size;
        if (!short_line) {
            first = start + find_any_byte<',', '-', '/'>(text + start, size - start);
        } else if (marks != 0) {
            first = static_cast<std::size_t>(__builtin_ctzll(marks));
        }
        if (first == size) {
            break;
        }
        const char separator = text[first];
        if (separator == ',') {
            return nullptr;
        }
        auto separator_at = [&](std::size_t i) { return i < size && text[i] == separator; };
        if (separator_at(first + 1) || !(separator_at(first + 2) || separator_at(first + 3))) {
            // The scan of dates ends here; the rest may still hold a comma.
            if (find_any_byte<','>(text + first, size - first) != size - first) {
                return nullptr;
            }
            break;
        }
        if (first < 2 || !plain_date_at(line, first - 2, separator)) {
            return nullptr;
        }
        const CalendarDate date{two_digits(text + first - 2), two_digits(text + first + 1),
                                two_digits(text + first + 4) * 100 + two_digits(text + first + 6)};
        out = write_converted_date(out, date, separator);
        if (static_cast<std::size_t>(out - out_start) > line_width) {
            return nullptr;
        }
        // The search goes on after the blank that follows the year.
        start = first + 9;
        marks = start < 64 ? marks & (~std::uint64_t{0} << start) : 0;
    }
    return out;
}

}  // namespace ormalith
