#include "frontend/filter/line_conversion.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include <ormalith/gregorian_in_line.hpp>
#include <ormalith/hebrew_in_line.hpp>
#include <ormalith/hebrew_text.hpp>
#include <ormalith/numeric_date_text.hpp>
#include <ormalith/parse_date_text.hpp>
#include <ormalith/runtime_failure.hpp>
#include <ormalith/solar.hpp>
#include <ormalith/validate_date_text.hpp>

#include "console/output/byte_scan.hpp"
#include "console/output/stdout_printer.hpp"
#include "console/output/utf8_text.hpp"
#include "datetext/program/program_state.hpp"

namespace ormalith {

FilterOptions start_filter_options(ProgramState& state, std::string_view tail) {
    const std::string_view first_two = tail.substr(0, 2);
    if (first_two == "/G") {
        state.input_calendar = CalendarKind::gregorian;
    } else if (first_two == "/J") {
        state.input_calendar = CalendarKind::julian;
    } else {
        state.input_calendar = CalendarKind::hebrew;
    }
    FilterOptions options;
    options.long_form = tail.size() > 2 && tail[2] == 'S';
    options.parentheses = tail.size() > 3 && tail[3] == 'P';
    return options;
}

// The marks of the bytes of a line that the field and the scan look at, one bit for each byte:
// byte i is bit i % 64 of word i / 64. Only the words of the line's bytes are filled, and bits
// from the line's size on are clear.
struct LineConversion::LineMarks {
    static constexpr std::size_t words = (LineConversion::longest_text + 63) / 64;
    std::uint64_t separators[words];  // "-" and "/"
    std::uint64_t blanks[words];
    std::uint64_t rare[words];        // "," and the double quote
    std::uint64_t high_bytes[words];  // 0x80 and above
};

namespace {

constexpr std::size_t line_width = StdoutPrinter::line_width;

// The most bytes a line taken where it lies in the input may have before its line end, where it
// holds no tab: max_line_characters characters of one byte, and one more byte to see the end.
constexpr std::size_t longest_in_view = LineReader::max_line_characters + 1;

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

// The output of a line as it is built, with its column, every piece placed by the 80-column
// rule: a piece that does not fit in the columns left up to column 80 of a line that is not
// empty starts a new line.
class BuiltOutput {
  public:
    BuiltOutput(char* out, bool terminal) : out_(out), terminal_(terminal) {}

    char* end() const { return out_; }
    std::size_t column() const { return column_; }

    // Bytes already in place: the line's text, taking `characters` columns.
    void wrote_text(std::size_t bytes, std::size_t characters) {
        out_ += bytes;
        advance(characters);
    }
    // A piece of `size` bytes, one column each, of which 32 bytes may be read.
    void piece(const char* bytes, std::size_t size) {
        place(size);
        std::memcpy(out_, bytes, 32);
        out_ += size;
        advance(size);
    }
    // Room for a piece of `size` bytes, one column each, which the caller writes there.
    [[gnu::always_inline]] char* place_piece(std::size_t size) {
        place(size);
        char* const at = out_;
        out_ += size;
        advance(size);
        return at;
    }
    void blanks(std::size_t count) {
        place(count);
        std::memset(out_, ' ', count);
        out_ += count;
        advance(count);
    }
    void character(char c) {
        place(1);
        *out_++ = c;
        advance(1);
    }
    // The line end, a piece of length 0.
    void line_end() {
        if (column_ > line_width) {
            break_line();
        }
        break_line();
    }

  private:
    void place(std::size_t size) {
        if (column_ != 0 && (column_ > line_width || line_width - column_ < size)) {
            break_line();
        }
    }
    void break_line() {
        std::memcpy(out_, "\r\n", 2);
        out_ += 2;
        column_ = 0;
    }
    void advance(std::size_t characters) {
        column_ += characters;
        if (terminal_) {
            column_ %= line_width;
        }
    }

