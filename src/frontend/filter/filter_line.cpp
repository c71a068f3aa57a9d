#include "frontend/filter/filter_line.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "console/output/stdout_printer.hpp"
#include "console/output/utf8_text.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/line_reader.hpp"

namespace ormalith {

FilterLineCycle::FilterLineCycle(ProgramState& state, const FilterOptions& options,
                                 StdoutPrinter& out, const LineKernel& kernel)
    : out_(out), conversion_(state.input_calendar.value(), options, out.is_terminal(), kernel) {}

bool FilterLineCycle::convert(const LineToConvert& line) {
    if (char* const room = out_.room(LineConversion::output_room)) {
        const ConvertedLine converted = conversion_.convert(line, room);
        out_.wrote_in_place(converted.end, converted.column);
        return !converted.run_ended;
    }
    const ConvertedLine converted = conversion_.convert(line, built_.data());
    out_.write_built(
        std::string_view(built_.data(), static_cast<std::size_t>(converted.end - built_.data())),
        converted.column);
    return !converted.run_ended;
}

bool FilterLineCycle::convert_line(const InputLine& line, bool already_echoed,
                                   const TerminalCursor* cursor) {
    // A line of at most 255 characters, each of at most 4 bytes.
    const std::size_t size = std::min(line.text.size(), LineConversion::longest_text);
    std::memcpy(padded_.data(), line.text.data(), size);
    LineToConvert to_convert;
    to_convert.text = std::string_view(padded_.data(), size);
    to_convert.characters = line.ascii ? line.text.size() : character_count(line.text);
    to_convert.continues_previous = line.continues_previous;
    to_convert.echoed = already_echoed;
    to_convert.cursor = cursor;
    return convert(to_convert);
}

static_assert(LineReader::padding >= LineConversion::text_padding);

LineOutcome FilterLineCycle::convert_next_line(LineReader& reader, InputLine& line, bool one_line) {
    const char* bytes = nullptr;
    std::size_t size = 0;
    if (reader.next_bytes(bytes, size)) {
        const InViewStop stop = convert_lines_in_view(reader, bytes, size, one_line);
        if (stop == InViewStop::run_ended) {
            return LineOutcome::run_ended;
        }
        if (stop == InViewStop::later) {
            return LineOutcome::converted;
        }
        // The lines before the next one (if any) are taken: the reader gives it from its start.
    }
    if (!reader.read_line(line)) {
        return LineOutcome::input_ended;
    }
    return convert_line(line, false) ? LineOutcome::converted : LineOutcome::run_ended;
}

// Most lines are converted where they lie in the input block, their output built right in the
// output buffer: off a terminal, line after line, as long as the buffer has room for the most
// the next line's output may take, and the reader and the output are brought up to date once
// for all of them. Otherwise one line a call, its output in the buffer, or in built_ where the
// output keeps none.
FilterLineCycle::InViewStop FilterLineCycle::convert_lines_in_view(LineReader& reader,
                                                                   const char* bytes,
                                                                   std::size_t size,
                                                                   bool one_line) {
    char* const room = out_.room(LineConversion::output_room);
    const bool many = room != nullptr && !one_line && !out_.is_terminal();
    char* const out = room != nullptr ? room : built_.data();
    // After one line, unless many; the room the buffer has for the lines' output, if many.
    char* const last_start = many ? out_.room_end() - LineConversion::output_room : out;
    LineConversion::LinesInView lines{bytes, out};
    try {
        conversion_.convert_lines_in_view(lines, bytes + size, last_start);
    } catch (...) {
        // The lines converted before the one that failed go out.
        if (many) {
            reader.take_lines_to(lines.next);
            out_.wrote_lines_in_place(lines.end, 0);
        }
        throw;
    }
    if (lines.next == bytes) {
        return lines.stop;  // no line converted
    }
    reader.take_lines_to(lines.next);
    if (many) {
        out_.wrote_lines_in_place(lines.end, lines.column);
    } else if (room != nullptr) {
        out_.wrote_in_place(lines.end, lines.column);
    } else {
        out_.write_built(std::string_view(out, static_cast<std::size_t>(lines.end - out)),
                         lines.column);
    }
    return lines.stop;
}

}  // namespace ormalith
