// A command tail through the real dispatch and the activity it chooses: today's date, the help
// screen, the year lists and the coming-months list, printed into a string with a fixed
// clock. The calculator and the filter read a terminal or standard input and are left out.
//
// Input: the text typed after the program name; bytes after a NUL (which ends the tail anyway)
// choose the clock's date, so that today's date, /y and /m are fuzzed over the years as well.
//
// Properties: the status is 0; every line ends in CR LF and fits 80 columns; a list refusal is
// one line; a year list names the year of its command (or of the clock for /y) and lists a
// year past 6461 only with "GO"; every "Month day (Weekday)" names the right weekday; today's
// Hebrew date converts back to the clock's date; the help screen is always the same.
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/number_value.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/runtime_failure.hpp>

#include "console/output/byte_sink.hpp"
#include "console/output/utf8_text.hpp"
#include "console/system/clock.hpp"
#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/command_tail.hpp"
#include "frontend/dispatch.hpp"
#include "frontend/help_screen.hpp"
#include "fuzz_input.hpp"
#include "support/clocks.hpp"
#include "support/string_streams.hpp"

namespace {

using namespace ormalith;

constexpr const char* month_names[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr const char* weekday_names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
// Gregorian 12-31-9999: the clock stays within four-digit years.
constexpr DayNumber last_clock_day = 3652059;
constexpr std::int32_t first_year_of_autumn_rows_in_january = 17110;

LocalTime clock_from(std::string_view choice) {
    if (choice.empty()) {
        return LocalTime{1997, 12, 20, 12, 0, 0, 43200.0};
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, choice.data(), std::min<std::size_t>(choice.size(), sizeof bits));
    const DayNumber day = static_cast<DayNumber>(bits % last_clock_day) + 1;
    const CalendarDate date = gregorian_from_day_number(day);
    return LocalTime{date.year, date.month, date.day, 12, 0, 0, 43200.0};
}

std::vector<std::string_view> lines_of(std::string_view output) {
    std::vector<std::string_view> lines;
    while (!output.empty()) {
        const std::size_t end = output.find("\r\n");
        ORMALITH_FUZZ_CHECK(end != std::string_view::npos);
        lines.push_back(output.substr(0, end));
        output.remove_prefix(end + 2);
    }
    return lines;
}

int month_named_at(std::string_view text, std::size_t at) {
    for (int m = 0; m < 12; ++m) {
        const std::string_view name = month_names[m];
        if (text.substr(at, name.size()) == name) {
            return m + 1;
        }
    }
    return 0;
}

// Every "Month day (Weekday)" in a line names the weekday of that date in the list's calendar.
// The year is the list's, or the next one for a date in an earlier month than the line's
// first date (the end of a Hanukkah that reaches into January).
void check_weekdays(std::string_view line, std::int32_t year, bool julian, int clock_month) {
    int first_month = 0;
    std::int32_t first_year = year;
    for (std::size_t open = line.find(" ("); open != std::string_view::npos;
         open = line.find(" (", open + 1)) {
        std::size_t start = line.rfind(' ', open - 1);
        start = (start == std::string_view::npos) ? 0 : start;
        const std::size_t month_start = line.rfind(' ', start == 0 ? 0 : start - 1);
        const std::size_t at = month_start == std::string_view::npos ? 0 : month_start + 1;
        const int month = month_named_at(line, at);
        if (month == 0) {
            continue;  // "(Diaspora*)", "(Israel)" and the like
        }
        const int day = std::atoi(std::string(line.substr(start + 1, open - start - 1)).c_str());
        std::int32_t date_year = year;
        if (first_month != 0) {
            date_year = first_year + (month < first_month ? 1 : 0);
        } else if (clock_month == 12 && month == 1) {
            // Only December's list starts a line in the next year, with January's Tu B'Shevat;
            // Simchat Torah (Israel) may fall in the month before the window.
            date_year += 1;
        }
        if (first_month == 0) {
            first_month = month;
            first_year = date_year;
        }
        const DayNumber n = julian ? day_number_from_julian(month, day, date_year)
                                   : day_number_from_gregorian(month, day, date_year);
        const std::string_view weekday = weekday_names[weekday_of(n)];
        const std::size_t close = line.find(')', open);
        ORMALITH_FUZZ_CHECK(close != std::string_view::npos);
        ORMALITH_FUZZ_CHECK(line.substr(open + 2, close - open - 2) == weekday);
    }
}

bool is_refusal(std::string_view line) {
    return line.starts_with("No list:") || line.starts_with("Invalid date:");
}

bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void check_year_list(const std::vector<std::string_view>& lines, std::string_view tail,
                     Activity activity, const LocalTime& clock) {
    ORMALITH_FUZZ_CHECK(!lines.empty());
    if (is_refusal(lines[0])) {
        ORMALITH_FUZZ_CHECK(lines.size() == 1);
        return;
    }
    const bool julian = activity == Activity::julian_year_list;
    const std::string_view header = julian ? "Jewish holidays for Julian year "
                                           : "Jewish holidays for Common (Gregorian) year ";
    ORMALITH_FUZZ_CHECK(lines[0].starts_with(header));
    ORMALITH_FUZZ_CHECK(ends_with(lines[0], " ....."));
    const std::int32_t year = std::atoi(std::string(lines[0].substr(header.size())).c_str());
    if (activity == Activity::current_year_list) {
        ORMALITH_FUZZ_CHECK(year == clock.year);
    } else {
        ORMALITH_FUZZ_CHECK(static_cast<double>(year) ==
                            std::nearbyint(number_value(tail.substr(1))));
    }
    ORMALITH_FUZZ_CHECK(year >= 1);
    ORMALITH_FUZZ_CHECK(!julian || year <= 1920);
    ORMALITH_FUZZ_CHECK(year <= 6461 || ends_with(tail, "GO"));
    // From 17110 on (reached only with "GO") the rows of the Hebrew year that begins in the
    // list year's autumn begin in the next January, and the list shows them there.
    if (year < first_year_of_autumn_rows_in_january) {
        for (std::string_view line : lines) {
            check_weekdays(line, year, julian, 0);
        }
    }
}

// " Hebrew date is : Tevet 2, 5756" names the Hebrew date of the clock's Gregorian date.
void check_todays_date(const std::vector<std::string_view>& lines, const LocalTime& clock) {
    ORMALITH_FUZZ_CHECK(lines.size() == 1);
    constexpr std::string_view lead_in = " Hebrew date is : ";
    ORMALITH_FUZZ_CHECK(lines[0].starts_with(lead_in));
    const std::string_view long_form = lines[0].substr(lead_in.size());
    const std::size_t comma = long_form.rfind(", ");
    const std::size_t blank = long_form.rfind(' ', comma);
    ORMALITH_FUZZ_CHECK(comma != std::string_view::npos && blank != std::string_view::npos);
    const std::int32_t day = std::atoi(std::string(long_form.substr(blank + 1)).c_str());
    const std::int32_t year = std::atoi(std::string(long_form.substr(comma + 2)).c_str());
    int named_month = 0;
    for (int m = 1; m <= 13; ++m) {
        if (hebrew_long_form(m, day, year) == long_form) {
            named_month = m;
        }
    }
    ORMALITH_FUZZ_CHECK(named_month != 0);
    ORMALITH_FUZZ_CHECK(day_number_from_hebrew(named_month, day, year) ==
                        day_number_from_gregorian(clock.month, clock.day, clock.year));
}

const std::string& reference_help_screen() {
    static const std::string screen = [] {
        StringSink sink;
        StdoutPrinter printer(sink, false);
        FixedClock clock(LocalTime{});
        Platform platform{printer, clock, -1, false, true};
        show_help_screen(platform);
        return sink.text();
    }();
    return screen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzing::as_text(data, size);
    const std::size_t nul = input.find('\0');
    const std::string_view typed = input.substr(0, nul);
    const LocalTime now =
        clock_from(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));

    ProgramState state;
    state.command_tail = command_tail_from_text(typed);
    const Activity activity = dispatch_activity(state.command_tail);
    if (activity == Activity::calculator || activity == Activity::date_filter) {
        return 0;
    }
    StringSink sink;
    StdoutPrinter printer(sink, false);
    FixedClock clock(now);
    Platform platform{printer, clock, -1, false, true};
    const int status = run_activity(activity, state, platform);
    ORMALITH_FUZZ_CHECK(status == 0);

    const std::string& output = sink.text();
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r') {
            ORMALITH_FUZZ_CHECK(i + 1 < output.size() && output[i + 1] == '\n');
        } else if (output[i] == '\n') {
            ORMALITH_FUZZ_CHECK(i > 0 && output[i - 1] == '\r');
        }
    }
    const std::vector<std::string_view> lines = lines_of(output);
    // Past the fixed rules ("GO") a Hanukkah can move into September, and its line, one piece,
    // outgrows 80 columns.
    if (!ends_with(state.command_tail, "GO")) {
        for (std::string_view line : lines) {
            ORMALITH_FUZZ_CHECK(character_count(line) <= 80);
        }
    }

    switch (activity) {
        case Activity::todays_hebrew_date:
            check_todays_date(lines, now);
            break;
        case Activity::help_screen:
            ORMALITH_FUZZ_CHECK(output == reference_help_screen());
            break;
        case Activity::gregorian_year_list:
        case Activity::julian_year_list:
        case Activity::current_year_list:
            check_year_list(lines, state.command_tail, activity, now);
            break;
        case Activity::coming_months_list:
            for (std::string_view line : lines) {
                ORMALITH_FUZZ_CHECK(!is_refusal(line));
                check_weekdays(line, now.year, false, now.month);
            }
            break;
        case Activity::calculator:
        case Activity::date_filter:
            break;
    }
    return 0;
}