    char* out_;
    std::size_t column_ = 0;
    bool terminal_;
};

// The bits of a word's bytes that lie before `bytes` bytes from its start.
std::uint64_t first_bits(std::size_t bytes) {
    return bytes >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bytes) - 1;
}

void keep_marks(LineConversion::LineMarks& marks, std::size_t w, const WordMarks& word,
                std::uint64_t keep) {
    marks.separators[w] = word.separators & keep;
    marks.blanks[w] = word.blanks & keep;
    marks.rare[w] = word.rare & keep;
    marks.high_bytes[w] = word.high_bytes & keep;
}

// Marks the bytes of a text (followed by at least 63 readable bytes) and, with copy, copies it
// to out (which takes as many), in the same pass: 64 bytes to a step.
void mark_line(const char* text, std::size_t size, char* out, bool copy,
               LineConversion::LineMarks& marks) {
    for (std::size_t w = 0; 64 * w < size; ++w) {
        keep_marks(marks, w, mark_word(text + 64 * w, out + 64 * w, copy),
                   first_bits(size - 64 * w));
    }
}

#ifdef ORMALITH_BYTE_SCAN_AVX2
// The same, 32 bytes at a time, for processors with AVX2.
[[gnu::target("avx2")]] void mark_line_avx2(const char* text, std::size_t size, char* out,
                                            bool copy, LineConversion::LineMarks& marks) {
    for (std::size_t w = 0; 64 * w < size; ++w) {
        keep_marks(marks, w, mark_word_avx2(text + 64 * w, out + 64 * w, copy),
                   first_bits(size - 64 * w));
    }
}
#endif

// One word of a line's view, its marks made: keeps them up to the first CR, LF or tab and,
// when there is one, sets end to its index and returns true. high gathers the bytes of 0x80 and
// above.
[[gnu::always_inline]] inline bool kept_to_line_end(const WordMarks& word, std::size_t w,
                                                    std::size_t size,
                                                    LineConversion::LineMarks& marks,
                                                    std::uint64_t& high, std::size_t& end) {
    const std::uint64_t in_view = first_bits(size - 64 * w);
    const std::uint64_t ends = word.line_ends & in_view;
    const auto end_in_word =
        static_cast<std::size_t>(__builtin_ctzll(ends | std::uint64_t{1} << 63));
    keep_marks(marks, w, word, ends != 0 ? first_bits(end_in_word) : in_view);
    high |= marks.high_bytes[w];
    end = 64 * w + end_in_word;
    return ends != 0;
}

// Finds the line at the start of a view of `size` bytes (followed by at least 63 readable
// bytes), marks its bytes and copies them to out, in the same pass, looking at most at the
// bytes a line taken in view may have: the index of the first CR, LF or tab, or the bytes
// looked at when there is none. ascii tells whether the bytes before it are all below 0x80.
[[gnu::always_inline]] inline std::size_t mark_line_in_view(const char* text, std::size_t size,
                                                            char* out,
                                                            LineConversion::LineMarks& marks,
                                                            bool& ascii) {
    size = std::min(size, longest_in_view);
    std::uint64_t high = 0;
    std::size_t end = 0;
    for (std::size_t w = 0; 64 * w < size; ++w) {
        if (kept_to_line_end(mark_word(text + 64 * w, out + 64 * w, true), w, size, marks, high,
                             end)) {
            ascii = high == 0;
            return end;
        }
    }
    return size;
}

#ifdef ORMALITH_BYTE_SCAN_AVX2
// The same, 32 bytes at a time, for processors with AVX2.
[[gnu::target("avx2"), gnu::always_inline]] inline std::size_t mark_line_in_view_avx2(
    const char* text, std::size_t size, char* out, LineConversion::LineMarks& marks, bool& ascii) {
    size = std::min(size, longest_in_view);
    std::uint64_t high = 0;
    std::size_t end = 0;
    bool found = false;
    for (std::size_t w = 0; 64 * w < size && !found; ++w) {
        found = kept_to_line_end(mark_word_avx2(text + 64 * w, out + 64 * w, true), w, size, marks,
                                 high, end);
    }
    ascii = high == 0;
    if (!found) {
        end = size;
    }
    // The rest of the line's work is not built for AVX2: with the upper halves of the vector
    // registers left in use, each of its 16-byte instructions would wait on them (the compiler
    // does not clear them before every call on every path).
    _mm256_zeroupper();
    return end;
}
#endif

// The first byte from `from` on, before `limit` (at most the line's size), that is marked (or,
// with unmarked, that is not): its index, or limit.
template <bool unmarked = false>
[[gnu::always_inline]] inline std::size_t next_marked(const std::uint64_t* marks, std::size_t from,
                                                      std::size_t limit) {
    if (from >= limit) {
        return limit;
    }
    std::size_t w = from / 64;
    std::uint64_t word = (unmarked ? ~marks[w] : marks[w]) & (~std::uint64_t{0} << (from % 64));
    const std::size_t last = (limit - 1) / 64;
    while (word == 0) {
        if (w == last) {
            return limit;
        }
        ++w;
        word = unmarked ? ~marks[w] : marks[w];
    }
    const std::size_t found = 64 * w + static_cast<std::size_t>(__builtin_ctzll(word));
    return found < limit ? found : limit;
}

// The first byte from `from` on, before limit, that is marked and is c: its index, or limit.
std::size_t next_marked_byte(const char* text, const std::uint64_t* marks, char c, std::size_t from,
                             std::size_t limit) {
    for (;;) {
        from = next_marked(marks, from, limit);
        if (from == limit || text[from] == c) {
            return from;
        }
        ++from;
    }
}

// The last byte before size that is not marked; size when every byte is.
std::size_t last_unmarked(const std::uint64_t* marks, std::size_t size) {
    for (std::size_t w = (size + 63) / 64; w-- > 0;) {
        std::uint64_t word = ~marks[w];
        if (w == size / 64) {
            word &= (std::uint64_t{1} << (size % 64)) - 1;
        }
        if (word != 0) {
            return 64 * w + 63 - static_cast<std::size_t>(__builtin_clzll(word));
        }
    }
    return size;
}

// character_count of a line's text from its marks: each valid UTF-8 sequence counts as one
// character, so its bytes after the first count for nothing. Only the marked bytes of 0x80 and
// above are looked at.
std::size_t marked_character_count(const char* text, std::size_t size,
                                   const std::uint64_t* high_bytes) {
    std::size_t characters = size;
    std::size_t next = 0;  // the first byte after the last sequence counted
    for (std::size_t w = 0; 64 * w < size; ++w) {
        for (std::uint64_t high = high_bytes[w]; high != 0; high &= high - 1) {
            const std::size_t i = 64 * w + static_cast<std::size_t>(__builtin_ctzll(high));
            if (i < next) {
                continue;  // a byte of that sequence
            }
            const auto lead = static_cast<unsigned char>(text[i]);
            // Two bytes, a letter of most European languages, judged here.
            std::size_t length = 2;
            if (lead < 0xC2 || lead > 0xDF || i + 1 >= size ||
                (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) {
                length = utf8_sequence_length(std::string_view(text, size), i);
            }
            characters -= length - 1;
            next = i + length;
        }
    }
    return characters;
}

bool is_digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

std::int32_t two_digits(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// A word of the 8 bytes, in memory order.
constexpr std::uint64_t word_of(const std::array<char, 8>& bytes) {
    return std::bit_cast<std::uint64_t>(bytes);
}

// Whether the 10 bytes at p are two digits, the separator, two digits, the separator and four
// digits: the first 8 compared at once (a byte from 0x30 to 0x39 has the high half 3, and
// stays below 0x40 when 6 is added).
bool plain_date_form(const char* p, char separator) {
    constexpr std::uint64_t separators = word_of({0, 0, '\xFF', 0, 0, '\xFF', 0, 0});
    constexpr std::uint64_t zeros = word_of({0, 0, '0', 0, 0, '0', 0, 0});
    constexpr std::uint64_t high_halves = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t threes = 0x3030303030303030;
    constexpr std::uint64_t sixes = 0x0606060606060606;
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t expected_separators = word_of({0, 0, separator, 0, 0, separator, 0, 0});
    const std::uint64_t digits = (word & ~separators) | zeros;
    return (word & separators) == expected_separators && (digits & high_halves) == threes &&
           ((digits + sixes) & high_halves) == threes && is_digit(p[8]) && is_digit(p[9]);
}

// The number that the number reading gives for a text of digits and blanks, read up to the
// first character that cannot continue a number (or, with blank_ends, up to the first blank):
// false where the full reading is needed, for a sign, a decimal point or an exponent that may
// belong to the number, or a number of more than 8 digits.
bool small_number_value(const char* text, std::size_t size, bool blank_ends, std::int32_t& value) {
    std::int32_t number = 0;
    bool any_digit = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            number = number * 10 + (c - '0');
            any_digit = true;
            if (number > 99'999'999) {
                return false;
            }
            continue;
        }
        if (c == ' ' && blank_ends) {
            break;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd' ||
            (!any_digit && (c == '+' || c == '-'))) {
            return false;
        }
        break;
    }
    value = number;
    return true;
}

// The number the number reading gives for the one or two characters of a month or a day (before
// a separator, or after one up to the next): a digit, two digits, or a blank and a digit; -1 for
// any other text.
std::int32_t one_or_two_digits(const char* p, std::size_t count) {
    const auto low = static_cast<unsigned char>(p[count - 1] - '0');
    if (low > 9) {
        return -1;
    }
    if (count == 1) {
        return low;
    }
    const auto high = static_cast<unsigned char>(p[0] - '0');
    if (high <= 9) {
        return high * 10 + low;
    }
    return p[0] == ' ' ? low : -1;
}

// Whether the 4 bytes at p are digits.
bool four_digits(const char* p) {
    std::uint32_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return (word & 0xF0F0F0F0) == 0x30303030 && ((word + 0x06060606) & 0xF0F0F0F0) == 0x30303030;
}

// The date a date text gives by the date reading's rules (the month from its first two
// characters, the day from the two after the first separator, the year from what follows the
// second up to a blank), for the texts whose numbers are small_number_value's; false for any
// other text. The separators are at first (at most 2) and second, and the text is followed by
// at least 4 readable bytes.
bool read_small_date(const char* p, std::size_t size, std::size_t first, std::size_t second,
                     char separator, CalendarDate& date) {
    // mm-dd-yyyy, then a blank or the end: the form of nearly every date.
    if (size >= 10 && (size == 10 || p[10] == ' ') && plain_date_form(p, separator)) {
        date = CalendarDate{two_digits(p), two_digits(p + 3),
                            two_digits(p + 6) * 100 + two_digits(p + 8)};
        return true;
    }
    // The short forms (4-6-1623, 12-5-1990, a month after a blank), with a year of four digits.
    const std::size_t year_start = second + 1;
    if (first >= 1 && size >= year_start + 4 &&
        (size == year_start + 4 || p[year_start + 4] == ' ') && four_digits(p + year_start)) {
        const std::int32_t month = one_or_two_digits(p, first);
        const std::int32_t day = one_or_two_digits(p + first + 1, second - first - 1);
        if (month >= 0 && day >= 0) {
            date = CalendarDate{month, day,
                                two_digits(p + year_start) * 100 + two_digits(p + year_start + 2)};
            return true;
        }
    }
    const std::size_t day_start = first + 1;
    return small_number_value(p, size < 2 ? size : 2, false, date.month) &&
           small_number_value(p + day_start, size - day_start < 2 ? size - day_start : 2, false,
                              date.day) &&
           small_number_value(p + second + 1, size - second - 1, true, date.year);
}

// What work gives, or `none` where a number or a day count does not fit 32 bits (the date
// is then not valid, and the filter goes on); every other failure goes on up.
template <typename Result, typename Work>
Result unless_overflow(Result none, Work work) {
    try {
        return work();
    } catch (const RuntimeFailure& failure) {
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return none;
    }
}

// The full reading and judgement of a date, for every date that the ones above leave: the
// day number of a valid date, or 0. Out of line, as are the two below: rare, and kept out of
// the way of the frequent work.
[[gnu::noinline]] DayNumber valid_day_number_in_full(std::string_view text, char separator,
                                                     CalendarKind calendar) {
    return unless_overflow(DayNumber{0}, [&] {
        return valid_day_number(parse_date_text(text, separator == '/'), calendar);
    });
}

[[gnu::noinline]] DayNumber valid_day_number_of_date(const CalendarDate& date,
                                                     CalendarKind calendar) {
    return unless_overflow(DayNumber{0}, [&] { return valid_day_number(date, calendar); });
}

// The conversion of a day number near the top of the 32-bit range, where it may overflow.
[[gnu::noinline]] bool convert_near_the_top(DayNumber n, CalendarKind result,
                                            CalendarDate& converted) {
    return unless_overflow(false, [&] {
        converted = date_from_day_number(result, n);
        return true;
    });
}

// A day of the month, 1 to 31, without a leading zero.
char* write_day(char* out, std::int32_t day) {
    const std::size_t pair = 2 * static_cast<std::size_t>(day);
    const std::size_t one_digit = day < 10 ? 1 : 0;
    std::memcpy(out, &numeric_date_text_detail::digit_pairs[pair + one_digit], 2);
    return out + 2 - one_digit;
}

// A month name of at most 15 characters, kept with its length and copied 16 bytes at once.
struct MonthName {
    char text[16];
    std::size_t length;
};

template <std::size_t count>
constexpr std::array<MonthName, count> padded_names(
    const std::array<std::string_view, count>& names) {
    std::array<MonthName, count> padded{};
    for (std::size_t m = 0; m < count; ++m) {
        for (std::size_t i = 0; i < names[m].size(); ++i) {
            padded[m].text[i] = names[m][i];
        }
        padded[m].length = names[m].size();
    }
    return padded;
}

constexpr std::array<MonthName, 12> padded_solar_month_names = padded_names(solar_month_names);
// Nisan (1) to Adar-II (13), and Adar-I in the place of Adar for a leap year.
constexpr std::array<MonthName, 14> padded_hebrew_month_names = padded_names(hebrew_month_names);

char* write_name(char* out, const MonthName& name) {
    std::memcpy(out, name.text, 16);
    return out + name.length;
}

// "March 14, 1995": the day without zeros, the year widened to four digits.
char* write_long_solar_date(char* out, const CalendarDate& date) {
    out = write_name(out, padded_solar_month_names[static_cast<std::size_t>(date.month - 1)]);
    *out++ = ' ';
    out = write_day(out, date.day);
    *out++ = ',';
    *out++ = ' ';
    return numeric_date_text_detail::write_decimal(out, static_cast<std::uint32_t>(date.year), 4);
}

// The name of a Hebrew date's month: Adar-I for Adar of a leap year.
const MonthName& hebrew_month_name_of(const CalendarDate& date) {
    const bool adar_one = (date.month == 12) & is_hebrew_leap_year_in_line(date.year);
    return padded_hebrew_month_names[static_cast<std::size_t>(adar_one ? 13 : date.month - 1)];
}

// "Tishri 1, 5755": the name, the day and the year, each number after a blank.
char* write_long_hebrew_date(char* out, const MonthName& name, const CalendarDate& date) {
    out = write_name(out, name);
    *out++ = ' ';
    out = write_day(out, date.day);
    *out++ = ',';
    *out++ = ' ';
    return numeric_date_text_detail::write_decimal(out, static_cast<std::uint32_t>(date.year), 1);
}

// The count of decimal digits of a number, at least `fewest`.
std::size_t digit_count(std::uint32_t value, std::size_t fewest) {
    if (value >= 1000 && value < 10000) {
        return fewest > 4 ? fewest : 4;
    }
    std::size_t count = 1;
    for (; value >= 10; value /= 10) {
        ++count;
    }
    return count > fewest ? count : fewest;
}

std::size_t day_length(std::int32_t day) {
    return day < 10 ? 1 : 2;
}

// The lengths of the texts the writers above give for a converted date.
std::size_t numeric_text_length(const CalendarDate& date) {
    if (date.month < 0 || date.month > 99 || date.day < 0 || date.day > 99 || date.year < 0) {
        char text[numeric_date_text_room];
        return static_cast<std::size_t>(write_numeric_date_text(text, date, false) - text);
    }
    return 6 + digit_count(static_cast<std::uint32_t>(date.year), 4);
}

// The numeric form of a converted date, placed and written: the common text in line, without
// a call; any other measured first.
void write_numeric_date(BuiltOutput& out, const CalendarDate& date, bool slash_separator) {
    if (has_common_numeric_date_text(date)) {
        write_common_numeric_date_text(out.place_piece(common_numeric_date_text_length), date,
                                       slash_separator);
    } else {
        write_numeric_date_text(out.place_piece(numeric_text_length(date)), date, slash_separator);
    }
}

std::size_t long_solar_length(const CalendarDate& date) {
    return padded_solar_month_names[static_cast<std::size_t>(date.month - 1)].length + 3 +
           day_length(date.day) + digit_count(static_cast<std::uint32_t>(date.year), 4);
}

std::size_t long_hebrew_length(const MonthName& name, const CalendarDate& date) {
    return name.length + 3 + day_length(date.day) +
           digit_count(static_cast<std::uint32_t>(date.year), 1);
}

}  // namespace

