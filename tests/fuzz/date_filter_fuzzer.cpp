// The date filter on a whole input: the bytes go through run_date_filter from a file
// descriptor, as in the program, with one of the command forms; the output is read back.
//
// Input: the first byte chooses the command form (its upper bits the threads and the edge
// search of a run on several threads), the second the block sizes of a second read of the
// same bytes through the line reader (and the size of the parts); the rest is standard input.
//
// On several threads, the file cut into parts of a few bytes, the output is the same.
//
// The output is checked against a plain reading of the input, line by line: the line's own
// text (tabs expanded, at most 255 characters a line) comes first, then "Redo from start" for a
// line that is not one text field, or else one item per date the scan finds, placed by the
// 80-column rule, and a line end; an empty field ends the output. An item is 12 blanks
// exactly when the date is not valid in the input calendar; otherwise it is two blanks and
// the converted date, in the numeric form with the date's own separator (in parentheses with
// P) or in the long form (S), and it converts back to the date it came from. The
// end of the input adds one line end, and the status is 0.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/parse_date_text.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

#include "console/output/byte_sink.hpp"
#include "console/output/utf8_text.hpp"
#include "console/system/clock.hpp"
#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/byte_source.hpp"
#include "frontend/filter/date_filter.hpp"
#include "frontend/filter/line_conversion.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/parallel_conversion.hpp"
#include "frontend/filter/reference_filter_line.hpp"
#include "fuzz_input.hpp"
#include "support/clocks.hpp"
#include "support/string_streams.hpp"

