/*
 * Builds the text of a whole year's holiday list as a vector of lines and prints nothing itself.
 * The Gregorian and the Julian entry points both go through one template, giving it a header, a
 * calendar and a test that decides which table rows are listed. The template adds the heading, a
 * note for early years, the rows that pass and a footnote.
 */
#include <ormalith/holiday_table.hpp>

#include <iterator>

#include <ormalith/detail/solar.hpp>

namespace ormalith {

namespace {

// From this year on the dates follow the published calendar rather than observation.
constexpr std::int32_t first_published_calendar_year = 325;

constexpr std::string_view gregorian_header = "Jewish holidays for Common (Gregorian) year";
constexpr std::string_view julian_header = "Jewish holidays for Julian year";
constexpr std::string_view header_end = ".....";
constexpr std::string_view note_lines[] = {
    "(Dates before 325 CE depended, to some extent, upon the judgement of witnesses",
    "viewing the new moon. The dates shown here were computed using the rules for",
    "the current calendar, published by Hillel II in 325 CE.)"};
constexpr std::string_view footnote =
    "  * Pesach and Shavuot in Israel end one day earlier than shown.";

// The test receives both the row and its computed days, so a calendar can select by date or by
// table data alone.
template <typename RowIsListed>
std::vector<std::string> year_list_lines(std::string_view header, std::int32_t year, LabelForm form,
                                         CalendarKind calendar, RowIsListed row_is_listed) {
    std::vector<std::string> lines;
    lines.push_back(std::string(header) + " " + std::to_string(year) + " " +
                    std::string(header_end));
    lines.emplace_back();
    if (year < first_published_calendar_year) {
        lines.insert(lines.end(), std::begin(note_lines), std::end(note_lines));
        lines.emplace_back();
    }
    for (const HolidayRow& row : holiday_rows) {
        // The days are computed before the test, even for a row that is then left out, so an
        // exception from any row abandons the whole list.
        const HolidayDays days = holiday_day_number(row.number, year);
        if (row_is_listed(row, days)) {
            lines.push_back(holiday_line(row, days, form, calendar));
        }
    }
    lines.emplace_back();
    lines.emplace_back(footnote);
    return lines;
}

}  // namespace

// Only the month of the first day is compared, with both ends of the range included; a row that
// begins in the month before its range is left out even if its later days reach into it.
bool listed_in_gregorian_year(const HolidayRow& row, const HolidayDays& days,
                              std::int32_t list_year) {
    const std::int32_t month = gregorian_from_day_number(days.first).month;
    return list_year >= row.gregorian_from_year && month >= row.gregorian_first_month_from &&
           month <= row.gregorian_first_month_to;
}

// The days play no part here: the table's flag and starting year settle it.
bool listed_in_julian_year(const HolidayRow& row, std::int32_t list_year) {
    return row.in_julian_list && list_year >= row.julian_from_year;
}

std::vector<std::string> gregorian_year_list_lines(std::int32_t year, LabelForm form) {
    return year_list_lines(gregorian_header, year, form, CalendarKind::gregorian,
                           [year](const HolidayRow& row, const HolidayDays& days) {
                               return listed_in_gregorian_year(row, days, year);
                           });
}

std::vector<std::string> julian_year_list_lines(std::int32_t year, LabelForm form) {
    return year_list_lines(julian_header, year, form, CalendarKind::julian,
                           [year](const HolidayRow& row, const HolidayDays&) {
                               return listed_in_julian_year(row, year);
                           });
}

}  // namespace ormalith
