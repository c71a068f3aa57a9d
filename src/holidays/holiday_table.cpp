/*
 * Keeps the table of the 18 holiday rows of a civil year's list and turns a row into day numbers
 * and then into a line of text. A row gives a Hebrew month and day, and the number that takes the
 * list year to the Hebrew year. holiday_day_number resolves these and applies the row's shift and
 * weekday moves; holiday_line writes the label and the dates in the chosen calendar. None of these
 * functions tests a row's first year, month limits or in_julian_list, so choosing the rows to show
 * is left to the caller.
 */
#include <ormalith/holiday_table.hpp>

#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>

namespace ormalith {

namespace {

// Hebrew months, counted from Nisan.
constexpr std::int32_t nisan = 1;
constexpr std::int32_t iyar = 2;
constexpr std::int32_t sivan = 3;
constexpr std::int32_t av = 5;
constexpr std::int32_t tishri = 7;
constexpr std::int32_t kislev = 9;
constexpr std::int32_t shevat = 11;
// Not a month number but a mark that holiday_day_number replaces with 12 or 13, so that Purim
// falls in Adar-II in a leap year.
constexpr std::int32_t last_month_of_year = 0;

constexpr std::int32_t thursday = 4;
constexpr std::int32_t friday = 5;
constexpr std::int32_t saturday = 6;

// The Hebrew year whose winter and spring fall in the civil year, and the one that begins in
// its autumn.
constexpr std::int32_t spring_year = 3760;
// For the list year 2024 the rows of January to summer use 2024 + 3760 = 5784, and those from Rosh
// Hashana on use 5785.
constexpr std::int32_t autumn_year = 3761;

// Every column-form label is 30 characters, so that all dates start in column 31.
constexpr bool column_labels_line_up(const std::array<HolidayRow, holiday_row_count>& rows) {
    for (const HolidayRow& row : rows) {
        if (row.column_label.size() != 30) {
            return false;
        }
        // An empty moved label means that the row has none, so it is exempt from the width.
        if (!row.moved_column_label.empty() && row.moved_column_label.size() != 30) {
            return false;
        }
    }
    return true;
}

// holiday_row finds a row by its number alone, as index number - 1, so a row out of place would
// answer for another holiday. The assertion below the table turns that into a build error.
constexpr bool numbered_in_order(const std::array<HolidayRow, holiday_row_count>& rows) {
    for (int i = 0; i < holiday_row_count; ++i) {
        if (rows[static_cast<std::size_t>(i)].number != i + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Hanukkah appears twice: row 1 is the one of the Hebrew year that ends in the list year,
// shown only when it begins in January to May (which happens from the year 3032 on), row 18
// the one of the Hebrew year that begins in it, shown only when it begins in June to
// December. So each Hanukkah is listed once, in the civil year of its first day.
constexpr std::array<HolidayRow, holiday_row_count> holiday_rows = {{
    {.number = 1,
     .hebrew_year_offset = spring_year,
     .hebrew_month = kislev,
     .hebrew_day = 25,
     .extra_days = 7,
     .column_label = "  Hanukkah .................. ",
     .comma_label = "Hanukkah, ",
     .gregorian_first_month_from = 1,
     .gregorian_first_month_to = 5,
     .in_julian_list = false},
    {.number = 2,
     .hebrew_year_offset = spring_year,
     .hebrew_month = shevat,
     .hebrew_day = 15,
     .column_label = "  Tu B'Shevat ............... ",
     .comma_label = "Tu B'Shevat, ",
     .gregorian_from_year = 200,
     .julian_from_year = 200},
    {.number = 3,
     .hebrew_year_offset = spring_year,
     .hebrew_month = last_month_of_year,
     .hebrew_day = 14,
     .column_label = "  Purim ..................... ",
     .comma_label = "Purim, "},
    {.number = 4,
     .hebrew_year_offset = spring_year,
     .hebrew_month = nisan,
     .hebrew_day = 15,
     .extra_days = 7,
     .column_label = "  Pesach (Diaspora*)......... ",
     .comma_label = "Pesach (Diaspora*), "},
    {.number = 5,
     .hebrew_year_offset = spring_year,
     .hebrew_month = nisan,
     .hebrew_day = 27,
     .moves = {{{friday, -1}, {saturday, -2}}},
     .column_label = "  Yom Ha'Shoah .............. ",
     .comma_label = "Yom Ha'Shoah, ",
     .gregorian_from_year = 1950,
     .in_julian_list = false},
    {.number = 6,
     .hebrew_year_offset = spring_year,
     .hebrew_month = iyar,
     .hebrew_day = 4,
     .moves = {{{thursday, -1}, {friday, -2}}},
     .column_label = "  Yom Hazikaron ............. ",
     .comma_label = "Yom Hazikaron, ",
     .gregorian_from_year = 1948,
     .in_julian_list = false},
    {.number = 7,
     .hebrew_year_offset = spring_year,
     .hebrew_month = iyar,
     .hebrew_day = 5,
     .moves = {{{friday, -1}, {saturday, -2}}},
     .column_label = "  Yom Ha'Atzma'ut ........... ",
     .comma_label = "Yom Ha'Atzma'ut, ",
     .gregorian_from_year = 1948,
     .in_julian_list = false},
    {.number = 8,
     .hebrew_year_offset = spring_year,
     .hebrew_month = iyar,
     .hebrew_day = 18,
     .column_label = "  Lag Ba'Omer ............... ",
     .comma_label = "Lag Ba'Omer, ",
     .gregorian_from_year = 138,
     .julian_from_year = 138},
    {.number = 9,
     .hebrew_year_offset = spring_year,
     .hebrew_month = iyar,
     .hebrew_day = 28,
     .column_label = "  Yom Yerushalayim .......... ",
     .comma_label = "Yom Yerushalayim, ",
     .gregorian_from_year = 1967,
     .in_julian_list = false},
    {.number = 10,
     .hebrew_year_offset = spring_year,
     .hebrew_month = sivan,
     .hebrew_day = 6,
     .extra_days = 1,
     .column_label = "  Shavuot (Diaspora*)........ ",
     .comma_label = "Shavuot (Diaspora*), "},
    {.number = 11,
     .hebrew_year_offset = spring_year,
     .hebrew_month = av,
     .hebrew_day = 9,
     .moves = {{{saturday, 1}, {}}},
     .column_label = "  Tisha B'Av ................ ",
     .comma_label = "Tisha B'Av, ",
     .moved_column_label = "  Tisha B'Av (on 10 Av)...... ",
     .moved_comma_label = "Tisha B'Av (on 10 Av), "},
    {.number = 12,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = tishri,
     .hebrew_day = 1,
     .extra_days = 1,
     .column_label = "  Rosh Hashana .............. ",
     .comma_label = "Rosh Hashana, "},
    {.number = 13,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = tishri,
     .hebrew_day = 10,
     .column_label = "  Yom Kippur ................ ",
     .comma_label = "Yom Kippur, "},
    {.number = 14,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = tishri,
     .hebrew_day = 15,
     .extra_days = 6,
     .column_label = "  Sukkot .................... ",
     .comma_label = "Sukkot, "},
    // Shemini Atzeret is the day after the seven days of Sukkot.
    {.number = 15,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = tishri,
     .hebrew_day = 15,
     .day_shift = 7,
     .column_label = "  Shemini Atzeret ........... ",
     .comma_label = "Shemini Atzeret, "},
    // In Israel Simchat Torah is kept on Shemini Atzeret, the day before the Diaspora's.
    {.number = 16,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = tishri,
     .hebrew_day = 23,
     .day_shift = -1,
     .column_label = "  Simchat Torah (Israel)..... ",
     .comma_label = "Simchat Torah (Israel), "},
    {.number = 17,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = tishri,
     .hebrew_day = 23,
     .column_label = "  Simchat Torah (Diaspora)... ",
     .comma_label = "Simchat Torah (Diaspora), "},
    {.number = 18,
     .hebrew_year_offset = autumn_year,
     .hebrew_month = kislev,
     .hebrew_day = 25,
     .extra_days = 7,
     .column_label = "  Hanukkah .................. ",
     .comma_label = "Hanukkah, ",
     .gregorian_first_month_from = 6,
     .gregorian_first_month_to = 12},
}};

static_assert(column_labels_line_up(holiday_rows));
static_assert(numbered_in_order(holiday_rows));

// Numbers run from 1 to 18. Any other, such as 0, whose index wraps to a huge unsigned value, or
// 19, makes at() throw std::out_of_range.
const HolidayRow& holiday_row(int number) {
    return holiday_rows.at(static_cast<std::size_t>(number - 1));
}

// For Purim in 2024 the Hebrew year is 5784, a leap year, so the month is 13 and the day Adar-II
// 14, which is March 24, 2024 in the Gregorian calendar.
HolidayDays holiday_day_number(int number, std::int32_t list_year) {
    const HolidayRow& row = holiday_row(number);
    // Above 2147479886 a list year plus 3761 no longer fits in 32 bits, so the sum is made in
    // CheckedInt and not in plain integers.
    const std::int32_t hebrew_year = (CheckedInt(list_year) + row.hebrew_year_offset).value();
    const std::int32_t month = row.hebrew_month == last_month_of_year
                                   ? hebrew_months_in_year(hebrew_year)
                                   : row.hebrew_month;
    CheckedInt first = day_number_from_hebrew(month, row.hebrew_day, hebrew_year);
    // Applied before the weekday is taken, so a move would judge the shifted day. Shemini Atzeret
    // is Tishri 15 + 7 = 22, and Israel's Simchat Torah is 23 - 1, the same day.
    first += row.day_shift;

    // Both moves test the weekday of the Hebrew date itself, so a day moves at most once.
    HolidayDays days;
    // Taken once, before the loop changes first. Iyar 5 on a Shabbat matches the move of -2 and
    // becomes Thursday, Iyar 3.
    const std::int32_t weekday = weekday_of(first.value());
    for (const WeekdayMove& move : row.moves) {
        if (move.weekday == weekday) {
            first += move.shift;
            // Set only for a row that has a label of its own for the moved day, here Tisha B'Av.
            // Yom Ha'Shoah can move too but keeps its usual label; with the flag set, holiday_line
            // would pick its empty moved one.
            days.moved = !row.moved_column_label.empty();
        }
    }
    days.first = first.value();
    // extra_days leaves out the first day, so the 7 of Pesach give eight days, Nisan 15 to 22. A
    // row without extra days has last equal to first and is no span.
    days.last = (first + row.extra_days).value();
    days.is_span = row.extra_days > 0;
    return days;
}

// The weekday comes from the day number and not from the date, so it is the same in both
// calendars; only the month and day differ.
std::string holiday_date_text(DayNumber day, CalendarKind calendar) {
    const CalendarDate date = date_from_day_number(calendar, day);
    // A year of -1 leaves the year out of the text.
    return long_solar_date_text(date.month, date.day, -1) + weekday_suffix(day);
}

// days must come from the same row, since its moved flag chooses between that row's labels.
std::string holiday_line(const HolidayRow& row, const HolidayDays& days, LabelForm form,
                         CalendarKind calendar) {
    std::string_view label;
    if (form == LabelForm::column) {
        // The labels bring their own trailing space, and in the column form their padding too, so
        // the date follows directly.
        label = days.moved ? row.moved_column_label : row.column_label;
    } else {
        label = days.moved ? row.moved_comma_label : row.comma_label;
    }
    std::string line(label);
    line += holiday_date_text(days.first, calendar);
    // Both ends are written in full, each with its month and weekday, so a span may cross a month
    // or a year's end without special care.
    if (days.is_span) {
        line += " - ";
        line += holiday_date_text(days.last, calendar);
    }
    return line;
}

// Looks up the row and its days from the one number, which keeps the two matched. A number outside
// the table throws as in holiday_row, before any text is built.
std::string holiday_line(int row, std::int32_t list_year, LabelForm form, CalendarKind calendar) {
    return holiday_line(holiday_row(row), holiday_day_number(row, list_year), form, calendar);
}

}  // namespace ormalith
