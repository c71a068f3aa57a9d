/*
 * Answers a request for a year's holiday list: finds the year, checks it, builds the lines and
 * prints them. The Gregorian list takes its year from the clock or from the command tail, the
 * Julian list from the tail only. Both share one template that builds the lines, with a test for
 * each calendar that picks the table rows. Refusals are single printed lines and return the same
 * status as a list; only a failure other than arithmetic overflow leaves the Gregorian path as an
 * exception.
 */
#include "holidays/year_lists.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/runtime_failure.hpp"
#include "calendar/solar.hpp"
#include "console/system/platform.hpp"
#include "datetext/number_value.hpp"
#include "datetext/parse_date_text.hpp"
#include "datetext/program_state.hpp"
#include "holidays/holiday_table.hpp"

namespace ormalith {

namespace {

// The Hebrew calendar's rules are held fixed only this far; "GO" lifts the limit.
constexpr std::int32_t last_fixed_rules_year = 6461;
// Also written out in the Julian range message below, so the two must change together.
constexpr std::int32_t last_julian_year = 1920;
// From this year on the dates follow the published calendar rather than observation.
constexpr std::int32_t first_published_calendar_year = 325;

constexpr std::string_view calendar_fix_required =
    "No list: Hebrew calendar fix required before this date.";
constexpr std::string_view year_not_positive = "Invalid date: year must be greater than 0";
constexpr std::string_view julian_year_out_of_range =
    "Invalid date: year must be in range 1 - 1920";
constexpr std::string_view year_beyond_arithmetic =
    "No list: year too large for the date arithmetic.";

constexpr std::string_view gregorian_header = "Jewish holidays for Common (Gregorian) year";
constexpr std::string_view julian_header = "Jewish holidays for Julian year";
constexpr std::string_view header_end = ".....";
constexpr std::string_view note_lines[] = {
    "(Dates before 325 CE depended, to some extent, upon the judgement of witnesses",
    "viewing the new moon. The dates shown here were computed using the rules for",
    "the current calendar, published by Hillel II in 325 CE.)"};
constexpr std::string_view footnote =
    "  * Pesach and Shavuot in Israel end one day earlier than shown.";

// The size test must come first: with a text shorter than the suffix the unsigned subtraction
// would wrap and substr would throw. For "/1995ALT" and "ALT" the comparison starts at position 5.
// Case matters.
bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The number after the slash, to the nearest whole number with halves going to the even
// neighbour; nothing when that number does not fit 32 bits.
std::optional<std::int32_t> year_from_command_tail(std::string_view tail) {
    // An empty tail is passed on as it is, because substr(1) on an empty view throws
    // std::out_of_range.
    return whole_number_if_fits(number_value(tail.empty() ? tail : tail.substr(1)));
}

std::int32_t year_from_clock(ProgramState& state, const Platform& platform) {
    return parse_system_date(state, platform.system_date()).year;
}

// Builds the lines without printing, so a caller can still refuse the year if a computation throws
// part of the way through.
template <typename RowIsListed>
std::vector<std::string> year_list_lines(std::string_view header, std::int32_t year, LabelForm form,
                                         CalendarKind calendar, RowIsListed row_is_listed) {
    std::vector<std::string> lines;
    lines.push_back(std::string(header) + " " + std::to_string(year) + " " +
                    std::string(header_end));
    lines.emplace_back();
    // Year 324 gets the note and the blank line after it; year 325 goes straight to the rows.
    if (year < first_published_calendar_year) {
        lines.insert(lines.end(), std::begin(note_lines), std::end(note_lines));
        lines.emplace_back();
    }
    for (const HolidayRow& row : holiday_rows) {
        const HolidayDays days = holiday_day_number(row.number, year);
        if (row_is_listed(row, days)) {
            lines.push_back(holiday_line(row, days, form, calendar));
        }
    }
    lines.emplace_back();
    lines.emplace_back(footnote);
    return lines;
}

int print_lines(Platform& platform, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        platform.out.print_line(line);
    }
    return 0;
}

// Returns 0 like a printed list, so the exit status does not tell a refusal from a success.
int refuse(Platform& platform, std::string_view message) {
    platform.out.print_line(message);
    return 0;
}

}  // namespace

// The checks run in a fixed order, and the first that fails decides the one message printed.
int print_gregorian_year_list(ProgramState& state, Platform& platform) {
    const std::string_view tail = state.command_tail;
    std::int32_t year = 0;
    if (state.current_year_mode) {
        year = year_from_clock(state, platform);
    } else {
        const std::optional<std::int32_t> tail_year = year_from_command_tail(tail);
        if (!tail_year) {
            return refuse(platform, year_beyond_arithmetic);
        }
        year = *tail_year;
    }
    // 6461 is still listed, while 6462 needs a tail ending in "GO". The limit holds for a year
    // from the clock too, since the tail is examined in both modes.
    if (year > last_fixed_rules_year && !ends_with(tail, "GO")) {
        return refuse(platform, calendar_fix_required);
    }
    // A tail cannot end in both "GO" and "ALT", so a typed year past the limit always comes out in
    // column form.
    const LabelForm form =
        state.current_year_mode || ends_with(tail, "ALT") ? LabelForm::comma : LabelForm::column;
    if (year < 1) {
        return refuse(platform, year_not_positive);
    }

    // Every line is computed before the first is printed: a year beyond the reach of the
    // 32-bit day numbers (only possible with "GO") is then refused with one line.
    std::vector<std::string> lines;
    try {
        lines = year_list_lines(
            gregorian_header, year, form, CalendarKind::gregorian,
            [year](const HolidayRow& row, const HolidayDays& days) {
                // The row is chosen by the Gregorian month in which its first day falls, with both
                // ends of the table's range included.
                const std::int32_t month = gregorian_from_day_number(days.first).month;
                return year >= row.gregorian_from_year && month >= row.gregorian_first_month_from &&
                       month <= row.gregorian_first_month_to;
            });
    } catch (const RuntimeFailure& failure) {
        // Only overflow means that the year is too large; any other failure is passed on unchanged
        // to the caller.
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return refuse(platform, year_beyond_arithmetic);
    }
    return print_lines(platform, lines);
}

int print_julian_year_list(ProgramState& state, Platform& platform) {
    const std::optional<std::int32_t> year = year_from_command_tail(state.command_tail);
    // The test for a missing value must stay first, since the others dereference it. A number too
    // big for 32 bits thus gets the same message as 0 or 1921, while 1 and 1920 are accepted.
    if (!year || *year < 1 || *year > last_julian_year) {
        return refuse(platform, julian_year_out_of_range);
    }
    const std::int32_t list_year = *year;
    return print_lines(
        platform, year_list_lines(julian_header, list_year, LabelForm::column, CalendarKind::julian,
                                  [list_year](const HolidayRow& row, const HolidayDays&) {
                                      // The table alone decides here, so the computed days go
                                      // unused in the test and serve only for the printed line.
                                      return row.in_julian_list &&
                                             list_year >= row.julian_from_year;
                                  }));
}

}  // namespace ormalith
