#include "holidays/program/coming_months_list.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/holiday_table.hpp>

#include "console/system/platform.hpp"
#include "datetext/program/program_state.hpp"

namespace ormalith {

namespace {

// Rows printed together and selected by the month of one day: Sukkot with Shemini Atzeret by
// the first day of Sukkot, both Simchat Torah rows by the Diaspora's day. Every other row is
// selected by its first day as printed (after any weekday move). Row 1, the Hanukkah of the
// Hebrew year before, begins in the December before the list year until the calendar's drift
// moves it into January (from the year 3032 on); then it is this January's Hanukkah, while
// row 18 begins in January of the next year. So a row is listed only when its day falls in the
// window's months of this very year.
struct ComingMonthsUnit {
    int first_row;
    int last_row;
    int tested_row;
};

constexpr std::array<ComingMonthsUnit, 16> coming_months_units = {{
    {1, 1, 1},
    {2, 2, 2},
    {3, 3, 3},
    {4, 4, 4},
    {5, 5, 5},
    {6, 6, 6},
    {7, 7, 7},
    {8, 8, 8},
    {9, 9, 9},
    {10, 10, 10},
    {11, 11, 11},
    {12, 12, 12},
    {13, 13, 13},
    {14, 15, 14},
    {16, 17, 17},
    {18, 18, 18},
}};

constexpr int tu_bishvat_row = 2;
constexpr std::int32_t december = 12;
constexpr std::int32_t january = 1;
// From this day of the month on, the next month is listed as well.
constexpr std::int32_t second_half_of_month = 15;

// The current month, and from the 15th on the next one too, except that the window never
// passes December.
bool in_window(const CalendarDate& date, const CalendarDate& today) {
    if (date.year != today.year) {
        return false;
    }
    return date.month == today.month || (today.day >= second_half_of_month &&
                                         today.month < december && date.month == today.month + 1);
}

std::int32_t gregorian_month_of(DayNumber day) {
    return gregorian_from_day_number(day).month;
}

}  // namespace

int print_coming_months_list(ProgramState& state, Platform& platform) {
    const CalendarDate today = parse_system_date(state, platform.system_date());

    std::vector<std::string> lines;
    for (const ComingMonthsUnit& unit : coming_months_units) {
        const HolidayDays tested = holiday_day_number(unit.tested_row, today.year);
        if (!in_window(gregorian_from_day_number(tested.first), today)) {
            continue;
        }
        for (int row = unit.first_row; row <= unit.last_row; ++row) {
            lines.push_back(
                holiday_line(row, today.year, LabelForm::comma, CalendarKind::gregorian));
        }
    }
    // In December the coming Tu B'Shevat is shown when it falls in January.
    if (today.month == december) {
        const std::int32_t next_year = (CheckedInt(today.year) + 1).value();
        const HolidayDays tu_bishvat = holiday_day_number(tu_bishvat_row, next_year);
        if (gregorian_month_of(tu_bishvat.first) == january) {
            lines.push_back(holiday_line(holiday_row(tu_bishvat_row), tu_bishvat, LabelForm::comma,
                                         CalendarKind::gregorian));
        }
    }

    for (const std::string& line : lines) {
        platform.out.print_line(line);
    }
    return 0;
}

}  // namespace ormalith
