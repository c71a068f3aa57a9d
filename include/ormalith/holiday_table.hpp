#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>

namespace ormalith {

// How a holiday's name leads into its date: the column form pads it with dots so that every
// date starts in column 31; the comma form is the name, a comma and a blank.
enum class LabelForm { column, comma };

// A weekday on which a holiday is not kept, and how many days it moves from there.
struct WeekdayMove {
    std::int32_t weekday = -1;  // 0 = Sunday ... 6 = Saturday; -1 for no move
    std::int32_t shift = 0;
};

// One holiday of the lists. The Hebrew year is the list year plus the offset: 3760 for the
// holidays of the Hebrew year whose winter and spring fall in the list year, 3761 for those of
// the year that begins in its autumn.
struct HolidayRow {
    int number = 0;
    std::int32_t hebrew_year_offset = 3760;
    std::int32_t hebrew_month = 0;  // 0: the year's last month (Adar, or Adar-II in a leap year)
    std::int32_t hebrew_day = 0;
    std::int32_t day_shift = 0;   // added to the Hebrew date's day number before any move
    std::int32_t extra_days = 0;  // a span shows the first day to the first day plus these
    std::array<WeekdayMove, 2> moves{};
    std::string_view column_label{};
    std::string_view comma_label{};
    std::string_view moved_column_label{};  // empty unless a move changes the label
    std::string_view moved_comma_label{};
    // The Gregorian year list shows the row from this year on, and only when its first day
    // falls in these months.
    std::int32_t gregorian_from_year = 1;
    std::int32_t gregorian_first_month_from = 1;
    std::int32_t gregorian_first_month_to = 12;
    // The Julian year list shows the row from this year on, when it shows it at all.
    bool in_julian_list = true;
    std::int32_t julian_from_year = 1;
};

// The rows are numbered 1 to 18.
inline constexpr int holiday_row_count = 18;

// The rows in the order in which every list prints them; row n is holiday_rows[n - 1].
extern const std::array<HolidayRow, holiday_row_count> holiday_rows;

// Row 1 to 18 (std::out_of_range for another number).
const HolidayRow& holiday_row(int number);

// The days of a row for a list year: its first day after any weekday move, its last day (the
// same as the first for one-day rows), and whether a move changed the label.
struct HolidayDays {
    DayNumber first = 0;
    DayNumber last = 0;
    bool is_span = false;
    bool moved = false;
};

// The day numbers of row 1 to 18 in the list year. A year whose days do not fit 32 bits is
// the run-time failure "arithmetic overflow".
HolidayDays holiday_day_number(int row, std::int32_t list_year);

// "December 24 (Wednesday)": month and day in the calendar, then the weekday, of one day.
// The lists are printed in a solar calendar, Gregorian or Julian.
std::string holiday_date_text(DayNumber day, CalendarKind calendar);

// The row's label in the form, then its first day and, for a span, " - " and its last day.
std::string holiday_line(int row, std::int32_t list_year, LabelForm form, CalendarKind calendar);

// The same line from days already computed.
std::string holiday_line(const HolidayRow& row, const HolidayDays& days, LabelForm form,
                         CalendarKind calendar);

// Whether the year list of a Gregorian year shows the row with these days: from the row's first
// year on, and the two Hanukkah rows only when their first day falls in the row's months (so
// that each Hanukkah is listed in the year of its first day).
bool listed_in_gregorian_year(const HolidayRow& row, const HolidayDays& days,
                              std::int32_t list_year);

// Whether the year list of a Julian year shows the row: only rows kept in the Julian list, from
// the row's first year on.
bool listed_in_julian_year(const HolidayRow& row, std::int32_t list_year);

// The lines of the holiday list of a Gregorian or Julian year, without line ends: the header
// ("Jewish holidays for Common (Gregorian) year 1997 ....."), an empty line, the note on the
// dates before 325 for earlier years, a line for each listed row, an empty line and the
// footnote. The program prints these for /1997 (column form), /1997alt and /y (comma form) and
// /1492j (Julian, column form); it lists only years from 1, the Gregorian ones up to 6461 unless
// asked for more, the Julian ones up to 1920. A year whose day numbers do not fit 32 bits is the
// run-time failure "arithmetic overflow".
std::vector<std::string> gregorian_year_list_lines(std::int32_t year, LabelForm form);
std::vector<std::string> julian_year_list_lines(std::int32_t year, LabelForm form);

}  // namespace ormalith