DayNumber LineConversion::valid_day_number_of(const CalendarDate& date) const {
    // The numbers come from small_number_value: none is negative. In the Julian years 1 to 5
    // million no step of the day count comes near 32 bits; the Gregorian years of the table are
    // judged from it; every other date goes the full way.
    const auto [m, d, y] = date;
    switch (calendar_) {
        case CalendarKind::gregorian:
            if (m >= 1 && m <= 12 && d >= 1 && gregorian_year_judged_in_line(y)) {
                return valid_gregorian_day_number_in_line(m, d, y);
            }
            break;
        case CalendarKind::julian:
            if (m >= 1 && m <= 12 && d >= 1 && y >= 1 && y <= 5'000'000) {
                const auto year = static_cast<std::uint32_t>(y);
                const auto& before_month = solar_arithmetic::days_before_first[year % 4 == 0];
                const std::uint32_t before = year - 1;
                const DayNumber n =
                    d + before_month[m] + static_cast<std::int32_t>(365 * before + before / 4) - 2;
                return d <= before_month[m + 1] - before_month[m] && n >= 1 ? n : 0;
            }
            break;
        case CalendarKind::hebrew:
            if (m >= 1 && m <= 13 && d >= 1 && d <= 30 && hebrew_year_judged_in_line(y)) {
                return valid_hebrew_day_number_in_line(m, d, y);
            }
            break;
    }
    return valid_day_number_of_date(date, calendar_);
}

