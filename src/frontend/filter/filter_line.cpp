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

LineOutcome FilterLineCycle::convert_next_line(LineReader& reader, InputLine& line) {
    const char* bytes = nullptr;
    std::size_t size = 0;
    if (reader.next_bytes(bytes, size)) {
        // Most lines are converted where they lie in the input block, their output built right
        // in the output buffer.
        char* const room = out_.room(LineConversion::output_room);
        char* const out = room != nullptr ? room : built_.data();
        const LineConversion::InView in_view = conversion_.convert_in_view(bytes, size, out);
        if (in_view.taken) {
            reader.take_line(in_view.length);
            const ConvertedLine& converted = in_view.converted;
            if (room != nullptr) {
                out_.wrote_in_place(converted.end, converted.column);
            } else {
                out_.write_built(
                    std::string_view(out, static_cast<std::size_t>(converted.end - out)),
                    converted.column);
            }
            return converted.run_ended ? LineOutcome::run_ended : LineOutcome::converted;
        }
    }
    if (!reader.read_line(line)) {
        return LineOutcome::input_ended;
    }
    return convert_line(line, false) ? LineOutcome::converted : LineOutcome::run_ended;
}

}  // namespace ormalith
