#include <gtest/gtest.h>

#include <optional>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/parse_date_text.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

#include "datetext/program/program_state.hpp"

namespace ormalith {
namespace {

enum class Outcome { valid, invalid, out_of_range, invalid_and_out_of_range };

struct ValidationCase {
    std::optional<CalendarKind> calendar;
    const char* text;
    Outcome outcome;
};

const ValidationCase validation_cases[] = {
    // The first day of the count in each calendar, and the day before it.
    {CalendarKind::gregorian, "01-01-0001", Outcome::valid},
    {CalendarKind::hebrew, "10-18-3761", Outcome::valid},
    {CalendarKind::julian, "01-03-0001", Outcome::valid},
    {CalendarKind::gregorian, "12-31-0000", Outcome::out_of_range},
    {CalendarKind::hebrew, "10-17-3761", Outcome::out_of_range},
    {CalendarKind::julian, "01-02-0001", Outcome::out_of_range},
    // Leap days.
    {CalendarKind::gregorian, "02-29-1900", Outcome::invalid},
    {CalendarKind::julian, "02-29-1900", Outcome::valid},
    {CalendarKind::gregorian, "02-29-2000", Outcome::valid},
    {CalendarKind::gregorian, "02-30-1997", Outcome::invalid},
    {CalendarKind::gregorian, "04-31-1997", Outcome::invalid},
    // Hebrew months: Adar-II only in a leap year, no fourteenth month, Cheshvan and Kislev.
    {CalendarKind::hebrew, "13-01-5755", Outcome::valid},
    {CalendarKind::hebrew, "13-01-5756", Outcome::invalid},
    {CalendarKind::hebrew, "14-01-5755", Outcome::invalid},
    {CalendarKind::hebrew, "08-30-5756", Outcome::valid},
    {CalendarKind::hebrew, "08-30-5758", Outcome::invalid},
    {CalendarKind::hebrew, "09-30-5757", Outcome::invalid},
    {CalendarKind::hebrew, "12-30-5755", Outcome::valid},
    {CalendarKind::hebrew, "12-30-5756", Outcome::invalid},
    {CalendarKind::gregorian, "13-01-1997", Outcome::invalid},
    // Zero months and days.
    {CalendarKind::gregorian, "00-05-1997", Outcome::invalid},
    {CalendarKind::hebrew, "05-00-5757", Outcome::invalid},
    {CalendarKind::julian, "00-00-1997", Outcome::invalid},
    // The year 0 lies before day 1; a month 0 in it is both.
    {CalendarKind::gregorian, "05-05-0000", Outcome::out_of_range},
    {CalendarKind::gregorian, "00-05-0000", Outcome::invalid_and_out_of_range},
    // Without a "-" the parts all come from the start: 03/15/1990 reads 3, 3, 3.
    {CalendarKind::gregorian, "03/15/1990", Outcome::valid},
    {CalendarKind::julian, "03/15/1990", Outcome::valid},
    // Text that is not a date at all.
    {CalendarKind::gregorian, "hello", Outcome::invalid_and_out_of_range},
    {CalendarKind::gregorian, "", Outcome::invalid_and_out_of_range},
    // No input calendar: nothing has a day number, so everything is out of range.
    {std::nullopt, "03-15-1990", Outcome::out_of_range},
};

TEST(ValidateDateText, JudgesMonthDayAndRangeForEachCalendar) {
    for (const ValidationCase& c : validation_cases) {
        DateValidation v = validate_date_text(c.text, c.calendar, false);
        const bool invalid =
            c.outcome == Outcome::invalid || c.outcome == Outcome::invalid_and_out_of_range;
        const bool out_of_range =
            c.outcome == Outcome::out_of_range || c.outcome == Outcome::invalid_and_out_of_range;
        EXPECT_EQ(v.date_valid, c.outcome == Outcome::valid) << c.text;
        EXPECT_EQ(v.date_invalid, invalid) << c.text;
        EXPECT_EQ(v.date_out_of_range, out_of_range) << c.text;
        // The result carries the date it judged and, for a valid one, its day number.
        EXPECT_EQ(v.parsed, parse_date_text(c.text, false)) << c.text;
        if (v.date_valid) {
            EXPECT_EQ(v.day_number, day_number_from(*c.calendar, v.parsed)) << c.text;
        }
    }
}

TEST(ValidateDateText, StateFormReadsTheFlagsAndStoresTheOutcome) {
    ProgramState state;
    state.input_calendar = CalendarKind::hebrew;
    state.slash_separator = true;
    const DateValidation hebrew = validate_date_text(state, "13/05/5755");
    EXPECT_TRUE(state.date_valid);
    EXPECT_EQ(hebrew.day_number, 728359);  // Adar-II 5, 5755 is Gregorian 03-07-1995
    EXPECT_FALSE(state.date_invalid);
    EXPECT_EQ(state.parsed_date, (CalendarDate{13, 5, 5755}));

    state.input_calendar = CalendarKind::gregorian;
    validate_date_text(state, "13/05/1995");
    EXPECT_FALSE(state.date_valid);
    EXPECT_TRUE(state.date_invalid);
    EXPECT_FALSE(state.date_out_of_range);
    EXPECT_EQ(state.parsed_date, (CalendarDate{13, 5, 1995}));
}

// The short judgement against the full one: every month and day a date text of two digits
// each can hold, negative ones, and years around the first day of each calendar, leap and
// common years and years far out.
TEST(ValidateDateText, ValidDayNumberGivesTheDayOfExactlyTheValidDates) {
    const std::int32_t years[] = {-5,    0,     1,         2,         3760,      3761,     3762,
                                  1582,  1900,  2000,      5755,      5756,      5784,     9999,
                                  13760, 20000, 1'000'000, 5'879'540, 5'879'541, 5'879'542};
    for (CalendarKind calendar :
         {CalendarKind::gregorian, CalendarKind::julian, CalendarKind::hebrew}) {
        for (std::int32_t year : years) {
            for (std::int32_t month = -2; month <= 99; ++month) {
                for (std::int32_t day = -2; day <= 99; ++day) {
                    const CalendarDate date{month, day, year};
                    // -1 stands for the overflow failure.
                    DayNumber expected = -1;
                    try {
                        const DateValidation full = validate_parsed_date(date, calendar);
                        expected = full.date_valid ? full.day_number : 0;
                    } catch (const RuntimeFailure& failure) {
                        ASSERT_EQ(failure.number(), failure_number::arithmetic_overflow);
                    }
                    DayNumber got = -1;
                    try {
                        got = valid_day_number(date, calendar);
                    } catch (const RuntimeFailure& failure) {
                        ASSERT_EQ(failure.number(), failure_number::arithmetic_overflow);
                    }
                    // The short form refuses an impossible month or day before it counts days, so
                    // it may refuse where the full one overflows.
                    if (expected == -1 && got == 0 && (month == 0 || day == 0 || month > 12)) {
                        continue;
                    }
                    ASSERT_EQ(got, expected)
                        << static_cast<int>(calendar) << " " << month << "-" << day << "-" << year;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ormalith
