#include <ormalith/detail/hebrew.hpp>

#include <cstdint>

#include <ormalith/detail/hebrew_arithmetic.hpp>
#include <ormalith/detail/hebrew_days_of_year.hpp>
#include <ormalith/detail/hebrew_in_line.hpp>
#include <ormalith/detail/hebrew_new_year.hpp>

namespace ormalith {

namespace {

// The day count of 1 Tishri of a year: looked up where the table of new years holds the year,
// else reckoned.
struct TableNewYears {
    constexpr std::int64_t operator()(std::int64_t year) const {
        if (year >= hebrew_new_year::first_year && year <= hebrew_new_year::last_year) {
            return hebrew_new_year::table.of(static_cast<std::int32_t>(year));
        }
        return hebrew_new_year::day_count(year);
    }
};

// Anchors, with the table: day 1 is Tevet 18, 3761; 1 Tishri of the year 1 is day -1373427;
// 1 Tishri 5755 is day 728177; Nisan 15, 5755 (after the thirteen months from Tishri of a leap
// year) is 728398. The same without the table, as the compiler reckons them.
constexpr DayNumber table_day_number(std::int32_t month, std::int32_t day, std::int32_t year) {
    return hebrew_arithmetic::day_number(month, day, year, TableNewYears{});
}
static_assert(table_day_number(10, 18, 3761) == 1 && table_day_number(10, 17, 3761) == 0);
static_assert(table_day_number(7, 1, 1) == -1373427);
static_assert(table_day_number(7, 1, 5755) == 728177 && table_day_number(1, 15, 5755) == 728398);
static_assert(day_number_from_hebrew(10, 18, 3761) == 1 &&
              day_number_from_hebrew(7, 1, 1) == -1373427);
static_assert(day_number_from_hebrew(1, 15, 5755) == 728398);
static_assert(hebrew_from_day_number(1) == CalendarDate{10, 18, 3761} &&
              hebrew_from_day_number(728366) == CalendarDate{13, 12, 5755});

}  // namespace

std::int32_t hebrew_tables::elapsed_days(std::int32_t year) {
    return hebrew_arithmetic::elapsed_days(year, TableNewYears{});
}

std::int32_t hebrew_tables::year_length(std::int32_t year) {
    return hebrew_arithmetic::year_length(year, TableNewYears{});
}

DayNumber hebrew_tables::day_number(std::int32_t month, std::int32_t day, std::int32_t year) {
    return hebrew_arithmetic::day_number(month, day, year, TableNewYears{});
}

CalendarDate hebrew_tables::date(DayNumber n) {
    return hebrew_from_day_number_in_line(n);
}

// Outside the table's years. Kept out of line, so that the frequent conversion inside the table
// needs no stack frame.
[[gnu::noinline]] CalendarDate hebrew_days_of_year::date_from_new_years(DayNumber n) {
    return hebrew_arithmetic::date_from_new_years(n, TableNewYears{},
                                                  hebrew_days_of_year::date_in_year);
}

}  // namespace ormalith
