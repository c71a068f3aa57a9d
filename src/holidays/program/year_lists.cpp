#include "holidays/program/year_lists.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ormalith/detail/number_value.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/holiday_table.hpp>
#include <ormalith/runtime_failure.hpp>

#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"

namespace ormalith {

namespace {

// The Hebrew calendar's rules are held fixed only this far; "GO" lifts the limit.
constexpr std::int32_t last_fixed_rules_year = 6461;
constexpr std::int32_t last_julian_year = 1920;

constexpr std::string_view calendar_fix_required =
    "No list: Hebrew calendar fix required before this date.";
constexpr std::string_view year_not_positive = "Invalid date: year must be greater than 0";
constexpr std::string_view julian_year_out_of_range =
    "Invalid date: year must be in range 1 - 1920";
constexpr std::string_view year_beyond_arithmetic =
    "No list: year too large for the date arithmetic.";

bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The number after the slash, to the nearest whole number with halves going to the even
// neighbour; nothing when that number does not fit 32 bits.
std::optional<std::int32_t> year_from_command_tail(std::string_view tail) {
    return whole_number_if_fits(number_value(tail.empty() ? tail : tail.substr(1)));
}

std::int32_t year_from_clock(ProgramState& state, const Platform& platform) {
    return parse_system_date(state, platform.system_date()).year;
}

int print_lines(Platform& platform, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        platform.out.print_line(line);
    }
    return 0;
}

int refuse(Platform& platform, std::string_view message) {
    platform.out.print_line(message);
    return 0;
}

}  // namespace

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
    if (year > last_fixed_rules_year && !ends_with(tail, "GO")) {
        return refuse(platform, calendar_fix_required);
    }
    const LabelForm form =
        state.current_year_mode || ends_with(tail, "ALT") ? LabelForm::comma : LabelForm::column;
    if (year < 1) {
        return refuse(platform, year_not_positive);
    }

    // Every line is computed before the first is printed: a year beyond the reach of the
    // 32-bit day numbers (only possible with "GO") is then refused with one line.
    std::vector<std::string> lines;
    try {
        lines = gregorian_year_list_lines(year, form);
    } catch (const RuntimeFailure& failure) {
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return refuse(platform, year_beyond_arithmetic);
    }
    return print_lines(platform, lines);
}

int print_julian_year_list(ProgramState& state, Platform& platform) {
    const std::optional<std::int32_t> year = year_from_command_tail(state.command_tail);
    if (!year || *year < 1 || *year > last_julian_year) {
        return refuse(platform, julian_year_out_of_range);
    }
    return print_lines(platform, julian_year_list_lines(*year, LabelForm::column));
}

}  // namespace ormalith
