#include "frontend/filter/filter_line.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "console/output/stdout_printer.hpp"
#include "console/output/utf8_text.hpp"
#include "datetext/program_state.hpp"
#include "frontend/filter/line_reader.hpp"

namespace ormalith {

FilterLineCycle::FilterLineCycle(ProgramState& state, const FilterOptions& options,
                                 StdoutPrinter& out)
    : out_(out), conversion_(state.input_calendar.value(), options, out.is_terminal()) {}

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

bool FilterLineCycle::convert_line(const InputLine& line, bool already_echoed) {
    // A line of at most 255 characters, each of at most 4 bytes.
    const std::size_t size = std::min(line.text.size(), LineConversion::longest_text);
    std::memcpy(padded_.data(), line.text.data(), size);
    LineToConvert to_convert;
    to_convert.text = std::string_view(padded_.data(), size);
    to_convert.characters = line.ascii ? line.text.size() : character_count(line.text);
    to_convert.continues_previous = line.continues_previous;
    to_convert.echoed = already_echoed;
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
    char* const last_start = many ? out_.room_end() - LineConversion::output_room : out;
    const char* const view_end = bytes + size;
    const char* next = bytes;  // the input after the lines converted
    char* end = out;           // the output after theirs
    std::size_t column = 0;
    InViewStop stop = InViewStop::later;
    try {
        for (;;) {
            const LineConversion::InView in_view =
                conversion_.convert_in_view(next, static_cast<std::size_t>(view_end - next), end);
            if (!in_view.taken) {
                stop = InViewStop::not_in_view;
                break;
            }
            next = LineReader::after_line_end(next + in_view.length, view_end);
            end = in_view.converted.end;
            if (in_view.converted.run_ended) {
                column = in_view.converted.column;
                stop = InViewStop::run_ended;
                break;
            }
            if (!many || next == view_end || end > last_start) {
                break;
            }
        }
    } catch (...) {
        // The lines converted before the one that failed go out.
        if (many) {
            reader.take_lines_to(next);
            out_.wrote_lines_in_place(end, 0);
        }
        throw;
    }
    if (next == bytes) {
        return stop;  // no line converted
    }
    reader.take_lines_to(next);
    if (many) {
        out_.wrote_lines_in_place(end, column);
    } else if (room != nullptr) {
        out_.wrote_in_place(end, column);
    } else {
        out_.write_built(std::string_view(out, static_cast<std::size_t>(end - out)), column);
    }
    return stop;
}

}  // namespace ormalith
