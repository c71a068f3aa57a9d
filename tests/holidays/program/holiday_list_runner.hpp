#pragma once

#include <string>

#include "console/output/byte_sink.hpp"
#include "console/output/stdout_printer.hpp"
#include "console/system/clock.hpp"
#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"
#include "support/clocks.hpp"
#include "support/string_streams.hpp"

namespace ormalith::testing {

struct ListOutput {
    std::string text;  // standard output, byte for byte
    int exit_status = -1;
};

inline LocalTime local_date(int year, int month, int day) {
    LocalTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = 12;
    time.seconds_since_midnight = 12 * 3600.0;
    return time;
}

// Runs one holiday list on a command tail as the dispatcher hands it over (upper-cased), with
// standard output redirected into a string and the clock fixed at the given day.
template <typename List>
ListOutput run_holiday_list(List list, const std::string& command_tail,
                            LocalTime today = local_date(1997, 6, 1),
                            bool current_year_mode = false) {
    StringSink sink;
    StdoutPrinter printer(sink, false);
    FixedClock clock(today);
    Platform platform{printer, clock};
    ProgramState state;
    state.command_tail = command_tail;
    state.current_year_mode = current_year_mode;
    ListOutput output;
    output.exit_status = list(state, platform);
    printer.flush();
    output.text = sink.text();
    return output;
}

// The lines joined with the program's CR LF line ends.
inline std::string crlf_lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace ormalith::testing
