#pragma once

#include <array>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew_days_of_year.hpp>
#include <ormalith/detail/hebrew_new_year.hpp>

namespace ormalith {

// hebrew_from_day_number defined in line, for the filter, which converts a date on nearly every
// line: the days of the table's years are converted without a call (the link-time optimiser
// keeps the out-of-line conversion a call). The same result for every day number.
inline CalendarDate hebrew_from_day_number_in_line(DayNumber n) {
    if (n >= hebrew_days_of_year::first_table_day && n <= hebrew_days_of_year::last_table_day) {
        return hebrew_days_of_year::date_from_table(n);
    }
    return hebrew_days_of_year::date_from_new_years(n);
}

namespace hebrew_days_of_year {

// Where the months of each of the six kinds of year begin, indexed as all_days_of_year.
inline constexpr std::array<std::array<MonthStarts, 3>, 2> all_month_starts = {{
    {month_starts(false, 29, 29), month_starts(false, 29, 30), month_starts(false, 30, 30)},
    {month_starts(true, 29, 29), month_starts(true, 29, 30), month_starts(true, 30, 30)},
}};

// By the length of a year, 353 to 385 days: where its months begin, and how many months it has
// (none for the lengths no year has). Looked up, so that the kind of year takes no branch:
// leap years come 7 in 19, and a branch on them would be mispredicted often.
struct YearOfLength {
    const MonthStarts* starts;
    std::int32_t months;
};

constexpr std::array<YearOfLength, 33> years_by_length() {
    std::array<YearOfLength, 33> years{};
    for (std::int32_t kind = 0; kind < 3; ++kind) {
        years[static_cast<std::size_t>(kind)] = {
            &all_month_starts[0][static_cast<std::size_t>(kind)], 12};
        years[static_cast<std::size_t>(30 + kind)] = {
            &all_month_starts[1][static_cast<std::size_t>(kind)], 13};
    }
    return years;
}
inline constexpr std::array<YearOfLength, 33> years_of_length = years_by_length();

// The years whose dates valid_hebrew_day_number_in_line judges: the table holds their new year and
// the one after it.
constexpr bool in_table_years(std::int32_t year) {
    return year >= hebrew_new_year::first_year && year < hebrew_new_year::last_year;
}

}  // namespace hebrew_days_of_year

// The years whose dates valid_hebrew_day_number_in_line below judges.
constexpr bool hebrew_year_judged_in_line(std::int32_t year) {
    return hebrew_days_of_year::in_table_years(year);
}

// is_hebrew_leap_year for a year of a date hebrew_from_day_number_in_line gives: such a year
// lies below 6 million, so seven times it cannot overflow and needs no check.
constexpr bool is_hebrew_leap_year_in_line(std::int32_t year) {
    return hebrew_new_year::is_leap(year);
}

// The day number of a Hebrew date when the date is valid: its year has the month, the month
// has the day, and it lies on or after day 1; else 0. For a month from 1 to 13 and a day from
// 1 to 30 of a year for which hebrew_year_judged_in_line holds. The same judgement
// as the date validation makes with hebrew_months_in_year, hebrew_month_length and
// day_number_from_hebrew, in a few look-ups.
constexpr DayNumber valid_hebrew_day_number_in_line(std::int32_t month, std::int32_t day,
                                                    std::int32_t year) {
    const std::int32_t new_year = hebrew_new_year::table.of(year);
    const std::int32_t length = hebrew_new_year::table.of(year + 1) - new_year;
    const hebrew_days_of_year::YearOfLength& kind =
        hebrew_days_of_year::years_of_length[static_cast<std::size_t>(length - 353)];
    const hebrew_days_of_year::MonthStarts& starts = *kind.starts;
    const std::int32_t months = kind.months;
    if (month > months) {
        return 0;
    }
    // The months in the order of the year: Tishri (7) first, Nisan (1) after the last month.
    const std::int32_t position = month - 7 + (month < 7 ? months : 0);
    const std::int32_t day_of_year = starts.start[position] + day;  // 1 for 1 Tishri
    if (day_of_year > starts.start[position + 1]) {
        return 0;
    }
    const DayNumber n = new_year + day_of_year - hebrew_day_count_offset;
    return n >= 1 ? n : 0;
}

// Anchors: 1 Tishri 5755 is day 728177; Nisan 15, 5755 (after the thirteen months of a leap
// year) is day 728398; day 1 is Tevet 18, 3761 and the day before it is out of range; Adar-II
// is no month of 5756, and Cheshvan 30 no day of 5758 (354 days).
static_assert(valid_hebrew_day_number_in_line(7, 1, 5755) == 728177);
static_assert(valid_hebrew_day_number_in_line(1, 15, 5755) == 728398);
static_assert(valid_hebrew_day_number_in_line(10, 18, 3761) == 1 &&
              valid_hebrew_day_number_in_line(10, 17, 3761) == 0);
static_assert(valid_hebrew_day_number_in_line(13, 1, 5756) == 0 &&
              valid_hebrew_day_number_in_line(13, 29, 5755) != 0);
static_assert(valid_hebrew_day_number_in_line(8, 30, 5758) == 0 &&
              valid_hebrew_day_number_in_line(8, 30, 5756) != 0);

}  // namespace ormalith