bool LineConversion::converted_date(const char* date_text, std::size_t size, std::size_t first,
                                    std::size_t second, char separator,
                                    CalendarDate& converted) const {
    CalendarDate date;
    const DayNumber n =
        read_small_date(date_text, size, first, second, separator, date)
            ? valid_day_number_of(date)
            : valid_day_number_in_full(std::string_view(date_text, size), separator, calendar_);
    if (n == 0) {
        return false;
    }
    // Hebrew dates are converted to Gregorian ones, Gregorian and Julian dates to Hebrew ones.
    const bool to_gregorian = calendar_ == CalendarKind::hebrew;
    if (n <= near_the_top) {
        converted =
            to_gregorian ? gregorian_from_day_number_in_line(n) : hebrew_from_day_number_in_line(n);
        return true;
    }
    return convert_near_the_top(n, to_gregorian ? CalendarKind::gregorian : CalendarKind::hebrew,
                                converted);
}

void LineConversion::mark_whole_line(const char* text, std::size_t size, char* out, bool copy,
                                     LineMarks& marks) const {
#ifdef ORMALITH_BYTE_SCAN_AVX2
    if (wide_marks_) {
        mark_line_avx2(text, size, out, copy, marks);
        return;
    }
#endif
    mark_line(text, size, out, copy, marks);
}

