#pragma once

// Beneath the documented interface of the library (docs/library.md): the program's validation of
// date texts, with the flags its messages come from. Installed because the interface's inline code
// or the program needs it; it may change in any release.

#include <optional>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/next_year_check.hpp>

namespace ormalith {

// The outcome of a validation, with what it computed on the way: the date as the text gave
// it and that date's day number in the input calendar, which the callers store in the
// registers instead of working them out again.
struct DateValidation {
    bool date_valid = true;
    bool date_invalid = false;       // the month or the day is impossible
    bool date_out_of_range = false;  // the date lies before day 1
    CalendarDate parsed;
    // The day number of the parsed date, counted also for an impossible month or day (0 with
    // no input calendar); a day number to convert only when date_valid.
    DayNumber day_number = 0;
};

// Judges a date text against the rules of the input calendar: an impossible month or day is
// invalid, a date before day 1 (Gregorian 01-01-0001, Hebrew 10-18-3761, Julian 01-03-0001)
// out of range; both can hold at once. With no input calendar every text is out of range.
DateValidation validate_date_text(std::string_view text, std::optional<CalendarKind> calendar,
                                  bool slash_separator);

// The same judgement of a date already split into its numbers.
DateValidation validate_parsed_date(const CalendarDate& parsed,
                                    std::optional<CalendarKind> calendar);

// The same judgement in short: the day number of a valid date (1 or more), or 0 for a date
// that is invalid or out of range. (An invalid month or day is refused before any day count, so
// a day count beyond 32 bits raises the overflow failure only for an otherwise valid month and
// day.)
constexpr DayNumber valid_day_number(const CalendarDate& parsed, CalendarKind calendar);

// Defined here, so that dates can be judged at compile time.
constexpr DayNumber valid_day_number(const CalendarDate& parsed, CalendarKind calendar) {
    // The tests of validate_parsed_date in the same order, without the flags.
    const auto [m, d, y] = parsed;
    if (m == 0 || d == 0 || m > highest_month(calendar)) {
        return 0;
    }
    const DayNumber n = day_number_from(calendar, parsed);
    if (n < 1) {
        return 0;
    }
    if (calendar == CalendarKind::hebrew) {
        check_next_year_countable(y, first_day_of_hebrew_year);
    }
    return m <= months_in_year(calendar, y) && d <= month_length(calendar, m, y) ? n : 0;
}

}  // namespace ormalith