namespace {

using namespace ormalith;

constexpr const char* command_forms[] = {
    "/G",  "/GS",  "/GXP", "/GSP", "/GP",  "/H",   "/HS",    "/HXP",
    "/HX", "/HSP", "/J",   "/JS",  "/JXP", "/JSP", "/J1492", "/HELP ",
};
constexpr std::size_t command_form_count = sizeof command_forms / sizeof command_forms[0];
constexpr std::size_t max_line = 255;

struct ModelLine {
    std::string text;
    bool continues_previous = false;
};

// The input's lines, read one byte at a time: CR, LF or CR LF ends a line; a tab becomes
// blanks up to the next multiple of 8 (or the line's last column); a line holds at most 255
// characters, a UTF-8 sequence counting as one, and its rest continues as further lines.
std::vector<ModelLine> model_lines(std::string_view input) {
    std::vector<ModelLine> lines;
    ModelLine line;
    std::size_t characters = 0;
    bool open = false;
    for (std::size_t i = 0; i < input.size();) {
        const char c = input[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line = ModelLine{};
            characters = 0;
            open = false;
            i += (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        open = true;
        if (c == '\t') {
            const std::size_t blanks = std::min(8 - characters % 8, max_line - characters);
            line.text.append(blanks, ' ');
            characters += blanks;
            ++i;
            continue;
        }
        if (characters == max_line) {
            lines.push_back(line);
            line = ModelLine{};
            line.continues_previous = true;
            characters = 0;
        }
        const std::size_t length = utf8_sequence_length(input, i);
        line.text.append(input.substr(i, length));
        ++characters;
        i += length;
    }
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

struct ModelField {
    std::string_view text;
    bool refused = false;
};

ModelField model_field(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && line[start] == ' ') {
        ++start;
    }
    line.remove_prefix(start);
    if (!line.empty() && line[0] == '"') {
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) {
            return {line.substr(1), false};
        }
        const std::string_view after = line.substr(close + 1);
        return {line.substr(1, close - 1), after.find_first_not_of(' ') != std::string_view::npos};
    }
    if (line.find(',') != std::string_view::npos) {
        return {{}, true};
    }
    const std::size_t last = line.find_last_not_of(' ');
    return {line.substr(0, last == std::string_view::npos ? 0 : last + 1), false};
}

// Reads the output back, checking each piece where the 80-column rule puts it.
class OutputReader {
  public:
    explicit OutputReader(std::string_view output) : output_(output) {}

    void expect_text(std::string_view text) {
        ORMALITH_FUZZ_CHECK(output_.substr(position_, text.size()) == text);
        position_ += text.size();
        column_ += character_count(text);
    }
    // A piece that the 80-column rule may move to a new line.
    void expect_piece(std::string_view piece) {
        if (must_break_before(character_count(piece))) {
            expect_text("\r\n");
            column_ = 0;
        }
        expect_text(piece);
    }
    void expect_line_end() {
        expect_piece("");
        expect_text("\r\n");
        column_ = 0;
    }
    // A piece whose text is read from the output: up to two blanks, ")" or a line end.
    std::string_view take_date_piece() {
        const bool broke = output_.substr(position_, 2) == "\r\n";
        if (broke) {
            position_ += 2;
        }
        std::size_t end = position_;
        while (end < output_.size() && output_[end] != ')' && output_[end] != '\r' &&
               output_.substr(end, 2) != "  ") {
            ++end;
        }
        const std::string_view piece = output_.substr(position_, end - position_);
        ORMALITH_FUZZ_CHECK(broke == must_break_before(character_count(piece)));
        if (broke) {
            column_ = 0;
        }
        position_ = end;
        column_ += character_count(piece);
        return piece;
    }
    bool at_end() const { return position_ == output_.size(); }

  private:
    bool must_break_before(std::size_t length) const {
        return column_ != 0 && (column_ > 80 || 80 - column_ < length);
    }

    std::string_view output_;
    std::size_t position_ = 0;
    std::size_t column_ = 0;
};

int number_at(std::string_view text) {
    return std::atoi(std::string(text).c_str());
}

// The day of a converted date in the result calendar, or 0 when the text is not one.
DayNumber day_of_converted(std::string_view text, bool hebrew_result, bool long_form, bool slash) {
    if (!long_form) {
        const CalendarDate date = parse_date_text(text, slash);
        ORMALITH_FUZZ_CHECK(numeric_date_text(date, slash) == text);
        return hebrew_result ? day_number_from_hebrew(date.month, date.day, date.year)
                             : day_number_from_gregorian(date.month, date.day, date.year);
    }
    const std::size_t comma = text.rfind(", ");
    const std::size_t blank = text.rfind(' ', comma);
    ORMALITH_FUZZ_CHECK(comma != std::string_view::npos && blank != std::string_view::npos);
    const int day = number_at(text.substr(blank + 1));
    const int year = number_at(text.substr(comma + 2));
    for (int month = 1; month <= (hebrew_result ? 13 : 12); ++month) {
        const std::string form = hebrew_result ? hebrew_long_form(month, day, year)
                                               : long_solar_date_text(month, day, year);
        if (form == text) {
            return hebrew_result ? day_number_from_hebrew(month, day, year)
                                 : day_number_from_gregorian(month, day, year);
        }
    }
    return 0;
}

// A date's day in its calendar, or 0 when the filter must write 12 blanks for it.
DayNumber day_of_source(const reference_filter::DateCandidate& candidate, CalendarKind calendar,
                        CalendarDate& source) {
    try {
        const DateValidation v =
            validate_date_text(candidate.text, calendar, candidate.slash_separator);
        if (!v.date_valid) {
            return 0;
        }
        source = v.parsed;
        // The filter converts the day into the other calendar: that must not overflow.
        static_cast<void>(date_from_day_number(
            calendar == CalendarKind::hebrew ? CalendarKind::gregorian : CalendarKind::hebrew,
            v.day_number));
        return v.day_number;
    } catch (const RuntimeFailure& failure) {
        ORMALITH_FUZZ_CHECK(failure.number() == failure_number::arithmetic_overflow);
    }
    return 0;
}

// The day of a converted date turns back into the date it came from (a negative month or
// day, which the validation lets through, counts back and names the day by another date).
void check_converts_back(DayNumber day, CalendarKind calendar, const CalendarDate& source) {
    CalendarDate back;
    bool converts_back = true;
    try {
        back = date_from_day_number(calendar, day);
    } catch (const RuntimeFailure&) {
        converts_back = false;
    }
    ORMALITH_FUZZ_CHECK(converts_back);
    ORMALITH_FUZZ_CHECK(source.month < 1 || source.day < 1 || back == source);
}

std::string run_filter(std::string_view tail, std::string_view input, int& status) {
    const int fd = memfd_create("standard input", 0);
    ORMALITH_FUZZ_CHECK(fd >= 0);
    ORMALITH_FUZZ_CHECK(::write(fd, input.data(), input.size()) ==
                        static_cast<ssize_t>(input.size()));
    ORMALITH_FUZZ_CHECK(::lseek(fd, 0, SEEK_SET) == 0);

    ProgramState state;
    state.command_tail = tail;
    StringSink sink;
    StdoutPrinter printer(sink, false);
    FixedClock clock(LocalTime{1997, 12, 20, 12, 0, 0, 43200.0});
    Platform platform{printer, clock, fd, false, true};
    status = run_date_filter(state, platform);
    ::close(fd);
    return sink.text();
}

// The same run on several threads, each converting parts of part_size bytes of the file.
std::string run_filter_on_threads(std::string_view tail, std::string_view input,
                                  const ParallelShape& shape) {
    const int fd = memfd_create("standard input", 0);
    ORMALITH_FUZZ_CHECK(fd >= 0);
    ORMALITH_FUZZ_CHECK(::write(fd, input.data(), input.size()) ==
                        static_cast<ssize_t>(input.size()));
    ProgramState state;
    const FilterOptions options = start_filter_options(state, tail);
    StringSink sink;
    StdoutPrinter printer(sink, false);
    FdPositionedSource source(fd);
    const std::optional<RunEnd> end =
        convert_in_parallel(source, 0, state, options, printer, shape);
    ORMALITH_FUZZ_CHECK(end.has_value());
    if (*end == RunEnd::input_ended) {
        printer.line_end();
    }
    ::close(fd);
    return sink.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::string_view tail = command_forms[data[0] % command_form_count];
    const std::size_t chunk = 1 + data[1] % 7;
    const std::size_t block = 4 + (data[1] >> 3) % 16;
    const std::string_view input = fuzzing::as_text(data + 2, size - 2);

    // The line reader gives the same lines whatever the sizes of its reads and its block.
    const std::vector<ModelLine> lines = model_lines(input);
    {
        StringSource source{std::string(input), chunk};
        LineReader reader(source, block);
        InputLine line;
        std::size_t count = 0;
        while (reader.read_line(line)) {
            ORMALITH_FUZZ_CHECK(count < lines.size());
            ORMALITH_FUZZ_CHECK(line.text == lines[count].text);
            ORMALITH_FUZZ_CHECK(line.continues_previous == lines[count].continues_previous);
            ++count;
        }
        ORMALITH_FUZZ_CHECK(count == lines.size());
    }

    int status = -1;
    const std::string output = run_filter(tail, input, status);
    ORMALITH_FUZZ_CHECK(status == 0);

    ParallelShape shape;
    shape.threads = 1 + (data[0] >> 4) % 4;
    shape.edge_search = (data[0] >> 6) == 0 ? 3 : 1 << 16;
    shape.part_size = 1 + data[1] % 61;
    shape.block_size = block;
    ORMALITH_FUZZ_CHECK(run_filter_on_threads(tail, input, shape) == output);

    const CalendarKind calendar = tail[1] == 'G'   ? CalendarKind::gregorian
                                  : tail[1] == 'J' ? CalendarKind::julian
                                                   : CalendarKind::hebrew;
    const bool long_form = tail.size() > 2 && tail[2] == 'S';
    const bool parentheses = !long_form && tail.size() > 3 && tail[3] == 'P';
    const bool hebrew_result = calendar != CalendarKind::hebrew;

    OutputReader reader(output);
    for (const ModelLine& line : lines) {
        reader.expect_text(line.text);
        const ModelField field = model_field(line.text);
        if (field.refused) {
            reader.expect_line_end();
            reader.expect_piece("Redo from start");
            reader.expect_line_end();
            continue;
        }
        if (field.text.empty() && !line.continues_previous) {
            ORMALITH_FUZZ_CHECK(reader.at_end());
            return 0;
        }
        reference_filter::DateScan scan(field.text);
        reference_filter::DateCandidate candidate;
        while (scan.next(candidate)) {
            CalendarDate source;
            const DayNumber source_day = day_of_source(candidate, calendar, source);
            if (source_day == 0) {
                reader.expect_piece("            ");
                continue;
            }
            reader.expect_piece("  ");
            if (parentheses) {
                reader.expect_piece("(");
            }
            const std::string_view converted = reader.take_date_piece();
            const DayNumber converted_day =
                day_of_converted(converted, hebrew_result, long_form, candidate.slash_separator);
            ORMALITH_FUZZ_CHECK(converted_day == source_day);
            check_converts_back(converted_day, calendar, source);
            if (parentheses) {
                reader.expect_piece(")");
            }
        }
        reader.expect_line_end();
    }
    // The end of the input: one more line end.
    reader.expect_line_end();
    ORMALITH_FUZZ_CHECK(reader.at_end());
    return 0;
}