ConvertedLine LineConversion::convert(const LineToConvert& line, char* const out) const {
    LineMarks marks;
    mark_whole_line(line.text.data(), line.text.size(), out, !line.echoed, marks);
    return convert_marked(line, marks, out);
}

void LineConversion::convert_lines_in_view(LinesInView& lines, const char* view_end,
                                           const char* last_start) const {
#ifdef ORMALITH_BYTE_SCAN_AVX2
    if (wide_marks_) {
        convert_lines_in_view_wide(lines, view_end, last_start);
        return;
    }
#endif
    for (;;) {
        LineMarks marks;
        bool ascii = false;
        const auto size = static_cast<std::size_t>(view_end - lines.next);
        const std::size_t length = mark_line_in_view(lines.next, size, lines.end, marks, ascii);
        if (!go_on_after(lines,
                         convert_marked_in_view(lines.next, size, length, ascii, marks, lines.end),
                         view_end, last_start)) {
            return;
        }
    }
}

#ifdef ORMALITH_BYTE_SCAN_AVX2
// The loop of lines built for AVX2 as a whole, so that the marking is in line in it and its
// constants are made once for all the lines.
[[gnu::target("avx2")]] void LineConversion::convert_lines_in_view_wide(
    LinesInView& lines, const char* view_end, const char* last_start) const {
    for (;;) {
        LineMarks marks;
        bool ascii = false;
        const auto size = static_cast<std::size_t>(view_end - lines.next);
        const std::size_t length =
            mark_line_in_view_avx2(lines.next, size, lines.end, marks, ascii);
        if (!go_on_after(lines,
                         convert_marked_in_view(lines.next, size, length, ascii, marks, lines.end),
                         view_end, last_start)) {
            return;
        }
    }
}
#else
void LineConversion::convert_lines_in_view_wide(LinesInView& lines, const char* view_end,
                                                const char* last_start) const {
    convert_lines_in_view(lines, view_end, last_start);
}
#endif

