#pragma once

// Beneath the documented interface of the library (docs/library.md): the in-line Hebrew conversions
// of the program's filter. Installed because the interface's inline code or the program needs it;
// it may change in any release.

#include <array>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew_days_of_year.hpp>
#include <ormalith/detail/hebrew_new_year.hpp>
#include <ormalith/detail/validate_date_text.hpp>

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

// A month of a kind of year as the judgement below needs it: the day number of the day before
// its 1st less the year's new-year day count (so the new year and the day give the date's day
// number in two additions), and its length, 0 for a
// month the kind of year does not have (every day then fails the length check).
struct MonthInYear {
    std::int32_t day_zero_less_new_year;
    std::int32_t length;
};
using MonthsOfKind = std::array<MonthInYear, 14>;  // by the month's number, 1 to 13

constexpr MonthsOfKind months_of_kind(bool leap_year, std::int32_t cheshvan, std::int32_t kislev) {
    const MonthStarts starts = month_starts(leap_year, cheshvan, kislev);
    MonthsOfKind months{};
    for (std::int32_t position = 0; position < (leap_year ? 13 : 12); ++position) {
        months[table_index(starts.month[table_index(position)])] = {
            starts.start[table_index(position)] - hebrew_day_count_offset,
            starts.start[table_index(position + 1)] - starts.start[table_index(position)]};
    }
    return months;
}

// The six kinds of year: 353, 354, 355, 383, 384 and 385 days.
inline constexpr std::array<MonthsOfKind, 6> months_of_kinds = {
    months_of_kind(false, 29, 29), months_of_kind(false, 29, 30), months_of_kind(false, 30, 30),
    months_of_kind(true, 29, 29),  months_of_kind(true, 29, 30),  months_of_kind(true, 30, 30),
};

// The index into months_of_kinds of a year of 353 to 355 or 383 to 385 days.
constexpr std::int32_t kind_of_length(std::int32_t length) {
    return length < 383 ? length - 353 : length - 383 + 3;
}

// Each year of the new-year table but the last, in one word: its new-year day count times 8
// plus its kind. One load gives both, so the month's look-up follows the year's at once (the
// counts stay below 2^28).

struct YearWords {
    std::array<std::uint32_t, hebrew_new_year::last_year - hebrew_new_year::first_year> word;
};

constexpr YearWords make_year_words() {
    YearWords years{};
    for (std::int32_t year = hebrew_new_year::first_year; year < hebrew_new_year::last_year;
         ++year) {
        const std::int32_t new_year = hebrew_new_year::table.of(year);
        const std::int32_t length = hebrew_new_year::table.of(year + 1) - new_year;
        years.word[static_cast<std::size_t>(year - hebrew_new_year::first_year)] =
            static_cast<std::uint32_t>(new_year) * 8 +
            static_cast<std::uint32_t>(kind_of_length(length));
    }
    return years;
}
inline constexpr YearWords year_words = make_year_words();
static_assert(hebrew_new_year::table.of(hebrew_new_year::last_year) < (1 << 28));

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

// is_hebrew_leap_year without its checks, for a year of a date hebrew_from_day_number_in_line
// gives: such a year lies below 6 million, so seven times it cannot overflow; a year of 1 or
// more (every date of day 1 and later) needs no rounding of its remainder either, and is
// counted in 64 bits, where seven times any year fits.
constexpr bool is_hebrew_leap_year_in_line(std::int32_t year) {
    if (year > 0) {
        return (7 * static_cast<std::uint64_t>(year) + 1) % 19 < 7;
    }
    return hebrew_new_year::is_leap(year);
}

namespace hebrew_days_of_year {

// The judgement below for a month from 1 to 13 and a day from 1 to 30 of a year for which
// hebrew_year_judged_in_line holds, in a few look-ups.
constexpr DayNumber valid_day_number_of_table_year(std::int32_t month, std::int32_t day,
                                                   std::int32_t year) {
    const std::uint32_t word =
        year_words.word[static_cast<std::size_t>(year - hebrew_new_year::first_year)];
    const MonthInYear& of_month = months_of_kinds[word % 8][static_cast<std::size_t>(month)];
    if (day > of_month.length) {
        return 0;
    }
    const DayNumber n = static_cast<std::int32_t>(word / 8) + of_month.day_zero_less_new_year + day;
    return n >= 1 ? n : 0;
}

}  // namespace hebrew_days_of_year

// The day number of a Hebrew date when the date is valid: its year has the month, the month
// has the day, and it lies on or after day 1; else 0. The same judgement as valid_day_number
// (with its failure for a day count beyond 32 bits) for a month and day of 1 or more. A month
// from 1 to 13 and a day from 1 to 30 of a year for which hebrew_year_judged_in_line holds
// take a few look-ups in the table; a caller that has made those checks already pays nothing
// for them again once this is in line.
constexpr DayNumber valid_hebrew_day_number_in_line(std::int32_t month, std::int32_t day,
                                                    std::int32_t year) {
    if (month < 1 || month > 13 || day < 1 || day > 30) {
        return 0;
    }
    if (!hebrew_year_judged_in_line(year)) {
        return valid_day_number(CalendarDate{month, day, year}, CalendarKind::hebrew);
    }
    return hebrew_days_of_year::valid_day_number_of_table_year(month, day, year);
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
