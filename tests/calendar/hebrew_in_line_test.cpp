// The filter's judgement of a Hebrew date of the table's years in a few look-ups against the
// date validation (the year's months, the month's days, day 1 and later): the same day number
// or the same refusal for every month from 1 to 13 and every day from 1 to 30 of every year
// the table judges, the impossible days and months among them.

#include <gtest/gtest.h>

#include <cstdint>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_in_line.hpp>
#include <ormalith/detail/validate_date_text.hpp>

#include "calendar/in_line_judgement_cases.hpp"

namespace ormalith {
namespace {

TEST(HebrewInLine, JudgesEveryDateOfTheTableYearsAsTheValidationDoes) {
    int mismatches = 0;
    for (std::int32_t year = hebrew_new_year::first_year; year < hebrew_new_year::last_year;
         ++year) {
        ASSERT_TRUE(hebrew_days_of_year::in_table_years(year));
        for (std::int32_t month = 1; month <= 13; ++month) {
            for (std::int32_t day = 1; day <= 30; ++day) {
                const DayNumber expected =
                    valid_day_number(CalendarDate{month, day, year}, CalendarKind::hebrew);
                const DayNumber found = valid_hebrew_day_number_in_line(month, day, year);
                if (found != expected && ++mismatches <= 10) {
                    ADD_FAILURE() << month << "-" << day << "-" << year << ": " << found
                                  << " instead of " << expected;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(HebrewInLine, KnowsTheLeapYearsAsTheCalendarDoes) {
    for (std::int32_t year = -40000; year <= 40000; ++year) {
        ASSERT_EQ(is_hebrew_leap_year_in_line(year), is_hebrew_leap_year(year)) << year;
    }
    for (std::int32_t year : {5'999'999, 6'000'000, 306'783'378}) {
        ASSERT_EQ(is_hebrew_leap_year_in_line(year), is_hebrew_leap_year(year)) << year;
    }
    // Beyond the years the calendar counts in 32 bits, where seven times the year would wrap
    // in 32 bits: the year 613,566,757 is the 4th of its 19-year cycle (common), the year
    // 613,566,759 the 6th (leap).
    EXPECT_FALSE(is_hebrew_leap_year_in_line(613'566'757));
    EXPECT_TRUE(is_hebrew_leap_year_in_line(613'566'759));
}

TEST(HebrewInLine, TheTableYearsEndWhereTheTableDoes) {
    EXPECT_FALSE(hebrew_days_of_year::in_table_years(hebrew_new_year::first_year - 1));
    EXPECT_FALSE(hebrew_days_of_year::in_table_years(hebrew_new_year::last_year));
}

// Any month, day and year: outside the table's years and the months and days it holds, the
// judgement is the validation's, and a day count beyond 32 bits its failure; nothing is read
// outside the table.
TEST(HebrewInLine, JudgesEveryOtherDateAsTheValidationDoes) {
    testing::expect_judged_as_the_validation(
        [](std::int32_t month, std::int32_t day, std::int32_t year) {
            return valid_hebrew_day_number_in_line(month, day, year);
        },
        CalendarKind::hebrew,
        {
            {7, 1, 20000, day_number_from_hebrew(7, 1, 20000)},
            {13, 1, 19999, day_number_from_hebrew(13, 1, 19999)},
            {13, 1, 20000, 0},
            {14, 1, 5755, 0},
            {0, 1, 5755, 0},
            {-1, 1, 5755, 0},
            {1, 31, 5755, 0},
            {1, 0, 5755, 0},
            {1, -30, 5755, 0},
            {7, 1, 2, 0},
            {7, 1, -2147483647 - 1, -1},
            {7, 1, 2147483647, -1},
        });
}

}  // namespace
}  // namespace ormalith