[[gnu::always_inline]] inline bool LineConversion::go_on_after(LinesInView& lines,
                                                               const InView& line,
                                                               const char* view_end,
                                                               const char* last_start) {
    if (!line.taken) {
        lines.stop = LinesInView::Stop::not_in_view;
        return false;
    }
    lines.next = LineReader::after_line_end(lines.next + line.length, view_end);
    lines.end = line.converted.end;
    if (line.converted.run_ended) {
        lines.column = line.converted.column;
        lines.stop = LinesInView::Stop::run_ended;
        return false;
    }
    return lines.next != view_end && lines.end <= last_start;
}

[[gnu::always_inline]] inline LineConversion::InView LineConversion::convert_marked_in_view(
    const char* text, std::size_t size, std::size_t length, bool ascii, const LineMarks& marks,
    char* const out) const {
    if (length == std::min(size, longest_in_view)) {
        return {false, 0, {}};
    }
    if (text[length] == '\t') {
        return convert_with_tabs(text, size, length, ascii, out);
    }
    LineToConvert line;
    line.text = std::string_view(text, length);
    line.characters = ascii ? length : marked_character_count(text, length, marks.high_bytes);
    return {true, length, convert_marked(line, marks, out)};
}

LineConversion::InView LineConversion::convert_with_tabs(const char* text, std::size_t size,
                                                         std::size_t first_tab, bool ascii,
                                                         char* const out) const {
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
        std::size_t run = byte_scan_detail::find_first<true, '\r', '\n', '\t'>(run_text, limit);
        const bool run_ascii = run == limit || static_cast<unsigned char>(run_text[run]) < 0x80;
        if (!run_ascii) {
            run +=
                byte_scan_detail::find_first<false, '\r', '\n', '\t'>(run_text + run, limit - run);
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
    mark_whole_line(out, expanded, out, false, marks);
    LineToConvert line;
    line.text = std::string_view(out, expanded);
    line.characters = characters;
    return {true, taken, convert_marked(line, marks, out)};
}

ConvertedLine LineConversion::convert_marked(const LineToConvert& line, const LineMarks& marks,
                                             char* const out_start) const {
    BuiltOutput out(out_start, terminal_);
    const char* const text = line.text.data();
    const std::size_t size = line.text.size();
    out.wrote_text(line.echoed ? 0 : size, line.characters);

    // The field: after the leading blanks, a text in double quotes (up to the closing quote,
    // after which only blanks may follow), or else the line without its trailing blanks, which
    // must hold no comma.
    std::size_t lead = 0;
    while (lead < size && (text[lead] == ' ' || text[lead] == '\t' || text[lead] == '\n')) {
        ++lead;
    }
    std::size_t field_start = lead;
    std::size_t field_end = lead;
    bool refused = false;
    if (lead < size && text[lead] == '"') {
        field_start = lead + 1;
        field_end = next_marked_byte(text, marks.rare, '"', field_start, size);
        refused = field_end < size && next_marked<true>(marks.blanks, field_end + 1, size) < size;
    } else if (lead < size) {
        refused = next_marked_byte(text, marks.rare, ',', lead, size) < size;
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
        // and none at once after the first.
        const char separator = text[first];
        auto separator_at = [&](std::size_t i) { return i < field_end && text[i] == separator; };
        if (separator_at(first + 1) || !(separator_at(first + 2) || separator_at(first + 3))) {
            break;
        }
        const std::size_t second = separator_at(first + 2) ? first + 2 : first + 3;
        // The month is the two characters before the first separator.
        const std::size_t date_start = first - field_start <= 2 ? field_start : first - 2;

        CalendarDate converted;
        if (!converted_date(text + date_start, field_end - date_start, first - date_start,
                            second - date_start, separator, converted)) {
            out.blanks(12);
        } else {
            out.blanks(2);
            if (parentheses_) {
                out.character('(');
            }
            // Written right in its place: its length is known before its digits.
            if (!long_form_) {
                write_numeric_date(out, converted, separator == '/');
            } else if (calendar_ == CalendarKind::hebrew) {
                write_long_solar_date(out.place_piece(long_solar_length(converted)), converted);
            } else {
                const MonthName& name = hebrew_month_name_of(converted);
                write_long_hebrew_date(out.place_piece(long_hebrew_length(name, converted)), name,
                                       converted);
            }
            if (parentheses_) {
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

}  // namespace ormalith
