// The filter's Gregorian conversions of the table's years in a few look-ups against the
// arithmetic: the same date for every day number of the table's years and a margin on both
// sides, and the same day number or the same refusal for every month from 1 to 12 and every
// day from 1 to 32 of every year the table judges.

#include <gtest/gtest.h>

#include <cstdint>

#include <ormalith/detail/gregorian_in_line.hpp>
#include <ormalith/detail/validate_date_text.hpp>

#include "calendar/in_line_judgement_cases.hpp"

namespace ormalith {
namespace {

TEST(GregorianInLine, ConvertsEveryDayNumberAsTheArithmeticDoes) {
    int mismatches = 0;
    for (DayNumber n = gregorian_days_of_year::first_table_day - 800;
         n <= gregorian_days_of_year::last_table_day + 800; ++n) {
        const CalendarDate expected = gregorian_from_day_number(n);
        const CalendarDate found = gregorian_from_day_number_in_line(n);
        if (!(found == expected) && ++mismatches <= 10) {
            ADD_FAILURE() << "day " << n << ": " << found.month << "-" << found.day << "-"
                          << found.year << " instead of " << expected.month << "-" << expected.day
                          << "-" << expected.year;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(GregorianInLine, JudgesEveryDateOfTheTableYearsAsTheValidationDoes) {
    int mismatches = 0;
    for (std::int32_t year = gregorian_days_of_year::first_year;
         year <= gregorian_days_of_year::last_year; ++year) {
        ASSERT_TRUE(gregorian_year_judged_in_line(year));
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= 32; ++day) {
                const DayNumber expected =
                    valid_day_number(CalendarDate{month, day, year}, CalendarKind::gregorian);
                const DayNumber found = valid_gregorian_day_number_in_line(month, day, year);
                if (found != expected && ++mismatches <= 10) {
                    ADD_FAILURE() << month << "-" << day << "-" << year << ": " << found
                                  << " instead of " << expected;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_FALSE(gregorian_year_judged_in_line(0));
    EXPECT_FALSE(gregorian_year_judged_in_line(gregorian_days_of_year::last_year + 1));
}

// Any month, day and year: outside the table's years and the months and days it holds, the
// judgement is the validation's, and a day count beyond 32 bits its failure; nothing is read
// outside the table.
TEST(GregorianInLine, JudgesEveryOtherDateAsTheValidationDoes) {
    testing::expect_judged_as_the_validation(
        [](std::int32_t month, std::int32_t day, std::int32_t year) {
            return valid_gregorian_day_number_in_line(month, day, year);
        },
        CalendarKind::gregorian,
        {
            {1, 1, 20000, day_number_from_gregorian(1, 1, 20000)},
            {2, 29, 20000, day_number_from_gregorian(2, 29, 20000)},
            {2, 29, 20100, 0},
            {12, 31, 5'000'000, day_number_from_gregorian(12, 31, 5'000'000)},
            {13, 1, 2000, 0},
            {0, 1, 2000, 0},
            {-5, 1, 2000, 0},
            {1, 0, 2000, 0},
            {1, -3, 2000, 0},
            {2147483647, 1, 2000, 0},
            {2, 29, 0, 0},
            {1, 1, -1, 0},
            {1, 1, -2147483647 - 1, -1},
            {1, 1, 2147483647, -1},
        });
}

}  // namespace
}  // namespace ormalith
